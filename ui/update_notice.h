#pragma once

// The one place that says a firmware update removed what the user had set
// up, with one button that sets it up again. Nothing is re-applied without
// that click.

#include "device_state_sync.h"

#include <QFrame>

class QLabel;
class QPushButton;

namespace keyferry {

class Settings;
class TabletSession;

class UpdateNotice final : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpdateNotice)

public:
    UpdateNotice(TabletSession& session, Settings& settings, QWidget* parent = nullptr);

    void showLost(const LostSetup& lost);

signals:
    // What was lost is in place again.
    void restored();

private:
    void restore();

    TabletSession& m_session;
    Settings& m_settings;
    LostSetup m_lost;
    QLabel* m_textLabel = nullptr;
    QPushButton* m_restoreButton = nullptr;
};

} // namespace keyferry
