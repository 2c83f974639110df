#!/bin/sh
# Refreshes ui/translations/*.ts from the window's code (ui/ and app/): new
# texts are added as unfinished, texts the code no longer has are dropped,
# translated ones are kept. Run from anywhere; the optional argument is the
# lupdate to use (default: Qt 6's).
set -eu
lupdate=${1:-/usr/lib/qt6/bin/lupdate}
cd "$(dirname "$0")/.."
# Tr(...) is the translating helper of files outside a class; the texts of
# the Qt-free code-to-words table are marked with QT_TRANSLATE_NOOP.
exec "$lupdate" -silent -no-obsolete -locations none -extensions cpp,h,ui \
  -tr-function-alias tr+=Tr \
  ui app -ts ui/translations/quillfen_*.ts
