#pragma once

// The one place that says which part of the tablet's state the probe could
// not read in time, with a button that reads it again. The cards mark the
// parts they could not show as "Not read from the Move".

#include "tablet_model.h"

#include <QFrame>

class QLabel;
class QPushButton;

namespace keyferry {

class TabletSession;

class ProbeNotice final : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProbeNotice)

public:
    ProbeNotice(TabletSession& session, TabletModel& model, QWidget* parent = nullptr);

signals:
    void readAgainRequested();

private:
    void showUnread(TabletModel::Parts unread);
    void updateEnabled();

    TabletSession& m_session;
    QLabel* m_textLabel = nullptr;
    QPushButton* m_readAgainButton = nullptr;
};

} // namespace keyferry
