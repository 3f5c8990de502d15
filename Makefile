# make run: install what is missing, build, start the program.
# make test: install what is missing, build, run every test.
# make bench: the benchmarks. make test-asan: the tests under the sanitizers.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test bench test-asan deps build build-asan clean

deps:
	@bash tools/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

run: build
	./build/default/telwik

test: build
	ctest --preset default -j $(JOBS)

bench: build
	./build/default/bench/colourcode_bench
	./build/default/bench/startup_bench
	bash bench/first-frame.sh ./build/default/bench/first_frame
	bash bench/startup-under-x.sh build/default 21

build-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

test-asan: build-asan
	ctest --preset asan -j $(JOBS)

clean:
	rm -rf build
