#!/usr/bin/env bash
# Installs what is missing (Debian 12) and builds Dolvira in build/ (Release).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libsqlite3-dev fonts-noto-core
          libpq-dev postgresql-15 libbenchmark-dev libmuparser-dev dbview python3-dbf poppler-utils sqlite3 xvfb
          qt6-translations-l10n qpdf)
bash tools/install-missing.sh "${packages[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j2
