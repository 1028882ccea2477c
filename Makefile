# The front door: `make run` to play, `make check` to build and test everything headless.
JOBS ?= $(shell nproc)

# What building and running needs; packaging needs the packaging list as well, checking needs
# those and the check list, and fuzzing its own list beside the first.
RUN_PACKAGES := debian-packages.txt
PACKAGE_PACKAGES := debian-packages.txt debian-packages-package.txt
CHECK_PACKAGES := debian-packages.txt debian-packages-check.txt debian-packages-package.txt
FUZZ_PACKAGES := debian-packages.txt debian-packages-fuzz.txt

.PHONY: all deps package-deps check-deps fuzz-deps build run check package-check soak fuzz \
	format format-check translations bench package check-release clean

all: build

# Installs the packages of the lists $(1) that are not installed yet, waiting its turn while
# another apt runs.
define install-missing
	@bash packaging/install-missing.sh $(1)
endef

deps:
	$(call install-missing,$(RUN_PACKAGES))

package-deps:
	$(call install-missing,$(PACKAGE_PACKAGES))

check-deps:
	$(call install-missing,$(CHECK_PACKAGES))

fuzz-deps:
	$(call install-missing,$(FUZZ_PACKAGES))

# The whole development tree: the game, its tests, soaks and benchmarks.
build: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

# The game alone, and what it needs to run.
run: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS) --target plimso
	./build/dev/bin/plimso

# Refreshes the .ts files of translations/ from the texts of the code (lupdate): new texts come
# in untranslated, texts gone from the code go. `make check` fails while one is out of date.
translations: deps
	cmake --preset dev
	cmake --build --preset dev --target update_translations

# The C++ files: those git tracks and the new ones it does not ignore yet, so that a file is
# formatted before its first commit; outside a git checkout of this folder (an unpacked
# archive), those on disk outside the build folders. A file deleted but not yet committed is
# left out.
CXX_FILES = if prefix=$$(git rev-parse --show-prefix 2>/dev/null) && [ -z "$$prefix" ]; then \
		git ls-files --cached --others --exclude-standard '*.cpp' '*.h' | sort -u | \
			while read -r f; do [ -f "$$f" ] && echo "$$f"; done; \
	else \
		find . \( -path ./.git -o -path ./build -o -path './build-*' \) -prune -o \
			-type f \( -name '*.cpp' -o -name '*.h' \) -print | sort; \
	fi

format: check-deps
	@files=$$($(CXX_FILES)); [ -n "$$files" ] || { echo "format: found no C++ files" >&2; exit 1; }; \
	echo "$$files" | xargs clang-format -i

format-check: check-deps
	@files=$$($(CXX_FILES)); [ -n "$$files" ] || { echo "format-check: found no C++ files" >&2; exit 1; }; \
	echo "Checking the format of $$(echo "$$files" | wc -l) C++ files"; \
	echo "$$files" | xargs clang-format --dry-run --Werror

# Ends with what the tests and the package check skipped, and why; in CI (CI=true) a skip of a
# test whose tools the check list installs fails.
CHECK_RESULTS := $(CURDIR)/build/check/test-results.xml
CHECK_PACKAGE_SKIPS := $(CURDIR)/build/check/package-skips.txt
check: format-check
	cmake --preset check
	cmake --build --preset check -j $(JOBS)
	@rm -f $(CHECK_RESULTS) $(CHECK_PACKAGE_SKIPS); status=0; \
	ctest --preset check -j $(JOBS) --output-junit $(CHECK_RESULTS) || status=$$?; \
	[ $$status -ne 0 ] || PLIMSO_SKIPS=$(CHECK_PACKAGE_SKIPS) \
		$(MAKE) --no-print-directory package-check || status=$$?; \
	[ ! -f $(CHECK_RESULTS) ] || \
		/usr/bin/python3 tests/skipped.py build/check $(CHECK_RESULTS) $(CHECK_PACKAGE_SKIPS) || status=$$?; \
	exit $$status

# Builds the source package and the .deb twice in a temporary folder and checks them: the two
# builds the same, lintian, hardening-check, the Depends line and the installed files.
package-check: package-deps
	bash packaging/package-check.sh . $(JOBS)

# The long soak in the sanitizer build: a million random actions on the rules, then ten
# thousand through the window offscreen. SEED=n starts both from a given seed, not the clock.
SOAK_SEED := $(if $(SEED),--seed $(SEED))
soak: deps
	cmake --preset check
	cmake --build --preset check -j $(JOBS) --target plimso_modelsoak plimso_windowsoak
	./build/check/soak/plimso_modelsoak --runs 1000 --actions 1000 $(SOAK_SEED)
	QT_QPA_PLATFORM=offscreen ./build/check/soak/plimso_windowsoak --runs 20 --actions 500 $(SOAK_SEED)

# Fuzzes the readers of outside text (the store file, the guess field) with libFuzzer in a
# clang build with the sanitizers, every target at once for FUZZ_SECONDS each, and prints what
# each found. `make check` replays the corpus of fuzz/corpus/ without fuzzing.
FUZZ_SECONDS ?= 60
fuzz: fuzz-deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	fuzz/run.sh build/fuzz $(FUZZ_SECONDS)

# The model and window benchmarks, then the start-up of the game beside a bare Qt window on a
# private virtual desktop; ROUNDS=n changes the number of full rounds, START_ROUNDS=n that of
# the rounds that time the start-up alone. Fails when a target of the start-up benchmark is
# missed.
ROUNDS ?= 11
START_ROUNDS ?= 60
bench: check-deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ./build/release/bench/plimso_bench -minimumvalue 50
	./build/release/bench/plimso_startup --rounds $(ROUNDS) --start-rounds $(START_ROUNDS) \
		--game ./build/release/bin/plimso --bare ./build/release/bench/plimso_bare_window

# The Debian source package and the .deb, built by dpkg-buildpackage in build/package.
package: package-deps
	bash packaging/build-package.sh . build/package $(JOBS)

# Proves a Debian release (SUITE=bookworm or trixie) as a new user finds it, as root: a fresh
# chroot of it made with debootstrap, a clean clone of the committed HEAD, and `make run`
# (headless) and `make check` there.
# Over half an hour, most of it the check.
check-release:
	@[ -n "$(SUITE)" ] || { echo "check-release: name the release, e.g. make check-release SUITE=trixie" >&2; exit 1; }
	$(call install-missing,debian-packages-release.txt)
	bash tests/check-release.sh . $(SUITE) $(JOBS)

clean:
	rm -rf build
