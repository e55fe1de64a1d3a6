# The README's two commands. Both install what is missing first, so a fresh
# Debian machine needs nothing by hand.
BUILD ?= build
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
# DEBUG_INFO=ON builds every object with full debug information (-g); the
# build takes about a third longer and most runs never need it.
DEBUG_INFO ?= OFF
# UNITY=OFF compiles every .cpp file on its own instead of in batches.
UNITY ?= ON
# The real-display walks each bring an X server, a window manager, HS730 and
# often the simulated radio, each at its own display. A walk spends most of
# its time waiting for the programs to answer (one at a time keeps two cores
# less than a fifth busy), so three run beside each other even on two cores
# (all 144 pass in 6.4 minutes there, against 8.6 with two), and half as
# many as there are cores on a larger machine.
CORES := $(shell nproc)
DISPLAY_JOBS ?= $(shell if [ $(CORES) -gt 6 ]; then echo $$(( $(CORES) / 2 )); else echo 3; fi)

.PHONY: all deps configure build run test test-sanitize clean

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=Release -DHS_DEBUG_INFO=$(DEBUG_INFO) -DHS_UNITY=$(UNITY) $(CMAKE_FLAGS)

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash scripts/run-hs730 $(BUILD)

# The real-display walks come last. They drive real windows through a real
# X server, whose timing a busy machine can still upset: a walk that fails
# is run once more, its first failure stays in the log, and failing twice
# fails the suite. Every other test must pass at once.
test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -LE display
	@cd $(BUILD) && ctest --output-on-failure -L display -j $(DISPLAY_JOBS) --repeat until-pass:2

# The whole suite once more on a build with AddressSanitizer and
# UndefinedBehaviorSanitizer, in a folder of its own; any report fails the
# test that caused it. The standard library's own checks are on as well: they
# stop at what the sanitizers cannot see, such as front() of an empty string
# or an index past the end of a vector's elements. Leaks are not looked for:
# the toolkit and the font libraries keep memory to the end of the process on
# purpose.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer \
	-D_GLIBCXX_ASSERTIONS
SANITIZE_ENV := ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

test-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_C_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZE_FLAGS)"
	@$(SANITIZE_ENV) cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) QT_QPA_PLATFORM=offscreen \
		ctest --output-on-failure -j $(JOBS) -LE display
	@cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -L display --repeat until-pass:2

clean:
	@rm -rf $(BUILD)
