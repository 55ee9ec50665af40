#!/usr/bin/env bash
# Draws every window on the demo data into OUT_DIR, one PNG per window; look at them after
# adding or changing a window. OUT_DIR/pages holds one page of every printed layout (PDF, and
# its first page as PNG through pdftoppm). Usage: bash tools/gallery.sh OUT_DIR
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: bash tools/gallery.sh OUT_DIR" >&2
  exit 64
fi
out="$(realpath -m "$1")"
cd "$(dirname "$0")/.."
if [ ! -f build/build.ninja ]; then
  bash tools/setup.sh
fi
cmake --build build -j2 --target dolvira_gallery
QT_QPA_PLATFORM=offscreen build/tools/gallery/dolvira_gallery "$out" >/dev/null
ls -l "$out"/*.png "$out"/pages/*.png
