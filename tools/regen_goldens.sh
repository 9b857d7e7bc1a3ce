#!/usr/bin/env bash
# Rewrites the expected output of every example card:
#   examples/cards/NAME.json  ->  examples/cards/NAME.expected.json
# Usage: tools/regen_goldens.sh [path/to/cardfields]
# Review `git diff examples/cards` by eye before committing the result.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/bin/cardfields}
for card in examples/cards/*.json; do
  case "$card" in *.expected.json) continue ;; esac
  "$bin" parse "$card" --format json > "${card%.json}.expected.json" 2>/dev/null
  echo "wrote ${card%.json}.expected.json"
done
