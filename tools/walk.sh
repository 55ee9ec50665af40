#!/usr/bin/env bash
# Walks through a month's work on a fresh demo data folder under a real X server (Xvfb) at
# 1366x768: the real main window and its commands, a screenshot of the whole screen after each
# step into OUT_DIR/NN-step.png, and OUT_DIR/walk.txt (each window's frame, whether it lies on
# the screen, its command buttons that do not). Look at every picture afterwards.
# Usage: bash tools/walk.sh OUT_DIR (a new or empty folder)
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: bash tools/walk.sh OUT_DIR (a new or empty folder)" >&2
  exit 64
fi
out="$(realpath -m "$1")"
cd "$(dirname "$0")/.."
bash tools/install-missing.sh xvfb
if [ ! -f build/build.ninja ]; then
  bash tools/setup.sh
fi
cmake --build build -j2 --target dolvira_walk
mkdir -p "$out"

# Xvfb picks a free display itself and writes its number into the file behind -displayfd
work="$(mktemp -d)"
xvfb_pid=""
walk_pid=""
stop_xvfb() {
  if [ -n "$walk_pid" ]; then
    kill "$walk_pid" 2>/dev/null || true
    wait "$walk_pid" 2>/dev/null || true
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap stop_xvfb EXIT
trap 'exit 130' INT TERM
Xvfb -displayfd 9 -screen 0 1366x768x24 -nolisten tcp 9>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
display="$(tr -d '[:space:]' <"$work/display")"
if [ -z "$display" ]; then
  echo "walk failed: Xvfb did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi

# in the background, so a signal to this script stops the walk and Xvfb at once
DISPLAY=":$display" QT_QPA_PLATFORM=xcb build/tools/walk/dolvira_walk "$out" &
walk_pid=$!
status=0
wait "$walk_pid" || status=$?
walk_pid=""
if [ "$status" -ne 0 ]; then
  [ "$status" -eq 64 ] || echo "walk failed (exit $status); see $out/walk.txt" >&2
  exit "$status"
fi
echo "screenshots and walk.txt in $out"
