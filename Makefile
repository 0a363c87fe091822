# The two commands of this project: `make run` and `make test`.
BUILD := build
WINE_RUN := $(BUILD)/wine-run
# Made (and its Wine server gone) before the hidden X server starts, so that no
# Wine process of this prefix is still tied to no display or to another one.
WINE_PREFIX := ./scripts/wine-prefix.sh $(CURDIR)/$(BUILD)/wineprefix

.PHONY: all setup configure build test run bench clean

all: build

setup:
	@./scripts/setup.sh

$(BUILD)/CMakeCache.txt: | setup
	cmake --preset default

configure: setup $(BUILD)/CMakeCache.txt

build: configure
	cmake --build --preset default

test: build
	@$(WINE_PREFIX)
	xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset default

# The benchmark against the floor; its figures are in docs/PERFORMANCE.md.
bench: build
	@$(WINE_PREFIX)
	xvfb-run -a -s "-screen 0 1280x1024x24" $(WINE_RUN) $(BUILD)/bin/bench/dorq_bench.exe

# The shell needs these, not the test programs; of the build's output only what
# it built or why it failed is shown, not the lines of an up-to-date build.
SHELL_TARGETS := hostshell hostcore mfclayer Dorqmorvane dorq_help
UP_TO_DATE := ^(\[ *[0-9]+%\] )?Built target |: (Entering|Leaving) directory |^Consolidate compiler generated dependencies|^ninja: no work to do
run: SHELL := /bin/bash
run: .SHELLFLAGS := -o pipefail -c
run: configure
	@cmake --build --preset default --target $(SHELL_TARGETS) 2>&1 | { grep --line-buffered -v -E '$(UP_TO_DATE)' || true; }
	@./scripts/run-shell.sh $(SESSION)

clean:
	rm -rf $(BUILD)
