#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/app/BuildSettings.h"
#include "platform/app/MainThreadQueue.h"
#include "platform/backend/GameBackendFactory.h"
#include "platform/backend/HttpGameBackend.h"
#include "platform/backend/OfflineGameBackend.h"
#include "platform/testing/FakeNetworkInterfaces.h"

namespace {

using platform::BuildSettings;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(GameBackendFactory, ChoosesTheBackendFromTheServiceAddress) {
    struct Case {
        const char* address;
        bool http;
    };
    const Case cases[] = {
        {"", false},
        {"http://127.0.0.1:1", true},
        {"https://scores.norvendi.es", true},
        {"http://scores.norvendi.es", false},  // the key would travel in clear
        {"::garbage::", false},
    };
    platform::MainThreadQueue mainThread;
    platform::testing::FakeNetworkInterfaces network;
    for (const auto& c : cases) {
        ScopedEnvironment address("RALVORIA_BACKEND_URL", c.address);
        auto backend = platform::makeGameBackend(mainThread, network);
        ASSERT_NE(backend, nullptr);
        EXPECT_EQ(dynamic_cast<platform::HttpGameBackend*>(backend.get()) != nullptr, c.http) << c.address;
        EXPECT_EQ(dynamic_cast<platform::OfflineGameBackend*>(backend.get()) != nullptr, !c.http)
            << c.address;
    }
}

TEST(BuildSettings, EnvironmentOverridesKeyAndAddress) {
    std::string builtKey;
    {
        ScopedEnvironment none("RALVORIA_GAME_KEY", nullptr);
        builtKey = BuildSettings::gameKey();
    }
    {
        ScopedEnvironment empty("RALVORIA_GAME_KEY", "");
        EXPECT_EQ(BuildSettings::gameKey(), builtKey) << "an empty key is no key";
    }
    ScopedEnvironment key("RALVORIA_GAME_KEY", "Ab12Cd34Ef56Gh78");
    ScopedEnvironment address("RALVORIA_BACKEND_URL", "https://example.org/ralvoria");
    EXPECT_EQ(BuildSettings::gameKey(), "Ab12Cd34Ef56Gh78");
    EXPECT_EQ(BuildSettings::backendUrl(), "https://example.org/ralvoria");
}

TEST(BuildSettings, GameIdentityComesFromTheBuild) {
    EXPECT_EQ(BuildSettings::gameId(), "com_norvendi_ralvoria");
    EXPECT_EQ(BuildSettings::gameVersion(), "1.0");
    EXPECT_FALSE(BuildSettings::productUrl().empty());
    EXPECT_FALSE(BuildSettings::bookStoreUrl().empty());
}

}  // namespace
