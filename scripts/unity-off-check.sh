#!/usr/bin/env bash
# Compiles every source that the build compiles in a batch once more on its own, syntax only, with
# its batch's flags: an include that only another source of the batch brought in is found here.
# Needs a configured and built tree (the generated headers); ./test.sh makes one in build/.
#   scripts/unity-off-check.sh [--changed] [build-dir]
#   --changed   only the sources the last commit changed
# JOBS sets the parallel compiles (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."

changed=false
if [ "${1:-}" = "--changed" ]; then
  changed=true
  shift
fi
dir=${1:-build}
jobs=${JOBS:-$(nproc)}
if [ ! -f "$dir/compile_commands.json" ]; then
  echo "unity-off: $dir/compile_commands.json is missing; configure and build the tree first" >&2
  exit 2
fi

rules="$dir/unity-off.mk"
only=()
if $changed; then
  list="$dir/unity-off-sources.txt"
  if git rev-parse -q --verify HEAD~1 >/dev/null; then
    git diff --name-only --diff-filter=ACMR HEAD~1 HEAD | sed "s|^|$PWD/|" >"$list"
  else
    git ls-files | sed "s|^|$PWD/|" >"$list"
  fi
  only=(-DONLY="$list")
fi
cmake -DBUILD_DIR="$dir" -DOUT="$rules" "${only[@]}" -P scripts/unity-off-rules.cmake
make --no-print-directory -k -j"$jobs" -f "$rules" all
