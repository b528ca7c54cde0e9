#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/backend/ParseReply.h"

namespace {

constexpr std::size_t kLimit = 10;

bool isOneLine(const std::string& text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Any bytes are read as a server's answer: a result list must come back whole and within the limit
// or not at all, and an error answer must tell itself in one short printable line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    auto entries = platform::ParseReply::scores(body, kLimit);
    if (entries && entries->size() > kLimit) {
        std::abort();
    }
    platform::ParseReply::errorCode(body);
    const std::string text = platform::ParseReply::errorText(body);
    if (!isOneLine(text) || text.size() > 200) {
        std::abort();
    }
    return 0;
}
