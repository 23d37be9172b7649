#!/usr/bin/env bash
# Checks the project's C and C++ sources against the root .clang-format; changes nothing.
#   scripts/format-check.sh           the sources the last commit changed (for a merge: what it brought in)
#   scripts/format-check.sh --all     every source of the tree
#   scripts/format-check.sh FILE...   the named files
# Prints each file that would be reformatted, with clang-format's first complaints, and exits 1 if any.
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

checked=0
failed=()
for f in "${files[@]}"; do
  if ! is_source "$f" || [ ! -f "$f" ]; then
    continue
  fi
  checked=$((checked + 1))
  if ! out=$(clang-format --style=file --dry-run --Werror "$f" 2>&1); then
    failed+=("$f")
    printf '%s\n' "$out" | head -n 6
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "format-check: ${#failed[@]} of $checked files are not formatted; run clang-format -i on:"
  printf '  %s\n' "${failed[@]}"
  exit 1
fi
echo "format-check: $checked files formatted"
