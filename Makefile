# Front door: `make run` plays the app, `make test` builds under the sanitizers and runs every test.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
PACKAGES := cmake g++ make pkg-config nlohmann-json3-dev libsimdjson-dev libcurl4-openssl-dev libpugixml-dev libxml2-dev \
	libcli11-dev libcpp-httplib-dev libicu-dev libpng-dev libjpeg-dev libssl-dev \
	libgtest-dev libgmock-dev libbenchmark-dev ca-certificates
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
VISIT ?= assets/visits/main-road.visit

.PHONY: deps deps-fuzz test run bench bundles build-test build-release build-fuzz fuzz clean

# Installs the Debian packages of $(1) that are missing.
define install-missing
	@missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "installing:" $$missing; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi
endef

deps:
	$(call install-missing,$(PACKAGES))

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

# The fuzz harnesses of tests/fuzz/, each run for FUZZ_SECONDS under libFuzzer with ASan and UBSan
# (FUZZ_HARNESSES picks some). Each grows its corpus in build/fuzz/corpus/NAME from the seeds below
# (folders, or files copied into build/fuzz/seeds/NAME), tests/fuzz/seeds/NAME and
# tests/fuzz/regressions/NAME. An input that crashes, hangs or breaks a harness check is kept in
# tests/fuzz/found/NAME/ (replayed by `make test` once moved into tests/fuzz/regressions/NAME/),
# and the run ends with a failure once every harness has run.
FUZZ_SECONDS ?= 60
# "on" adds the checks of faults whose mends are still to land (see tests/fuzz/Harness.h).
FUZZ_PENDING ?= off
FUZZ_PACKAGES := clang libclang-rt-14-dev
FUZZ_HARNESSES := $(basename $(notdir $(wildcard tests/fuzz/*.cpp)))
CORPORA := $(wildcard tests/corpora ../shared/corpora)
FUZZ_SEEDS_catalogue := assets/db_local.json
FUZZ_SEEDS_json := $(addsuffix /json/test_parsing,$(CORPORA)) assets/db_local.json assets/Layers.json assets/TestClips.json
FUZZ_SEEDS_scene := assets/scenes assets/interface assets/templates $(wildcard assets/src/bundles/*/scenes assets/src/bundles/*/templates)
FUZZ_SEEDS_bundle := assets/Android
FUZZ_SEEDS_image := $(addsuffix /png/png,$(CORPORA)) $(addsuffix /jpeg,$(CORPORA)) assets/assets/Sprite
FUZZ_SEEDS_html := $(addsuffix /xml/xmltest/valid/sa,$(CORPORA))
FUZZ_SEEDS_visit := assets/visits
FUZZ_SEEDS_xml := $(addsuffix /xml/xmltest,$(CORPORA)) assets/LocalizationText.xml

deps-fuzz: deps
	$(call install-missing,$(FUZZ_PACKAGES))

build-fuzz: deps-fuzz
	cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DMUSEUM_FUZZ=ON \
	  -DMUSEUM_TESTS=OFF -DMUSEUM_BENCH=OFF > /dev/null
	cmake --build build/fuzz -j $(JOBS)

fuzz: build-fuzz
	@failed=; for name in $(FUZZ_HARNESSES); do \
	  mkdir -p build/fuzz/corpus/$$name tests/fuzz/found/$$name; \
	  seeds=$$(case $$name in \
	    catalogue) echo $(FUZZ_SEEDS_catalogue);; json) echo $(FUZZ_SEEDS_json);; scene) echo $(FUZZ_SEEDS_scene);; \
	    bundle) echo $(FUZZ_SEEDS_bundle);; image) echo $(FUZZ_SEEDS_image);; html) echo $(FUZZ_SEEDS_html);; \
	    visit) echo $(FUZZ_SEEDS_visit);; xml) echo $(FUZZ_SEEDS_xml);; esac); \
	  rm -rf build/fuzz/seeds/$$name; mkdir -p build/fuzz/seeds/$$name; dirs=build/fuzz/seeds/$$name; \
	  for seed in $$seeds tests/fuzz/seeds/$$name tests/fuzz/regressions/$$name; do \
	    if [ -d $$seed ]; then dirs="$$dirs $$seed"; elif [ -f $$seed ]; then cp $$seed build/fuzz/seeds/$$name/; fi; \
	  done; \
	  echo "fuzz $$name: $(FUZZ_SECONDS) s"; \
	  MUSEUM_FUZZ_PENDING=$(FUZZ_PENDING) ./build/fuzz/tests/fuzz/fuzz_$$name -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
	    -print_final_stats=1 -artifact_prefix=tests/fuzz/found/$$name/ build/fuzz/corpus/$$name $$dirs \
	    > build/fuzz/$$name.log 2>&1 || failed="$$failed $$name"; \
	  grep -E '^(stat::number_of_executed_units|SUMMARY|fuzz check failed)' build/fuzz/$$name.log | sed 's/^/  /'; \
	done; \
	if [ -n "$$failed" ]; then echo "fuzz failed:$$failed (logs in build/fuzz/NAME.log, inputs in tests/fuzz/found/)"; exit 1; fi

clean:
	rm -rf build
