#!/usr/bin/env bash
# Makes the pictures that README.md shows, with the program itself: controller-sim and the pendant
# started offscreen in a scratch folder (a fresh configuration, so the pendant speaks Chinese), and
# `Tolvane --grab` saving its window once it is linked to the stand-in.
#
#   scripts/grab-pictures.sh [BUILD_DIR [OUT_DIR]]
#
# BUILD_DIR defaults to build and needs its Tolvane and controller-sim. Writes into OUT_DIR (default:
# docs/ of the tree) pendant-home.png (the home screen, as the operator first sees it) and
# program-editor.png (a small module open in the program editor, logged in as engineer).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-build}" && pwd)"
out="${2:-$root/docs}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
pendant="$build/bin/Tolvane"
sim="$build/sim/controller-sim"
for program in "$pendant" "$sim"; do
    if [ ! -x "$program" ]; then
        echo "grab-pictures: $program is missing; build the targets Tolvane and controller-sim first" >&2
        exit 1
    fi
done

scratch="$(mktemp -d)"
sim_pid=""
cleanup() {
    if [ -n "$sim_pid" ]; then
        kill "$sim_pid" 2>/dev/null || true
        wait "$sim_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

# The stand-in on a port the system picks; it prints the port as its first line.
"$sim" --port 0 --quiet >"$scratch/sim.out" 2>"$scratch/sim.err" &
sim_pid=$!
port=""
for _ in $(seq 1 200); do
    port="$(head -n 1 "$scratch/sim.out" 2>/dev/null || true)"
    [ -n "$port" ] && break
    kill -0 "$sim_pid" 2>/dev/null || break
    sleep 0.05
done
if ! [[ "$port" =~ ^[0-9]+$ ]]; then
    echo "grab-pictures: controller-sim did not start:" >&2
    cat "$scratch/sim.err" >&2
    exit 1
fi

# A program folder of its own: the program, its translations and a project with one motion thread.
folder="$scratch/pendant"
mkdir -p "$folder/project/project1/T1"
cp "$pendant" "$build"/bin/Tolvane_*.qm "$folder/"
cat >"$folder/project/project1/proConfig.json" <<'JSON'
{
    "ThreadInfo": {
        "T1": {"type": 1, "runTime": 1, "enable": 1}
    }
}
JSON
point() {
    echo "{\"Attribute\": [\"1\"], \"Dim\": [\"0\", \"0\", \"0\"], \"Value\": [[\"$1\", \"$2\", \"$3\", \"0\", \"180\", \"0\", \"0\", \"0\", \"0\", \"0\", \"0\", \"0\", \"0\", \"0\", \"0\", \"0\", \"0\", \"0\"]]}"
}
# The default program data with three points added.
sed "/\"Points\": {/a\\        \"P1\": $(point 400 0 500),\n        \"P2\": $(point 400 200 500),\n        \"P3\": $(point 500 200 450)," \
    "$root/resources/config/dataDefault.json" >"$folder/project/project1/Data.json"
cat >"$folder/project/project1/T1/M1" <<'RL'
Func main()
  MoveJ P1, V200, Zone10, Tool0 ;
  For i From 1 To 3 Step 1 Do
    MoveL P2, V100, Zone10, Tool0 ;
    MoveL P3, V100, Zone10, Tool0 ;
  Endfor
  MoveJ P1, V200, Zone10, Tool0 ;
Endfunc
RL

grab() {
    local picture="$1"
    shift
    rm -f "$picture"
    if ! (cd "$folder" && QT_QPA_PLATFORM=offscreen timeout 120 ./Tolvane --controller "127.0.0.1:$port" "$@" \
            --grab "$picture" >"$scratch/grab.out" 2>"$scratch/grab.err"); then
        echo "grab-pictures: the pendant failed for $picture:" >&2
        cat "$scratch/grab.err" >&2
        exit 1
    fi
    if ! grep -q "^TOLVANE_SHOWN .* link=2 " "$scratch/grab.out"; then
        echo "grab-pictures: the pendant was not linked to the stand-in for $picture:" >&2
        grep "^TOLVANE_SHOWN" "$scratch/grab.out" >&2 || true
        exit 1
    fi
    [ -s "$picture" ] || { echo "grab-pictures: no picture in $picture" >&2; exit 1; }
    echo "$picture"
}

grab "$out/pendant-home.png"
TOLVANE_PASSWORD=123456 grab "$out/program-editor.png" --login engineer --module T1/M1
