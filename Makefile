# SPDX-License-Identifier: GPL-3.0-or-later
# Set-up, build and test on a Debian 12 (or Ubuntu) machine. Every target installs
# what is missing first; with everything there it installs nothing.

SHELL      := /bin/bash
BUILD      ?= build
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
# ON or OFF; left empty, a build folder keeps what it was configured with (OFF
# in a new one), so that one target after another reuses the same objects.
WERROR     ?=
WERROR_ARG  = $(if $(WERROR),-DTVX_WERROR=$(WERROR))
CMAKE_ARGS ?=

# Debian packages each target needs.
BUILD_DEPS   := cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-multimedia-dev libtag1-dev libicu-dev \
                qt6-tools-dev qt6-l10n-tools \
                libgtest-dev libgmock-dev googletest libbenchmark-dev
# Qt's own catalogs (qtbase_de.qm...), so that its dialogs speak the editor's language.
RUN_DEPS     := $(BUILD_DEPS) qt6-wayland qt6-translations-l10n
# The Windows build cross-builds Qt (with Qt Multimedia, whose shaders the host's
# Qt Shader Tools compile) and TagLib from Debian's source packages (see
# packaging/windows/deps.sh), with the host's Qt as its host tools.
WINDOWS_DEPS := $(BUILD_DEPS) qt6-translations-l10n qt6-shadertools-dev g++-mingw-w64-x86-64 ninja-build dpkg-dev xz-utils perl libutfcpp-dev \
                nsis zip unzip wine64 xvfb xdotool fonts-dejavu-core
# The Debian package's own checks: Debian's rules, the software centres' metadata.
PACKAGE_DEPS := dpkg-dev lintian appstream desktop-file-utils shared-mime-info libglib2.0-bin file xvfb xdotool
FUZZ_DEPS    := $(BUILD_DEPS) clang libclang-rt-14-dev
TSAN_DEPS    := $(BUILD_DEPS) clang libclang-rt-14-dev
# What a screen reader sees of the window, over AT-SPI on a virtual display.
A11Y_DEPS    := $(BUILD_DEPS) xvfb xauth dbus at-spi2-core python3-pyatspi

FUZZ_SECONDS ?= 60
# Inputs may grow past the readers' 256 KiB chunk and the writer's 64 KiB flush.
FUZZ_MAX_LEN ?= 327680
# Targets that save files run far faster where a commit's sync costs nothing.
FUZZ_TMPDIR ?= $(shell [ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo /tmp)
BENCH_PAIRS ?= 10
BENCH_CPUS ?=
BENCH_FILTER ?=
# Every fuzz/fuzz_NAME.cpp is a target (fuzz/CMakeLists.txt finds them the same way).
FUZZ_TARGETS := $(sort $(patsubst fuzz/fuzz_%.cpp,%,$(wildcard fuzz/fuzz_*.cpp)))

VERSION := $(shell sed -n '/^project/s/.* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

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

.PHONY: all deps build test run translations atspi windows test-windows test-sanitize test-tsan bench fuzz package tidy format format-check layers spdx-check clean

all: build

deps:
	$(call install_missing,$(BUILD_DEPS))

build: deps
	cmake -S . -B $(BUILD) $(WERROR_ARG) $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS)

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The editor alone: the tests and benchmarks wait for make test.
run: deps
	$(call install_missing,$(RUN_DEPS))
	cmake -S . -B $(BUILD) -DTVX_WERROR=$(WERROR) $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS) --target tvx-playlist-editor
	$(BUILD)/programs/tvx-playlist-editor

# The .ts catalogs in translations/ refreshed from the sources (new texts come in
# unfinished, texts gone from the sources go); translate them, then build.
translations: build
	cmake --build $(BUILD) --target update_translations

# The editor's accessibility tree as AT-SPI shows it (in the system's language,
# or LANG=de_DE.UTF-8 make atspi); fails when a focusable control has no name.
atspi: build
	$(call install_missing,$(A11Y_DEPS))
	xvfb-run -a tools/atspi-run.sh $(BUILD)/programs/tvx-playlist-editor

# The Windows release under $(BUILD)-windows: the programs cross-built with
# mingw-w64 against Qt and TagLib built once into a cache outside the clone
# ($${XDG_CACHE_HOME:-~/.cache}/tvx-windows), the folder that runs as it is
# (release/), a portable zip and an installer.
# The release is checked as a user meets it: the installer run under Wine
# (Start-menu entry, file association, uninstall), and a second build of it
# giving the same bytes.
windows:
	$(call install_missing,$(WINDOWS_DEPS))
	JOBS=$(JOBS) packaging/windows/build.sh $(BUILD)-windows "" $(WERROR_ARG) $(CMAKE_ARGS)
	packaging/windows/release.sh $(BUILD)-windows
	tests/windows/check-installer.sh $(BUILD)-windows/tvx-playlist-editor-$(VERSION)-windows-x64.exe
	tests/windows/check-reproducible.sh $(BUILD)-windows

