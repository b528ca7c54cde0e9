/*
 * Tests picture loading and particle bursts with neither files nor a window. MemoryAssets serves
 * the bytes, and RecordingRenderer decodes just the size of a picture, counts its decodes and
 * keeps the draw calls. TextureCache is judged mainly by that count, since a picture still cached
 * needs no further decode, and ParticleBurst by the position, tint and alpha of the calls it
 * makes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ParticleBurst.h"
#include "platform/scene/Screen.h"
#include "platform/scene/ScreenStack.h"
#include "platform/scene/ViewCamera.h"
#include "platform/testing/MemoryAssets.h"
#include "platform/testing/PngHeader.h"
#include "platform/testing/RecordingRenderer.h"
#include "platform/testing/RecordingTexture.h"
#include "platform/video/TextureCache.h"
#include "tests/platform/scene/EngineRig.h"

namespace platform {
namespace {

using testing::pngHeader;

TEST(RecordingRendererTest, DecodesThePngSizeAndRefusesOtherBytes) {
    RecordingRenderer renderer;
    auto texture = renderer.decodeTexture(pngHeader(633, 340));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 633);
    EXPECT_EQ(texture->height(), 340);
    std::vector<std::uint8_t> notPng{'G', 'I', 'F', '8', '9', 'a'};
    EXPECT_EQ(renderer.decodeTexture(notPng), nullptr);
    auto truncated = pngHeader(10, 10);
    // A PNG keeps its width in bytes 16 to 19 and its height in bytes 20 to 23, so 20 bytes have
    // the right signature but no height.
    truncated.resize(20);
    EXPECT_EQ(renderer.decodeTexture(truncated), nullptr);
    // A 2 x 2 texture at four bytes per pixel needs 16 bytes, one more than given.
    EXPECT_EQ(renderer.createTexture(std::vector<std::uint8_t>(15), 2, 2), nullptr);
}

// Failures are remembered like successes, so the second get of the broken picture neither decodes
// nor logs again.
TEST(TextureCacheTest, DecodesEachPictureOnceAndReportsAFailingOneOnce) {
    testing::MemoryAssets assets;
    assets.addPicture("assets/coin.png", 55, 42);
    assets.add("assets/broken.png", {1, 2, 3});
    RecordingRenderer renderer;
    TextureCache cache(assets, renderer);

    const Texture* coin = cache.get("assets/coin.png");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(cache.get("assets/coin.png"), coin);
    EXPECT_EQ(coin->width(), 55);

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(cache.get("assets/broken.png"), nullptr);
    EXPECT_EQ(cache.get("assets/broken.png"), nullptr);
    EXPECT_EQ(cache.get("assets/missing.png"), nullptr);
    std::string logged = ::testing::internal::GetCapturedStderr();
    // One line for the broken picture and one for the missing one, though three gets failed.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 2);
    EXPECT_NE(logged.find("assets/broken.png"), std::string::npos);
    EXPECT_NE(logged.find("assets/missing.png"), std::string::npos);
    // The coin and the broken picture; the missing one has no bytes to decode.
    EXPECT_EQ(renderer.decodes(), 2);
}

// Two screens hold one picture: it stays decoded until the second is disposed (a second dispose of
// the first lets go of nothing more), then a get decodes it again.
TEST(TextureCacheTest, AHeldPictureIsDroppedWhenTheLastScreenHoldingItIsDisposed) {
    testing::EngineRig rig;
    rig.assets.addPicture("assets/back.png", 800, 600);
    // Takes its hold in create, as a real screen would, and leaves it to dispose to let go.
    class Holder : public Screen {
        void create() override { holdPicture("assets/back.png"); }
    };
    Screen& first = rig.engine.screens().push(std::make_unique<Holder>());
    Screen& second = rig.engine.screens().push(std::make_unique<Holder>());
    TextureCache& cache = rig.engine.textures();
    ASSERT_NE(cache.get("assets/back.png"), nullptr);

    // The holds go from two to one, and the repeated dispose must not take the one that belongs to
    // the second screen. The decode count staying at 1 shows that the picture is still cached.
    first.dispose();
    first.dispose();
    cache.get("assets/back.png");
    EXPECT_EQ(rig.renderer.decodes(), 1);
    second.dispose();
    cache.get("assets/back.png");
    EXPECT_EQ(rig.renderer.decodes(), 2);
}

class ParticleBurstTest : public ::testing::Test {
  protected:
    // The pool holds two bursts of three particles, so at most 6 are alive. The pairs are lowest
    // and highest values. A colour range gives red, green and blue first at their lowest, then at
    // their highest, so the starting red runs from 0.4 to 1.
    ParticleBurst::Settings coinShatter() {
        ParticleBurst::Settings settings;
        settings.bursts = 2;
        settings.particlesPerBurst = 3;
        settings.offset = {5, 14};
        settings.velocity = {-50, 80};
        settings.lifetime = {0.5, 1};
        settings.startColor = {0.4f, 0.3f, 0, 1, 0.8f, 0.2f};
        settings.endColor = {0.9f, 0.5f, 0, 0.8f, 0.6f, 0.2f};
        return settings;
    }
    RecordingTexture picture{4, 4};
    // The fixed seed makes each run draw the same particles.
    Random random{3};
    ViewCamera camera{800, 480};
};

TEST_F(ParticleBurstTest, EmitsAdditiveParticlesWithinTheRangesThatFadeOutAndDie) {
    ParticleBurst burst("coin-shatter", &picture, coinShatter(), random);
    EXPECT_EQ(burst.name(), "coin-shatter");
    burst.emit(100, 200);
    EXPECT_EQ(burst.liveParticles(), 3);
    RecordingRenderer renderer;
    burst.draw(renderer, camera);
    auto draws = renderer.callsOf(RecordingRenderer::Call::Kind::Texture);
    ASSERT_EQ(draws.size(), 3u);
    // An emit at x = 100 with offsets from 5 to 14 puts the particles between 105 and 114. Tints
    // are in bytes: the lowest red is 0.4 * 255 = 102 and the highest blue 0.2 * 255 = 51.
    for (const auto& draw : draws) {
        EXPECT_EQ(draw.blend, BlendMode::Additive);
        EXPECT_GE(draw.target.x, 105);
        EXPECT_LE(draw.target.x, 114);
        EXPECT_FLOAT_EQ(draw.style.alpha, 1);
        EXPECT_GE(draw.style.tint.r, 102);  // red between 0.4 and 1
        EXPECT_LE(draw.style.tint.b, 51);
    }
    // Lifetimes run from 0.5 to 1 second, so after 0.25 each particle has used between a quarter
    // and a half of its life and must be partly faded.
    burst.update(0.25);
    renderer.forget();
    burst.draw(renderer, camera);
    for (const auto& draw : renderer.callsOf(RecordingRenderer::Call::Kind::Texture)) {
        EXPECT_LT(draw.style.alpha, 1);
        EXPECT_GT(draw.style.alpha, 0.4f);
    }
    // Brings the age to 1.25 seconds, past the longest lifetime.
    burst.update(1.0);
    EXPECT_EQ(burst.liveParticles(), 0);
}

// The third emit comes while both bursts are alive, as 0.1 seconds is less than the shortest life.
// The count stays at 2 * 3 = 6, not 9.
TEST_F(ParticleBurstTest, AFullPoolReusesTheOldestBurst) {
    ParticleBurst burst("coin-shatter", &picture, coinShatter(), random);
    burst.emit(0, 0);
    burst.update(0.1);
    burst.emit(300, 0);
    burst.emit(600, 0);  // both bursts are in flight: the first one is taken again
    EXPECT_EQ(burst.liveParticles(), 6);
    RecordingRenderer renderer;
    burst.draw(renderer, camera);
    // Particles of the first burst could be at most at 14 + 80 * 0.1 = 22, while the later ones
    // start from 305 and 605. Anything left of 100 would therefore mean that the wrong burst was
    // reused.
    int nearOrigin = 0;
    for (const auto& draw : renderer.callsOf(RecordingRenderer::Call::Kind::Texture)) {
        nearOrigin += draw.target.x < 100 ? 1 : 0;
    }
    EXPECT_EQ(nearOrigin, 0);
}

}  // namespace
}  // namespace platform
