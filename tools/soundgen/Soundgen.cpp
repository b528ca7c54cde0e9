/*
 * Renders a list of recipes to files on a small pool of threads, and wraps that in a command line
 * for the whole catalogue. The workers share an atomic counter, from which they take the next
 * recipe, and one failure message behind a mutex. A failed recipe does not stop the others; the
 * failure is thrown once all the workers have ended.
 */
#include "tools/soundgen/Soundgen.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "tools/soundgen/SoundMastering.h"

namespace soundgen {
namespace {

constexpr unsigned kMaxThreads = 6;

void writeFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    // Written aside and renamed, so an interrupted run never leaves a truncated sound behind.
    std::filesystem::path partial = path;
    partial += ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            // Closed first, because some platforms refuse to remove an open file. The error code
            // overload keeps a failed removal from replacing the exception below.
            out.close();
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            throw std::runtime_error("cannot write " + partial.string());
        }
    }
    std::filesystem::rename(partial, path);
}

}  // namespace

void writeSounds(const std::vector<SoundRecipe>& recipes, const std::filesystem::path& folder,
                 unsigned threads) {
    std::filesystem::create_directories(folder);
    std::atomic<std::size_t> next{0};
    std::mutex failureLock;
    std::string failure;
    const auto work = [&] {
        // Each increment hands out a different index, so no two workers render the same recipe.
        for (std::size_t k = next++; k < recipes.size(); k = next++) {
            const SoundRecipe& recipe = recipes[k];
            try {
                writeFile(folder / (recipe.stem + ".ogg"), SoundMastering::render(recipe));
            } catch (const std::exception& error) {
                const std::lock_guard lock(failureLock);
                if (failure.empty()) {
                    failure = recipe.stem + ": " + error.what();
                }
            }
        }
    };
    std::vector<std::jthread> workers;
    const unsigned count =
        std::clamp(threads, 1u, static_cast<unsigned>(std::max<std::size_t>(1, recipes.size())));
    for (unsigned k = 0; k < count; ++k) {
        workers.emplace_back(work);
    }
    // Destroying a jthread joins it, so from here on the failure can be read without the lock.
    workers.clear();
    if (!failure.empty()) {
        throw std::runtime_error(failure);
    }
}

int runSoundgen(const std::vector<std::string>& arguments, std::ostream& errors) {
    if (arguments.size() != 1 || arguments.front().empty()) {
        errors << "usage: soundgen OUTDIR  (writes every sound as OUTDIR/snd/<name>.ogg)\n";
        return 2;
    }
    try {
        // hardware_concurrency may return 0 when the count is unknown, which becomes 1; 16 becomes
        // 6.
        const unsigned threads = std::min(kMaxThreads, std::max(1u, std::thread::hardware_concurrency()));
        writeSounds(soundCatalog(), std::filesystem::path(arguments.front()) / "snd", threads);
    } catch (const std::exception& error) {
        errors << "soundgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace soundgen
