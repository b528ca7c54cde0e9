/*
 * Builds the bag over the level in layers and undoes its effects on the level when closed.
 * create() records the camera and frame rate, resets them, locks the Hud, then adds the picture,
 * the close button, the object buttons, the remark panel and its text. Slots, fields and objects
 * are tied together by index through kItems, kButtonFields and the slot grid. A tap on an owned
 * object leads to showRemark(), which rewrites the one shared text. close() is the counterpart of
 * create(): whatever create() locks, mutes or changes in the view has to be put back there.
 */
#include "src/States/overlays/InventoryState.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/scene/Engine.h"
#include "platform/scene/SceneGroup.h"
#include "platform/scene/ScreenStack.h"
#include "platform/scene/SheetSprite.h"
#include "platform/scene/ViewCamera.h"
#include "platform/text/GlyphText.h"
#include "src/Entities/hud/HudLock.h"
#include "src/Entities/hud/Mapa_btn.h"
#include "src/Entities/level/LevelSounds.h"
#include "src/Entities/player/Bruno.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/States/overlays/OverlayPieces.h"
#include "src/States/PictureSprite.h"
#include "src/World.h"
#include "src/items/Mapa.h"
#include "src/items/Treasures.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Resource.h"
#include "src/resource/SizeFamilies.h"
#include "src/resource/SoundNameTable.h"
#include "src/ui/LabelButton.h"
#include "src/util/scaleFactor.h"

namespace {

using resource::SizeFamilies;

constexpr float kPanelAlpha = 0.25f;
constexpr float kPanelHitHeight = 240;
constexpr float kDarkShare = 0.15f;
constexpr float kNotOwnedAlpha = 0.6f;
constexpr platform::Color kTextColour{0, 0, 0, 255};

// The objects of the bag in slot order, and the field that holds each slot's button.
constexpr auto kItems = items::Treasures::inOrderOf<&items::Treasure::bag>();
// Pointers to members let itemsCollected() fill the named fields in one loop. The entries must
// follow the order of kItems: the assertion below compares only the sizes, so two swapped entries
// would still compile and put each button in the other's field.
constexpr auto kButtonFields = std::to_array<LabelButton * InventoryState::*>({
    &InventoryState::hacha,
    &InventoryState::llave,
    &InventoryState::mapa,
    &InventoryState::movil,
    &InventoryState::pistolon,
    &InventoryState::reloj,
    &InventoryState::sable,
    &InventoryState::botella,
    &InventoryState::jarron,
    &InventoryState::espadin,
});
static_assert(kButtonFields.size() == kItems.size(), "every slot of the bag has its field");

// The object buttons' layout at one SCALE_FACTOR.
struct SlotLayout {
    float cellWidth;
    float cellHeight;
    // Used on both axes. Cell sizes are those of the unscaled frame, so the gap also has to take
    // in the enlarged part: at factor 1 a 55 by 42 button draws at 110 by 84.
    float gap;
    int columns;
    float buttonScale;
};

constexpr std::array<SlotLayout, 3> kSlotLayouts{{
    {55, 42, 78, 5, 2},
    {126, 96, 70, 5, 1},
    {126, 96, 150, 6, 2},
}};

// A factor outside 1 to 3 takes the nearest layout: 0 is raised to 1 and reads index 0, 5 is
// lowered to 3 and reads index 2.
const SlotLayout& slotLayout(int scaleFactor) {
    return kSlotLayouts.at(static_cast<std::size_t>(std::clamp(scaleFactor, 1, 3) - 1));
}

using util::scaleFactor;

float screenWidth() {
    return static_cast<float>(GlobalData::GetInstance()->WIDTH());
}

float screenHeight() {
    return static_cast<float>(GlobalData::GetInstance()->HEIGHT());
}

bool onIphone5() {
    return World::getDeviceDetails().device == "iphone5";
}

bool owned(const items::Treasure& item) {
    return items::Inventory::getInstance().status(item.key(), item.item.found);
}

}  // namespace

