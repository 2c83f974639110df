#!/usr/bin/env python3
# Checks that every translation is complete for the code as it stands: the
# .ts files are reread from ui/ and app/ into a scratch copy (as
# scripts/update-translations.sh would), then every message must have a
# finished translation that keeps the source's %1, %2 ... places and, where
# the source has a mnemonic mark, one of its own.
# Usage: translations_complete.py SOURCE_DIR LUPDATE
import pathlib, re, shutil, subprocess, sys, tempfile
import xml.etree.ElementTree as ET

source_dir = pathlib.Path(sys.argv[1])
lupdate = sys.argv[2]
ts_files = sorted((source_dir / "ui" / "translations").glob("quillfen_*.ts"))
if not ts_files:
    sys.exit("no .ts files in ui/translations")

def places(text):
    return sorted(set(re.findall(r"%\d", text or "")))

def has_mnemonic(text):
    return re.search(r"&(?!&)\S", (text or "").replace("&&", "")) is not None

problems = []
with tempfile.TemporaryDirectory() as scratch:
    copies = []
    for ts in ts_files:
        copy = pathlib.Path(scratch) / ts.name
        shutil.copy(ts, copy)
        copies.append(copy)
    subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", "-extensions", "cpp,h,ui",
                    "-tr-function-alias", "tr+=Tr", "ui", "app", "-ts", *map(str, copies)],
                   cwd=source_dir, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for copy in copies:
        for context in ET.parse(copy).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                source = message.findtext("source")
                translation = message.find("translation")
                where = f"{copy.name}: {name}: {source!r}"
                if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete") \
                        or not (translation.text or "").strip():
                    problems.append(f"{where}: not translated")
                    continue
                if places(source) != places(translation.text):
                    problems.append(f"{where}: places {places(translation.text)} differ")
                if has_mnemonic(source) and not has_mnemonic(translation.text):
                    problems.append(f"{where}: mnemonic lost")
for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
