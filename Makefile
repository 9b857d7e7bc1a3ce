# Top-level commands. Each one does its own set-up on a fresh Debian machine
# (run as root): it installs the Debian packages that are missing, configures
# and builds the trees it needs, then runs.
#
#   make test           the whole suite with ctest in build/, the 32-bit layout
#                       check, the whole suite again under AddressSanitizer and
#                       UndefinedBehaviorSanitizer in build-asan/, an install
#                       check (CMake package and pkg-config consumers, the
#                       licence and notices installed), every
#                       fuzz target briefly and the suite under Valgrind's
#                       memcheck (mk/fuzz.mk)
#   make build          configure and build build/ only
#   make clean          remove the build trees
#
# Further commands (demo, bench, fuzz, ...) live in mk/<name>.mk, one file per
# command, included below. A fragment adds the Debian packages it needs with
# `PACKAGES += ...`, declares its targets .PHONY, and builds on the targets
# here: `deps` (packages), `build` (build/ configured and built), `asan-build`.
# One-off extra packages: make test EXTRA_PACKAGES="..."

SHELL := /bin/bash
.SHELLFLAGS := -euo pipefail -c
.DEFAULT_GOAL := test

JOBS ?= $(shell nproc)
BUILD_DIR ?= build
ASAN_DIR ?= build-asan
M32_DIR ?= build-m32
INSTALL_CHECK_DIR ?= build-install-check
CMAKE_FLAGS ?=

PACKAGES := cmake make g++ g++-multilib libgtest-dev libgmock-dev \
            libbenchmark-dev pkg-config
# The recognizer adapter of the command-line host (scan, parse --hocr):
# Tesseract with Leptonica and the language data it documents, libxml2;
# ImageMagick and the DejaVu fonts draw the example card images.
PACKAGES += libtesseract-dev libleptonica-dev tesseract-ocr tesseract-ocr-eng \
            tesseract-ocr-deu tesseract-ocr-fra tesseract-ocr-ita tesseract-ocr-spa \
            tesseract-ocr-nld tesseract-ocr-tur tesseract-ocr-pol tesseract-ocr-ces \
            tesseract-ocr-chi-tra libxml2-dev libpng-dev libjpeg-dev imagemagick \
            fonts-dejavu-core
# The host's rules: libphonenumber (with the protocol-buffer library its
# number records need) and RE2.
PACKAGES += libphonenumber-dev libprotobuf-dev libre2-dev
# The contact: the public-suffix list for bare web domains, libuuid for its
# UID; the output checks validate the JSON against its schemas, parse the
# vCards strictly and import them into an address book.
PACKAGES += libpsl-dev publicsuffix uuid-dev python3-jsonschema python3-vobject khard
PACKAGES += $(EXTRA_PACKAGES)

# apt-get needs root; use sudo when run as another user.
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

CTEST := ctest --output-on-failure -j$(JOBS)
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:check_initialization_order=1 \
                 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

