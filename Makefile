# Quick start: `make demo` builds the program alone and runs it on a bundled example;
# `make test` builds and runs every test.
BUILD ?= build
DEBUG_BUILD ?= build-debug
BENCH_BUILD ?= build-bench
JOBS ?= $(shell nproc)
# The bundled example that `make demo` runs.
DEMO_INPUT ?= examples/flexible_pipe/flexible_pipe.inp

.PHONY: all deps build demo test test-debug bench clean

all: build

deps:
	@sh tools/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# The demo builds the program only (not the tests) and runs it in batch mode on a bundled
# example in a folder of its own: the main input file with the files beside it.
demo: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target quelta
	@rm -rf $(BUILD)/demo && mkdir -p $(BUILD)/demo
	@find $(dir $(DEMO_INPUT)) -maxdepth 1 -type f -exec cp {} $(BUILD)/demo/ \;
	cd $(BUILD)/demo && ../quelta -b $(notdir $(DEMO_INPUT)); echo "quelta exit status: $$?"
	@echo "Files of the run in $(abspath $(BUILD))/demo:" && ls $(BUILD)/demo
	@echo "The log of the run is $(abspath $(BUILD))/demo/quelta.log; it ends with:"
	@sed -n '/Quelta execution status/,$$p' $(BUILD)/demo/quelta.log

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-debug: deps
	cmake -S . -B $(DEBUG_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(DEBUG_BUILD) -j $(JOBS)
	cd $(DEBUG_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUELTA_BENCH=ON -DQUELTA_TESTS=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	sh bench/run.sh $(BENCH_BUILD)

clean:
	rm -rf $(BUILD) $(DEBUG_BUILD) $(BENCH_BUILD)
