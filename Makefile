# The two commands: `make demo` and `make test`. Everything else is what they are made of.
BUILD ?= build
JOBS ?= $(shell nproc)

FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 30

.PHONY: all deps configure build test demo bench package fuzz clean

all: build

deps:
	@./scripts/install-deps.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Most tests wait (on the simulators, a camera's real time, a window) more than they compute: twice as many
# run as there are cores, and at least eight.
TEST_JOBS ?= $(shell j=$$(( $(JOBS) * 2 )); [ $$j -ge 8 ] && echo $$j || echo 8)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(TEST_JOBS)

demo: build
	@./scripts/demo.sh $(BUILD)

# A Debian package of the program (build/otthon_VERSION_ARCH.deb).
package: build
	cmake --build $(BUILD) --target package

bench: build
	@./bench/run.sh $(BUILD)

# The fuzz targets, built with clang in a folder of their own, each run FUZZ_SECONDS on fuzz/corpus.
fuzz: deps
	@JOBS=$(JOBS) ./scripts/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD)
