#pragma once

#include <cstdint>
#include <vector>

#include "platform/video/Renderer.h"

namespace platform {

// A renderer without a window for tests: it records every call. Decoding reads the size from a
// PNG header and fails on anything else; made textures keep their pixels.
class RecordingRenderer : public Renderer {
  public:
    struct Call {
        enum class Kind { Clear, Texture, Fill, Present };
        Kind kind;
        const Texture* texture = nullptr;
        Rect source{};
        Rect target{};
        DrawStyle style{};
        Color color{};
        BlendMode blend = BlendMode::Alpha;
    };

    explicit RecordingRenderer(int outputWidth = 800, int outputHeight = 480);

    std::unique_ptr<Texture> decodeTexture(std::span<const std::uint8_t> encoded) override;
    std::unique_ptr<Texture> createTexture(std::span<const std::uint8_t> rgba, int width,
                                           int height) override;
    int outputWidth() const override { return outputWidth_; }
    int outputHeight() const override { return outputHeight_; }
    void clear(Color color) override;
    void drawTexture(const Texture& texture, const Rect& source, const Rect& target,
                     const DrawStyle& style) override;
    void fillRect(const Rect& target, Color color, BlendMode blend) override;
    void present() override;

    const std::vector<Call>& calls() const { return calls_; }
    // The calls of one kind, in order.
    std::vector<Call> callsOf(Call::Kind kind) const;
    void forget() { calls_.clear(); }
    int decodes() const { return decodes_; }

  private:
    int outputWidth_;
    int outputHeight_;
    std::vector<Call> calls_;
    int decodes_ = 0;
};

}  // namespace platform