platform::CellGrid InventoryState::slotGrid(int scaleFactor) {
    const SlotLayout& layout = slotLayout(scaleFactor);
    return {layout.columns, layout.cellWidth, layout.cellHeight, layout.gap, layout.gap};
}

InventoryState::InventoryState() = default;

InventoryState::~InventoryState() = default;

void InventoryState::create() {
    // Has to come first: the steps below overwrite the frame rate, zoom and scroll it records for
    // close().
    saveView();
    engine().setFrameRate(kFrameRate);
    engine().camera().reset();
    engine().camera().setZoom(1);
    disableBtns();
    addBag();
    addCloseButton();
    itemsCollected();
    playOpeningSound();
}

void InventoryState::saveView() {
    const platform::ViewCamera& camera = engine().camera();
    savedZoom_ = camera.zoom();
    savedFrameRate_ = engine().frameRate();
    savedScroll_ = camera.scroll();
}

void InventoryState::disableBtns() {
    HudLock::lock();
}

void InventoryState::enabledBtns() {
    HudLock::unlock();
}

void InventoryState::addBag() {
    auto bag = PictureSprite::make(engine(), SizeFamilies::BAG.at(scaleFactor()), 0, 0);
    OverlayPieces::fixOnScreen(*bag);
    if (bag->width > 0 && bag->height > 0) {
        // The added 0.1 draws the bag a little larger than an exact fit. On an 800 by 480 screen a
        // 1000 by 600 picture fits at 0.8 and is drawn at 0.9, or 900 by 540, running past the
        // right and bottom edges.
        const float fit = std::min(screenWidth() / bag->width, screenHeight() / bag->height) + 0.1f;
        bag->scale = {fit, fit};
    }
    back = &add(std::move(bag));
}

void InventoryState::addCloseButton() {
    close_btn = &OverlayPieces::addCloseButton(*this, [this] { close(); });
}

void InventoryState::itemsCollected() {
    const int scale = scaleFactor();
    // At SCALE_FACTOR 2 the grid stands a little further right, to sit inside the bag's picture.
    const float shift = scale == 2 ? 75.0f : 0.0f;
    // The group's corner comes to (20, 50), (115, 100) and (60, 150) at factors 1, 2 and 3; the
    // slots are placed relative to it.
    auto group = std::make_unique<platform::SceneGroup>(20.0f * static_cast<float>(scale) + shift,
                                                        50.0f * static_cast<float>(scale));
    OverlayPieces::fixOnScreen(*group);
    itemButtons = &add(std::move(group));

    const platform::CellGrid grid = slotGrid(scale);
    for (std::size_t slot = 0; slot < kItems.size(); ++slot) {
        this->*kButtonFields[slot] = &addItemButton(*kItems[slot], grid.slot(static_cast<int>(slot)));
    }
    // The panel goes in before the text, which takes its height on the screen from panel->y.
    addRemarkPanel();
    addRemarkText();
}

LabelButton& InventoryState::addItemButton(const items::Treasure& item, platform::Point slot) {
    const int scale = scaleFactor();
    const SlotLayout& layout = slotLayout(scale);
    auto button = std::make_unique<LabelButton>(
        engine().pointer(), slot.x, slot.y, PictureSprite::texture(engine(), item.button->at(scale)),
        static_cast<int>(layout.cellWidth), static_cast<int>(layout.cellHeight));
    OverlayPieces::fixOnScreen(*button);
    button->scale = {layout.buttonScale, layout.buttonScale};
    button->text("");
    // Ownership is read once, while the button is made. A button for an object not owned gets no
    // click handler at all.
    if (owned(item)) {
        // Capturing the object by reference is sound because kItems is constexpr, so its pointers
        // can only name objects that live for the whole run.
        button->onClick([this, &item] { showRemark(item); });
    } else {
        // 255 * 0.15 is 38.25, cut to 38 for each colour channel.
        const auto dark = static_cast<std::uint8_t>(255 * kDarkShare);
        button->tint = {dark, dark, dark, 255};
        button->alpha = kNotOwnedAlpha;
    }
    return itemButtons->add(std::move(button));
}

