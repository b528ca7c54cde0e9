/*
 * Builds 16 bytes, either from a hash of a name or from a random generator, and formats them as an
 * identifier. Both paths end in the same formatter, which stamps the version and variant bits over
 * whatever the source supplied. The name path depends on nothing but its input, while the random
 * path advances the caller's generator.
 */
#include "platform/backend/Uuid.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/backend/Sha1.h"

namespace platform {

namespace {

using Bytes = std::array<std::uint8_t, 16>;

// The game's own namespace for name-based identifiers.
constexpr Bytes kNamespace = {0x3d, 0x8f, 0x2b, 0x1e, 0x7c, 0x4a, 0x4e, 0x21,
                              0x9b, 0x6d, 0x0f, 0x4c, 0x8a, 0x2e, 0x71, 0xd5};

std::string text(Bytes bytes, int version) {
    // Only the high half of byte 6 is replaced: 0xab with version 5 becomes 0x5b.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | (version << 4));
    // The top two bits of byte 8 become 10, so 0xff turns into 0xbf.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            out += '-';
        }
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 0x0f];
    }
    return out;
}

}  // namespace

std::string Uuid::fromName(std::string_view name) {
    // The namespace bytes go before the name; changing them would change every identifier derived
    // from a name.
    std::string input(kNamespace.begin(), kNamespace.end());
    input.append(name);
    const Sha1::Digest digest = Sha1::of(input);
    Bytes bytes{};
    // The digest has 20 bytes, of which the first 16 are used.
    std::copy_n(digest.begin(), bytes.size(), bytes.begin());
    return text(bytes, 5);
}

std::string Uuid::random(std::mt19937_64& generator) {
    Bytes bytes{};
    // Two draws fill the 16 bytes, low byte first, so the same generator state gives the same
    // identifier on any host.
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        std::uint64_t word = generator();
        for (std::size_t j = 0; j < 8; ++j) {
            bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
        }
    }
    return text(bytes, 4);
}

}  // namespace platform
