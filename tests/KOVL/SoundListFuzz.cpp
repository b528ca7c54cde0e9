#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "src/KOVL/media/SoundList.h"

// The input's first line is the name asked for and the rest the sound list. Reading must end in the
// entries of that name or a runtime_error, never a crash, and every volume read must be one the
// library can play: from 0 to 1.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = input.find('\n');
    const std::string name = input.substr(0, lineEnd);
    const std::string xml = lineEnd == std::string::npos ? std::string() : input.substr(lineEnd + 1);
    try {
        for (const kovl::SoundList::Entry& entry : kovl::SoundList::entriesNamed(xml, name)) {
            if (!(entry.volume >= 0.0 && entry.volume <= 1.0)) {
                std::abort();
            }
        }
    } catch (const std::runtime_error&) {
    }
    return 0;
}
