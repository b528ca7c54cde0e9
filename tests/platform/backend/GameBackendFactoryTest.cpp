/*
 * Checks which backend the factory builds for a given service address and library, which addresses
 * count as secure, and how the build settings react to the environment. The factory and settings
 * tests steer the code through environment variables, which belong to the whole process, so each
 * change is made by a scoped object that undoes it. The libcurl tests go through the real loader,
 * with file names that must fail and with the default one, which must be installed.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/app/BuildSettings.h"
#include "platform/app/MainThreadQueue.h"
#include "platform/backend/CurlLibrary.h"
#include "platform/backend/GameBackendFactory.h"
#include "platform/backend/HttpGameBackend.h"
#include "platform/backend/OfflineGameBackend.h"
#include "platform/testing/FakeNetworkInterfaces.h"

namespace {

using platform::BuildSettings;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
  public:
    // A null value removes the variable for the scope, which is not the same as setting it to an
    // empty one. The name is kept as a pointer and must outlive the object, as the literals used
    // here do.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied into a string, because the text getenv points to may change with the setenv
            // below.
            old_ = old;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        // A variable that did not exist before is removed again, not left behind empty. This also
        // runs when an ASSERT leaves the test early.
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
        // Lives for one pass of the loop, so the next case starts from the outer environment.
        ScopedEnvironment address("RALVORIA_BACKEND_URL", c.address);
        auto backend = platform::makeGameBackend(mainThread, network);
        ASSERT_NE(backend, nullptr);
        // Both types are checked, so a backend of some third type would fail whichever answer the
        // case expects.
        EXPECT_EQ(dynamic_cast<platform::HttpGameBackend*>(backend.get()) != nullptr, c.http) << c.address;
        EXPECT_EQ(dynamic_cast<platform::OfflineGameBackend*>(backend.get()) != nullptr, !c.http)
            << c.address;
    }
}

TEST(GameBackendFactory, PlaysOfflineWhenLibcurlCannotBeLoaded) {
    // The test above gets the HTTP backend for this same address, so going offline here can only
    // come from the library name passed below.
    ScopedEnvironment address("RALVORIA_BACKEND_URL", "https://scores.norvendi.es");
    platform::MainThreadQueue mainThread;
    platform::testing::FakeNetworkInterfaces network;
    ::testing::internal::CaptureStderr();
    auto backend = platform::makeGameBackend(mainThread, network, "libcurl-not-installed.so.4");
    std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(dynamic_cast<platform::OfflineGameBackend*>(backend.get()), nullptr);
    // The player's game goes on, so this message is the sign of the missing library: it must name
    // the file and say what happens instead.
    EXPECT_NE(message.find("libcurl-not-installed.so.4"), std::string::npos) << message;
    EXPECT_NE(message.find("playing offline"), std::string::npos) << message;
}

TEST(CurlLibrary, RefusesAFileThatIsNotAUsableLibcurl) {
    struct Case {
        const char* file;
        const char* reason;  // part of the error
    };
    // Two separate steps can fail: opening the file, and finding the curl functions in it. The
    // maths library opens but has no curl_easy_init, so it gets past the first step and fails at
    // the second.
    const Case cases[] = {
        {"libcurl-not-installed.so.4", "cannot load libcurl-not-installed.so.4"},
        {"libm.so.6", "libm.so.6 has no curl_easy_init"},  // a library, but not libcurl
    };
    for (const auto& c : cases) {
        try {
            platform::CurlLibrary::load(c.file);
            ADD_FAILURE() << c.file << " was loaded";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

TEST(HttpGameBackend, TakesOnlyAddressesThatKeepTheKeySafe) {
    struct Case {
        const char* url;
        bool secure;
    };
    const Case cases[] = {
        {"https://scores.norvendi.es/parse", true},
        {"http://127.0.0.1:1337/parse", true},
        {"http://127.4.5.6/parse", true},
        {"http://localhost:1337/parse", true},
        {"http://[::1]:1337/parse", true},
        {"http://scores.norvendi.es/parse", false},
        {"http://127.0.0.1.example.org/parse", false},
        {"ftp://127.0.0.1/parse", false},
        {"::garbage::", false},
    };
    auto curl = platform::CurlLibrary::load();
    for (const auto& c : cases) {
        EXPECT_EQ(platform::HttpGameBackend::isSecureAddress(*curl, c.url), c.secure) << c.url;
    }
}

TEST(BuildSettings, EnvironmentOverridesKeyAndAddress) {
    std::string builtKey;
    {
        // The variable is removed first, so a key set in the shell that runs the tests is not
        // mistaken for the built one.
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
    // The server tests expect this same "1.0" in stored log lines and installation records, so a
    // new version number has to be changed there too.
    EXPECT_EQ(BuildSettings::gameVersion(), "1.0");
    // The two addresses need only be present; their text is not pinned.
    EXPECT_FALSE(BuildSettings::productUrl().empty());
    EXPECT_FALSE(BuildSettings::bookStoreUrl().empty());
}

}  // namespace
