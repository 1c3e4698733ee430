# The project's commands. `make run` and `make test` do all the set-up on a fresh Debian machine.
BUILD      := build
TEST_BUILD := build/asan
FUZZ_BUILD := build/fuzz
GAME_DIR   := $(abspath $(BUILD))/game
FUZZ_SECONDS ?= 10
JOBS       ?= $(shell nproc)

.PHONY: deps configure build run test test-shuffled test-levels bench fuzz format clean

deps:
	@tools/install-deps.sh debian-packages.txt

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DVARARU_TESTS=OFF

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: deps build
	cd $(GAME_DIR) && ./vararu

# Tests run on a build of their own with AddressSanitizer and UBSan, against the program folder
# (and its data) that `make build` made.
$(TEST_BUILD)/build.ninja:
	cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARARU_SANITIZE=ON \
	  -DVARARU_DATA=OFF -DVARARU_GAME_DIR=$(GAME_DIR) -DVARARU_TOOLS_DIR=$(abspath $(BUILD))/tools

test: deps build $(TEST_BUILD)/build.ninja
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest -j $(JOBS) --output-on-failure --timeout 300 -LE zanbolt_play

# The Zanbolt autopilot plays every built-in level at each skill with five seeds.
test-levels: build $(TEST_BUILD)/build.ninja
	cd $(TEST_BUILD) && ctest -j $(JOBS) --output-on-failure --timeout 600 -L zanbolt_play

# Every test program run whole, in one process, in shuffled orders: no test may lean on what
# another left behind. Beside the fixed seeds, one drawn from the commit tries another order on
# every commit; the runs go side by side, JOBS at a time.
COMMIT_SEED := $(shell h=$$(git rev-parse --short=7 HEAD 2>/dev/null) && echo $$(( 0x$$h % 99999 + 1 )))
SHUFFLE_SEEDS ?= 1 2 3 $(COMMIT_SEED)
test-shuffled: test
	@echo "Shuffled with the seeds $(SHUFFLE_SEEDS)"
	@cd $(TEST_BUILD)/tests && for seed in $(SHUFFLE_SEEDS); do \
	  for program in $$(find . -maxdepth 1 -type f -perm -u+x -name 'test_*' | sort); do \
	    echo "$$program $$seed"; \
	  done; \
	done | xargs -P $(JOBS) -L 1 sh -c \
	  'SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1 \
	     "$$0" --gtest_shuffle --gtest_random_seed="$$1" > "$$0.seed$$1.log" 2>&1 \
	   || { echo "$$0 fails with seed $$1 (see $(TEST_BUILD)/tests/$$0.seed$$1.log)"; exit 1; }'

bench: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target vararu_bench
	$(BUILD)/bench/vararu_bench

$(FUZZ_BUILD)/build.ninja:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DVARARU_FUZZ=ON -DVARARU_TESTS=OFF -DVARARU_DATA=OFF

fuzz: deps $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@set -e; for target in $(FUZZ_BUILD)/fuzz/fuzz_*; do \
	  name=$$(basename $$target); corpus=$(FUZZ_BUILD)/corpus/$$name; mkdir -p $$corpus; \
	  seeds=fuzz/corpus/$${name#fuzz_}; [ -d $$seeds ] || seeds=; \
	  echo "== $$name for $(FUZZ_SECONDS) s"; \
	  $$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=0 $$corpus $$seeds; \
	done

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
