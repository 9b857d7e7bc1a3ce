# Reliability: the libFuzzer targets of fuzz/ (every exported function and
# the command-line host's card reader, built with clang, AddressSanitizer
# and UndefinedBehaviorSanitizer), and the whole suite under Valgrind's
# memcheck. docs/reliability.md has the targets, the invariants they check,
# the runs made and what they found.
#
#   make fuzz              every target for FUZZ_TIME seconds (default 600),
#                          FUZZ_JOBS at once (default 8); the corpora grow
#                          in build-fuzz/corpus/ and are kept between runs
#   make fuzz-smoke        every target for FUZZ_SMOKE_TIME seconds (30),
#                          FUZZ_SMOKE_JOBS at once (2), from the seeds and
#                          the kept findings only; part of make test
#   make fuzz-coverage     source coverage of the library reached by the
#                          corpora of build-fuzz/corpus/ (llvm-cov report)
#   make memcheck          the whole ctest suite of build/ under memcheck;
#                          part of make test
#   make fuzz FUZZ_TARGETS="find_tel_templet card_reader"   chosen targets
PACKAGES += clang libclang-rt-14-dev llvm valgrind nlohmann-json3-dev libcli11-dev

FUZZ_DIR ?= build-fuzz
FUZZ_COV_DIR ?= build-fuzz-cov
FUZZ_TIME ?= 600
FUZZ_JOBS ?= 8
FUZZ_SMOKE_TIME ?= 30
FUZZ_SMOKE_JOBS ?= 2
FUZZ_TARGETS ?=
FUZZ_CMAKE := cmake -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
              -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The heap-free tests replace the allocator, which memcheck replaces too:
# under memcheck their counter sees nothing, so they are left out there
# (they run in the plain and the sanitizer builds). The Python tests run
# the interpreter, not the project's code, and are left out too; so are
# the service's page and load tests (labels browser, load), which drive a
# browser and many clients from Python: the service itself is checked
# through service_tests; and the check of the outputs by their readers (a
# Python script).
MEMCHECK_EXCLUDE ?= ^HeapFree\.|^Python\.|^service_page$$|^service_load$$|^reader_output_readers$$
# Leaks are reported when definite: the host's telephone-number library
# keeps its metadata singleton reachable only through interior pointers,
# which memcheck lists as "possibly lost" in every test that uses it.
# RE2's by-design reads of uninitialised memory: mk/valgrind.supp.
MEMCHECK_OPTIONS ?= --suppressions=$(CURDIR)/mk/valgrind.supp --error-exitcode=97 --leak-check=full --show-leak-kinds=definite \
                    --errors-for-leak-kinds=definite --track-origins=yes --quiet

.PHONY: fuzz fuzz-build fuzz-seeds fuzz-smoke fuzz-coverage memcheck

fuzz-build: deps
	$(FUZZ_CMAKE) -S fuzz -B $(FUZZ_DIR)
	cmake --build $(FUZZ_DIR) -j$(JOBS)

fuzz-seeds: fuzz-build
	rm -rf $(FUZZ_DIR)/seeds
	$(FUZZ_DIR)/bin/fuzz_make_seeds $(FUZZ_DIR)/seeds examples/cards

fuzz: fuzz-seeds
	fuzz/run_fuzz.sh $(FUZZ_DIR) $(FUZZ_TIME) $(FUZZ_JOBS) $(FUZZ_TARGETS)

# A fresh corpus each time, so that a smoke run depends on nothing left
# behind by an earlier one.
fuzz-smoke: fuzz-seeds
	rm -rf $(FUZZ_DIR)/smoke
	mkdir -p $(FUZZ_DIR)/smoke
	ln -s ../bin ../seeds $(FUZZ_DIR)/smoke/
	fuzz/run_fuzz.sh $(FUZZ_DIR)/smoke $(FUZZ_SMOKE_TIME) $(FUZZ_SMOKE_JOBS) $(FUZZ_TARGETS)

fuzz-coverage: deps
	$(FUZZ_CMAKE) -DCARDFIELDS_FUZZ_COVERAGE=ON -S fuzz -B $(FUZZ_COV_DIR)
	cmake --build $(FUZZ_COV_DIR) -j$(JOBS)
	fuzz/coverage.sh $(FUZZ_DIR) $(FUZZ_COV_DIR)

memcheck: build
	cd $(BUILD_DIR) && ctest -T memcheck -j$(JOBS) -E '$(MEMCHECK_EXCLUDE)' \
	  --overwrite MemoryCheckCommand=$$(command -v valgrind) \
	  --overwrite MemoryCheckCommandOptions="$(MEMCHECK_OPTIONS)" --output-on-failure
