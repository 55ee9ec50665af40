#!/usr/bin/env bash
# Sets up, builds and starts Dolvira.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
exec build/src/dolvira
