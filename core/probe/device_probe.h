#pragma once

// What the tablet really has, read step by step after every connection.

#include "keyboard/device_kind.h"

#include <string>

namespace keyferry {

class Transport;

// What the tablet really has, as the probe found it. A step that got no
// answer leaves its fields false or empty.
struct DeviceState {
    // The reconnect service runs, or its persistent unit file exists.
    bool serviceInstalled = false;
    bool keyboardPaired = false;
    bool keyboardConnected = false; // false whenever not paired
    // The keyboard's address: the tablet's keyboard file first, the settings' second.
    std::string keyboardMac;
    std::string keyboardName; // empty only without an address
    // What the paired keyboard says of itself: its kind (a device that is no
    // keyboard may have been paired) and its battery level in percent, -1
    // when it reports none (bluetoothd has it only while it is connected).
    DeviceKind keyboardKind = DeviceKind::Unknown;
    int keyboardBattery = -1;
    // Filled in by the caller, never by the probe (companion::installState):
    // an install of the app ran to its end and left every file whole...
    bool nativeAppInstalled = false;
    // ...or, without that, parts of the app are there (its folder, the crash
    // protection or the autostart): an install cut short or failed.
    bool nativeAppIncomplete = false;

    // Which parts got every answer they asked for: a part whose step went
    // unanswered (a time-out, a lost link) leaves its fields at their
    // defaults, and says nothing of the tablet. nativeAppRead is filled in by
    // the caller, with nativeAppInstalled.
    bool serviceRead = false;
    bool keyboardRead = false;
    bool firmwareRead = false;
    bool nativeAppRead = false;
    // IMG_VERSION of the tablet's firmware; empty when unknown.
    std::string firmwareVersion;
    // The layout file was read; its key, "us" when there is none.
    bool layoutRead = false;
    std::string layoutKey;
    // What the installed library's keymap table is, read from the table's
    // bytes, which the tablet prints: a layout key (every field that layout's
    // patch writes holds its value; layoutKey when the table carries it, else
    // the first such layout in menu order), or "stock" (the firmware's own).
    // Empty when the table could not be read. Without a layout file, a table
    // that carries a layout gives layoutKey too.
    std::string libraryKeymap;
    // False when the layout file names a layout of the catalogue (US
    // included) that the installed library's table does not carry: a
    // firmware update put a stock library back, or the table is another
    // layout's. True when there is no layout file, it names no layout of the
    // catalogue, or the table could not be read.
    bool layoutActive = true;
    // False when the running interface still runs a display library that was
    // replaced on disk since it started: a switch or restore cut short
    // before the interface restarted, so the tablet types what the old
    // library holds. True when it runs the library on disk, when no
    // interface runs, or when that could not be read.
    bool libraryLoaded = true;
};

// Reads what the tablet has, each remote step limited to 5 seconds. Never
// throws: a failing step leaves its fields at their defaults.
DeviceState verifyDeviceState(Transport& ssh, const std::string& settingsMac,
                              const std::string& settingsName);

} // namespace keyferry
