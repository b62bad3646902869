#!/usr/bin/env bash
# Refreshes the translation sources from the code: a text new in the code
# appears in every language as unfinished, a text gone from the code is
# dropped. Then translate the unfinished entries (Qt Linguist, or by hand)
# until tools/check-translations.py passes.
#
#   tools/update-translations.sh [--into DIR [--keep-vanished]]
#
# With --into, the refreshed files go into DIR (translations/ and
# nativeapp/translations/ below it) instead of the source tree; the check
# uses that to see what the code asks for without changing anything, and
# keeps the texts gone from the code, marked vanished, to name them.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="$ROOT"
DROP=-no-obsolete
if [ "${1:-}" = "--into" ]; then
  OUT="$2"
  [ "${3:-}" = "--keep-vanished" ] && DROP=
  mkdir -p "$OUT/translations" "$OUT/nativeapp/translations"
  cp "$ROOT"/translations/*.ts "$OUT/translations/"
  cp "$ROOT"/nativeapp/translations/*.ts "$OUT/nativeapp/translations/" 2>/dev/null || true
fi

# Qt 6's lupdate: Debian keeps it out of PATH (qt6-l10n-tools).
LUPDATE="${LUPDATE:-}"
if [ -z "$LUPDATE" ]; then
  for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" "$(command -v lupdate || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then
      LUPDATE="$candidate"
      break
    fi
  done
fi
[ -n "$LUPDATE" ] || { echo "lupdate not found (Debian: qt6-l10n-tools)" >&2; exit 1; }

# No source locations in the files: a change of code elsewhere then changes
# no translation file.
cd "$ROOT"
"$LUPDATE" -silent $DROP -locations none -extensions cpp,h main.cpp ui \
  -ts "$OUT"/translations/keyferry_*.ts
if compgen -G "$OUT/nativeapp/translations/keyferry_app_*.ts" >/dev/null; then
  "$LUPDATE" -silent $DROP -locations none -extensions qml nativeapp/qml \
    -ts "$OUT"/nativeapp/translations/keyferry_app_*.ts
fi
