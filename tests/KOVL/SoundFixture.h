#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "platform/time/ClockTimerScheduler.h"
#include "platform/time/ManualClock.h"
#include "platform/testing/FakeAudioOutput.h"
#include "src/KOVL/events/SoundManagerEvent.h"
#include "src/KOVL/media/EmbeddedSound.h"
#include "src/KOVL/media/SoundManager.h"

namespace soundtest {

// An embedded sound whose bytes are its own name, so the fake output's playbacks show which one played.
struct TestSound {
    explicit TestSound(std::string name) : bytes(name.begin(), name.end()), sound{std::move(name), bytes} {}
    std::vector<std::uint8_t> bytes;
    kovl::EmbeddedSound sound;
};

// The sound library on the recording fake output, with a manual clock and scripted random draws
// (0 when none is scripted). Every report event is collected.
class SoundFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        kovl::SoundManager::attachOutput(output, scheduler, [this] { return nextRandom(); });
        kovl::SoundManager::addEventListener(
            kovl::SoundManagerEvent::SOUNDMANAGER_ERROR,
            [this](const kovl::SoundManagerEvent& event) { events.push_back(event); });
    }
    void TearDown() override { kovl::SoundManager::detachOutput(); }

    double nextRandom() {
        if (randoms.empty()) {
            return 0.0;
        }
        const double r = randoms.front();
        randoms.pop_front();
        return r;
    }

    std::vector<std::string> errors() const {
        std::vector<std::string> texts;
        for (const auto& event : events) {
            texts.push_back(event.error);
        }
        return texts;
    }

    // Moves the clock on by steps of `stepMs`, running the timers after each.
    void runTimers(int steps, std::int64_t stepMs = 25) {
        for (int i = 0; i < steps; ++i) {
            clock.advance(stepMs);
            scheduler.tick();
        }
    }

    // Runs the timers until the condition holds, for work done on the library's loading thread.
    template <typename Condition>
    bool tickUntil(Condition condition) {
        for (int attempt = 0; attempt < 5000; ++attempt) {
            scheduler.tick();
            if (condition()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    platform::FakeAudioOutput output;
    platform::ManualClock clock;
    platform::ClockTimerScheduler scheduler{clock};
    std::deque<double> randoms;
    std::vector<kovl::SoundManagerEvent> events;
    TestSound a{"A"};
    TestSound b{"B"};
    TestSound c{"C"};
};

}  // namespace soundtest
