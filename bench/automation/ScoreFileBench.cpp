#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/app/MainThreadQueue.h"
#include "platform/backend/OfflineGameBackend.h"
#include "platform/sdl/OfflineScoreFile.h"

namespace {

// A scores file of the given lines in ascending order of value, the worst order for a board kept
// best first.
std::filesystem::path ascendingScoresFile(int lines) {
    auto path = std::filesystem::temp_directory_path() /
                ("ralvoria_scores_bench_" + std::to_string(getpid()) + "_" + std::to_string(lines) + ".txt");
    std::ofstream file(path);
    for (int i = 0; i < lines; ++i) {
        file << "02:42:ac:11:00:" << i % 100 << " " << i << "\n";
    }
    return path;
}

// Start-up with --offline-scores: the file read and the board placed on the offline backend.
void BM_OfflineScoresLoad(benchmark::State& state) {
    const auto path = ascendingScoresFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        platform::MainThreadQueue mainThread;
        platform::OfflineGameBackend backend(mainThread);
        backend.preload(platform::OfflineScoreFile::kLeaderboard, platform::OfflineScoreFile::load(path));
        benchmark::DoNotOptimize(backend);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_OfflineScoresLoad)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
