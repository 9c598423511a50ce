# Thin wrapper over CMake: `make run` plays, `make test` runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
MAKEFLAGS += --no-print-directory
XVFB = xvfb-run -a -s "-screen 0 1024x768x24 -noreset"

.PHONY: all setup configure build run test test-stress bench bench-frame bench-replay screenshot install deb clean asan-build test-asan fuzz

all: build

setup:
	@./scripts/setup.sh

# A new build folder is made for Ninja, which keeps every core busy where
# make's targets wait for each other; a folder made before keeps its generator.
GENERATOR = $(if $(wildcard $(1)/CMakeCache.txt),,-G Ninja)

configure: setup
	@cmake -S . -B $(BUILD) $(call GENERATOR,$(BUILD)) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -n "$$DISPLAY" ]; then $(BUILD)/delvora; else $(XVFB) $(BUILD)/delvora; fi

test: build
	@if [ -n "$$DISPLAY" ]; then \
		cd $(BUILD) && ctest --output-on-failure -j $(JOBS); \
	else \
		cd $(BUILD) && $(XVFB) ctest --output-on-failure -j $(JOBS); \
	fi

# The suite RUNS times pinned to two cores, on one core, and on two cores with
# the other cores kept busy: a test that depends on the machine's speed fails here.
RUNS ?= 10
test-stress: build
	@./scripts/test-stress.sh $(BUILD) $(RUNS)

# The game, its tools and its tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, built by clang in a folder of their own; the
# fuzz targets are built there too.
ASAN_BUILD ?= build-asan
# The suppressions of tests/sanitizers/suppressions.txt, split by runtime at configure time.
SUPPRESSIONS = $(CURDIR)/$(ASAN_BUILD)/sanitizers
# alloc_dealloc_mismatch=0, intercept_tls_get_addr=0 and the preloaded library: see that file.
SANITIZER_ENV = ASAN_OPTIONS=alloc_dealloc_mismatch=0:intercept_tls_get_addr=0:suppressions=$(SUPPRESSIONS)/asan.supp \
	LSAN_OPTIONS=suppressions=$(SUPPRESSIONS)/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$(SUPPRESSIONS)/ubsan.supp \
	LD_PRELOAD=$(SUPPRESSIONS)/libdelvora_keep_loaded.so
FUZZ_SECONDS ?= 30

asan-build: setup
	@cmake -S . -B $(ASAN_BUILD) $(call GENERATOR,$(ASAN_BUILD)) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
		-DCMAKE_CXX_COMPILER=clang++ -DDELVORA_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)

test-asan: asan-build
	@if [ -n "$$DISPLAY" ]; then \
		cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS); \
	else \
		cd $(ASAN_BUILD) && $(SANITIZER_ENV) $(XVFB) ctest --output-on-failure -j $(JOBS); \
	fi

# Every fuzz target for FUZZ_SECONDS, from its seed corpus.
fuzz: asan-build
	@$(SANITIZER_ENV) ./tests/fuzz/run-all.sh $(ASAN_BUILD)/tests/fuzz $(FUZZ_SECONDS)

bench: build
	@if [ -n "$$DISPLAY" ]; then $(BUILD)/benchmarks/delvora_bench; else $(XVFB) $(BUILD)/benchmarks/delvora_bench; fi

# A replay watched at 1x, 2x, 4x and 8x, each to "Replay matches": make bench-replay CORES=6,7 REPEAT=3
bench-replay: build
	@./scripts/bench-replay.sh $(BUILD)

# The game's frame against the bare engine's: make bench-frame CORES=0,1
bench-frame: build
	@./scripts/bench-frame.sh $(BUILD)

screenshot: build
	@cmake --build $(BUILD) --target screenshot

# PREFIX=~/.local make install: the game, its data, menu entry and icon.
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# build/delvora_VERSION_ARCH.deb and build/delvora-data_VERSION_all.deb, laid out as
# Debian's games are (packaging/CMakeLists.txt), and the debug symbols apart.
deb: build
	@cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
