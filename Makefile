# Quick start: `make demo` builds the program and the series generator (not the tests) and
# runs the program on a bundled example; `make test` builds and runs every test; `make
# examples` runs the gallery of examples/.
BUILD ?= build
DEBUG_BUILD ?= build-debug
BENCH_BUILD ?= build-bench
JOBS ?= $(shell nproc)
# The bundled example that `make demo` runs.
DEMO_INPUT ?= examples/flexible_pipe/flexible_pipe.inp

# `make fuzz`: every fuzz target for FUZZ_SECONDS of processor time each (FUZZ_JOBS at a time)
# in the Debug build with its sanitizers; FUZZ_SEED varies the mutations (empty: each target's
# own seed). No CTest time limit: a busy machine stretches a campaign's wall time, and every
# input has its own bound.
FUZZ_SECONDS ?= 600
FUZZ_JOBS ?= 4
FUZZ_SEED ?=

# `make absurd-values`: every case of the sweep of absurd but readable values over the gallery
# (tests/e2e/absurd_values; the tests run a sample of it), ABSURD_JOBS runs at a time.
ABSURD_JOBS ?= 4

# `make refused-allocations`: every allocation of every gallery run refused in turn in each
# way (once, from the program's start, for as long as nothing large is freed), and the
# address-space limits of the runs of that test in steps of 64 KiB (tests/e2e/memory; the tests
# run a sample and steps of 256 KiB), REFUSED_ALLOCATION_JOBS runs at a time.
REFUSED_ALLOCATION_JOBS ?= $(JOBS)

.PHONY: all deps build demo examples test test-debug fuzz absurd-values refused-allocations bench clean

all: build

deps:
	@sh tools/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# The demo builds the program and the series generator of tools/ (not the tests) and runs the
# program in batch mode on a bundled example in a folder of its own: the main input file with
# the files beside it. It ends with the files the run wrote, the key results from the log and
# the execution status.
demo: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target quelta global_response_series
	@rm -rf $(BUILD)/demo && mkdir -p $(BUILD)/demo
	@find $(dir $(DEMO_INPUT)) -maxdepth 1 -type f -exec cp {} $(BUILD)/demo/ \;
	cd $(BUILD)/demo && ../quelta -b $(notdir $(DEMO_INPUT)); echo "quelta exit status: $$?"
	@sh tools/demo-summary.sh $(BUILD)/demo $(dir $(DEMO_INPUT))

# The gallery: every main input of examples/ run in its own folder of $(BUILD)/examples/;
# fails when a run ends with a non-zero exit status or an error in its execution status.
examples: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target quelta global_response_series
	sh tools/run-examples.sh $(BUILD)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-debug: deps
	cmake -S . -B $(DEBUG_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(DEBUG_BUILD) -j $(JOBS)
	cd $(DEBUG_BUILD) && ctest --output-on-failure -j $(JOBS)

fuzz: deps
	cmake -S . -B $(DEBUG_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(DEBUG_BUILD) -j $(JOBS) --target test_fuzz quelta global_response_series
	rm -f $(DEBUG_BUILD)/fuzz-findings/*.summary
	cd $(DEBUG_BUILD) && QUELTA_FUZZ_SECONDS=$(FUZZ_SECONDS) QUELTA_FUZZ_SEED=$(FUZZ_SEED) \
	  ctest -R '^ReaderFuzz[.]' -j $(FUZZ_JOBS) --output-on-failure; \
	  status=$$?; cat fuzz-findings/*.summary 2>/dev/null; exit $$status

absurd-values: build
	cd $(BUILD) && QUELTA_ABSURD_CASES=all QUELTA_ABSURD_JOBS=$(ABSURD_JOBS) \
	  ctest -R '^AbsurdValues[.]' --timeout 36000 --output-on-failure; \
	  status=$$?; cat absurd-values.summary 2>/dev/null | head -1; exit $$status

refused-allocations: build
	cd $(BUILD) && QUELTA_REFUSED_ALLOCATIONS=all QUELTA_REFUSED_ALLOCATION_JOBS=$(REFUSED_ALLOCATION_JOBS) \
	  QUELTA_ADDRESS_SPACE_STEP_KIB=64 \
	  ctest -R '^(RefusedAllocations|AddressSpaceLimits)[.]' --timeout 36000 --output-on-failure; \
	  status=$$?; for f in refused-allocations-*.summary; do head -1 $$f 2>/dev/null; done; exit $$status

bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUELTA_BENCH=ON -DQUELTA_TESTS=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	BENCH_JOBS=$(JOBS) sh bench/run.sh $(BENCH_BUILD)

clean:
	rm -rf $(BUILD) $(DEBUG_BUILD) $(BENCH_BUILD)
