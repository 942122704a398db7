#!/usr/bin/env bash
# Installs what is missing, builds and starts Velmora.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup
dir=$(scripts/build plain | tail -1)
exec "$dir/bin/velmora" "$@"
