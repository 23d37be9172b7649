#!/bin/sh
# firstface.sh SOURCE TARGET: copies a font collection keeping only its first face. The program
# uses the first family alone, and the font database reads every face of a collection it is
# given (its character sets are the costly part of adding a font). Only the face count of the
# collection header changes; the tables stay where they are, so the first face is untouched.
# A single font (no collection) is copied as it is.
set -eu
cp "$1" "$2"
chmod u+w "$2"
if [ "$(head -c 4 "$2")" = "ttcf" ]; then
    printf '\000\000\000\001' | dd of="$2" bs=1 seek=8 count=4 conv=notrunc status=none
fi
