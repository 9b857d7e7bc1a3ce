# `make bench`: the benchmarks, in a Release build of its own (build-bench/),
# side by side with the programs they are compared with. Installs what is
# missing (Google Benchmark, libphonenumber, RE2, and what the build needs),
# builds, then runs the word-list benchmark and the card benchmarks; the
# second writes build-bench/batch-100000.jsonl on first use (generated
# cards for the batch throughput) and prints the goals and ratios at the end;
# the third times the whole reader per card against the day's baseline.
# docs/performance.md has the figures and what they mean.
#
#   make bench                                    everything (a few minutes)
#   make bench BENCH_FLAGS=--benchmark_filter=Pipeline    a selection
#   make bench-results                            results on a large corpus,
#                                                 to compare two builds
#   OMP_THREAD_LIMIT=1 build-bench/bin/scan_bench  recognition against the
#                                                 host's and the library's time
BENCH_DIR ?= build-bench
BENCH_PACKAGES := libbenchmark-dev libphonenumber-dev libre2-dev
BENCH_FLAGS ?=

.PHONY: bench bench-deps bench-build bench-results

bench-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(sort $(PACKAGES) $(BENCH_PACKAGES))"

bench-build: bench-deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BENCH_DIR) -j$(JOBS) --target lexorin_bench phone_bench cardfields_bench \
	      cardfields_result_dump scan_bench reader_bench

bench: bench-build
	$(BENCH_DIR)/bin/lexorin_bench $(BENCH_FLAGS)
	$(BENCH_DIR)/bin/phone_bench $(BENCH_FLAGS)
	$(BENCH_DIR)/bin/cardfields_bench --benchmark_out=$(BENCH_DIR)/cardfields_bench.json \
	      $(BENCH_FLAGS)
	$(BENCH_DIR)/bin/reader_bench $(BENCH_FLAGS)

bench-results: bench-build
	$(BENCH_DIR)/bin/cardfields_result_dump --cards 1000 > $(BENCH_DIR)/results.txt
	@echo "results of $$(wc -l < $(BENCH_DIR)/results.txt) runs in $(BENCH_DIR)/results.txt"
