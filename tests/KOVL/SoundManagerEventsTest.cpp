#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/KOVL/events/SoundManagerEvent.h"
#include "src/KOVL/media/SoundManager.h"
#include "tests/KOVL/SoundFixture.h"

namespace {

using kovl::SoundManager;
using kovl::SoundManagerEvent;
using soundtest::SoundFixture;
using Listener = SoundManager::EventListener;

constexpr const char* kError = SoundManagerEvent::SOUNDMANAGER_ERROR;

// The fixture's own listener hears every report too; these tests keep their own journal.
class SoundManagerEvents : public SoundFixture {
  protected:
    // A listener that writes its tag each time it hears an event.
    std::shared_ptr<const Listener> noting(const std::string& tag) {
        return std::make_shared<const Listener>(
            [this, tag](const SoundManagerEvent&) { heard.push_back(tag); });
    }
    // One report: a registration without a name.
    static void raise() { SoundManager::addClass("", nullptr); }

    std::vector<std::string> heard;
};

TEST_F(SoundManagerEvents, HigherPrioritiesHearFirstAndEqualOnesInTheOrderTheyWereAdded) {
    SoundManager::addEventListener(kError, noting("0 first"));
    SoundManager::addEventListener(kError, noting("5 first"), false, 5);
    SoundManager::addEventListener(kError, noting("-1"), false, -1);
    SoundManager::addEventListener(kError, noting("5 second"), false, 5);
    SoundManager::addEventListener(kError, noting("0 second"), false, 0);
    SoundManager::addEventListener("otherEvent", noting("other type"), false, 9);
    raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"5 first", "5 second", "0 first", "0 second", "-1"}));
}

// The manager is the target of its own events and has nothing above it: there is no capture phase
// for a capture listener to hear them in.
TEST_F(SoundManagerEvents, ACaptureListenerNeverHearsTheManagersEvents) {
    auto listener = noting("heard");
    SoundManager::addEventListener(kError, listener, true);
    raise();
    EXPECT_TRUE(heard.empty());
    SoundManager::addEventListener(kError, listener, false);
    raise();
    EXPECT_EQ(heard, std::vector<std::string>{"heard"});
}

TEST_F(SoundManagerEvents, TheSameListenerForTheSameTypeAndPhaseIsAddedOnce) {
    auto listener = noting("heard");
    SoundManager::addEventListener(kError, listener);
    SoundManager::addEventListener(kError, listener, false, 3);
    raise();
    EXPECT_EQ(heard, std::vector<std::string>{"heard"});
}

TEST_F(SoundManagerEvents, AWeakListenerHearsOnlyWhileItsOwnerKeepsIt) {
    auto weak = noting("weak");
    std::weak_ptr<const Listener> strongWatch;
    {
        auto strong = noting("strong");
        strongWatch = strong;
        SoundManager::addEventListener(kError, strong);
    }
    SoundManager::addEventListener(kError, weak, false, 0, true);
    raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"strong", "weak"}));

    weak.reset();
    heard.clear();
    raise();
    EXPECT_EQ(heard, std::vector<std::string>{"strong"}) << "the manager kept the strong one alive";
    EXPECT_FALSE(strongWatch.expired());

    SoundManager::addEventListener(
        kError, [this](const SoundManagerEvent&) { heard.push_back("plain weak"); }, false, 0, true);
    heard.clear();
    raise();
    EXPECT_EQ(heard, std::vector<std::string>{"strong"}) << "a weakly held plain function has no owner";
}

// A listener that adds another during a dispatch: the new one hears from the next event on, and
// the one that added it hears this event once, wherever the new one's priority places it.
TEST_F(SoundManagerEvents, AListenerAddedDuringADispatchHearsTheNextEvent) {
    bool added = false;
    SoundManager::addEventListener(kError, [this, &added](const SoundManagerEvent&) {
        heard.push_back("adder");
        if (!added) {
            added = true;
            SoundManager::addEventListener(kError, noting("added"), false, 10);
        }
    });
    raise();
    EXPECT_EQ(heard, std::vector<std::string>{"adder"});
    heard.clear();
    raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"added", "adder"}));
}

}  // namespace
