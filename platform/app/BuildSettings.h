#pragma once

#include <string>

namespace platform {

// The game's settings fixed by the build. The environment variables RALVORIA_GAME_KEY and
// RALVORIA_BACKEND_URL override the key and the service address at run time. The key is a secret:
// pass it to the backend only, never to a log or the screen.
class BuildSettings {
  public:
    static std::string gameId();
    static std::string gameVersion();
    // RALVORIA_GAME_KEY when it is set and not empty, else the build's key.
    static std::string gameKey();
    // RALVORIA_BACKEND_URL when it is set (an empty value means offline), else the build's address.
    static std::string backendUrl();
    static std::string productUrl();
    static std::string bookStoreUrl();
};

}  // namespace platform
