# The two commands of this project: `make run` and `make test`.
# The build's own make runs inside this one; its lines about entering and leaving
# folders say nothing a reader needs.
MAKEFLAGS += --no-print-directory
# Of the build's output only what it built or why it failed is shown, not the
# lines of what was up to date already.
UP_TO_DATE := ^(\[ *[0-9]+%\] )?Built target |: (Entering|Leaving) directory |^Consolidate compiler generated dependencies|^ninja: no work to do
QUIET_BUILD := 2>&1 | { grep --line-buffered -v -E '$(UP_TO_DATE)' || true; }
SHELL := /bin/bash
.SHELLFLAGS := -o pipefail -c
BUILD := build
WINE_RUN := $(BUILD)/wine-run
# One build at a time in the build folder: two at once (make run beside make
# test) would write the same files.
ONE_BUILD := ./scripts/wait-turn.sh $(BUILD)/.build.lock "Ein anderer Bau läuft in $(BUILD)/; dieser wartet, bis er fertig ist."

.PHONY: all setup configure build test run bench clean

all: build

setup:
	@./scripts/setup.sh

$(BUILD)/CMakeCache.txt: | setup
	cmake --preset default

configure: setup $(BUILD)/CMakeCache.txt

build: configure
	@$(ONE_BUILD) cmake --build --preset default $(QUIET_BUILD)

# Each test runs in a Wine prefix and on a hidden X server of its own (made from
# the build's prefix, which is set up first); ctest itself needs no display.
# Two runs at once in one build would share the tests' folders: the second waits.
ONE_TEST_RUN := ./scripts/wait-turn.sh $(BUILD)/.test.lock "Ein anderer Testlauf läuft in $(BUILD)/; dieser wartet, bis er fertig ist."
test: build
	@env -u DISPLAY -u DORQ_WINEPREFIX $(WINE_RUN) --prepare
	@$(ONE_TEST_RUN) ctest --preset default

# The benchmark against the floor, and OPEN against ezdxf, whose side runs first
# (a minute, and the drawing written once); its figures are in docs/PERFORMANCE.md.
# BENCH_ARGS=--check takes only the figures of LAYERVORGABEPRUEFEN.
# It runs on an X server of its own, in one Wine prefix made like a test's
# (scripts/own-wine.sh) and kept for the next run; two runs take turns in it.
BENCH_PREFIX := $(BUILD)/bench-wineprefix
ONE_BENCH := ./scripts/wait-turn.sh $(BENCH_PREFIX).inuse "Ein anderer Benchmark läuft in $(BENCH_PREFIX); dieser wartet, bis er fertig ist."
bench: build
	@$(ONE_BUILD) cmake --build --preset default --target dorq_bench_ezdxf $(QUIET_BUILD)
	@$(ONE_BENCH) ./scripts/own-wine.sh $(BENCH_PREFIX) $(WINE_RUN) $(WINE_RUN) $(BUILD)/bin/bench/dorq_bench.exe $(BENCH_ARGS)

# The shell needs these, not the test programs.
SHELL_TARGETS := hostshell hostcore mfclayer Dorqmorvane dorq_help
run: configure
	@$(ONE_BUILD) cmake --build --preset default --target $(SHELL_TARGETS) $(QUIET_BUILD)
	@./scripts/run-shell.sh $(SESSION)

clean:
	rm -rf $(BUILD)
