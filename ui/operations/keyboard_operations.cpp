#include "operations/keyboard_operations.h"

#include "keyboard/bluetooth.h"
#include "service/service_installer.h"
#include "tablet_model.h"
#include "transport/transport.h"

namespace keyferry {

ScanOperation::ScanOperation(QObject* requester)
    : Operation(requester)
{
}

void ScanOperation::run(Transport& link)
{
    for (const ScannedDevice& device : scanDevices(link, SCAN_SECONDS))
        m_devices.append({QString::fromStdString(device.mac), QString::fromStdString(device.name),
                          device.named, device.keyboard, device.kind});
}

PairOperation::PairOperation(TabletModel& model, const FoundDevice& device, const QString& previousMac,
                             QObject* requester)
    : Operation(requester)
    , m_model(model)
    , m_device(device)
    , m_previousMac(previousMac)
{
}

void PairOperation::run(Transport& link)
{
    std::optional<std::string> previous;
    if (!m_previousMac.isEmpty())
        previous = m_previousMac.toStdString();
    const std::string mac = m_device.mac.toStdString();
    // The window shows the number while this thread goes on pairing.
    pairAndConnect(link, mac, previous, [this](const PasskeyDisplay& shown) {
        emit passkeyShown(QString::fromStdString(shown.digits), shown.typed);
    });
    saveKeyboardMac(link, mac);
}

void PairOperation::finish()
{
    m_model.keyboardPaired(m_device.mac, m_device.name, m_device.kind);
}

UnpairOperation::UnpairOperation(TabletModel& model, const QString& mac, QObject* requester)
    : Operation(requester)
    , m_model(model)
    , m_mac(mac)
{
}

void UnpairOperation::run(Transport& link)
{
    remove(link, m_mac.toStdString());
    link.exec(std::string("rm -f ") + KEYBOARD_MAC_PATH, 5);
}

void UnpairOperation::finish()
{
    m_model.keyboardForgotten();
}

} // namespace keyferry
