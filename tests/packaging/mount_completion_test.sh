#!/bin/bash
# Drives the bash completion of quillfen-mount as bash does on Tab: each
# case is a command line split into words as bash splits it (the last word
# is the one being completed) and the completions expected, sorted.
# Usage: mount_completion_test.sh COMPLETION_FILE
# Exit codes: 0 passed, 1 failed.
source "$1" || exit 1
COMPLETION_FUNCTION=_quillfen_mount
source "$(dirname "$0")/completion_cases.sh"
mkdir photos mnt
touch a.rar B.RAR comic.cbr film.r00 notes.txt

# The archive first (RAR suffixes in any case, old-style volumes, folders),
# then a folder to mount on, then nothing.
check 'B.RAR a.rar comic.cbr film.r00 mnt photos' quillfen-mount ''
check 'a.rar'                           quillfen-mount -f a
check 'mnt photos'                      quillfen-mount a.rar ''
check 'mnt photos'                      quillfen-mount --max-memory = 512 a.rar ''
check ''                                quillfen-mount a.rar mnt ''
# Options, and no guess at an amount.
check '--foreground'                    quillfen-mount --fo
check '--password-stdin'                quillfen-mount --pass
check ''                                quillfen-mount --max-memory = ''
check ''                                quillfen-mount --max-memory ''
check 'mnt photos'                      quillfen-mount -- a.rar ''

finish quillfen-mount
