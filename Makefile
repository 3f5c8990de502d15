# SPDX-License-Identifier: MIT
# Every target installs what is missing first (tools/install-deps.sh): run
# what building and running the program needs, the others everything their
# tests, benchmarks or package need too. help installs nothing. A bare `make`
# builds; `make help` lists the targets.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local

SHELL := bash
.SHELLFLAGS := -o pipefail -c
.DEFAULT_GOAL := build
MAKEFLAGS += --no-print-directory

# Lines in the benchmarks' output that say nothing about the figures: the
# offscreen platform's note for each window whose size hints it ignores, its
# note on a missing XDG_RUNTIME_DIR, the session bus's note that it may not
# raise its limit of open files (as root in a container), and Debian's Google
# Benchmark, built without NDEBUG, saying so on every run.
BENCH_NOISE := sed -e '/This plugin does not support propagateSizeHints()/d' \
	-e '/^QStandardPaths: XDG_RUNTIME_DIR not set/d' \
	-e '/^dbus-daemon.*Failed to set fd limit/d' \
	-e '/^\*\*\*WARNING\*\*\* Library was built as DEBUG/d'

.PHONY: help deps deps-program build build-program run screenshots test bench format package install build-asan test-asan build-tsan test-tsan clean

help: ## list the targets
	@bash tools/list-targets.sh $(MAKEFILE_LIST)

deps: ## install every Debian package that is missing (as root or with sudo)
	@bash tools/install-deps.sh

deps-program:
	@bash tools/install-deps.sh program

build: deps ## build the program, the tests and the benchmarks in build/default
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

# The program alone, in the same build tree, so that a later build reuses it.
build-program: deps-program
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target Telwik

run: build-program ## build the program alone and start it
	./build/default/telwik

screenshots: deps build-program ## make the README's picture, docs/telwik.png, from the built program
	bash tools/screenshots.sh build/default/telwik docs/telwik.png

test: build ## build and run every test
	ctest --preset default -j $(JOBS)

bench: build ## build and run the benchmarks
	@./build/default/bench/colourcode_bench 2>&1 | $(BENCH_NOISE)
	@./build/default/bench/startup_bench 2>&1 | $(BENCH_NOISE)
	@bash bench/first-frame.sh ./build/default/bench/first_frame 2>&1 | $(BENCH_NOISE)
	@bash bench/startup-under-x.sh build/default 21 2>&1 | $(BENCH_NOISE)
	@bash bench/repaint-under-x.sh build/default 2>&1 | $(BENCH_NOISE)
	@bash bench/opening-under-x.sh build/default 2>&1 | $(BENCH_NOISE)
	@bash bench/keys-under-x.sh build/default 2>&1 | $(BENCH_NOISE)

format: deps ## format every C++ file that drifts from .clang-format
	@bash tools/check-format.sh --fix

package: build ## build the Debian package build/default/telwik_*.deb
	cmake --build --preset default --target package

install: build ## install into PREFIX (/usr/local; DESTDIR is honoured)
	cmake --install build/default --prefix $(PREFIX)

build-asan: deps ## build in build/asan with the sanitizers
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

test-asan: build-asan ## run every test under AddressSanitizer and UBSan
	ctest --preset asan -j $(JOBS)

build-tsan: deps ## build in build/tsan with ThreadSanitizer
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)

test-tsan: build-tsan ## run the tests that start the program's own thread under ThreadSanitizer
	ctest --preset tsan -j $(JOBS)

clean: ## remove every build
	rm -rf build
