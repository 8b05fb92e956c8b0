# make run  - install what is missing, build into build/, start the game
# make test - the same set-up, then every test (sanitized build in build/sanitize)
JOBS ?= $(shell nproc)

.PHONY: run test deps build build-test clean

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

clean:
	rm -rf build