# The whole suite built for Windows and run under Wine, then the release
# folder's programs there (see tests/windows/run.sh).
test-windows: build
	$(call install_missing,$(WINDOWS_DEPS))
	JOBS=$(JOBS) tests/windows/run.sh $(BUILD)-windows $(BUILD)

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(BUILD)-sanitize -DTVX_SANITIZE=ON -DTVX_BUILD_BENCH=OFF $(WERROR_ARG) $(CMAKE_ARGS)
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir $(BUILD)-sanitize --output-on-failure -j $(JOBS)

# The whole suite built with ThreadSanitizer, by clang: GCC 12's runtime breaks
# inside Debian's Qt (QObject connections, QUndoStack). Any race the sanitizer
# reports fails its test; tests/tsan.supp leaves out what the libraries without
# the sanitizer (Qt, the sound stack) do among their own threads.
test-tsan: deps
	$(call install_missing,$(TSAN_DEPS))
	CXX=clang++ cmake -S . -B $(BUILD)-tsan -DTVX_TSAN=ON -DTVX_BUILD_BENCH=OFF -DTVX_WERROR=$(WERROR) $(CMAKE_ARGS)
	cmake --build $(BUILD)-tsan -j $(JOBS)
	QT_QPA_PLATFORM=offscreen TSAN_OPTIONS="suppressions=$(CURDIR)/tests/tsan.supp second_deadlock_stack=1" \
	  ctest --test-dir $(BUILD)-tsan --output-on-failure -j $(JOBS)

# Speed and memory at the track limit, each case against its floor or peer run
# alternately with it; the table also goes to $(BUILD)/bench.tsv. BENCH_CPUS
# (e.g. 0-3) pins the run to those cores; BENCH_FILTER (a regular expression)
# runs only the cases whose name it finds.
bench: build
	$(if $(BENCH_CPUS),taskset -c $(BENCH_CPUS)) $(BUILD)/bench/tvx_bench --pairs=$(BENCH_PAIRS) \
	  $(if $(BENCH_FILTER),--filter='$(BENCH_FILTER)') --out=$(BUILD)/bench.tsv

# Each libFuzzer target for FUZZ_SECONDS, from the seeds in fuzz/corpus, JOBS
# of them at once.
fuzz:
	$(call install_missing,$(FUZZ_DEPS))
	CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DTVX_FUZZ=ON -DTVX_BUILD_UI=OFF -DTVX_BUILD_TESTS=OFF \
	  -DTVX_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)-fuzz -j $(JOBS)
	TMPDIR=$(FUZZ_TMPDIR) tools/fuzz-all.sh $(BUILD)-fuzz $(FUZZ_SECONDS) $(FUZZ_MAX_LEN) $(JOBS) $(FUZZ_TARGETS)

# A Debian package of the programs, checked against Debian's rules (lintian,
# without errors or warnings), then that it installs and starts.
package: build
	$(call install_missing,$(PACKAGE_DEPS))
	cd $(BUILD) && cpack -G DEB
	lintian --fail-on error,warning $(BUILD)/tvx-playlist-editor_$(VERSION)_*.deb
	tests/package/check.sh $(BUILD)/tvx-playlist-editor_$(VERSION)_*.deb

# clang-tidy over every source the build compiles, by the checks of .clang-tidy (each finding an error).
tidy: build
	$(call install_missing,clang-tidy)
	run-clang-tidy -p $(BUILD) -j $(JOBS) -quiet $$(git ls-files '*.cpp' | grep -v '^tests/windows/')

# The layout of .clang-format over every C++ source: format rewrites the files,
# format-check lists what differs and fails.
format:
	$(call install_missing,clang-format)
	clang-format -i $$(git ls-files '*.cpp' '*.h')

format-check:
	$(call install_missing,clang-format)
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

# Every include points down a layer: what each folder's CMake target links.
# Every source file names its licence in its first line (tools/spdx.py --fix
# adds it).
spdx-check:
	python3 tools/spdx.py

layers:
	$(call install_missing,python3)
	python3 tools/check-layers.py

clean:
	rm -rf $(BUILD) $(BUILD)-windows $(BUILD)-sanitize $(BUILD)-tsan $(BUILD)-fuzz
