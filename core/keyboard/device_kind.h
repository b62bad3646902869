#pragma once

// What kind of device a Bluetooth device is, as bluetoothd tells it: by the
// icon name it gives the device (from a Low Energy device's appearance, or
// from a classic device's class), or by the class of device itself.

#include <cstdint>
#include <string_view>

namespace keyferry {

enum class DeviceKind {
    Unknown, // the device says nothing of its kind
    Keyboard,
    Mouse, // or another pointing device
    GameController,
    DrawingTablet,
    Audio, // headset, headphones, speaker
    Phone,
    Computer,
    Other,
};

// The kind bluetoothd's icon name stands for ("input-keyboard", "audio-headset", ...).
DeviceKind deviceKindFromIcon(std::string_view icon);

// The kind a Bluetooth class of device stands for (the 24-bit "Class:" value).
// A peripheral with the keyboard bit is a keyboard, also when it points too.
DeviceKind deviceKindFromClass(std::uint32_t classOfDevice);

} // namespace keyferry
