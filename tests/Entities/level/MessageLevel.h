#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Engine.h"
#include "platform/scene/Screen.h"
#include "src/Entities/level/LevelServices.h"
#include "src/Entities/level/sortedGroup.h"
#include "src/GlobalData.h"
#include "src/States/PopupState.h"

// The running level of a stage built without GameState, for as long as it lives: it shows messages
// as the level does, over the stage's screen, and has none of the level's other pieces (no Hud, no
// coin label, no particles, no boss stage, no volunteer), so everything else goes as with no level.
class MessageLevel : public LevelServices {
  public:
    explicit MessageLevel(platform::Screen& stage) : stage_(stage) {
        GlobalData::GetInstance()->setLevel(this);
    }
    ~MessageLevel() { GlobalData::GetInstance()->setLevel(nullptr); }
    MessageLevel(const MessageLevel&) = delete;
    MessageLevel& operator=(const MessageLevel&) = delete;

    void showMessage(const std::string& text) override { PopupState::show(stage_.engine().screens(), text); }

    platform::Screen& screen() override { return stage_; }
    sortedGroup& sGroup() const override { return *group_; }
    void emitParticles(std::string_view, float, float) override {}
    platform::GlyphText* coinText() const override { return nullptr; }
    void hideCoin() override {}
    void removeCoinLabel() override {}
    void createMapFinal() override {}
    void headBully() override {}
    bool bossStageBegun() const override { return false; }
    void markBossStage() override {}
    platform::SheetSprite* backgroundMap() const override { return nullptr; }
    platform::SheetSprite* headIcon() const override { return nullptr; }
    platform::SheetSprite* playerEnergyBar() const override { return nullptr; }
    platform::SheetSprite* bossEnergyBar() const override { return nullptr; }
    Voluntario* volunteer() const override { return nullptr; }
    void destroy() override {}
    bool ended() const override { return false; }

  private:
    platform::Screen& stage_;
    std::unique_ptr<sortedGroup> group_ = std::make_unique<sortedGroup>();
};
