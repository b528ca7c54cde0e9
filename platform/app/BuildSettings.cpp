/*
 * Returns values compiled in as macros, except that the key and the backend address first consult
 * the environment, anew on every call.
 */
#include "platform/app/BuildSettings.h"

#include <cstdlib>

#include "platform/app/BuildSettingsValues.h"

namespace platform {

std::string BuildSettings::gameId() {
    return RALVORIA_SETTING_GAME_ID;
}

std::string BuildSettings::gameVersion() {
    return RALVORIA_SETTING_GAME_VERSION;
}

std::string BuildSettings::gameKey() {
    const char* key = std::getenv("RALVORIA_GAME_KEY");
    return key != nullptr && *key != '\0' ? key : RALVORIA_SETTING_GAME_KEY;
}

std::string BuildSettings::backendUrl() {
    const char* url = std::getenv("RALVORIA_BACKEND_URL");
    // Lacks the emptiness check of gameKey() because an empty address is a meaningful choice here.
    return url != nullptr ? url : RALVORIA_SETTING_BACKEND_URL;
}

std::string BuildSettings::productUrl() {
    return RALVORIA_SETTING_PRODUCT_URL;
}

std::string BuildSettings::bookStoreUrl() {
    return RALVORIA_SETTING_BOOK_STORE_URL;
}

}  // namespace platform
