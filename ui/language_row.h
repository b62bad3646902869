#pragma once

// The keyboard card's language row: a choice is saved at once and, while the
// tablet is connected, switched to on the tablet. A choice made while
// disconnected is switched to as soon as the connection is made.

#include "keyboard/bluetooth.h"
#include "probe/device_probe.h"
#include "tablet_session.h"

#include <QWidget>

class QComboBox;
class QLabel;

namespace keyferry {

class LanguageService;
class Settings;

class LanguageRow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LanguageRow)

public:
    LanguageRow(TabletSession& session, Settings& settings, QWidget* parent = nullptr);

    QString statusText() const;
    // Follows the tablet's layout file (the settings already do), without
    // switching anything; says so when the library no longer carries it.
    void showTabletLayout(const DeviceState& state);

signals:
    // The row's status text changed (each progress message of a switch, too).
    void statusTextChanged(const QString& text);

private:
    void onLanguageChosen();
    void onStateChanged(TabletSession::State state);
    void apply(const QString& layoutKey);
    void showStatus(const QString& text);

    TabletSession& m_session;
    Settings& m_settings;
    LanguageService* m_service = nullptr;
    QComboBox* m_languageBox = nullptr;
    QLabel* m_statusLabel = nullptr;
    bool m_pending = false;
    bool m_switching = false;
};

} // namespace keyferry
