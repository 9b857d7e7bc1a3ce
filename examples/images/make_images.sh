#!/usr/bin/env bash
# Draws the example card images of examples/images/ with ImageMagick and the
# DejaVu fonts (Debian: imagemagick, fonts-dejavu-core). Each card is a
# 1050 x 600 page at 300 dpi (a 3.5 x 2 inch card), black text on white:
#   us-northwind-analytics.png   English; an e-mail and a web address on one
#                                line
#   de-bergmann-logistik.jpg     German, umlauts and sharp s; a fax number
#                                and a web address on one line
#   pl-kowalczyk-bud.tif         Polish, letters of code page 1250
# Each image also gets the hOCR that Tesseract writes for it (NAME.hocr).
# Usage: examples/images/make_images.sh [output-folder]
# The output carries no dates or other metadata, so running it again on the
# same ImageMagick writes the same files.
set -euo pipefail
out=${1:-$(dirname "$0")}
fonts=/usr/share/fonts/truetype/dejavu
sans=$fonts/DejaVuSans.ttf
bold=$fonts/DejaVuSans-Bold.ttf

# card FILE [FONT SIZE X Y TEXT]... : one text item per five arguments; SIZE
# is the font size in pixels, X and Y the top-left corner of the text.
card() {
  local file=$1
  shift
  local args=(-density 72 -size 1050x600 xc:white -fill black -gravity NorthWest)
  while (($#)); do
    args+=(-font "$1" -pointsize "$2" -annotate "+$3+$4" "$5")
    shift 5
  done
  convert "${args[@]}" -units PixelsPerInch -density 300 -colorspace Gray \
    -depth 8 -compress "$(compression "$file")" -define png:exclude-chunks=date,time "$out/$file"
}

compression() {
  case "$1" in
    *.tif) echo LZW ;;
    *.jpg) echo JPEG ;;
    *) echo Zip ;;
  esac
}

card us-northwind-analytics.png \
  "$bold" 60 60 40 "Northwind Analytics Inc." \
  "$bold" 40 60 150 "Daniel Carter" \
  "$sans" 30 60 204 "Senior Account Manager" \
  "$sans" 26 60 300 "2100 Market Street, Suite 400" \
  "$sans" 26 60 340 "San Francisco, CA 94114" \
  "$sans" 26 60 420 "Phone: +1 (415) 555-0142" \
  "$sans" 26 60 460 "Fax: +1 (415) 555-0199" \
  "$sans" 26 60 500 "d.carter@northwind-analytics.com    www.northwind-analytics.com"

card de-bergmann-logistik.jpg \
  "$bold" 60 60 40 "Bergmann Logistik GmbH" \
  "$bold" 40 60 150 "Jürgen Weiß" \
  "$sans" 30 60 204 "Geschäftsführer" \
  "$sans" 26 60 300 "Hauptstraße 12" \
  "$sans" 26 60 340 "80331 München" \
  "$sans" 26 60 420 "Tel. +49 (0)89 1234567-0" \
  "$sans" 26 60 460 "Fax +49 (0)89 1234567-99    www.bergmann-logistik.de" \
  "$sans" 26 60 500 "j.weiss@bergmann-logistik.de"

card pl-kowalczyk-bud.tif \
  "$bold" 54 60 40 "Kowalczyk Bud Sp. z o.o." \
  "$bold" 40 60 150 "Małgorzata Kowalczyk" \
  "$sans" 24 60 204 "Dyrektor Handlowy" \
  "$sans" 24 60 300 "ul. Długa 15/3" \
  "$sans" 24 60 340 "31-147 Kraków" \
  "$sans" 24 60 420 "tel. +48 12 345 67 89" \
  "$sans" 24 60 460 "m.kowalczyk@kowalczyk-bud.pl" \
  "$sans" 24 60 500 "www.kowalczyk-bud.pl"

# The recognizer's hOCR of each image (with character boxes), as the
# examples of `cardfields parse --hocr`; Debian: tesseract-ocr and the
# language data.
hocr() {
  local image=$1 languages=$2
  (cd "$out" && tesseract "$image" "${image%.*}" -l "$languages" -c hocr_char_boxes=1 \
    hocr 2>/dev/null)
}
hocr us-northwind-analytics.png eng
hocr de-bergmann-logistik.jpg deu+eng
hocr pl-kowalczyk-bud.tif pol+eng