void InventoryState::addRemarkPanel() {
    const int scale = scaleFactor();
    auto picture = PictureSprite::make(engine(), resource::Resource::POPUP, 0, 0);
    OverlayPieces::fixOnScreen(*picture);
    picture->alpha = kPanelAlpha;
    // The unscaled frame height, from which the panel is placed upwards off the bottom edge. At
    // factor 2 a 100 pixel frame starts 200 pixels above the edge and draws 140 high.
    const auto ownHeight = static_cast<float>(picture->frameHeight());
    if (scale == 1) {
        picture->scale = {2.2f, 1.4f};
        picture->y = 288;
    } else if (scale == 2) {
        picture->scale = {onIphone5() ? 3.2f : 3.6f, 1.4f};
        picture->y = screenHeight() - 2 * ownHeight;
    } else {
        picture->scale = {5.5f, 3.1f};
        picture->y = screenHeight() - 3 * ownHeight;
    }
    // These replace the picture's own size after the scale is chosen; the height is 240 at every
    // factor.
    picture->width = screenWidth();
    picture->height = kPanelHitHeight;
    panel = &add(std::move(picture));
}

void InventoryState::addRemarkText() {
    const int scale = scaleFactor();
    const float panelY = panel->y;
    // The defaults serve factor 1, where the panel stands at 288 and the text 22 pixels below its
    // top. The other factors measure from the panel instead.
    platform::Point at{30, 310};
    float wrap = 740;
    float textScale = 1;
    if (scale == 2 && onIphone5()) {
        at = {45, panelY + 45};
        wrap = screenWidth() - 45;
    } else if (scale == 2) {
        at = {80, panelY + 30};
        wrap = screenWidth() - 400;
        textScale = 1.3f;
    } else if (scale == 3) {
        at = {75, panelY + 75};
        wrap = screenWidth() - 75;
        textScale = 1.2f;
    }
    // The text gets a bare pointer, so the screen holds its own share: TitleState may put a new
    // font into World, and the old one must outlive the text.
    font_ = World::MAIN_FONT32;
    auto text = std::make_unique<platform::GlyphText>(at.x, at.y, font_.get(), "", wrap);
    OverlayPieces::fixOnScreen(*text);
    text->tint = kTextColour;
    text->scale = {textScale, textScale};
    msgText = &add(std::move(text));
}

void InventoryState::showRemark(const items::Treasure& item) {
    kovl::SoundManager::play(std::string(resource::SoundNameTable::TING.name));
    msgText->setText(std::string(item.bag.words));
    // The map's remark has a side effect: it also enables World::MAPA, when there is one.
    if (item.key() == items::Mapa::KEY && World::MAPA != nullptr) {
        World::MAPA->enabled = true;
    }
}

void InventoryState::playOpeningSound() {
    const resource::SoundRegistration& zipper = resource::SoundNameTable::OPEN_INVENTARIO;
    const std::string name(zipper.name);
    // The sound library's errors never keep the bag from opening.
    try {
        // Muting comes before play(), as the zipper would otherwise be among the sounds already
        // running when everything is muted.
        kovl::SoundManager::muteAll();
        // Registered on the first opening; later openings keep that registration.
        if (kovl::SoundManager::getSoundGroup(name) == nullptr) {
            LevelSounds::add(zipper);
        }
        kovl::SoundManager::play(name);
    } catch (...) {
    }
}

void InventoryState::close() {
    platform::ViewCamera& camera = engine().camera();
    engine().setFrameRate(savedFrameRate_);
    camera.setZoom(savedZoom_);
    camera.setScroll(savedScroll_);
    // Following resumes after the saved scroll is back, so the camera picks up the player from the
    // view the level had.
    camera.follow(GlobalData::GetInstance()->PLAYER());
    enabledBtns();
    kovl::SoundManager::unmuteAll();
    // Removal comes last because nothing may rely on this screen once it has left the stack.
    engine().screens().remove(*this);
}
