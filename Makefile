# SPDX-License-Identifier: GPL-3.0-or-later
# make run  - install what is missing, build the game and its data into build/, start it
# make test - the same set-up, then every test (sanitized build in build/sanitize),
#             the fuzz targets' corpus and a few seconds of each (clang build in build/fuzz)
# make check - the developer's loop: a plain Debug build in build/check, the engine
#             and widget tests, the scripts and the source checks (CHECK_LABELS)
# make fuzz - each fuzz target for FUZZ_SECONDS (default 600), one after the other
# make soak - the randomised soak for SOAK_ACTIONS actions (default 2,000,000)
# make install [PREFIX=/usr/local] [DESTDIR=staging folder] - install the built game
# make package - a Debian package of the game in build/, built with dpkg-buildflags in build/package
# make bench - start-up, memory and engine figures from a release build in build/bench
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 600
FUZZ_JOBS ?= 1
SOAK_ACTIONS ?= 2000000
SOAK_SEED ?= 1
CHECK_LABELS ?= engine|savefaults|ui|scripts|layers

# Ninja and ccache where they are installed; a build folder keeps the generator
# it was made with.
generator = $(if $(wildcard $(1)/CMakeCache.txt),,$(if $(shell command -v ninja),-G Ninja))
launcher = $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

.PHONY: run test check deps configure-game build build-game build-test build-check build-fuzz fuzz soak clean \
        install package bench

run: build-game
	./build/bin/rollopack

test: build-test build-fuzz
	cd build/sanitize && ctest --output-on-failure -j $(JOBS)
	cd build/fuzz && ctest --output-on-failure -j $(JOBS)

check: build-check
	cd build/check && ctest --output-on-failure -j $(JOBS) -L '$(CHECK_LABELS)'

fuzz: build-fuzz
	cd build/fuzz && FUZZ_SECONDS=$(FUZZ_SECONDS) ctest -L fuzz -V -j $(FUZZ_JOBS)

soak: build-test
	./build/sanitize/tests/rollopack-soak --seed $(SOAK_SEED) --actions $(SOAK_ACTIONS)

deps:
	./tools/install-deps.sh

# The player's build: no tests, and a new compiler's new warning stays a warning.
configure-game: deps
	cmake -S . -B build $(call generator,build) $(launcher) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DROLLOPACK_TESTS=OFF -DROLLOPACK_WERROR=OFF

# The game and its data, nothing else.
build-game: configure-game
	cmake --build build -j $(JOBS) --target rollopack

# What install and package take: the game, its data, icons and screenshot.
build: configure-game
	cmake --build build -j $(JOBS)

build-test: deps
	cmake -S . -B build/sanitize $(call generator,build/sanitize) $(launcher) \
	    -DCMAKE_BUILD_TYPE=Debug -DROLLOPACK_SANITIZE=ON -DROLLOPACK_WERROR=ON
	cmake --build build/sanitize -j $(JOBS)

# Each test program one ctest test: the engine's cases run in seconds as one process.
# Configured once; the build itself configures again when a CMake file changes.
build-check: deps
	test -f build/check/CMakeCache.txt || cmake -S . -B build/check \
	    $(call generator,build/check) $(launcher) -DCMAKE_BUILD_TYPE=Debug \
	    -DROLLOPACK_WERROR=ON -DROLLOPACK_TEST_AS_ONE_PROCESS=ON -DROLLOPACK_PCH=ON
	cmake --build build/check -j $(JOBS) --target check-programs

# The fuzz targets need clang and its fuzzer runtime; the game's build stays g++.
build-fuzz: deps
	cmake -S . -B build/fuzz $(call generator,build/fuzz) $(launcher) \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROLLOPACK_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
	cmake --build build/fuzz -j $(JOBS)

install: build
	DESTDIR=$(DESTDIR) cmake --install build --prefix $(PREFIX)

# Built as Debian builds packages: dpkg-buildflags' flags with every hardening
# feature (stack protector, _FORTIFY_SOURCE, -z relro -z now, ...).
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
package: deps
	cmake -S . -B build/package -DCMAKE_BUILD_TYPE=None \
	    -DCMAKE_CXX_FLAGS="$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CXXFLAGS)" \
	    -DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_FLAGS) LDFLAGS)"
	cmake --build build/package -j $(JOBS)
	cd build/package && cpack -G DEB
	cp build/package/rollopack_*.deb build/

bench: deps
	cmake -S . -B build/bench $(call generator,build/bench) $(launcher) \
	    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG"
	cmake --build build/bench -j $(JOBS) --target bench-programs
	./bench/run.sh build/bench

clean:
	rm -rf build
