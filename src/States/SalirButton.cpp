/*
 * Places a button whose picture and margin follow the scale factor, and gives it an action that
 * owns the target factory and the caller's steps, since both are used long after addTo() has
 * returned.
 */
#include "src/States/SalirButton.h"

#include <memory>

#include "platform/scene/Screen.h"
#include "platform/scene/ScreenStack.h"
#include "src/GlobalData.h"
#include "src/States/PictureSprite.h"
#include "src/resource/SizeFamilies.h"
#include "src/ui/LabelButton.h"
#include "src/util/scaleFactor.h"

namespace {

struct Picture {
    int frameWidth;
    int frameHeight;
};

// The large picture comes with the largest screens; the two smaller sizes share one picture.
Picture pictureFor(std::uint32_t scaleFactor) {
    // The sheet is cut by this size, so it has to fit the picture SALIR_BTN holds for the same
    // factor.
    return scaleFactor >= 3 ? Picture{309, 88} : Picture{133, 38};
}

}  // namespace

LabelButton& SalirButton::addTo(platform::Screen& screen, platform::Engine::ScreenFactory target,
                                std::function<void()> ownSteps) {
    platform::Engine& engine = screen.engine();
    const GlobalData& data = *GlobalData::GetInstance();
    const auto scaleFactor = static_cast<std::uint32_t>(util::scaleFactor());
    Picture picture = pictureFor(scaleFactor);
    const resource::Asset& asset = resource::SizeFamilies::SALIR_BTN.at(static_cast<int>(scaleFactor));

    auto margin = static_cast<float>(10 * scaleFactor);
    // With factor 2 on a screen 480 high the margin is 20 and y is 480 - 38 - 20 = 422.
    float y = static_cast<float>(data.HEIGHT()) - static_cast<float>(picture.frameHeight) - margin;
    auto button =
        std::make_unique<LabelButton>(engine.pointer(), margin, y, PictureSprite::texture(engine, asset),
                                      picture.frameWidth, picture.frameHeight);
    button->text("");
    button->onClick([&engine, target = std::move(target), ownSteps = std::move(ownSteps)] {
        // The steps are optional, and calling an empty std::function would throw.
        if (ownSteps) {
            ownSteps();
        }
        engine.screens().pop();
        engine.screens().replace(target());
    });
    return screen.add(std::move(button));
}
