/*
 * Times the sound library's own bookkeeping with Google Benchmark, using a silent output in place
 * of a real one. A Library fixture attaches that output to the static SoundManager for its
 * lifetime and holds the 200 names, sounds and groups that both benchmarks use. One benchmark
 * measures registration alone. The other registers before its timed loop starts, then measures
 * frames of plays, distance updates and stops.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioChannel.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/time/ClockTimerScheduler.h"
#include "platform/time/ManualClock.h"
#include "src/KOVL/media/EmbeddedSound.h"
#include "src/KOVL/media/SoundGroup.h"
#include "src/KOVL/media/SoundManager.h"

namespace {

// An output that plays and records nothing, so that only the library's own work is measured.
class NullChannel : public platform::AudioChannel {
  public:
    double volume() const override { return volume_; }
    void setVolume(double volume) override { volume_ = volume; }
    double positionMs() const override { return 0.0; }
    void stop() override { playing_ = false; }
    bool playing() const override { return playing_; }
    void setEndCallback(std::function<void()> callback) override { callback_ = std::move(callback); }

  private:
    double volume_ = 0.0;
    // Only stop() clears this, so a playback never ends by itself and the stored end callback is
    // never run.
    bool playing_ = true;
    std::function<void()> callback_;
};

class NullClip : public platform::AudioClip {
  public:
    std::unique_ptr<platform::AudioChannel> play(double, double) override {
        return std::make_unique<NullChannel>();
    }
};

class NullOutput : public platform::AudioOutput {
  public:
    std::unique_ptr<platform::AudioClip> clipFromMemory(std::span<const std::uint8_t>) override {
        return std::make_unique<NullClip>();
    }
    std::unique_ptr<platform::AudioClip> clipFromFile(
        const std::string&, const std::optional<platform::AudioLoadSettings>&) override {
        return nullptr;
    }
    void stopAll() override {}
};

constexpr int kNames = 200;
constexpr int kPerFrame = 64;

struct Library {
    Library() {
        kovl::SoundManager::attachOutput(output, scheduler, [] { return 0.5; });
        for (int i = 0; i < kNames; ++i) {
            names.push_back("sound_" + std::to_string(i));
            sounds.push_back({"ASSET_" + std::to_string(i), bytes});
        }
    }
    // Runs before the members are destroyed, so the output and the scheduler are still alive while
    // the manager is being detached.
    ~Library() { kovl::SoundManager::detachOutput(); }

    void registerAll() {
        groups.clear();
        for (int i = 0; i < kNames; ++i) {
            // Receives a pointer into sounds, which stays valid because the vector is filled in
            // the constructor and not changed afterwards.
            groups.push_back(kovl::SoundManager::addClass(names[i], &sounds[i], 1.0, false, true, false));
            groups.back()->maxDistance = 400;
        }
    }

    NullOutput output;
    platform::ManualClock clock;
    platform::ClockTimerScheduler scheduler{clock};
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    std::vector<std::string> names;
    std::vector<kovl::EmbeddedSound> sounds;
    std::vector<std::shared_ptr<kovl::SoundGroup>> groups;
};

void BM_Register200Names(benchmark::State& state) {
    Library library;
    for (auto _ : state) {
        library.registerAll();
        state.PauseTiming();
        kovl::SoundManager::purge();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kNames);
}
BENCHMARK(BM_Register200Names);

// One busy frame: 64 names played, every one moved by a distance update, then stopped.
void BM_FrameOf64PlaysDistancesAndStops(benchmark::State& state) {
    Library library;
    library.registerAll();
    int first = 0;
    for (auto _ : state) {
        for (int i = 0; i < kPerFrame; ++i) {
            benchmark::DoNotOptimize(kovl::SoundManager::play(library.names[(first + i) % kNames]));
        }
        for (int i = 0; i < kPerFrame; ++i) {
            // Gives distances from 0 to 315 in steps of 5, all below the maxDistance of 400 set in
            // registerAll().
            library.groups[(first + i) % kNames]->distance(static_cast<double>(i * 5));
        }
        for (int i = 0; i < kPerFrame; ++i) {
            kovl::SoundManager::stop(library.names[(first + i) % kNames]);
        }
        // Moves the window on by 64 names and wraps at 200: it starts at 0, 64, 128, 192, then 56,
        // and is back at 0 after 25 frames.
        first = (first + kPerFrame) % kNames;
    }
    // Three operations for each name played, so one frame counts as 192 items.
    state.SetItemsProcessed(state.iterations() * kPerFrame * 3);
}
BENCHMARK(BM_FrameOf64PlaysDistancesAndStops);

}  // namespace
