#pragma once

// Keyboard work on the tablet, in the background: scanning, pairing (with the
// passkey to show the user) and unpairing.

#include "keyboard/bluetooth.h"

#include <QObject>
#include <QString>

#include <vector>

namespace keyferry {

class TabletSession;

class KeyboardService final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KeyboardService)

public:
    KeyboardService(TabletSession& session, QObject* parent = nullptr);

    void scan();
    // Pairs the device; `previousMac`, when another keyboard, is forgotten first.
    void pair(const ScannedDevice& device, const QString& previousMac);
    void unpair(const QString& mac);

signals:
    void scanFinished(const std::vector<keyferry::ScannedDevice>& devices);
    void scanFailed(const QString& message);
    // The keyboard asks the user to type this number; `typed` digits of it are
    // in (-1: the keyboard does not tell). Emitted from a worker thread.
    void passkeyShown(const QString& passkey, int typed);
    void pairFinished(const keyferry::ScannedDevice& device);
    void pairFailed(const QString& message);
    void unpairFinished();
    void unpairFailed(const QString& message);

private:
    TabletSession& m_session;
};

} // namespace keyferry
