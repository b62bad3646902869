#pragma once

// Qt moves the keyboard focus away from a control it disables, to whatever
// control follows: often in another card, or back at the top of the window.
// While the work a control started runs, the focus waits on a widget around
// the control (Tab goes on from there), and it comes back when the work
// ends, unless the user has gone to another control meanwhile.

#include <QPointer>
#include <QWidget>

namespace keyferry {

class WorkFocus final {
public:
    // Before the work starts: when the focus is inside `holder`, it waits on the holder.
    void hold(QWidget* holder);
    // When the work has ended: back to the control that had it, or to the
    // holder's first control when that one is hidden or off now.
    void giveBack();

private:
    QPointer<QWidget> m_holder;
    QPointer<QWidget> m_control;
};

} // namespace keyferry
