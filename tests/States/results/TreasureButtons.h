#pragma once

#include <vector>

#include "platform/scene/SceneGroup.h"
#include "src/States/results/GameOverState.h"
#include "src/States/results/MuseumView.h"
#include "src/ui/LabelButton.h"

namespace results_test {

// The buttons of the results screen's treasure grid, in slot order; none before the grid is built.
inline std::vector<LabelButton*> treasureButtons(GameOverState& results) {
    std::vector<LabelButton*> buttons;
    if (platform::SceneGroup* grid = results.museum().grid()) {
        grid->forEachMember([&](platform::SceneObject& member) {
            if (auto* button = dynamic_cast<LabelButton*>(&member)) {
                buttons.push_back(button);
            }
        });
    }
    return buttons;
}

}  // namespace results_test
