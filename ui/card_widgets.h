#pragma once

// Small builders shared by the cards.

#include "styles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>

namespace keyferry::widgets {

// The text with line breaks where a paragraph of that font would wrap at `width` pixels.
inline QString wrapToWidth(const QString& text, const QFont& font, int width)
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

// A label in the given tone. Labels show their text as plain text: some show
// what the tablet or a nearby device said, which must never be read as markup.
inline QLabel* label(const QString& text, QWidget* parent, const QString& tone, const QString& name = {})
{
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    styles::setTone(l, tone);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

// A card description, wrapped at 400 pixels as the cards' texts are, or at
// the label's own width where the card is narrower (a scroll bar, a longer
// language), so that no line runs past the card's edge. The lines are broken
// here, once for each width the label is given: a label that wraps by itself
// lays its text out again for every width the layout asks about, which slows
// the window's start.
class WrappedLabel : public QLabel {
public:
    static constexpr int MAX_WIDTH = 400;

    WrappedLabel(const QString& text, QWidget* parent)
        : QLabel(parent)
        , m_text(text)
    {
    }

    void wrapAt(int width)
    {
        m_width = width;
        setText(wrapToWidth(m_text, font(), width));
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        const int width = std::min(MAX_WIDTH, contentsRect().width());
        if (width > 0 && width != m_width)
            wrapAt(width);
    }

private:
    QString m_text;
    int m_width = 0;
};

inline QLabel* wrapped(const QString& text, QWidget* parent, const QString& tone)
{
    auto* l = new WrappedLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    styles::setTone(l, tone);
    l->ensurePolished(); // the style's font decides where the lines break
    l->wrapAt(WrappedLabel::MAX_WIDTH);
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return l;
}

// A button pressed with Space or Enter once Tab has reached it. Qt's buttons
// take Enter only inside a dialog unless they are "auto default"; the
// window has no default button for that to interfere with.
inline QPushButton* button(const QString& text, QWidget* parent, const QString& variant, const QString& name)
{
    auto* b = new QPushButton(text, parent);
    styles::setStyleProperty(b, "variant", variant);
    b->setObjectName(name);
    b->setAutoDefault(true);
    return b;
}

// A link: a flat button in the accent colour, reached with Tab and pressed
// with Enter or Space like any button.
inline QPushButton* linkButton(const QString& text, QWidget* parent, const QString& name)
{
    auto* b = button(text, parent, QStringLiteral("link"), name);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Moves the controls inside `container` that Tab reaches to just after
// `after` in the window's Tab order, keeping their own order, and returns the
// last of them (`after` when there are none). Qt puts a widget built after
// the window was laid out at the end of the Tab order, behind every card.
inline QWidget* placeInTabOrderAfter(QWidget* after, QWidget* container)
{
    QWidgetList inside;
    QWidget* window = container->window();
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && container->isAncestorOf(w))
            inside << w;
    for (QWidget* w : inside) {
        QWidget::setTabOrder(after, w);
        after = w;
    }
    return after;
}

// Gives the focus to the first control of `container` that Tab reaches now.
// True when there was one.
inline bool focusFirstControl(QWidget* container)
{
    QWidget* window = container->window();
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && container->isAncestorOf(w) && w->isVisible() &&
            w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
                if (auto* scroll = qobject_cast<QScrollArea*>(p))
                    scroll->ensureWidgetVisible(w);
            return true;
        }
    }
    return false;
}

// A plain frame in card colours.
inline QWidget* frame(QWidget* parent, const QString& name = {})
{
    auto* f = new QWidget(parent);
    f->setAttribute(Qt::WA_StyledBackground);
    styles::setStyleProperty(f, "surface", QStringLiteral("card"));
    if (!name.isEmpty())
        f->setObjectName(name);
    return f;
}

// A row in card colours holding a button and, 12 pixels to its right, its status text.
inline QWidget* buttonRow(QWidget* parent, QPushButton* button, QLabel* status)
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

// A small moving bar, hidden until work starts, placed in a button row
// between the button and its status text: long tablet work shows it is alive.
inline QProgressBar* busyIndicator(QWidget* row, const QString& name)
{
    auto* bar = new QProgressBar(row);
    bar->setObjectName(name);
    bar->setAccessibleName(QObject::tr("Working"));
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedSize(48, 8);
    bar->hide();
    static_cast<QHBoxLayout*>(row->layout())->insertWidget(1, bar);
    return bar;
}

} // namespace keyferry::widgets
