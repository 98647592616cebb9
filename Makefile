# Front door: `make test` sets up everything, builds the test build and runs the whole suite.

JOBS ?= $(shell nproc)
APP_BUILD := build/run
BENCH_BUILD := build/bench
TEST_BUILD := build/test
CMAKE_GENERATOR := -G Ninja

.PHONY: run demo test test-desktops bench fuzz deb translations screenshots deps deps-run deps-demo deps-desktops deps-bench deps-fuzz configure-test build-test clean

# The application for use: a release build without the test suite, started from its bundle.
run: deps-run
	cmake -S . -B $(APP_BUILD) $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=Release \
		-DLUMIVALE_BUILD_TESTS=OFF -DLUMIVALE_BUILD_BENCHMARKS=OFF
	cmake --build $(APP_BUILD) -j $(JOBS) --target Lumivale LumivaleLoginItem
	$(APP_BUILD)/Lumivale.app/Contents/bin/Lumivale

# The application against the fake archive (tests/fake_archive), started and stopped with it,
# with preferences and pictures of its own in build/demo/demo-home: pictures at once, without a
# network, and nothing of the user's touched but the desktop picture.
DEMO_BUILD := build/demo

demo: deps-demo
	cmake -S . -B $(DEMO_BUILD) $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=Release \
		-DLUMIVALE_ORIGINS_FROM_ENV=ON -DLUMIVALE_BUILD_BENCHMARKS=OFF
	cmake --build $(DEMO_BUILD) -j $(JOBS) --target Lumivale LumivaleLoginItem fake-archive
	scripts/demo $(DEMO_BUILD)

test: deps build-test
	cd $(TEST_BUILD) && ctest --output-on-failure --timeout 600 -j $(JOBS) -LE heavy

test-desktops: deps-desktops build-test
	cd $(TEST_BUILD) && ctest --output-on-failure --timeout 900 -j 1 -L heavy

# Every bench/*-benchmark script in turn, on an optimised build that reads the fake archive's
# origin from the environment; then the goals of all of them side by side. Figures only: a goal
# not met fails nothing.
bench: deps-bench
	cmake -S . -B $(BENCH_BUILD) $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=Release \
		-DLUMIVALE_ORIGINS_FROM_ENV=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target benchmarks
	rm -f $(BENCH_BUILD)/goals.tsv
	set -e; for benchmark in bench/*-benchmark; do \
		LUMIVALE_BENCH_SUMMARY=$(CURDIR)/$(BENCH_BUILD)/goals.tsv $$benchmark $(BENCH_BUILD); \
	done
	bench/summary $(BENCH_BUILD)/goals.tsv

# The archive answer fuzzer (libFuzzer, clang), bounded to FUZZ_SECONDS; not part of `make test`.
FUZZ_BUILD := build/fuzz
FUZZ_SECONDS ?= 180

fuzz: deps-fuzz
	cmake -S . -B $(FUZZ_BUILD) $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ -DLUMIVALE_FUZZ=ON -DLUMIVALE_SANITIZE=ON \
		-DLUMIVALE_BUILD_TESTS=OFF -DLUMIVALE_BUILD_BENCHMARKS=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target lumivale-fuzz-archive lumivale-fuzz-archive-coverage
	fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Refreshes resources/translations/*.ts from the code; then translate what came in unfinished.
translations: deps configure-test
	cmake --build $(TEST_BUILD) --target update_translations

# The README's pictures, from the test build, under Xvfb.
screenshots: deps build-test
	scripts/screenshots $(TEST_BUILD)
	LUMIVALE_SCREENSHOTS_SCALE=2 scripts/screenshots $(TEST_BUILD)
	scripts/screenshots-tray $(TEST_BUILD)
	scripts/screenshots-gallery $(TEST_BUILD)

DEB_BUILD := build/deb

deb: deps-run
	cmake -S . -B $(DEB_BUILD) $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=Release \
		-DLUMIVALE_BUILD_TESTS=OFF -DLUMIVALE_BUILD_BENCHMARKS=OFF
	cmake --build $(DEB_BUILD) -j $(JOBS)
	cd $(DEB_BUILD) && cpack -G DEB

deps:
	scripts/install-deps

deps-run:
	scripts/install-deps --run

deps-demo:
	scripts/install-deps --demo

deps-desktops:
	scripts/install-deps --desktops

deps-bench:
	scripts/install-deps --bench

deps-fuzz:
	scripts/install-deps --fuzz

configure-test:
	cmake -S . -B $(TEST_BUILD) $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=Debug \
		-DLUMIVALE_SANITIZE=ON -DLUMIVALE_WERROR=ON -DLUMIVALE_ORIGINS_FROM_ENV=ON

build-test: configure-test
	cmake --build $(TEST_BUILD) -j $(JOBS)

clean:
	rm -rf build
