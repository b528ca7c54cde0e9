/*
 * Walks the text from front to back, cutting off one well-formed UTF-8 sequence or one bad byte at
 * a time, and copies or escapes each piece. Line breaks and tabs count as control characters, so
 * the result stays on one line.
 */
#include "platform/sdl/TerminalText.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

namespace {

bool isContinuation(std::uint8_t byte) {
    return (byte & 0xc0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at the start of the text (no overlong form, no
// surrogate, nothing beyond U+10FFFF), or 0 when it does not start with one.
std::size_t sequenceLength(std::string_view text) {
    auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(text[at]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    std::uint8_t secondLow = 0x80;
    std::uint8_t secondHigh = 0xbf;
    // C0 and C1 could only begin overlong forms, so two-byte leads start at C2.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        // After E0 a second byte below A0 would be overlong; after ED one above 9F would reach the
        // surrogates from U+D800.
        secondLow = lead == 0xe0 ? 0xa0 : 0x80;
        secondHigh = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        // F0 90 begins at U+10000 and F4 8F ends at U+10FFFF.
        secondLow = lead == 0xf0 ? 0x90 : 0x80;
        secondHigh = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    // The size is tested first, so a sequence cut off at the end of the text is not read past it.
    if (text.size() < length || byte(1) < secondLow || byte(1) > secondHigh) {
        return 0;
    }
    for (std::size_t at = 2; at < length; ++at) {
        if (!isContinuation(byte(at))) {
            return 0;
        }
    }
    return length;
}

bool isControl(std::string_view sequence) {
    auto lead = static_cast<std::uint8_t>(sequence[0]);
    if (sequence.size() == 1) {
        return lead < 0x20 || lead == 0x7f;
    }
    // U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F.
    return sequence.size() == 2 && lead == 0xc2 && static_cast<std::uint8_t>(sequence[1]) <= 0x9f;
}

void appendHex(std::string& out, std::string_view bytes) {
    constexpr std::array<char, 16> kDigits{'0', '1', '2', '3', '4', '5', '6', '7',
                                           '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    for (char character : bytes) {
        auto byte = static_cast<std::uint8_t>(character);
        out += "\\x";
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0x0f];
    }
}

}  // namespace

std::string TerminalText::escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        std::size_t length = sequenceLength(text);
        // A bad start gives up a single byte and reading resumes at the next: the bytes E2 82 41
        // come out as \xe2\x82A.
        std::string_view sequence = text.substr(0, length == 0 ? 1 : length);
        if (length == 0 || isControl(sequence)) {
            appendHex(out, sequence);
        } else if (sequence == "\\") {
            // Doubled so that a backslash already in the text cannot pass for the start of an
            // escaped byte.
            out += "\\\\";
        } else {
            out += sequence;
        }
        text.remove_prefix(sequence.size());
    }
    return out;
}

}  // namespace platform
