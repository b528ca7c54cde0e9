#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace platform {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
};

enum class BlendMode { Alpha, Additive };

// How one textured quad is drawn: tint multiplies the texture's colour, alpha is 0..1,
// angle in degrees turns the quad around its centre.
struct DrawStyle {
    Color tint{};
    float alpha = 1.0f;
    float angle = 0.0f;
    bool flipX = false;
    bool flipY = false;
    BlendMode blend = BlendMode::Alpha;
};

class Texture {
public:
    virtual ~Texture() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

// The drawing surface the engine draws on. The SDL renderer implements it for the window and the
// headless run; tests use a recording one.
class Renderer {
public:
    virtual ~Renderer() = default;

    // Decodes a PNG (or any format the backend reads) from memory; null when it cannot be decoded.
    virtual std::unique_ptr<Texture> decodeTexture(std::span<const std::uint8_t> encoded) = 0;
    // Makes a texture from straight (non-premultiplied) RGBA pixels, row by row.
    virtual std::unique_ptr<Texture> createTexture(std::span<const std::uint8_t> rgba, int width, int height) = 0;

    virtual int outputWidth() const = 0;
    virtual int outputHeight() const = 0;

    virtual void clear(Color color) = 0;
    virtual void drawTexture(const Texture& texture, const Rect& source, const Rect& target,
                             const DrawStyle& style) = 0;
    virtual void fillRect(const Rect& target, Color color, BlendMode blend = BlendMode::Alpha) = 0;
    virtual void present() = 0;
};

}  // namespace platform
