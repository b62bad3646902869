#pragma once

// The Bluetooth Service card: the toggle for the reconnect service on the tablet.

#include "card.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace keyferry {

struct OperationError;

class ServiceCard final : public Card {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ServiceCard)

public:
    ServiceCard(TabletSession& session, TabletModel& model, QWidget* parent = nullptr);

protected:
    void updateActions() override;

private:
    // Dot, status and button as the model has the service.
    void showService();
    void toggle();
    void start(bool disable, bool removeApp);
    void onFailed(const OperationError& error);
    // The error dot, and the failure in the status line.
    void showFailure(const OperationError& error);

    QPushButton* m_toggleButton = nullptr;
    QProgressBar* m_busyIndicator = nullptr;
    QLabel* m_statusLabel = nullptr;
    bool m_working = false;
};

} // namespace keyferry
