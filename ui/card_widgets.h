#pragma once

// Small builders shared by the cards.

#include "styles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextLayout>
#include <QWidget>

namespace keyferry::cards {

// The text with line breaks where a paragraph of that font would wrap at `width` pixels.
inline QString wrap_to_width(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

inline QLabel* label(const QString& text, QWidget* parent, const QString& style, const QString& name = {})
{
    auto* l = new QLabel(text, parent);
    styles::set_style(l, style);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

// A card description, wrapped at 400 pixels as the cards' texts are. The
// lines are broken once, here: a label that wraps by itself lays its text out
// again for every width the layout asks about, which slows the window's start.
inline QLabel* wrapped(const QString& text, QWidget* parent, const QString& style)
{
    auto* l = label(QString(), parent, style);
    l->ensurePolished(); // the style's font decides where the lines break
    l->setText(wrap_to_width(text, l->font(), 400));
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return l;
}

inline QPushButton* button(const QString& text, QWidget* parent, const QString& style, const QString& name)
{
    auto* b = new QPushButton(text, parent);
    styles::set_style(b, style);
    b->setObjectName(name);
    return b;
}

// A plain frame in card colours.
inline QWidget* frame(QWidget* parent, const QString& name = {})
{
    auto* f = new QWidget(parent);
    f->setAttribute(Qt::WA_StyledBackground);
    styles::set_style(f, QStringLiteral("Card.TFrame"));
    if (!name.isEmpty())
        f->setObjectName(name);
    return f;
}

// A row in card colours holding a button and, 12 pixels to its right, its status text.
inline QWidget* button_row(QWidget* parent, QPushButton* button, QLabel* status)
{
    auto* row = frame(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    button->setParent(row);
    status->setParent(row);
    status->setWordWrap(true);
    layout->addWidget(button);
    layout->addWidget(status, 1);
    return row;
}

} // namespace keyferry::cards
