# Two entry points: `make run` starts Pelmora, `make test` runs every test.
# Both install missing Debian packages first and build incrementally.

JOBS ?= $(shell nproc)
BUILD := build
ASAN_BUILD := build-asan

.PHONY: run test build deps bench format clean soak

deps:
	@tools/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(ASAN_BUILD)/build.ninja: | deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPELMORA_SANITIZE=ON

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/src/app/pelmora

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

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
