# Thin wrapper over CMake: `make run` plays, `make test` runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
MAKEFLAGS += --no-print-directory
XVFB = xvfb-run -a -s "-screen 0 1024x768x24 -noreset"

.PHONY: all setup configure build run test bench bench-frame screenshot install deb clean

all: build

setup:
	@./scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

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

bench: build
	@if [ -n "$$DISPLAY" ]; then $(BUILD)/benchmarks/delvora_bench; else $(XVFB) $(BUILD)/benchmarks/delvora_bench; fi

# The game's frame against the bare engine's: make bench-frame CORES=0,1
bench-frame: build
	@./scripts/bench-frame.sh $(BUILD)

screenshot: build
	@cmake --build $(BUILD) --target screenshot

# PREFIX=~/.local make install: the game, its data, menu entry and icon.
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# build/delvora_VERSION_ARCH.deb: the game under /usr, dependencies from dpkg-shlibdeps.
deb: build
	@cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
