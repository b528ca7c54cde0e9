#pragma once

#include <string>
#include <vector>

namespace kovl {

// The XML list of sounds consulted for unregistered names: under the root element one element per
// entry, with NAME and PATH children and loop, overlap, overwrite, autoloading and volume attributes.
class SoundList {
  public:
    struct Entry {
        // The text of the PATH element; empty when the entry has none.
        std::string path;
        double volume = 1.0;
        bool loop = false;
        bool overlap = true;
        bool overwrite = false;
        bool autoloading = false;
    };

    // The entries whose NAME is the name, in document order. Throws std::runtime_error when the
    // text is not a well-formed XML document.
    static std::vector<Entry> entriesNamed(const std::string& xml, const std::string& name);
    // A number from 0 to 1, else 1.
    static double parseVolume(const std::string& text);
};

}  // namespace kovl
