#!/bin/sh
# Tries the Debian package on a fresh Debian 12: installs it with apt-get
# into a minimal system made by debootstrap, runs the installed programs on a
# corpus archive, then purges it and checks that none of its files are left.
# Needs root, debootstrap and Debian's package servers. The minimal system is
# made once and kept; every run works on a fresh copy of it.
# Usage: try-package-in-chroot.sh PACKAGE.deb [ARCHIVE.rar]
#   (default archive: the corpus's rar-test-files/testfile.rar5.rar)
# Settings: QUILLFEN_CHROOT_DIR (default /var/tmp/quillfen-chroot).
set -eu
package=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
archive=${2:-$here/../../shared/corpus/rar-test-files/testfile.rar5.rar}
comic=$here/../../shared/corpus/rar-test-files/testfile.rar5.solid.cbr
dir=${QUILLFEN_CHROOT_DIR:-/var/tmp/quillfen-chroot}
mirror=http://deb.debian.org/debian

[ "$(id -u)" -eq 0 ] || { echo "run as root" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "debootstrap is missing (apt-get install debootstrap)" >&2; exit 1; }
[ -f "$archive" ] || { echo "no archive at $archive" >&2; exit 1; }
[ -f "$comic" ] || { echo "no comic book at $comic" >&2; exit 1; }

if [ ! -x "$dir/base/bin/sh" ]; then
  echo "== making a minimal Debian 12 in $dir/base (once)"
  mkdir -p "$dir"
  debootstrap --variant=minbase bookworm "$dir/base.partial" "$mirror" >"$dir/debootstrap.log" 2>&1 ||
    { tail -n 20 "$dir/debootstrap.log" >&2; exit 1; }
  printf 'deb %s bookworm main\ndeb %s bookworm-updates main\ndeb %s-security bookworm-security main\n' \
    "$mirror" "$mirror" "$mirror" >"$dir/base.partial/etc/apt/sources.list"
  mv "$dir/base.partial" "$dir/base"
fi

root=$dir/run
rm -rf "$root"
cp -a "$dir/base" "$root"
cleanup() {
  umount "$root/proc" 2>/dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT
mount -t proc proc "$root/proc"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mkdir -p "$root/trial"
cp "$package" "$root/trial/"
cp "$archive" "$root/trial/archive.rar"
cp "$comic" "$root/trial/comic.cbr"
deb=/trial/$(basename "$package")

chroot "$root" /bin/sh -eu -c "
  export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
  cd /trial
  apt-get update -qq
  # What a desktop has: the MIME database, the desktop entries' cache, gio.
  apt-get install -y --no-install-recommends shared-mime-info desktop-file-utils libglib2.0-bin >tools.log 2>&1 ||
    { tail -n 30 tools.log; exit 1; }
  dpkg-query -W -f='\${Package}\n' | sort >before.txt

  echo '== apt-get install ./$(basename "$package")'
  apt-get install -y $deb >install.log 2>&1 || { tail -n 30 install.log; exit 1; }
  echo \"   \$(grep -c '^Setting up' install.log) packages set up\"

  echo '== quillfen --version'
  QT_QPA_PLATFORM=offscreen timeout 20 quillfen --version </dev/null || echo '   (failed with status '\$?')'
  echo '== quillfen-cli --version'
  quillfen-cli --version || echo '   (failed with status '\$?')'
  echo '== quillfen-cli t archive.rar'
  quillfen-cli t archive.rar
  echo '== quillfen-thumbnailer -s 128 comic.cbr cover.png (as the thumbnailer entry runs it)'
  exec_line=\$(sed -n 's/^Exec=//p' /usr/share/thumbnailers/quillfen.thumbnailer | sed 's/%s/128/; s/%i/comic.cbr/; s/%o/cover.png/')
  \$exec_line && echo \"   cover.png: \$(wc -c <cover.png) bytes\"
  echo '== quillfen-file-action test archive.rar (no notification service: reported on standard error)'
  quillfen-file-action test archive.rar
  echo '== file manager: Open With for .rar and .cbr, then open the archive'
  for type in application/vnd.rar application/vnd.comicbook-rar; do
    echo \"   \$type: \$(gio mime \$type | head -n 1)\"
  done
  # The desktop's default application for the archive runs Exec=quillfen %f:
  # the window must start with the archive as its argument. (The installed
  # program takes no scripted answers, so it is stopped once it runs.)
  QT_QPA_PLATFORM=offscreen gio open /trial/archive.rar
  pid=
  for second in \$(seq 30); do pid=\$(grep -lx quillfen /proc/[0-9]*/comm 2>/dev/null | head -n 1 | cut -d/ -f3); [ -n \"\$pid\" ] && break; sleep 1; done
  [ -n \"\$pid\" ] || { echo 'opening the archive from the desktop started no window'; exit 1; }
  echo \"   started: \$(tr '\\0' ' ' </proc/\$pid/cmdline)\"
  tr '\\0' '\\n' </proc/\$pid/cmdline | grep -qx /trial/archive.rar ||
    { echo 'the window was not given the archive'; exit 1; }
  kill \$pid

  echo '== apt-get purge quillfen'
  dpkg-query -L quillfen >files.txt
  apt-get purge -y quillfen >purge.log 2>&1 || { cat purge.log; exit 1; }
  apt-get autoremove --purge -y >autoremove.log 2>&1
  left=\$(while read -r f; do [ -f \"\$f\" ] && echo \"\$f\"; done <files.txt || true)
  [ -z \"\$left\" ] || { echo \"files left behind: \$left\"; exit 1; }
  dpkg-query -W quillfen >/dev/null 2>&1 && { echo 'dpkg still knows quillfen'; exit 1; }
  dpkg-query -W -f='\${Package}\n' | sort >after.txt
  echo \"   none of its files left; \$(comm -13 before.txt after.txt | wc -l) of the packages that came with it are still installed after autoremove\"
"
echo "== the package installs, runs and purges cleanly"
