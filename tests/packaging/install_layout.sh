#!/bin/sh
# Installs the build into a temporary prefix, as `cmake --install` and the
# Debian package do, and checks what a desktop expects of it: every file in
# its place and nothing else, run paths that work wherever the prefix is
# moved, a library private to our programs, and desktop entry, metainfo, MIME types and manual pages that the desktop's
# own tools accept.
# Usage: install_layout.sh   (settings come from the environment, set by CTest)
# Exit codes: 0 passed, 1 failed, 77 skipped.
set -u
: "${CMAKE_COMMAND:?}" "${BUILD_DIR:?}" "${APP_ID:?}" "${VERSION:?}" "${BINDIR:?}"
: "${PRIVATE_LIBDIR:?}" "${DATADIR:?}" "${MANDIR:?}" "${BASH_COMPLETION_DIR:?}" "${LIB_FROM_BIN:?}"
ICON_SIZES=${ICON_SIZES:-}
corpus=${QUILLFEN_CORPUS_DIR:-}

missing=
for tool in desktop-file-validate:desktop-file-utils appstreamcli:appstream man:man-db \
            readelf:binutils update-mime-database:shared-mime-info; do
  command -v "${tool%%:*}" >/dev/null 2>&1 || missing="$missing ${tool#*:}"
done
if [ -n "$missing" ]; then
  echo "SKIP: tools missing; install the Debian packages:$missing"
  exit 77
fi

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! "$CMAKE_COMMAND" --install "$BUILD_DIR" --prefix "$work/staged" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAIL: cmake --install failed"
  exit 1
fi
prefix=$work/staged

# The sanitizer runtime takes over dlopen, so the run path no longer finds
# the library; the search path points at the installed one instead.
sanitized=
if ldd "$prefix/$PRIVATE_LIBDIR/libunrar.so" 2>/dev/null | grep -q libasan; then
  sanitized=1
  LD_LIBRARY_PATH="$prefix/$PRIVATE_LIBDIR"
  export LD_LIBRARY_PATH
else
  unset LD_LIBRARY_PATH
fi

# Everything below runs from a prefix other than the one installed into, so
# nothing may depend on where the tree was first put.
mv "$work/staged" "$work/prefix"
prefix=$work/prefix
[ -z "$sanitized" ] || LD_LIBRARY_PATH="$prefix/$PRIVATE_LIBDIR"

# The layout: exactly these files.
{
  echo "$BINDIR/quillfen"
  echo "$BINDIR/quillfen-cli"
  echo "$BINDIR/quillfen-thumbnailer"
  echo "$BINDIR/quillfen-file-action"
  echo "$DATADIR/kio/servicemenus/quillfen.desktop"
  for action in extract-here extract-to-folder test; do echo "$DATADIR/nemo/actions/quillfen-$action.nemo_action"; done
  echo "$PRIVATE_LIBDIR/libunrar.so"
  echo "$DATADIR/thumbnailers/quillfen.thumbnailer"
  echo "$DATADIR/doc/quillfen/copyright"
  echo "$DATADIR/doc/quillfen/changelog.Debian.gz"
  echo "$DATADIR/applications/$APP_ID.desktop"
  echo "$DATADIR/metainfo/$APP_ID.metainfo.xml"
  echo "$DATADIR/mime/packages/quillfen.xml"
  echo "$DATADIR/icons/hicolor/scalable/apps/quillfen.svg"
  for size in $ICON_SIZES; do echo "$DATADIR/icons/hicolor/${size}x$size/apps/quillfen.png"; done
  echo "$MANDIR/man1/quillfen.1.gz"
  echo "$MANDIR/man1/quillfen-cli.1.gz"
  echo "$MANDIR/man1/quillfen-thumbnailer.1.gz"
  echo "$MANDIR/man1/quillfen-file-action.1.gz"
  echo "$BASH_COMPLETION_DIR/quillfen-cli"
  for language in de es fr ja ru zh_CN; do echo "$DATADIR/quillfen/translations/quillfen_$language.qm"; done
  if [ "${MOUNT_BUILT:-0}" = 1 ]; then
    echo "$BINDIR/quillfen-mount"
    echo "$MANDIR/man1/quillfen-mount.1.gz"
    echo "$BASH_COMPLETION_DIR/quillfen-mount"
  fi
} | LC_ALL=C sort >"$work/expected"
(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) >"$work/installed"
if ! diff -u "$work/expected" "$work/installed" >"$work/layout.diff"; then
  fail "the installed files differ from the expected layout (- expected, + installed):"
  cat "$work/layout.diff"
fi

# Run paths: relative to the program, never a folder of the build, never an
# empty entry (which the loader reads as the working folder), and one of them
# reaches the library folder.
programs="quillfen quillfen-cli quillfen-thumbnailer"
[ "${MOUNT_BUILT:-0}" != 1 ] || programs="$programs quillfen-mount"
for program in $programs; do
  runpath=$(readelf -d "$prefix/$BINDIR/$program" 2>/dev/null | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]/\2/p')
  case ":$runpath:" in
    *'::'*) fail "$program has an empty entry in its run path '$runpath'" ;;
  esac
  printf '%s\n' "$runpath" | tr ':' '\n' | grep -v '^\$ORIGIN\(/\|$\)' >"$work/outside" &&
    fail "$program has run path entries not relative to its folder: $(tr '\n' ' ' <"$work/outside")"
  printf '%s\n' "$runpath" | tr ':' '\n' | grep -qx "\$ORIGIN/$LIB_FROM_BIN" ||
    fail "$program's run path '$runpath' does not reach \$ORIGIN/$LIB_FROM_BIN"
