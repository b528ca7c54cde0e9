/*
 * Builds the credits page once in create and leaves all later motion to tweens. The credit lines
 * go into the menu frame's group, so the frame must exist before them; the two thanks texts go
 * straight onto the screen and are placed from its bottom edge. Each text is laid out at its final
 * place and animated towards it.
 */
#include "src/States/pages/CreditosState.h"

#include <cstdint>

#include "platform/scene/Engine.h"
#include "platform/text/GlyphFont.h"
#include "platform/text/GlyphText.h"
#include "platform/scene/SceneGroup.h"
#include "platform/scene/TweenRunner.h"
#include "src/GlobalData.h"
#include "src/States/CommonScreenSettings.h"
#include "src/States/menus/MenuFrame.h"
#include "src/States/menus/OptionsState.h"
#include "src/States/pages/OutlinedText.h"
#include "src/States/SalirButton.h"
#include "src/States/menus/ShareButton.h"
#include "src/World.h"
#include "src/util/scaleFactor.h"

namespace {

constexpr double kLineDropSeconds = 0.6;
// Line i starts dropping in i times this after the page opened.
constexpr double kLineStagger = 0.25;
constexpr double kThanksDelay = 1.6;
constexpr double kHeadingRiseSeconds = 0.5;
constexpr double kThanksRiseSeconds = 0.6;
constexpr float kHeadingBelowTop = 10;
constexpr float kThanksBelowTop = 40;

// Line i at (x, firstY + step x i) in the frame's group.
struct LineLayout {
    const platform::GlyphFont* font;
    float x;
    float firstY;
    float step;
    float scale;
};

using util::scaleFactor;

// Each line's text is centred in a block as wide as the screen, so x shifts that block and is not
// where the first letter stands. In the largest layout the last line is at 400 + 66 x 5 = 730.
LineLayout lineLayout() {
    switch (scaleFactor()) {
        case 1:
            return {World::MAIN_FONT20.get(), -200, 160, 26, 1};
        case 2:
            return {World::MAIN_FONT32.get(), -280, 230, 42, 1};
        default:
            return {World::MAIN_FONT32.get(), -600, 400, 66, 1.2f};
    }
}

// Where the thanks block starts: a third of the screen above the bottom on the smallest screens,
// a quarter on the others.
float thanksTop(float screenHeight) {
    // A screen 960 high gives 640 in the smallest layout and 720 in the others.
    return screenHeight - screenHeight / (scaleFactor() == 1 ? 3.0f : 4.0f);
}

}  // namespace

// Entry i belongs with entry i of desarrollador, so the two lists must change together. A list
// with too few texts still compiles, and its last entries are then empty.
const std::array<std::string, CreditosState::kLines> CreditosState::desarrollo{
    "PRODUCTOR Y DIRECTOR CREATIVO",
    "PROGRAMADOR Y DESARROLLADOR",
    "DISEÑO DE PERSONAJES Y PROPS",
    "FONDOS",
    "MÚSICA Y FX SONIDO",
    "ILUSTRACIÓN DE PORTADA",
};

const std::array<std::string, CreditosState::kLines> CreditosState::desarrollador{
    "ANDRÉS BETANCOR", "JONAY PADRÓN",
    "ANDRÉS BETANCOR", "NAYRA QUINTANA, ELOY MARRERO",
    "IBÁN CASTELLANO", "ESTUDIO ALISIO (MARTA ROCHA)",
};

const std::string CreditosState::agradecimientos =
    "Gobierno de Islavera, programa Islavera Creativa 2013\n"
    "Cabildo de Islavera, Ayuntamiento de Velmora y Museo Histórico de Velmora";

std::string CreditosState::creditLine(std::size_t i) {
    // Each @[r,g,b] mark colours the text after it. An index of 6 or more makes at throw.
    return "@[255,185,0]" + desarrollo.at(i) + ":  @[255,255,255]" + desarrollador.at(i);
}

CreditosState::CreditosState() = default;
CreditosState::~CreditosState() = default;

void CreditosState::create() {
    CommonScreenSettings::apply(*this);
    frame_ = std::make_unique<MenuFrame>(*this, false);
    SalirButton::addTo(*this, [] { return std::make_unique<OptionsState>(); });
    addCreditLines();
    addThanks();
    frame_->addBanner();
    ShareButton::addTo(*this);
}

void CreditosState::addCreditLines() {
    LineLayout layout = lineLayout();
    auto screenWidth = static_cast<float>(engine().screenWidth());
    for (std::size_t i = 0; i < kLines; ++i) {
        float y = layout.firstY + layout.step * static_cast<float>(i);
        auto line = std::make_unique<OutlinedText>(layout.x, y, layout.font, creditLine(i), screenWidth,
                                                   platform::GlyphText::Align::Center);
        line->scale = {layout.scale, layout.scale};
        line->scrollFactor = {0, 0};
        line->moves = false;
        // The group owns the line; lines_ keeps a plain pointer, which is null until create has
        // run.
        lines_[i] = &frame_->group().add(std::move(line));
        engine().tweens().from(*lines_[i], kLineDropSeconds, {.y = 1, .alpha = 0},
                               kLineStagger * static_cast<double>(i));
    }
}

void CreditosState::addThanks() {
    auto screenWidth = static_cast<float>(engine().screenWidth());
    auto screenHeight = static_cast<float>(engine().screenHeight());
    float top = thanksTop(screenHeight);
    auto heading =
        std::make_unique<OutlinedText>(0, top + kHeadingBelowTop, World::MAIN_FONT24.get(), kThanksHeading,
                                       screenWidth, platform::GlyphText::Align::Center);
    auto thanks =
        std::make_unique<OutlinedText>(0, top + kThanksBelowTop, World::MAIN_FONT20.get(), agradecimientos,
                                       screenWidth, platform::GlyphText::Align::Center);
    for (auto* text : {heading.get(), thanks.get()}) {
        text->scrollFactor = {0, 0};
        text->moves = false;
    }
    // Both texts start from the bottom edge at the same moment, and the heading's shorter run
    // brings it to rest first.
    engine().tweens().from(add(std::move(heading)), kHeadingRiseSeconds, {.y = screenHeight}, kThanksDelay);
    engine().tweens().from(add(std::move(thanks)), kThanksRiseSeconds, {.y = screenHeight}, kThanksDelay);
}
