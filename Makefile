# Zelvan: `make run` and `make test` are the two commands; the rest are for developers.
BUILD ?= build
GENERATOR ?= Ninja
# Warnings are errors in CI.
WERROR ?= $(if $(CI),ON,OFF)
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test test-asan fuzz bench format clean package

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G $(GENERATOR) -DZELVAN_WERROR=$(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@cd $(BUILD)/bin && exec ./zelvan

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The tests built with AddressSanitizer and UndefinedBehaviorSanitizer, in their own folder.
# Warnings are not errors here: the instrumentation makes GCC's flow analysis report false
# "may be used uninitialized" in the standard library; the ordinary build checks warnings.
ASAN_BUILD ?= build-asan
SANITIZE := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
# Leak checking is off (Qt, fontconfig and GStreamer keep their allocations until the process
# ends); the link-order check is off because the tests under faketime preload libfaketime.
ASAN_ENV := ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:verify_asan_link_order=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G $(GENERATOR) -DZELVAN_WERROR=OFF \
	  -DZELVAN_BUILD_BENCH=OFF "-DCMAKE_C_FLAGS=$(SANITIZE)" "-DCMAKE_CXX_FLAGS=$(SANITIZE)" \
	  "-DCMAKE_EXE_LINKER_FLAGS=$(SANITIZE)" >/dev/null
	@$(ASAN_ENV) cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && $(ASAN_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Each fuzz target run for FUZZ_SECONDS under libFuzzer (clang), in its own folder. New
# inputs go to $(FUZZ_BUILD)/corpus, crashes to $(FUZZ_BUILD)/crashes; a crash worth keeping
# is copied into fuzz/corpus/NAME, where `make test` replays it.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz:
	@bash scripts/install-deps.sh --fuzz
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G $(GENERATOR) -DZELVAN_FUZZ=ON \
	  -DZELVAN_BUILD_TESTS=OFF -DZELVAN_BUILD_BENCH=OFF \
	  "-DCMAKE_C_FLAGS=$(SANITIZE) -fsanitize=fuzzer-no-link" \
	  "-DCMAKE_CXX_FLAGS=$(SANITIZE) -fsanitize=fuzzer-no-link" \
	  "-DCMAKE_EXE_LINKER_FLAGS=$(SANITIZE)" >/dev/null
	@$(ASAN_ENV) cmake --build $(FUZZ_BUILD) -j $(JOBS) --target zelvan_fuzz_targets
	@$(ASAN_ENV) bash scripts/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# A Debian package (build/zelvan_VERSION_ARCH.deb) of the installed program.
package: build
	@bash scripts/install-deps.sh --package
	@cmake --build $(BUILD) --target package

# FOOTPRINT takes the options of scripts/footprint.sh, e.g. FOOTPRINT='--runs 5 --late 30'.
bench: build
	@set -e; for b in $(BUILD)/bench/bench_*; do \
	  [ -x "$$b" ] || continue; echo "== $$(basename $$b)"; "$$b"; \
	done
	@echo "== footprint (the whole program against the bare windows)"
	@bash scripts/footprint.sh --build $(BUILD) $(FOOTPRINT)

format:
	@find src tests tools bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	@rm -rf $(BUILD)
