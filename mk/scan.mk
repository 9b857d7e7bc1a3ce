# The recognizer adapter: `make scan` recognises an example card image and
# prints its fields as a table; `make images` draws the example images and
# their hOCR again (review the diff before committing it).
PACKAGES += tesseract-ocr

SCAN_IMAGE ?= examples/images/us-northwind-analytics.png
SCAN_LANG ?= eng

.PHONY: scan images

scan: build
	$(BUILD_DIR)/bin/cardfields scan $(SCAN_IMAGE) --ocr-lang $(SCAN_LANG) --format text

images: deps
	examples/images/make_images.sh
