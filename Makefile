# The front door: `make run` to play, `make check` to build and test everything headless.
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: all deps build run check soak format format-check bench package clean

all: build

# Installs whatever packages of debian-packages.txt are not installed yet.
deps:
	@missing=$$(grep -v '^\s*#' debian-packages.txt | grep -v '^\s*$$' | while read -r p; do \
		dpkg-query -W -f='$${Status}\n' "$$p" 2>/dev/null | grep -q '^install ok installed' || echo "$$p"; \
	done); \
	if [ -n "$$missing" ]; then \
		echo "Installing: $$missing"; \
		$(SUDO) apt-get update -q && \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

build: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

run: build
	./build/dev/bin/plimso

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

check: deps format-check
	cmake --preset check
	cmake --build --preset check -j $(JOBS)
	ctest --preset check -j $(JOBS)

# The long soak in the sanitizer build: a million random actions on the rules, then ten
# thousand through the window offscreen. SEED=n starts both from a given seed, not the clock.
SOAK_SEED := $(if $(SEED),--seed $(SEED))
soak: deps
	cmake --preset check
	cmake --build --preset check -j $(JOBS) --target plimso_modelsoak plimso_windowsoak
	./build/check/soak/plimso_modelsoak --runs 1000 --actions 1000 $(SOAK_SEED)
	QT_QPA_PLATFORM=offscreen ./build/check/soak/plimso_windowsoak --runs 20 --actions 500 $(SOAK_SEED)

# The model and window benchmarks, then the start-up of the game beside a bare Qt window on a
# private virtual display; ROUNDS=n changes the number of start-up rounds.
ROUNDS ?= 11
bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ./build/release/bench/plimso_bench -minimumvalue 50
	./build/release/bench/plimso_startup --rounds $(ROUNDS) --game ./build/release/bin/plimso \
		--bare ./build/release/bench/plimso_bare_window

package: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	cd build/release && cpack -G DEB

clean:
	rm -rf build
