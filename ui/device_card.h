#pragma once

// The Device card: the tablet's address and SSH password, and connecting.

#include "card.h"
#include "tablet_session.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace keyferry {

class SavedSettings;

class DeviceCard final : public Card {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeviceCard)

public:
    DeviceCard(TabletSession& session, TabletModel& model, SavedSettings& settings,
               QWidget* parent = nullptr);

    // Asks the credential store for the remembered password and fills the
    // field with it when it answers, unless the user has typed one by then.
    void fillRememberedPassword();
    // Puts an address into the address field, unless a connection is made or being made.
    void proposeAddress(const QString& address);

protected:
    void updateActions() override;

private:
    void connectToTablet();
    void showStatus(const QString& text, const QString& tone);
    void onStateChanged(TabletSession::State state);
    void onConnected(const QString& address, const QString& password);
    void onConnectFailed(const OperationError& error);
    void onHostKeyChanged(const QString& address, const QString& password, const QString& keyType,
                          const QString& keyBase64, const QString& fingerprint);
    void forgetHostKey();

    SavedSettings& m_settings;
    QLineEdit* m_addressEdit = nullptr;
    QLineEdit* m_passwordEdit = nullptr;
    QPushButton* m_connectButton = nullptr;
    QPushButton* m_forgetKeyLink = nullptr;
    QLabel* m_statusLabel = nullptr;
};

} // namespace keyferry
