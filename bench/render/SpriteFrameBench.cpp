#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/SheetSprite.h"
#include "platform/scene/ViewCamera.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderer.h"

namespace platform {
namespace {

constexpr int kScreenWidth = 1136;
constexpr int kScreenHeight = 640;
constexpr int kSprites = 150;
constexpr int kFrameWidth = 32;
constexpr int kFrameHeight = 48;
constexpr int kColumns = 4;
constexpr int kRows = 2;

// A 4 x 2 sheet of outlined figures with transparent surroundings, like the level's people.
std::vector<std::uint8_t> sheetPixels() {
    const int width = kFrameWidth * kColumns;
    const int height = kFrameHeight * kRows;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int fx = x % kFrameWidth;
            int fy = y % kFrameHeight;
            bool body = fx >= 6 && fx < 26 && fy >= 4 && fy < 46;
            if (!body) {
                continue;
            }
            bool outline = fx == 6 || fx == 25 || fy == 4 || fy == 45;
            std::uint8_t* pixel = &rgba[static_cast<std::size_t>((y * width + x) * 4)];
            pixel[0] = outline ? 30 : static_cast<std::uint8_t>(120 + x);
            pixel[1] = outline ? 20 : static_cast<std::uint8_t>(60 + y);
            pixel[2] = outline ? 20 : 80;
            pixel[3] = 255;
        }
    }
    return rgba;
}

// One frame of the level's busiest moment: 150 walking sprites updated and drawn by the software
// renderer over a cleared screen, at the camera zoom given as the argument.
void BM_SoftwareFrameOf150AnimatedSprites(benchmark::State& state) {
    SdlLibraries libraries(true);
    auto renderer = SdlRenderer::offscreen(kScreenWidth, kScreenHeight);
    auto texture = renderer->createTexture(sheetPixels(), kFrameWidth * kColumns, kFrameHeight * kRows);
    ViewCamera camera(kScreenWidth, kScreenHeight);
    camera.setZoom(static_cast<int>(state.range(0)));

    std::vector<std::unique_ptr<SheetSprite>> sprites;
    for (int i = 0; i < kSprites; ++i) {
        // Spread over the visible part of the world, so every sprite is drawn at either zoom.
        auto across = static_cast<int>(camera.viewWidth()) - kFrameWidth;
        auto down = static_cast<int>(camera.viewHeight()) - kFrameHeight;
        auto sprite = std::make_unique<SheetSprite>(static_cast<float>((i * 37) % across),
                                                    static_cast<float>((i * 53) % down));
        sprite->loadSheet(texture.get(), kFrameWidth, kFrameHeight);
        sprite->addAnimation("walk", {0, 1, 2, 3, 4, 5, 6, 7}, 10 + i % 5);
        sprite->play("walk");
        sprite->flipX = i % 2 == 1;
        sprite->alpha = i % 3 == 0 ? 0.7f : 1.0f;
        sprites.push_back(std::move(sprite));
    }

    for (auto _ : state) {
        renderer->clear(Color{40, 90, 120});
        for (auto& sprite : sprites) {
            sprite->update(1.0 / 60);
            sprite->draw(*renderer, camera);
        }
        renderer->present();
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_SoftwareFrameOf150AnimatedSprites)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace platform