done
runpath=$(readelf -d "$prefix/$PRIVATE_LIBDIR/libunrar.so" 2>/dev/null | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]/\2/p')
[ -z "$runpath" ] || fail "libunrar.so has run path '$runpath', expected none"

# The installed terminal front end finds the installed library and tests a
# real archive with it.
archive=$corpus/rar-test-files/testfile.rar5.rar
if [ -n "$corpus" ] && [ -f "$archive" ]; then
  if ! "$prefix/$BINDIR/quillfen-cli" t "$archive" >"$work/test.log" 2>&1; then
    cat "$work/test.log"
    fail "the installed quillfen-cli could not test $archive"
  fi
else
  echo "note: RAR corpus not found at '$corpus'; the installed quillfen-cli is not run on an archive"
fi

# Desktop entry and metainfo, as the desktop's own tools see them.
desktop=$prefix/$DATADIR/applications/$APP_ID.desktop
metainfo=$prefix/$DATADIR/metainfo/$APP_ID.metainfo.xml
desktop-file-validate "$desktop" >"$work/desktop.log" 2>&1 && [ ! -s "$work/desktop.log" ] ||
  { cat "$work/desktop.log"; fail "desktop-file-validate rejects $APP_ID.desktop"; }
appstreamcli validate --no-net "$metainfo" >"$work/metainfo.log" 2>&1 ||
  { cat "$work/metainfo.log"; fail "appstreamcli rejects $APP_ID.metainfo.xml"; }

# The file managers' actions: the service menu passes the validator but for
# the keys it rejects only because it does not know the KDE type Service;
# every action runs a program that is installed.
menu=$prefix/$DATADIR/kio/servicemenus/quillfen.desktop
desktop-file-validate "$menu" 2>&1 | grep -v 'but the type is "Service"' >"$work/menu.log"
[ ! -s "$work/menu.log" ] || { cat "$work/menu.log"; fail "desktop-file-validate rejects the service menu"; }
for file in "$menu" "$prefix/$DATADIR"/nemo/actions/quillfen-*.nemo_action; do
  sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$file" | while read -r program; do
    [ -x "$prefix/$BINDIR/$program" ] || echo "$file runs $program, which is not installed"
  done
done >"$work/actions.log"
[ ! -s "$work/actions.log" ] || { cat "$work/actions.log"; fail "an action runs a missing program"; }
for file in "$prefix/$DATADIR"/nemo/actions/quillfen-*.nemo_action; do
  for key in Name Exec Selection Mimetypes; do
    grep -q "^$key=" "$file" || fail "$(basename "$file") has no $key"
  done
done

# The file types the desktop entry opens are the ones the metainfo says it
# provides, and the newest release the metainfo lists is this version.
sed -n 's/^MimeType=//p' "$desktop" | tr ';' '\n' | sed '/^$/d' | LC_ALL=C sort >"$work/entry-types"
sed -n 's|.*<mediatype>\(.*\)</mediatype>.*|\1|p' "$metainfo" | LC_ALL=C sort >"$work/provided-types"
diff -u "$work/entry-types" "$work/provided-types" >"$work/types.diff" ||
  { cat "$work/types.diff"; fail "the desktop entry's MimeType and the metainfo's mediatypes differ"; }
newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$newest" = "$VERSION" ] || fail "the metainfo's newest release is '$newest', expected '$VERSION'"

# The MIME package compiles and maps *.cbr files to the comic-book type.
cp -R "$prefix/$DATADIR/mime" "$work/mime"
if ! update-mime-database "$work/mime" >"$work/mime.log" 2>&1; then
  cat "$work/mime.log"
  fail "update-mime-database rejects quillfen.xml"
elif ! grep -q '^application/vnd.comicbook-rar:\*\.cbr$' "$work/mime/globs"; then
  fail "*.cbr is not mapped to application/vnd.comicbook-rar"
fi

# Manual pages render without a warning (the check Debian's lintian makes).
pages="quillfen quillfen-cli quillfen-thumbnailer quillfen-file-action"
[ "${MOUNT_BUILT:-0}" != 1 ] || pages="$pages quillfen-mount"
for page in $pages; do
  file=$prefix/$MANDIR/man1/$page.1.gz
  LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" \
    >/dev/null 2>"$work/man.log"
  [ $? -eq 0 ] && [ ! -s "$work/man.log" ] || { cat "$work/man.log"; fail "man -l warns about $page.1"; }
done

if [ "$failures" -gt 0 ]; then
  echo "$failures install check(s) failed"
  exit 1
fi
echo "install layout and desktop metadata passed"
