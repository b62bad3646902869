#!/usr/bin/env bash
# Installs, from Debian packages, everything KeyFerry needs to build, run and test.
# Safe to run again: packages already present are left alone.
set -euo pipefail

PACKAGES=(
  # build
  cmake g++ make pkg-config clang-format clang-tidy
  qt6-base-dev qt6-base-private-dev libqt6opengl6-dev libgl-dev
  libssh-dev qtkeychain-qt6-dev nlohmann-json3-dev libgtest-dev libgmock-dev
  # Qt's evdev keyboard handler, used to check the generated keymap files
  libts-dev libmtdev-dev libinput-dev libevdev-dev
  # the simulated tablet, with the real bluetoothctl of BlueZ talking to a
  # simulated bluetoothd (python-dbusmock) on a system bus of its own
  openssh-server openssh-client busybox-static bash-static iproute2 util-linux openssl procps
  bluez python3-dbusmock
  # the tablet's own SSH server, with OpenSSH's SFTP server where it looks for
  # one (strings finds that path in dropbear); stress-ng loads the machine to
  # check that the tests hold on a slow day
  dropbear-bin openssh-sftp-server binutils stress-ng
  # the tablet's init: Debian's systemd, booted by systemd-nspawn over the
  # simulated tablet's root; its interface is a small static C program
  systemd systemd-container libc6-dev
  # the credential store (QtKeychain loads libsecret at run time), and a real
  # X server for screenshots
  gnome-keyring dbus libsecret-1-0 xvfb xauth
  # fonts so the window renders text under Xvfb
  fonts-dejavu-core
  python3
  # the on-device app: rcc for its resources.rcc, Qt Quick and Qt Quick Test
  # under the offscreen platform, qmltestrunner and qmllint
  qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools qml6-module-qtquick
  qml6-module-qtquick-window qml6-module-qtqml-workerscript qml6-module-qttest
  # the window's translations: lupdate and lrelease (qt6-l10n-tools), their
  # CMake functions (qt6-tools-dev) and Qt's own translated texts
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  # the Debian package: CPack's dpkg tools, and the checks it must pass
  dpkg-dev file lintian desktop-file-utils appstream
  # the fuzzers: clang with libFuzzer and its sanitizer run-time
  clang libclang-rt-14-dev
  # the Windows build: the MinGW-w64 cross compiler (posix threads, as the
  # Windows SDK is built), Ninja, Wine to run its tests and NSIS for its
  # installer (tools/windows-sdk.sh unpacks the SDK itself)
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
  ninja-build wine wine64 nsis xz-utils
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
