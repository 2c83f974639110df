#!/usr/bin/env python3
"""Measures how extraction with quillfen-cli writes files.

  extract-safety.py syscalls CLI [COUNT]
      System calls per new file: extracts an archive of COUNT (default 4096)
      small files into an empty folder under `strace -c -f` and divides the
      total number of calls by COUNT.

  extract-safety.py kill-loop CLI [KILLS]
      Kills extractions with SIGKILL at random moments (default 60 kills).
      Each run extracts an archive of several entries of a few MB into a
      folder that already holds older versions of half of them (files that
      get replaced) and not the rest (new files). After each kill it counts
      files under their final names that are neither the complete new data
      nor the untouched old data (partial files), and temporary files left
      behind; then a later extraction into the same folder must leave no
      temporary files either. Prints the counts; exits 1 when any is not 0.

The archives are written here, stored (uncompressed) entries of the newer
format, so the script needs nothing but Python and the program under test.
"""
import os
import random
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

SIGNATURE = b"Rar!\x1a\x07\x01\x00"


def vint(v):
    out = bytearray()
    while True:
        b = v & 0x7F
        v >>= 7
        if v:
            out.append(b | 0x80)
        else:
            out.append(b)
            return bytes(out)


def block(body):
    sized = vint(len(body)) + body
    return struct.pack("<I", zlib.crc32(sized)) + sized


def file_block(name, data, mtime=1700000000):
    name = name.encode()
    body = vint(2) + vint(0x2) + vint(len(data))  # file header, data follows
    body += vint(0x2 | 0x4) + vint(len(data)) + vint(0o100644)  # mtime and CRC present
    body += struct.pack("<II", mtime, zlib.crc32(data))
    body += vint(0) + vint(1) + vint(len(name)) + name  # stored, Unix host
    return block(body) + data


def write_archive(path, entries):
    with open(path, "wb") as f:
        f.write(SIGNATURE)
        f.write(block(vint(1) + vint(0) + vint(0)))
        for name, data in entries:
            f.write(file_block(name, data))
        f.write(block(vint(5) + vint(0) + vint(0)))


def syscalls(cli, count):
    work = tempfile.mkdtemp(prefix="qf-syscalls-")
    try:
        archive = os.path.join(work, "many.rar")
        write_archive(archive, [(f"d{i // 1000}/file-{i}.txt", f"{i}\n".encode()) for i in range(count)])
        totals = {}
        for label in ("empty", "full"):
            dest = os.path.join(work, "out-" + label)
            os.mkdir(dest)
            if label == "empty":
                # The cost of starting the program and reading the archive,
                # with every entry excluded, so it can be told apart.
                cmd = [cli, "x", archive, "--exclude=*", "-o", dest]
            else:
                cmd = [cli, "x", archive, "-o", dest]
            log = os.path.join(work, label + ".strace")
            subprocess.run(["strace", "-c", "-f", "-o", log] + cmd, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=False)
            totals[label] = summary(log)
        full, calls = totals["full"]
        base, _ = totals["empty"]
        print(f"files: {count}")
        print(f"all system calls: {full} ({full / count:.2f} per file)")
        print(f"without start-up and reading: {full - base} ({(full - base) / count:.2f} per file)")
        _, base_calls = totals["empty"]
        for name, n in sorted(calls.items(), key=lambda kv: -kv[1])[:8]:
            extra = n - base_calls.get(name, 0)
            print(f"  {name:16} {n:8} ({extra / count:.2f} per file beyond start-up and reading)")
    finally:
        shutil.rmtree(work, ignore_errors=True)


def summary(log):
    """Total calls and calls by name from an `strace -c` table."""
    calls = {}
    total = 0
    with open(log) as f:
        for line in f:
            parts = line.split()
            if len(parts) < 5 or not parts[3].isdigit():
                continue
            if parts[-1] == "total":
                total = int(parts[3])
            else:
                calls[parts[-1]] = int(parts[3])
    return total, calls


def leftovers(dest):
    return [n for n in os.listdir(dest) if n.startswith(".qf-") and n.endswith(".tmp")]


def kill_loop(cli, kills):
    work = tempfile.mkdtemp(prefix="qf-kills-")
    rng = random.Random(23)
    try:
        entries = []
        for i in range(12):
            size = rng.randrange(2, 7) * 1024 * 1024
            entries.append((f"entry-{i:02}.bin", bytes([i + 1]) * size))
        new = dict(entries)
        old = {name: b"older version of " + name.encode() for name, _ in entries[::2]}
        archive = os.path.join(work, "set.rar")
        write_archive(archive, entries)
        dest = os.path.join(work, "out")

        # Every run starts from the same older files, so each kill meets
        # files that are new and files that replace others.
        def fresh_dest():
            shutil.rmtree(dest, ignore_errors=True)
            os.mkdir(dest)
            for name, data in old.items():
                with open(os.path.join(dest, name), "wb") as f:
                    f.write(data)

        def run(wait):
            p = subprocess.Popen([cli, "x", archive, "-o", dest, "--overwrite=always"], stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
            if wait is None:
                p.wait()
                return p
            time.sleep(wait)
            p.send_signal(signal.SIGKILL)
            p.wait()
            return p

        times = []
        for _ in range(3):
            fresh_dest()
            start = time.monotonic()
            run(None)
            times.append(time.monotonic() - start)
        whole = max(times)
        partial = left = finished = landed = killed = 0
        while killed < kills and killed + finished < 4 * kills:
            fresh_dest()
            p = run(rng.uniform(0, whole))
            if p.returncode != -signal.SIGKILL:
                finished += 1
                continue
            killed += 1
            for name in os.listdir(dest):
                if name.startswith(".qf-"):
                    continue
                with open(os.path.join(dest, name), "rb") as f:
                    data = f.read()
                if data == new[name]:
                    landed += 1
                elif data != old.get(name):
                    partial += 1
            left += len(leftovers(dest))
        # What killed runs left (and, in case none did, a temporary named
        # after a process that has ended) is cleared by the next extraction.
        gone = subprocess.Popen(["true"])
        gone.wait()
        with open(os.path.join(dest, f".qf-{gone.pid}-0.tmp"), "wb") as f:
            f.write(b"left by a killed run")
        run(None)
        after = len(leftovers(dest))
        print(f"one whole run: {whole * 1000:.0f} ms; {len(entries)} entries, {len(old)} of them replacing older files")
        print(f"kills: {killed} (runs that finished before their kill came, not counted: {finished})")
        print(f"complete new files found after the kills: {landed} of {killed * len(entries)}")
        print(f"partial files under final names: {partial}")
        print(f"temporary files left by killed runs: {left}")
        print(f"temporary files left after a later extraction into the same folder: {after}")
        return 1 if partial or left or after else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ("syscalls", "kill-loop"):
        print(__doc__)
        return 64
    cli = os.path.abspath(sys.argv[2])
    if sys.argv[1] == "syscalls":
        syscalls(cli, int(sys.argv[3]) if len(sys.argv) > 3 else 4096)
        return 0
    return kill_loop(cli, int(sys.argv[3]) if len(sys.argv) > 3 else 60)


if __name__ == "__main__":
    sys.exit(main())
