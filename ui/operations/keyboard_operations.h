#pragma once

// Keyboard work on the tablet: scanning, pairing (with the number the user
// types on the keyboard) and unpairing.

#include "keyboard/device_kind.h"
#include "operations/operation.h"

#include <QList>

namespace keyferry {

class TabletModel;

// A device a scan found.
struct FoundDevice {
    QString mac;
    QString name; // the address when the device has no name
    bool named = true;
    bool keyboard = false;
    DeviceKind kind = DeviceKind::Unknown;
};

class ScanOperation final : public Operation {
    Q_OBJECT

public:
    static constexpr int SCAN_SECONDS = 15;

    explicit ScanOperation(QObject* requester);
    QString busyText() const override { return tr("Busy: scanning for keyboards\u2026"); }
    // Keyboards first, once the operation has succeeded.
    const QList<FoundDevice>& devices() const { return m_devices; }

protected:
    void run(Transport& link) override;

private:
    QList<FoundDevice> m_devices;
};

class PairOperation final : public Operation {
    Q_OBJECT

public:
    // Pairs the device; `previousMac`, when another keyboard, is forgotten
    // once the new one is paired and saved.
    PairOperation(TabletModel& model, const FoundDevice& device, const QString& previousMac,
                  QObject* requester);
    QString busyText() const override { return tr("Busy: pairing a keyboard\u2026"); }
    const FoundDevice& device() const { return m_device; }
    // Once succeeded: the previous keyboard could not be removed and stays paired.
    bool previousKept() const { return m_previousKept; }

signals:
    // The number to type on the keyboard, again as digits go in (`typed`; -1
    // when the keyboard does not tell). Emitted from the worker thread.
    void passkeyShown(const QString& passkey, int typed);

protected:
    void run(Transport& link) override;
    void finish() override;

private:
    TabletModel& m_model;
    const FoundDevice m_device;
    const QString m_previousMac;
    bool m_previousKept = false;
};

class UnpairOperation final : public Operation {
    Q_OBJECT

public:
    UnpairOperation(TabletModel& model, const QString& mac, QObject* requester);
    QString busyText() const override { return tr("Busy: unpairing the keyboard\u2026"); }

protected:
    void run(Transport& link) override;
    void finish() override;

private:
    TabletModel& m_model;
    const QString m_mac;
};

} // namespace keyferry
