# Set-up, build and test on a Debian 12 (or Ubuntu) machine. Every target installs
# what is missing first; with everything there it installs nothing.

BUILD      ?= build
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
WERROR     ?= OFF
CMAKE_ARGS ?=

# Debian packages each target needs.
BUILD_DEPS   := cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 \
                libgtest-dev libgmock-dev googletest libbenchmark-dev
RUN_DEPS     := $(BUILD_DEPS) qt6-wayland
WINDOWS_DEPS := g++-mingw-w64-x86-64 wine64 googletest cmake make

SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

define install_missing
	@missing=$$(for p in $(1); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi
endef

.PHONY: all deps build test run test-windows tidy clean

all: build

deps:
	$(call install_missing,$(BUILD_DEPS))

build: deps
	cmake -S . -B $(BUILD) -DTVX_WERROR=$(WERROR) $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS)

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

run: build
	$(call install_missing,$(RUN_DEPS))
	$(BUILD)/app/tvx-playlist-editor

# Cross-builds the Windows registry code and its tests with mingw-w64 and runs
# them under Wine against keys written with Wine's own "reg add".
test-windows:
	$(call install_missing,$(WINDOWS_DEPS))
	tests/windows/run.sh $(BUILD)-windows

# clang-tidy's bugprone checks over every source the build compiles.
tidy: build
	$(call install_missing,clang-tidy)
	run-clang-tidy -p $(BUILD) -quiet $$(git ls-files '*.cpp' | grep -v '^tests/windows/')

clean:
	rm -rf $(BUILD) $(BUILD)-windows
