# The command-line host: `make demo` parses an example card and prints its
# fields as a table; `make goldens` rewrites the expected outputs of the
# example cards (review the diff before committing it).
PACKAGES += libcli11-dev nlohmann-json3-dev libphonenumber-dev

DEMO_CARD ?= examples/cards/us-acme-widgets.json

.PHONY: demo goldens

demo: build
	$(BUILD_DIR)/bin/cardfields parse $(DEMO_CARD) --format text

goldens: build
	tools/regen_goldens.sh $(BUILD_DIR)/bin/cardfields
