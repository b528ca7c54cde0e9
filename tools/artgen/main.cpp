// Draws every picture of the game into PNG files, or a contact sheet of some of them.
//
//   artgen OUTDIR                       every picture, as OUTDIR/<pack name>
//   artgen --sheet SHEET.png TEXT...    one labelled sheet of the pictures whose pack name holds a TEXT

#include <cstdio>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/artgen/ArtRegistry.h"
#include "tools/artgen/ContactSheet.h"
#include "tools/artgen/Families.h"
#include "tools/artgen/PictureRenderer.h"

namespace {

namespace fs = std::filesystem;

// The registry is returned by value, and run() keeps it alive while pictures are chosen and
// rendered.
artgen::ArtRegistry collectPictures() {
    artgen::ArtRegistry registry;
    artgen::addLevelObjectPictures(registry);
    artgen::addScreenPictures(registry);
    artgen::addTownPictures(registry);
    artgen::addCharacterPictures(registry);
    return registry;
}

// Stops at the first bad entry by throwing, so a broken registry produces no files at all.
void checkRegistry(const artgen::ArtRegistry& registry) {
    std::set<std::string> seen;
    for (const auto& picture : registry.pictures()) {
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        if (picture.file.rfind("img/", 0) != 0 || !picture.file.ends_with(".png")) {
            throw std::runtime_error("picture name must be img/<stem>.png: " + picture.file);
        }
        if (picture.width <= 0 || picture.height <= 0 || !picture.draw) {
            throw std::runtime_error("picture without size or drawing: " + picture.file);
        }
        // insert reports false when the name is already there; without this, two pictures would go
        // to the same file.
        if (!seen.insert(picture.file).second)
            throw std::runtime_error("picture drawn twice: " + picture.file);
    }
}

// The result points into the registry, which therefore has to outlive it and stay unchanged.
std::vector<const artgen::Picture*> matching(const artgen::ArtRegistry& registry,
                                             const std::vector<std::string>& texts) {
    std::vector<const artgen::Picture*> chosen;
    for (const auto& picture : registry.pictures()) {
        for (const auto& text : texts) {
            if (picture.file.find(text) != std::string::npos) {
                chosen.push_back(&picture);
                // One match is enough; going on would list a picture twice when two texts fit its
                // name.
                break;
            }
        }
    }
    return chosen;
}

int run(int argc, char** argv) {
    const auto registry = collectPictures();
    checkRegistry(registry);
    if (argc >= 3 && std::string(argv[1]) == "--sheet") {
        // With argc 3 the range is empty, so no text matches and the sheet is written from an
        // empty list.
        const auto chosen = matching(registry, std::vector<std::string>(argv + 3, argv + argc));
        artgen::ContactSheet::write(chosen, argv[2]);
        std::printf("artgen: %zu pictures on %s\n", chosen.size(), argv[2]);
        return 0;
    }
    // Reached by every call that is not a sheet call; anything but exactly one argument ends in
    // the usage error.
    if (argc != 2) throw std::runtime_error("usage: artgen OUTDIR | artgen --sheet SHEET.png TEXT...");
    artgen::PictureRenderer::renderAll(registry.pictures(), fs::path(argv[1]));
    std::printf("artgen: %zu pictures\n", registry.pictures().size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Errors from checking, arguments or rendering arrive here as exceptions and become one
        // line on stderr and exit code 1.
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "artgen: %s\n", error.what());
        return 1;
    }
}
