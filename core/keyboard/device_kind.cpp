#include "keyboard/device_kind.h"

namespace keyferry {

DeviceKind deviceKindFromIcon(std::string_view icon)
{
    if (icon.empty())
        return DeviceKind::Unknown;
    if (icon == "input-keyboard")
        return DeviceKind::Keyboard;
    if (icon == "input-mouse")
        return DeviceKind::Mouse;
    if (icon == "input-gaming")
        return DeviceKind::GameController;
    if (icon == "input-tablet")
        return DeviceKind::DrawingTablet;
    if (icon.starts_with("audio-"))
        return DeviceKind::Audio;
    if (icon == "phone")
        return DeviceKind::Phone;
    if (icon == "computer")
        return DeviceKind::Computer;
    return DeviceKind::Other;
}

// The fields as the Bluetooth "Assigned Numbers" define them, read the way
// bluetoothd reads them to choose an icon.
DeviceKind deviceKindFromClass(std::uint32_t classOfDevice)
{
    const std::uint32_t major = (classOfDevice >> 8) & 0x1f;
    switch (major) {
    case 0x00: return DeviceKind::Unknown; // "miscellaneous": no class given
    case 0x01: return DeviceKind::Computer;
    case 0x02: return DeviceKind::Phone;
    case 0x04: return DeviceKind::Audio;
    case 0x05: {
        // Peripheral: bit 6 keyboard, bit 7 pointing device, bits 2 to 5 the device type.
        if (classOfDevice & 0x40)
            return DeviceKind::Keyboard;
        const std::uint32_t type = (classOfDevice >> 2) & 0x0f;
        if (classOfDevice & 0x80)
            return type == 0x05 ? DeviceKind::DrawingTablet : DeviceKind::Mouse;
        if (type == 0x01 || type == 0x02)
            return DeviceKind::GameController;
        if (type == 0x05)
            return DeviceKind::DrawingTablet;
        return DeviceKind::Other;
    }
    case 0x1f: return DeviceKind::Unknown; // "uncategorized"
    default: return DeviceKind::Other;
    }
}

} // namespace keyferry
