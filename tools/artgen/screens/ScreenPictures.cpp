/*
 * Hands one registry to four screen art classes in turn, so that a single call registers the
 * pictures of them all.
 */
#include "tools/artgen/Families.h"
#include "tools/artgen/screens/HudArt.h"
#include "tools/artgen/screens/MenuArt.h"
#include "tools/artgen/screens/ResultsArt.h"
#include "tools/artgen/screens/StoryArt.h"

namespace artgen {

void addScreenPictures(ArtRegistry& registry) {
    screens::HudArt::add(registry);
    screens::MenuArt::add(registry);
    screens::ResultsArt::add(registry);
    screens::StoryArt::add(registry);
}

}  // namespace artgen
