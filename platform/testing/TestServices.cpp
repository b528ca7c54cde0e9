/*
 * Builds the doubles for one screen size and gathers the chosen services, taking a replacement
 * from the setup where one is named.
 */
#include "platform/testing/TestServices.h"

namespace platform::testing {
namespace {

// A null replacement selects the double; either way the result is a reference, and nothing here
// takes ownership.
template <class Service, class Double>
Service& chosen(Service* replacement, Double& testDouble) {
    return replacement != nullptr ? *replacement : testDouble;
}

}  // namespace

// The services member is declared last in the class, so the doubles it is given are already
// constructed.
TestServices::TestServices(const Setup& setup)
    : assets(setup.assetsUnder),
      random(setup.seed),
      renderer(setup.screenWidth, setup.screenHeight),
      services{assets,
               audio,
               clock,
               clockTimers,
               device,
               chosen(setup.fonts, fonts),
               setup.backend == Backend::Offline ? static_cast<GameBackend&>(offline) : backend,
               lifecycle,
               links,
               mainThread,
               network,
               random,
               chosen(setup.renderer, renderer),
               runtime,
               share,
               textFields} {
    // These sizes come from the setup even when another renderer replaces the recording one.
    device.pixelWidth = setup.screenWidth;
    device.pixelHeight = setup.screenHeight;
    device.resolutionWidth = setup.screenWidth;
    device.resolutionHeight = setup.screenHeight;
}

}  // namespace platform::testing
