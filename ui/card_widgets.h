#pragma once

// Small builders shared by the cards.

#include "styles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace keyferry::cards {

inline QLabel* label(const QString& text, QWidget* parent, const QString& style, const QString& name = {})
{
    auto* l = new QLabel(text, parent);
    styles::set_style(l, style);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

// A card description, wrapped at 400 pixels as the cards' texts are.
inline QLabel* wrapped(const QString& text, QWidget* parent, const QString& style)
{
    auto* l = label(text, parent, style);
    l->setWordWrap(true);
    l->setMaximumWidth(400);
    return l;
}

inline QPushButton* button(const QString& text, QWidget* parent, const QString& style, const QString& name)
{
    auto* b = new QPushButton(text, parent);
    styles::set_style(b, style);
    b->setObjectName(name);
    return b;
}

// A row in card colours holding a button and, 12 pixels to its right, its status text.
inline QWidget* button_row(QWidget* parent, QPushButton* button, QLabel* status)
{
    auto* row = new QWidget(parent);
    row->setAttribute(Qt::WA_StyledBackground);
    styles::set_style(row, QStringLiteral("Card.TFrame"));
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
