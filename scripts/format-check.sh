#!/usr/bin/env bash
# Checks the project's C and C++ sources against the root .clang-format; changes nothing.
#   scripts/format-check.sh           the sources the last commit changed (for a merge: what it brought in)
#   scripts/format-check.sh --all     every source of the tree
#   scripts/format-check.sh FILE...   the named files
# Prints clang-format's first complaints and each file that would be reformatted, and exits 1 if any.
set -euo pipefail
cd "$(dirname "$0")/.."

is_source() {
  case "$1" in
    *.cpp | *.h | *.c | *.hpp | *.cc) return 0 ;;
    *) return 1 ;;
  esac
}

files=()
if [ "${1:-}" = "--all" ]; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.c' '*.hpp' '*.cc')
elif [ $# -gt 0 ]; then
  files=("$@")
elif git rev-parse -q --verify HEAD~1 >/dev/null; then
  mapfile -t files < <(git diff --name-only --diff-filter=ACMR HEAD~1 HEAD)
else
  # A clone without the parent commit: nothing tells what changed, so everything is checked.
  echo "format-check: the last commit's parent is not in this clone; checking every source"
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.c' '*.hpp' '*.cc')
fi

sources=()
for f in "${files[@]}"; do
  if is_source "$f" && [ -f "$f" ]; then
    sources+=("$f")
  fi
done
if [ ${#sources[@]} -eq 0 ]; then
  echo "format-check: no C or C++ source to check"
  exit 0
fi

status=0
out=$(printf '%s\0' "${sources[@]}" |
  xargs -0 -n 100 clang-format --style=file --dry-run --Werror 2>&1) || status=$?
mapfile -t failed < <(printf '%s\n' "$out" |
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)

if [ ${#failed[@]} -gt 0 ]; then
  printf '%s\n' "$out" | sed -n '1,40p'
  echo "format-check: ${#failed[@]} of ${#sources[@]} files are not formatted; run clang-format -i on:"
  printf '  %s\n' "${failed[@]}"
  exit 1
fi
if [ "$status" -ne 0 ]; then
  printf '%s\n' "$out"
  echo "format-check: clang-format failed" >&2
  exit 2
fi
echo "format-check: ${#sources[@]} files checked, all formatted"
