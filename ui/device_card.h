#pragma once

// The Device card: the tablet's address and SSH password, and connecting.

#include "card.h"
#include "tablet_session.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace keyferry {

class Settings;

class DeviceCard final : public Card {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeviceCard)

public:
    DeviceCard(TabletSession& session, Settings& settings, QWidget* parent = nullptr);

    // Fills the password field from the credential store unless the user typed one.
    void fillRememberedPassword();
    // Puts an address into the address field, unless a connection is made or being made.
    void proposeAddress(const QString& address);

private:
    void connectToTablet();
    void showStatus(const QString& text, const QString& tone);
    void onStateChanged(TabletSession::State state);
    void onConnected(const QString& address, const QString& password);
    void onConnectFailed(const QString& message);
    void onHostKeyChanged(const QString& address, const QString& password, const QString& keyType,
                          const QString& keyBase64, const QString& fingerprint);

    TabletSession& m_session;
    Settings& m_settings;
    QLineEdit* m_addressEdit = nullptr;
    QLineEdit* m_passwordEdit = nullptr;
    QPushButton* m_connectButton = nullptr;
    QLabel* m_statusLabel = nullptr;
};

} // namespace keyferry
