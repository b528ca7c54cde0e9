/*
 * Stands in for a renderer by turning each drawing operation into a Call appended to one list,
 * which keeps the order across all kinds. Textures are made without any graphics device: decoding
 * takes only the size from a PNG header, while creating from pixels copies them. Bad input gives a
 * null texture, not an exception.
 */
#include "platform/testing/RecordingRenderer.h"

#include <algorithm>
#include <array>

#include "platform/testing/RecordingTexture.h"

namespace platform {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Joins four bytes, highest first: 00 00 01 2C gives 300. The bytes are widened to unsigned before
// shifting, so the top one cannot overflow an int. The caller must make sure that at + 3 is inside
// the span.
int bigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<int>(
        (static_cast<std::uint32_t>(bytes[at]) << 24) | (static_cast<std::uint32_t>(bytes[at + 1]) << 16) |
        (static_cast<std::uint32_t>(bytes[at + 2]) << 8) | static_cast<std::uint32_t>(bytes[at + 3]));
}

}  // namespace

RecordingRenderer::RecordingRenderer(int outputWidth, int outputHeight)
    : outputWidth_(outputWidth), outputHeight_(outputHeight) {}

std::unique_ptr<Texture> RecordingRenderer::decodeTexture(std::span<const std::uint8_t> encoded) {
    // Failed attempts count as well.
    ++decodes_;
    // Signature, then the IHDR chunk: length, type, width, height.
    if (encoded.size() < 24 || !std::equal(kPngSignature.begin(), kPngSignature.end(), encoded.begin()) ||
        !std::equal(encoded.begin() + 12, encoded.begin() + 16, "IHDR")) {
        return nullptr;
    }
    // The width fills bytes 16 to 19 and the height 20 to 23, hence the minimum of 24 bytes above.
    int width = bigEndian32(encoded, 16);
    int height = bigEndian32(encoded, 20);
    // A stored size with its top bit set arrives here as a negative number and is refused like
    // zero.
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    return std::make_unique<RecordingTexture>(width, height);
}

std::unique_ptr<Texture> RecordingRenderer::createTexture(std::span<const std::uint8_t> rgba, int width,
                                                          int height) {
    // The signs are tested first because a negative size would become huge in the cast. A 2 by 3
    // texture needs exactly 24 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return nullptr;
    }
    return std::make_unique<RecordingTexture>(width, height,
                                              std::vector<std::uint8_t>(rgba.begin(), rgba.end()));
}

void RecordingRenderer::clear(Color color) {
    Call call{Call::Kind::Clear};
    call.color = color;
    calls_.push_back(call);
}

void RecordingRenderer::drawTexture(const Texture& texture, const Rect& source, const Rect& target,
                                    const DrawStyle& style) {
    Call call{Call::Kind::Texture};
    // Only the address is kept, so the texture must still exist when a test looks through it.
    call.texture = &texture;
    call.source = source;
    call.target = target;
    call.style = style;
    // Repeated outside the style so that fills and textures can be compared through the same
    // field.
    call.blend = style.blend;
    calls_.push_back(call);
}

void RecordingRenderer::fillRect(const Rect& target, Color color, BlendMode blend) {
    Call call{Call::Kind::Fill};
    call.target = target;
    call.color = color;
    call.blend = blend;
    calls_.push_back(call);
}

void RecordingRenderer::present() {
    calls_.push_back(Call{Call::Kind::Present});
}

std::vector<RecordingRenderer::Call> RecordingRenderer::callsOf(Call::Kind kind) const {
    std::vector<Call> matching;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(matching),
                 [&](const Call& c) { return c.kind == kind; });
    return matching;
}

}  // namespace platform
