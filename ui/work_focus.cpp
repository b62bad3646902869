/*
 * Parks the keyboard focus on a surrounding widget while work runs, then returns it; hold() and
 * giveBack() share two QPointers, which turn null if their widget is deleted.
 */
#include "work_focus.h"

#include "card_widgets.h"

#include <utility>

namespace keyferry {

void WorkFocus::hold(QWidget* holder)
{
    QWidget* focus = holder->window()->focusWidget();
    if (!focus || !holder->isAncestorOf(focus)) {
        // Drops an earlier hold, so that the next giveBack() leaves the focus alone.
        m_holder = nullptr;
        m_control = nullptr;
        return;
    }
    m_holder = holder;
    m_control = focus;
    holder->setFocus(Qt::OtherFocusReason);
}

void WorkFocus::giveBack()
{
    const QPointer<QWidget> holder = std::exchange(m_holder, nullptr);
    const QPointer<QWidget> control = std::exchange(m_control, nullptr);
    if (!holder || holder->window()->focusWidget() != holder)
        return;
    if (control && control->isVisible() && control->isEnabled())
        control->setFocus(Qt::OtherFocusReason);
    else
        widgets::focusFirstControl(holder);
}

} // namespace keyferry
