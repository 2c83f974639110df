#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Asks GNOME's own thumbnail factory (what GNOME Files uses: it finds the
# thumbnailer through the installed .thumbnailer files and runs it in its
# sandbox) for a thumbnail of each file given, and saves what it makes.
# Needs python3-gi, gir1.2-gnomedesktop-3.0 and bubblewrap, and Quillfen
# installed under /usr or /usr/local (the sandbox sees only those).
# Usage: desktop-thumbnail-check.py OUTPUT-FOLDER FILE...
import os
import sys

import gi

gi.require_version("GnomeDesktop", "3.0")
from gi.repository import Gio, GnomeDesktop  # noqa: E402

out_dir, paths = sys.argv[1], sys.argv[2:]
factory = GnomeDesktop.DesktopThumbnailFactory.new(GnomeDesktop.DesktopThumbnailSize.LARGE)
failed = 0
for path in paths:
    f = Gio.File.new_for_path(path)
    info = f.query_info("standard::content-type,time::modified", 0, None)
    mime = info.get_content_type()
    mtime = info.get_attribute_uint64("time::modified")
    able = factory.can_thumbnail(f.get_uri(), mime, mtime)
    try:
        pixbuf = factory.generate_thumbnail(f.get_uri(), mime, None)
    except Exception as error:  # the thumbnailer said no (for example: no image inside)
        print(f"{path}: {mime}, can thumbnail: {able}, none made ({error})")
        failed += 1
        continue
    target = os.path.join(out_dir, os.path.basename(path) + ".png")
    pixbuf.savev(target, "png", [], [])
    print(f"{path}: {mime}, can thumbnail: {able}, {pixbuf.get_width()}x{pixbuf.get_height()} saved as {target}")
sys.exit(1 if failed else 0)
