# The README's two commands. Both install what is missing first, so a fresh
# Debian machine needs nothing by hand.
BUILD ?= build
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test clean

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G "$(GENERATOR)" $(CMAKE_FLAGS)

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash scripts/run-hs730 $(BUILD)

# The real-display walks come last, one at a time. They drive real windows
# through a real X server, whose timing a busy machine can still upset: a
# walk that fails is run once more, its first failure stays in the log, and
# failing twice fails the suite. Every other test must pass at once.
test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -LE display
	@cd $(BUILD) && ctest --output-on-failure -L display --repeat until-pass:2

clean:
	@rm -rf $(BUILD)
