# make run  - install what is missing, build into build/, start the game
# make test - the same set-up, then every test (sanitized build in build/sanitize),
#             the fuzz targets' corpus and a few seconds of each (clang build in build/fuzz)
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

.PHONY: run test deps build build-test build-fuzz fuzz soak clean install package bench

run: build
	./build/bin/rollopack

test: build-test build-fuzz
	cd build/sanitize && ctest --output-on-failure -j $(JOBS)
	cd build/fuzz && ctest --output-on-failure -j $(JOBS)

fuzz: build-fuzz
	cd build/fuzz && FUZZ_SECONDS=$(FUZZ_SECONDS) ctest -L fuzz -V -j $(FUZZ_JOBS)

soak: build-test
	./build/sanitize/tests/rollopack-soak --seed $(SOAK_SEED) --actions $(SOAK_ACTIONS)

deps:
	./tools/install-deps.sh

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

build-test: deps
	cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DROLLOPACK_SANITIZE=ON
	cmake --build build/sanitize -j $(JOBS)

# The fuzz targets need clang and its fuzzer runtime; the game's build stays g++.
build-fuzz: deps
	cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROLLOPACK_FUZZ=ON \
	    -DCMAKE_CXX_COMPILER=clang++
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
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG"
	cmake --build build/bench -j $(JOBS) --target bench-programs
	./bench/run.sh build/bench

clean:
	rm -rf build
