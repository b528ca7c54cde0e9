#pragma once

#include <cstdint>
#include <vector>

#include "platform/video/Renderer.h"

namespace platform {

// A texture of the recording renderer: its size and, when made from pixels, those pixels.
class RecordingTexture : public Texture {
  public:
    RecordingTexture(int width, int height, std::vector<std::uint8_t> rgba = {})
        : width_(width), height_(height), rgba_(std::move(rgba)) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }

  private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace platform
