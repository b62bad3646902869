#pragma once

// The two shell scripts that the app install sends to the tablet as they are.
// Each lives here once, as the tablet receives it.

namespace keyferry::companion {

// XOVI's hashtab rebuild, bounded on the tablet: it starts the rebuild in the
// background, polls 25 times 4 s for the hashtab and the "Hashtab saved" line,
// then kills the rebuild and every interface process (the headless one too),
// and prints KF_OK or KF_FAIL. The rebuild's own headless interface start can
// hang, so nothing ever waits on the rebuild script itself.
//
// It runs from a file, never as the command line itself: "pkill -f" matches
// whole command lines, so a shell whose command line holds "rebuild_hashtable"
// would kill itself before printing the marker.
inline constexpr const char* BOUNDED_REBUILD =
    "HT=/home/root/xovi/exthome/qt-resource-rebuilder/hashtab; rm -f \"$HT\"; "
    "( echo \"\" | bash /home/root/xovi/rebuild_hashtable >/tmp/kf_rb.log 2>&1 ) & "
    "i=0; while [ $i -lt 25 ]; do sleep 4; "
    "if [ -f \"$HT\" ] && grep -q \"Hashtab saved\" /tmp/kf_rb.log 2>/dev/null; then break; fi; "
    "i=$((i+1)); done; "
    "pkill -9 -f rebuild_hashtable 2>/dev/null; kill -9 $(pidof xochitl) 2>/dev/null; sleep 1; "
    "if [ -f \"$HT\" ] && grep -q \"Hashtab saved\" /tmp/kf_rb.log 2>/dev/null; then echo KF_OK; "
    "else echo KF_FAIL; fi";

// Where BOUNDED_REBUILD is written on the tablet before it runs.
inline constexpr const char* BOUNDED_REBUILD_PATH = "/tmp/kf_rebuild.sh";

// Whether the running interface has XOVI loaded: its environment names xovi.so.
// `tr` receives the two-character sequences \0 and \n as written.
inline constexpr const char* ACTIVATION_CHECK =
    "sleep 4; XPID=$(pidof xochitl); "
    "if tr \"\\0\" \"\\n\" </proc/$XPID/environ 2>/dev/null | grep -q xovi.so; "
    "then echo KF_XOVI_OK; else echo KF_XOVI_NO; fi";

// The interface back to stock after the app's removal. XOVI's start left a
// preload for the interface in systemd's volatile unit folder, which a plain
// restart keeps; XOVI's own stock script removes it and restarts the
// interface. Should XOVI still be loaded then (or the script be gone, or the
// interface not run), the interface is restarted once more. Prints
// KF_STOCK when the interface runs without XOVI, KF_XOVI_LOADED when it runs
// with it, KF_NO_INTERFACE when it does not run.
inline constexpr const char* STOCK_RESTART =
    "loaded() { XPID=$(pidof xochitl) && tr \"\\0\" \"\\n\" </proc/$XPID/environ 2>/dev/null | grep -q "
    "xovi.so; }; "
    "if [ -f /home/root/xovi/stock ]; then bash /home/root/xovi/stock >/dev/null 2>&1 </dev/null; fi; "
    "if loaded || ! systemctl is-active xochitl >/dev/null 2>&1; then "
    "systemctl reset-failed xochitl >/dev/null 2>&1; systemctl restart xochitl >/dev/null 2>&1 </dev/null; "
    "fi; "
    "sleep 2; "
    "if ! systemctl is-active xochitl >/dev/null 2>&1; then echo KF_NO_INTERFACE; "
    "elif loaded; then echo KF_XOVI_LOADED; else echo KF_STOCK; fi";

} // namespace keyferry::companion
