# Cross build for Windows on Debian: MinGW-w64 (x86_64, posix threads) against
# the KeyFerry Windows SDK, a prefix of Qt, libssh, OpenSSL, QtKeychain,
# nlohmann-json and GoogleTest built for Windows (docs/windows.md). The SDK's
# Qt toolchain file loads its MinGW toolchain, points Qt's build tools (moc,
# rcc, uic) at Debian's own Qt and runs test programs under Wine.
#
#   cmake --preset windows-mingw        (or -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake)
#
# The SDK is looked for in $KEYFERRY_WIN_SDK, else in /opt/kf-win/sdk, the
# place its files name.
if(DEFINED ENV{KEYFERRY_WIN_SDK} AND NOT "$ENV{KEYFERRY_WIN_SDK}" STREQUAL "")
  set(KEYFERRY_WIN_SDK "$ENV{KEYFERRY_WIN_SDK}")
else()
  set(KEYFERRY_WIN_SDK /opt/kf-win/sdk)
endif()
if(NOT EXISTS "${KEYFERRY_WIN_SDK}/lib/cmake/Qt6/qt.toolchain.cmake")
  message(FATAL_ERROR "No KeyFerry Windows SDK in ${KEYFERRY_WIN_SDK}: unpack it there "
                      "(tools/windows-sdk.sh does) or point KEYFERRY_WIN_SDK at it.")
endif()
include("${KEYFERRY_WIN_SDK}/lib/cmake/Qt6/qt.toolchain.cmake")
