#!/usr/bin/env bash
# Rewrites the expected output of every example card:
#   examples/cards/NAME.json  ->  examples/cards/NAME.expected.json
#   examples/images/NAME.png (.jpg, .tif)  ->  examples/images/NAME.expected.txt
#   examples/images/NAME.hocr  ->  examples/images/NAME.hocr.expected.json
# Usage: tools/regen_goldens.sh [path/to/cardfields]
# Review `git diff examples` by eye before committing the result.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/bin/cardfields}
for card in examples/cards/*.json; do
  case "$card" in *.expected.json) continue ;; esac
  "$bin" parse "$card" --format json > "${card%.json}.expected.json" 2>/dev/null
  echo "wrote ${card%.json}.expected.json"
done
# The example images: their fields as a text table, what stays the same
# from one Tesseract version to the next on such clean prints (boxes may
# move by a pixel).
ocr_lang() {
  case "$(basename "$1")" in
    de-*) echo deu ;; pl-*) echo pol ;; *) echo eng ;;
  esac
}
for image in examples/images/*.png examples/images/*.jpg examples/images/*.tif; do
  [ -e "$image" ] || continue
  "$bin" scan "$image" --ocr-lang "$(ocr_lang "$image")" --format text \
    > "${image%.*}.expected.txt" 2>/dev/null
  echo "wrote ${image%.*}.expected.txt"
done
# The hOCR of the example images: read exactly, so the whole output is kept.
for hocr in examples/images/*.hocr; do
  [ -e "$hocr" ] || continue
  "$bin" parse --hocr "$hocr" --format json > "${hocr%.hocr}.hocr.expected.json" 2>/dev/null
  echo "wrote ${hocr%.hocr}.hocr.expected.json"
done
