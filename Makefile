# Front door: `make run` plays the app, `make test` builds under the sanitizers and runs every test.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
PACKAGES := cmake g++ make pkg-config nlohmann-json3-dev libsimdjson-dev libcurl4-openssl-dev libpugixml-dev libxml2-dev \
	libcli11-dev libcpp-httplib-dev libicu-dev libpng-dev libjpeg-dev libssl-dev \
	libgtest-dev libgmock-dev libbenchmark-dev ca-certificates
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
VISIT ?= assets/visits/main-road.visit

.PHONY: deps test run bench bundles build-test build-release clean

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "installing:" $$missing; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

build-test: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DMUSEUM_SANITIZE=ON -DMUSEUM_WERROR=ON -DMUSEUM_BENCH=OFF > /dev/null
	cmake --build build/test -j $(JOBS)

test: build-test
	cd build/test && ctest -j $(JOBS) --output-on-failure --timeout 120

build-release: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DMUSEUM_TESTS=OFF > /dev/null
	cmake --build build/release -j $(JOBS) --target museum

run: build-release
	./build/release/museum --package assets --script $(VISIT)

# Rebuilds the package's bundles and their manifest from assets/src/bundles.
bundles: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DMUSEUM_TESTS=OFF > /dev/null
	cmake --build build/release -j $(JOBS) --target bundler
	./build/release/bundler assets/src/bundles assets/Android

bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DMUSEUM_TESTS=ON > /dev/null
	cmake --build build/bench -j $(JOBS)
	for b in build/bench/bench/*; do if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || exit 1; fi; done

clean:
	rm -rf build
