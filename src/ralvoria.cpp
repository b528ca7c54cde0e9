/*
 * Hands the SDL runner a factory that builds Main once the platform services exist; the runner's
 * result is the exit code.
 */
#include <memory>

#include "platform/app/Services.h"
#include "platform/sdl/SdlRunner.h"
#include "src/Main.h"
#include "src/States/menus/GameScreens.h"

int main(int argc, char** argv) {
    return platform::runSdlApplication(argc, argv, [](platform::Services& services) {
        return std::make_unique<Main>(services, GameScreens::forMain());
    });
}
