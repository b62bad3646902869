#pragma once

// The Keyboard card. Its saved page shows the paired keyboard with its
// language; its scan page finds and pairs a new one.

#include "card.h"
#include "keyboard/bluetooth.h"
#include "probe/device_probe.h"
#include "tablet_session.h"

#include <QPointer>

class QLabel;
class QListWidget;
class QPushButton;

namespace keyferry {

class KeyboardService;
class LanguageRow;
class PasskeyDialog;
class Settings;

class KeyboardCard final : public Card {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KeyboardCard)

public:
    KeyboardCard(TabletSession& session, Settings& settings, QWidget* parent = nullptr);

    LanguageRow* languageRow() const { return m_languageRow; }
    // Shows the keyboard the settings hold after they followed the tablet,
    // and whether the tablet has it paired and connected.
    void showTabletState(const DeviceState& state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildSavedPage();
    QWidget* buildScanPage();
    void showSavedPage();
    void showScanPage();
    void onStateChanged(TabletSession::State state);

    void scan();
    void showScanResult(const std::vector<ScannedDevice>& devices);
    void pairSelected();
    void showPasskey(const QString& passkey, int typed);
    void onPaired(const ScannedDevice& device);
    void onPairFailed(const QString& message);
    void closePasskeyDialog();
    void unpair();
    void onUnpaired();

    TabletSession& m_session;
    Settings& m_settings;
    KeyboardService* m_service = nullptr;
    // The keyboard saved when the scan page was opened; pairing another one replaces it.
    QString m_previousMac;

    QWidget* m_savedPage = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_statusLabel = nullptr;
    LanguageRow* m_languageRow = nullptr;
    QPushButton* m_changeButton = nullptr;
    QPushButton* m_unpairButton = nullptr;

    QWidget* m_scanPage = nullptr;
    QLabel* m_backLink = nullptr;
    QPushButton* m_scanButton = nullptr;
    QLabel* m_scanStatusLabel = nullptr;
    QListWidget* m_deviceList = nullptr;
    QWidget* m_pairRow = nullptr;
    QPushButton* m_pairButton = nullptr;
    QLabel* m_pairStatusLabel = nullptr;

    QPointer<PasskeyDialog> m_passkeyDialog;
    // The number this pairing shows (in a dialog the user may have closed since).
    QString m_shownPasskey;
};

} // namespace keyferry
