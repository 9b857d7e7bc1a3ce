# The accuracy benchmark: `make eval` generates realistic cards of ten
# countries (seeded), runs `cardfields` and the baseline (the day's script,
# eval/baseline_contact.h) on their clean text and on what Tesseract reads
# from their rendered images, and prints precision, recall and F1 per field
# kind and per structured part side by side (docs/accuracy.md). It measures;
# it checks no threshold.
#
#   make eval                      10 cards per country (100 cards)
#   make eval EVAL_CARDS=50        more cards per country
#   make eval EVAL_SEED=2          another sample
#   make eval EVAL_ARGS=--per-country    F1 per country as well
#   make eval EVAL_ARGS=--no-ocr   clean text only (no rendering, no Tesseract)
#   make eval EVAL_ARGS=--scan     `cardfields scan IMAGE` as a further setting
#   make eval EVAL_ARGS=--hard     the harder eval: photographed cards of 26
#                                  countries, through `parse --hocr` and `scan`
#   make eval-hard                 the same, EVAL_HARD_CARDS per country
#
# Results: build/eval/report.txt, summary.json, misses.txt (every value
# missed or wrong), and the cards with their images and hOCR in
# build/eval/cards/.

# The host and the baseline (built with the tree, eval/CMakeLists.txt) find
# telephone numbers with libphonenumber; the scorer's test runs on Python 3.
PACKAGES += libphonenumber-dev python3

EVAL_PACKAGES := python3 imagemagick fonts-dejavu-core tesseract-ocr \
                 tesseract-ocr-eng tesseract-ocr-deu tesseract-ocr-fra tesseract-ocr-ita \
                 tesseract-ocr-spa tesseract-ocr-nld tesseract-ocr-tur tesseract-ocr-pol
# The harder eval: more fonts (italic, light and condensed faces among them)
# and the recognizer languages of its further countries.
EVAL_PACKAGES += fonts-dejavu-extra fonts-liberation fonts-noto-core fonts-freefont-ttf \
                 fonts-open-sans tesseract-ocr-por tesseract-ocr-swe tesseract-ocr-dan \
                 tesseract-ocr-nor tesseract-ocr-fin
EVAL_CARDS ?= 10
EVAL_HARD_CARDS ?= 4
EVAL_SEED ?= 1
EVAL_JOBS ?= $(shell n=$$(nproc); echo $$(( n > 8 ? 8 : n )))
EVAL_ARGS ?=
EVAL_DIR := $(BUILD_DIR)/eval

.PHONY: eval eval-hard eval-deps

eval-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(EVAL_PACKAGES)"

eval: eval-deps build
	mkdir -p $(EVAL_DIR)
	/usr/bin/python3 eval/run.py --bin $(BUILD_DIR)/bin/cardfields \
	  --baseline $(BUILD_DIR)/bin/eval_baseline --out $(EVAL_DIR) --cards $(EVAL_CARDS) \
	  --seed $(EVAL_SEED) --jobs $(EVAL_JOBS) $(EVAL_ARGS)

eval-hard:
	@$(MAKE) --no-print-directory eval EVAL_CARDS=$(EVAL_HARD_CARDS) EVAL_ARGS="--hard $(EVAL_ARGS)"
