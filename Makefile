# make run  - install what is missing, build into build/, start the game
# make test - the same set-up, then every test (sanitized build in build/sanitize)
# make install [PREFIX=/usr/local] [DESTDIR=staging folder] - install the built game
# make package - a Debian package of the game in build/
# make bench - start-up, memory and engine figures from a release build in build/bench
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: run test deps build build-test clean install package bench

run: build
	./build/bin/rollopack

test: build-test
	cd build/sanitize && ctest --output-on-failure -j $(JOBS)

deps:
	./tools/install-deps.sh

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

build-test: deps
	cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DROLLOPACK_SANITIZE=ON
	cmake --build build/sanitize -j $(JOBS)

install: build
	DESTDIR=$(DESTDIR) cmake --install build --prefix $(PREFIX)

package: build
	cd build && cpack -G DEB

bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG"
	cmake --build build/bench -j $(JOBS) --target bench-programs
	./bench/run.sh build/bench

clean:
	rm -rf build
