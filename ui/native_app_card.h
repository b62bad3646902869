#pragma once

// The Native App card: installs or removes the companion app on the tablet.

#include "card.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace keyferry {

struct OperationError;

class NativeAppCard final : public Card {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NativeAppCard)

public:
    NativeAppCard(TabletSession& session, TabletModel& model, QWidget* parent = nullptr);

signals:
    // The status beside the button changed (each progress message, too).
    void statusTextChanged(const QString& text);

protected:
    void updateActions() override;

private:
    // Dot, status and buttons as the model has the app.
    void showApp();
    // The buttons alone, for what the model has of the app.
    void showActions();
    void toggle();
    void askToRemove();
    void start(bool install);
    void onFailed(const OperationError& error);
    void showStatus(const QString& text);

    QPushButton* m_toggleButton = nullptr;
    // Beside "Repair" while the app is only partly installed.
    QPushButton* m_removeButton = nullptr;
    QProgressBar* m_busyIndicator = nullptr;
    QLabel* m_statusLabel = nullptr;
};

} // namespace keyferry
