#!/usr/bin/env bash
# Unpacks the KeyFerry Windows SDK (MinGW-w64 builds of Qt, libssh, OpenSSL,
# QtKeychain, nlohmann-json and GoogleTest; docs/windows.md) into
# /opt/kf-win/sdk, the place its files name, when it is not there yet or is
# older than the archive. Run as root.
#
# The archive is kf-win-sdk.tar.xz, with its digest in kf-win-sdk.tar.xz.sha256
# beside it: $KEYFERRY_WIN_SDK_ARCHIVE if set, else shared/windows/ beside the
# repository (or beside the repository a clone was made from).
set -euo pipefail
cd "$(dirname "$0")/.."

sdk_parent=/opt/kf-win
sdk=$sdk_parent/sdk
stamp=$sdk/.unpacked

candidates=("${KEYFERRY_WIN_SDK_ARCHIVE:-}" "$PWD/../shared/windows/kf-win-sdk.tar.xz")
origin=$(git remote get-url origin 2>/dev/null || true)
[ -d "$origin" ] && candidates+=("$origin/../shared/windows/kf-win-sdk.tar.xz")
common=$(git rev-parse --path-format=absolute --git-common-dir 2>/dev/null || true)
[ -n "$common" ] && candidates+=("$common/../../shared/windows/kf-win-sdk.tar.xz")
archive=
for candidate in "${candidates[@]}"; do
  if [ -n "$candidate" ] && [ -f "$candidate" ]; then
    archive=$(cd "$(dirname "$candidate")" && pwd)/$(basename "$candidate")
    break
  fi
done

if [ -z "$archive" ]; then
  if [ -f "$stamp" ]; then
    echo "Windows SDK: $sdk (no archive found to compare it with)"
    exit 0
  fi
  echo "No Windows SDK archive: set KEYFERRY_WIN_SDK_ARCHIVE to kf-win-sdk.tar.xz" >&2
  exit 1
fi
if [ -f "$stamp" ] && [ ! "$stamp" -ot "$archive" ]; then
  echo "Windows SDK: $sdk is up to date with $archive"
  exit 0
fi

if [ -f "$archive.sha256" ]; then
  expected=$(cut -d' ' -f1 "$archive.sha256")
  actual=$(sha256sum "$archive" | cut -d' ' -f1)
  [ "$expected" = "$actual" ] || { echo "$archive does not match its digest" >&2; exit 1; }
fi
echo "Windows SDK: unpacking $archive into $sdk"
rm -rf "$sdk"
mkdir -p "$sdk_parent"
tar -C "$sdk_parent" -xJf "$archive"
touch "$stamp"
