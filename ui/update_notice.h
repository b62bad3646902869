#pragma once

// The one place that says a firmware update removed what the user had set
// up, with one button that sets it up again. Nothing is re-applied without
// that click.

#include "work_focus.h"

#include <QFrame>

class QLabel;
class QPushButton;

namespace keyferry {

class TabletModel;
class TabletSession;
struct LostSetup;

class UpdateNotice final : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpdateNotice)

public:
    UpdateNotice(TabletSession& session, TabletModel& model, QWidget* parent = nullptr);

signals:
    // What was lost is in place again (the tablet is read again then).
    void restored();

private:
    void showLost(const LostSetup& lost);
    void updateEnabled();
    void restore();

    TabletSession& m_session;
    TabletModel& m_model;
    QLabel* m_textLabel = nullptr;
    QPushButton* m_restoreButton = nullptr;
    WorkFocus m_workFocus;
};

} // namespace keyferry
