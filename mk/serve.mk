# The card-reading service (docs/service.md): `make serve` installs what is
# missing, builds and starts `cardfields serve` on SERVE_LISTEN (default
# 127.0.0.1:8080) with SERVE_OPTIONS (the limits: --workers, --queue,
# --max-body, --max-pixels, --time-limit, --connections); open the address
# for the page. `make serve-load` runs the large load test on the loopback
# (SERVE_LOAD_REQUESTS card JSON requests, a tenth as many images, from
# SERVE_LOAD_CLIENTS clients to SERVE_LOAD_WORKERS workers, every answer
# checked) and prints the figures docs/service.md gives.
#
# The page test drives Debian's Chromium through its driver and Selenium,
# and puts the vCards it downloads in a khard address book.
PACKAGES += libcpp-httplib-dev chromium chromium-driver python3-selenium khard

SERVE_LISTEN ?= 127.0.0.1:8080
SERVE_OPTIONS ?=
SERVE_LOAD_REQUESTS ?= 10000
SERVE_LOAD_CLIENTS ?= 32
SERVE_LOAD_WORKERS ?= $(shell nproc)

.PHONY: serve serve-load

serve: build
	OMP_THREAD_LIMIT=1 $(BUILD_DIR)/bin/cardfields serve --listen $(SERVE_LISTEN) $(SERVE_OPTIONS)

serve-load: build
	OMP_THREAD_LIMIT=1 /usr/bin/python3 tools/service_load.py --program $(BUILD_DIR)/bin/cardfields \
	  --examples examples --requests $(SERVE_LOAD_REQUESTS) --clients $(SERVE_LOAD_CLIENTS) \
	  --workers $(SERVE_LOAD_WORKERS)