-include $(sort $(wildcard mk/*.mk))

.PHONY: test deps build unit layout32 asan-build asan install-check clean

test: unit layout32 asan install-check fuzz-smoke memcheck
	@echo "make test: all checks passed"

# Installs what is missing from PACKAGES: one apt-get update, one install.
deps:
	@missing=""; \
	for p in $(sort $(PACKAGES)); do \
	  dpkg-query -W -f='$${Status}\n' "$$p" 2>/dev/null | grep -q '^install ok installed$$' \
	    || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  $(SUDO) apt-get update; \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j$(JOBS)

unit: build
	$(CTEST) --test-dir $(BUILD_DIR)

# The host's 32-bit record layouts, checked by a -m32 build of a C99 program.
layout32: deps
	mkdir -p $(M32_DIR)
	cc -m32 -std=c99 -pedantic-errors -Wall -Wextra -Werror -Iinclude \
	   tests/frame/host_layout_check.c -o $(M32_DIR)/host_layout_check
	$(M32_DIR)/host_layout_check

asan-build: deps
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug \
	      -DCARDFIELDS_SANITIZE=address,undefined -DCARDFIELDS_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(ASAN_DIR) -j$(JOBS)

asan: asan-build
	$(SANITIZER_ENV) $(CTEST) --test-dir $(ASAN_DIR)

# Installs build/ into a scratch prefix and builds small consumers against
# it: of the library, one through find_package(cardfields), one through
# pkg-config (with -rpath-link, as any link against a prefix outside the
# linker's search path needs, so that libcardfields.so's NEEDED
# liblexorin.so.1 is found); of the reader library, the C and C++ examples
# of examples/reader/ through find_package (cardfields::reader) and the C one
# through pkg-config (cardfields-reader), run like the installed program
# without LD_LIBRARY_PATH: their RUNPATHs find the prefix's libraries.
install-check: build
	rm -rf $(INSTALL_CHECK_DIR)
	cmake --install $(BUILD_DIR) --prefix $(CURDIR)/$(INSTALL_CHECK_DIR)/prefix
	cmake -S cmake/install_check -B $(INSTALL_CHECK_DIR)/consumer \
	      -DCMAKE_PREFIX_PATH=$(CURDIR)/$(INSTALL_CHECK_DIR)/prefix
	cmake --build $(INSTALL_CHECK_DIR)/consumer -j$(JOBS)
	LD_LIBRARY_PATH=$(CURDIR)/$(INSTALL_CHECK_DIR)/prefix/lib \
	  $(INSTALL_CHECK_DIR)/consumer/consumer
	PKG_CONFIG_PATH=$(CURDIR)/$(INSTALL_CHECK_DIR)/prefix/lib/pkgconfig; export PKG_CONFIG_PATH; \
	cc -std=c99 -Wall -Werror cmake/install_check/consumer.c \
	   $$(pkg-config --cflags --libs cardfields) -o $(INSTALL_CHECK_DIR)/pkgconfig_consumer \
	   -Wl,-rpath-link,$(CURDIR)/$(INSTALL_CHECK_DIR)/prefix/lib
	LD_LIBRARY_PATH=$(CURDIR)/$(INSTALL_CHECK_DIR)/prefix/lib \
	  $(INSTALL_CHECK_DIR)/pkgconfig_consumer
	env -u LD_LIBRARY_PATH $(INSTALL_CHECK_DIR)/prefix/bin/cardfields --version
	cmake -S examples/reader -B $(INSTALL_CHECK_DIR)/reader_consumer \
	      -DCMAKE_PREFIX_PATH=$(CURDIR)/$(INSTALL_CHECK_DIR)/prefix
	cmake --build $(INSTALL_CHECK_DIR)/reader_consumer -j$(JOBS)
	PKG_CONFIG_PATH=$(CURDIR)/$(INSTALL_CHECK_DIR)/prefix/lib/pkgconfig; export PKG_CONFIG_PATH; \
	cc -std=c99 -Wall -Werror examples/reader/read_card.c \
	   $$(pkg-config --cflags --libs cardfields-reader) -o $(INSTALL_CHECK_DIR)/reader_pkgconfig_consumer
	hocr=examples/images/us-northwind-analytics.hocr; \
	for consumer in reader_consumer/read_card_c reader_consumer/read_card_cpp \
	                reader_pkgconfig_consumer; do \
	  env -u LD_LIBRARY_PATH $(INSTALL_CHECK_DIR)/$$consumer $$hocr | grep -q "Daniel Carter" \
	    || { echo "install-check: $$consumer did not read $$hocr"; exit 1; }; \
	done
	@echo "install-check: the reader's consumers and the program run from the prefix"
	@# The Python module from the prefix, with PYTHONPATH alone.
	env -u LD_LIBRARY_PATH PYTHONPATH=$(CURDIR)/$(INSTALL_CHECK_DIR)/prefix/lib/python3/dist-packages \
	  /usr/bin/python3 examples/reader/read_card.py examples/images/us-northwind-analytics.hocr \
	  | grep -q "Daniel Carter" \
	  || { echo "install-check: the installed Python module did not read the hOCR page" >&2; exit 1; }
	@# The licence and the notices beside the libraries, the same as the sources'.
	for f in LICENSE THIRD_PARTY_NOTICES; do \
	  cmp $$f $(INSTALL_CHECK_DIR)/prefix/share/doc/cardfields/$$f || \
	    { echo "install-check: share/doc/cardfields/$$f missing or not the sources' $$f" >&2; exit 1; }; \
	done

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(M32_DIR) $(INSTALL_CHECK_DIR) build-fuzz build-fuzz-cov
