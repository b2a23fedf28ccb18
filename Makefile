# Two entry points: `make run` starts Pelmora, `make test` runs every test.
# Both install missing Debian packages first and build incrementally.

JOBS ?= $(shell nproc)
BUILD := build
ASAN_BUILD := build-asan
# WERROR=ON (as CI builds) makes every compiler warning an error; it is taken
# when a build folder is first configured.
WERROR ?= OFF

FUZZ_BUILD := build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: run test build deps bench fuzz format format-check tidy clean soak package

deps:
	@tools/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELMORA_WERROR=$(WERROR)

$(ASAN_BUILD)/build.ninja: | deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPELMORA_SANITIZE=ON -DPELMORA_WERROR=$(WERROR)

$(FUZZ_BUILD)/build.ninja: | deps
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DPELMORA_FUZZ=ON -DPELMORA_TESTS=OFF -DPELMORA_BENCH=OFF

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/src/app/pelmora

# The Debian package, $(BUILD)/pelmora_<version>_<architecture>.deb.
package: build
	cd $(BUILD) && cpack -G DEB

test: deps $(BUILD)/build.ninja $(ASAN_BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $$(find $(BUILD)/bench -type f -executable -name 'bench_*' | sort); do \
		echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b || exit 1; done

# The real program killed 5,000 times during its last save.
soak: build
	QT_QPA_PLATFORM=offscreen PELMORA_SAVE_KILLS=5000 $(BUILD)/tests/ui/test_ui_killsave

# Every target of tests/fuzz at once, FUZZ_SECONDS each (make fuzz FUZZ_SECONDS=900).
fuzz: deps $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	tools/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

# clang-tidy (.clang-tidy) over src/ with the compile commands of build/.
tidy: deps $(BUILD)/build.ninja
	run-clang-tidy -p $(BUILD) -quiet -j $(JOBS) '^$(CURDIR)/src/'

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
