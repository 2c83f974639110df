#!/bin/bash
# Drives the bash completion of quillfen-cli as bash does on Tab: each case
# is a command line split into words as bash splits it (the last word is the
# one being completed) and the completions expected, sorted.
# Usage: completion_test.sh COMPLETION_FILE
# Exit codes: 0 passed, 1 failed.
source "$1" || exit 1
COMPLETION_FUNCTION=_quillfen_cli
source "$(dirname "$0")/completion_cases.sh"
mkdir photos
touch a.rar B.RAR comic.cbr setup.exe notes.txt

check 'audit convert i l lt t x'        quillfen-cli ''
check 'l lt'                            quillfen-cli l
check 'l lt'                            quillfen-cli --json l
# Archives: RAR suffixes in any case, self-extractors and folders only.
check 'B.RAR a.rar comic.cbr photos setup.exe' quillfen-cli t ''
check 'a.rar'                           quillfen-cli -o photos x a
check 'B.RAR a.rar comic.cbr photos setup.exe' quillfen-cli --output = photos x ''
check 'B.RAR a.rar comic.cbr photos setup.exe' quillfen-cli -- x ''
# Option values: folders for -o, the three modes for --overwrite, nothing
# for a pattern.
check 'photos'                          quillfen-cli x -o ''
check 'photos'                          quillfen-cli x --output = ''
check 'photos'                          quillfen-cli x --output = p
check 'always skip stop'                quillfen-cli x --overwrite = ''
check 'skip stop'                       quillfen-cli x --overwrite s
check ''                                quillfen-cli x --exclude ''
check 'cbz zip'                         quillfen-cli convert --to ''
# audit and convert take any number of archives and folders.
check 'B.RAR a.rar comic.cbr photos setup.exe' quillfen-cli audit a.rar ''
check 'comic.cbr'                       quillfen-cli convert --to cbz a.rar c
# A password list: any file, or - for standard input.
check '- B.RAR a.rar comic.cbr notes.txt photos setup.exe' quillfen-cli t --password-file = ''
check 'notes.txt'                       quillfen-cli t --password-file = n
# Options, and entry names after the archive are left to the user.
check '--output --overwrite'            quillfen-cli x --o
check '--stop-on-error'                 quillfen-cli x a.rar --st
check ''                                quillfen-cli x a.rar ''
check ''                                quillfen-cli -- x a.rar -

finish quillfen-cli
