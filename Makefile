# Zelvan: `make run` and `make test` are the two commands; the rest are for developers.
BUILD ?= build
GENERATOR ?= Ninja
# Warnings are errors in CI.
WERROR ?= $(if $(CI),ON,OFF)
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench format clean package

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
