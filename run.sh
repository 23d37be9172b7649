#!/usr/bin/env bash
# Brings up the virtual pendant linked to a controller stand-in on this machine:
# installs what is missing, builds, starts controller-sim on 127.0.0.1 (a free port) and the
# pendant pointed at it. Closing the pendant stops the stand-in.
#   ./run.sh                 pendant on the display (offscreen when there is none)
#   ./run.sh --offscreen     never open a window
# Extra arguments go to the pendant.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh

jobs=${JOBS:-$(nproc)}
cmake -S . -B build -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs" --target Tolvane controller-sim tolvane_translations

pendant=build/bin/Tolvane
sim=$(find build/sim -maxdepth 2 -type f -name controller-sim -perm -u+x | head -n 1)
if [ -z "$sim" ]; then
  echo "run.sh: controller-sim was not built" >&2
  exit 1
fi

offscreen=0
args=()
for a in "$@"; do
  if [ "$a" = "--offscreen" ]; then offscreen=1; else args+=("$a"); fi
done
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display found (DISPLAY and WAYLAND_DISPLAY are empty): running the pendant offscreen."
  echo "run.sh: it runs until you press Ctrl+C; the log is $(dirname "$pendant")/log.txt"
  offscreen=1
fi
if [ "$offscreen" = 1 ]; then
  export QT_QPA_PLATFORM=offscreen
fi

# The stand-in prints the port the system gave it on its first line.
portfile=$(mktemp)
"$sim" --port 0 --bind 127.0.0.1 --reply >"$portfile" &
sim_pid=$!
stop_sim() {
  if kill -0 "$sim_pid" 2>/dev/null; then
    kill "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
  fi
  rm -f "$portfile"
}
trap stop_sim EXIT
trap 'exit 130' INT TERM

port=""
for _ in $(seq 1 100); do
  port=$(head -n 1 "$portfile" 2>/dev/null | tr -dc '0-9')
  [ -n "$port" ] && break
  if ! kill -0 "$sim_pid" 2>/dev/null; then
    echo "run.sh: controller-sim ended before it listened" >&2
    exit 1
  fi
  sleep 0.1
done
if [ -z "$port" ]; then
  echo "run.sh: controller-sim did not report its port" >&2
  exit 1
fi

echo "run.sh: controller-sim listens on 127.0.0.1:$port (pid $sim_pid)"
echo "run.sh: starting the pendant: $pendant --controller 127.0.0.1:$port ${args[*]:-}"
set +e
"$pendant" --controller "127.0.0.1:$port" "${args[@]}"
status=$?
set -e
echo "run.sh: the pendant ended ($status); stopping controller-sim"
exit "$status"
