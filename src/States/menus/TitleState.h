#pragma once

#include <memory>
#include <string>

#include "platform/scene/Screen.h"

namespace platform {
class GlyphFontBatch;
}

// The splash screen, first of the run and again after every level: it empties the sound registry,
// registers the three music tracks and starts the menu music, builds the shared fonts into World,
// shows the splash picture and after 3 seconds fades to the main menu. It takes no input.
class TitleState : public platform::Screen {
  public:
    static constexpr double kShowSeconds = 3.0;
    static constexpr double kFadeSeconds = 0.5;
    static constexpr const char* kMainFace = "fonts/main.otf";
    static constexpr const char* kPiecesFace = "fonts/piecesofeight.ttf";
    static constexpr int kLineSpacing = 2;

    // The alphabet of the main face's fonts: 107 characters, Spanish letters and marks included.
    static const std::u32string& mainAlphabet();
    // The alphabet of the digit fonts: the space, the digits and the full stop.
    static const std::u32string& digitsAlphabet();

    TitleState();
    ~TitleState() override;

    void create() override;
    void update(double elapsed) override;
    void destroy() override;

    // Builds the seven fonts into World, each replacing the one before.
    void initializeText();

  private:
    void addSplash();
    void registerMusic();
    // Starts rendering the seven fonts' glyphs on a worker, in the order installFonts takes them.
    std::unique_ptr<platform::GlyphFontBatch> startFonts();
    void installFonts(platform::GlyphFontBatch& batch);
};
