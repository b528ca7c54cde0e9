/*
 * Holds one instance of shared state: plain values with defaults, and raw pointers that it neither
 * owns nor deletes. CreateInstance has to run first, since GetInstance only returns what it built.
 * SCREEN_RATIO and the platform tests consult the engine and device links at each call, so their
 * answers change when those links are set or dropped.
 */
#include "src/GlobalData.h"

#include <stdexcept>

#include "platform/app/DeviceQuery.h"
#include "platform/scene/Engine.h"

std::unique_ptr<GlobalData> GlobalData::instance_;

GlobalData* GlobalData::CreateInstance() {
    if (!instance_) {
        // The key is made here because its constructor is private to GlobalData; make_unique then
        // only has to pass it on, which needs no friendship.
        instance_ = std::make_unique<GlobalData>(SingletonEnforcer{});
    }
    return instance_.get();
}

GlobalData* GlobalData::GetInstance() {
    return instance_.get();
}

GlobalData::GlobalData(SingletonEnforcer) {}

std::uint32_t GlobalData::WIDTH() const {
    return width_;
}

void GlobalData::setWIDTH(std::uint32_t width) {
    width_ = width;
}

std::uint32_t GlobalData::HEIGHT() const {
    return height_;
}

void GlobalData::setHEIGHT(std::uint32_t height) {
    height_ = height;
}

std::uint32_t GlobalData::SCALE_FACTOR() const {
    return scaleFactor_;
}

void GlobalData::setSCALE_FACTOR(std::uint32_t scaleFactor) {
    scaleFactor_ = scaleFactor;
}

double GlobalData::SCREEN_RATIO() const {
    // The cast keeps the fraction: with the defaults 800 and 480 the fallback gives about 1.67,
    // where integer division would give 1. A zero engine height also leads to the fallback, and a
    // zero stored height gives 0.0.
    if (engine_ != nullptr && engine_->screenHeight() != 0) {
        return static_cast<double>(engine_->screenWidth()) / engine_->screenHeight();
    }
    return height_ != 0 ? static_cast<double>(width_) / height_ : 0.0;
}

const std::string& GlobalData::DEVICE_ID() const {
    return deviceId_;
}

void GlobalData::setDEVICE_ID(std::string deviceId) {
    deviceId_ = std::move(deviceId);
}

bool GlobalData::LEVEL_COMPLETE() const {
    return levelComplete_;
}

void GlobalData::setLEVEL_COMPLETE(bool complete) {
    levelComplete_ = complete;
}

Bully1* GlobalData::CURRENT_FINALBOSS() const {
    return currentFinalBoss_;
}

void GlobalData::setCURRENT_FINALBOSS(Bully1* boss) {
    currentFinalBoss_ = boss;
}

Bruno* GlobalData::PLAYER() const {
    return player_;
}

void GlobalData::setPLAYER(Bruno* player) {
    player_ = player;
}

Palo_btn* GlobalData::PALO_BTN() const {
    return paloBtn_;
}

void GlobalData::setPALO_BTN(Palo_btn* button) {
    paloBtn_ = button;
}

Palo_bruno* GlobalData::PALO_BRUNO() const {
    return paloBruno_;
}

void GlobalData::setPALO_BRUNO(Palo_bruno* overlay) {
    paloBruno_ = overlay;
}

Palo_item* GlobalData::PALO_ITEM() const {
    return paloItem_;
}

void GlobalData::setPALO_ITEM(Palo_item* pickUp) {
    paloItem_ = pickUp;
}

GameState* GlobalData::GAMESTATE() const {
    return gameState_;
}

void GlobalData::setGAMESTATE(GameState* level) {
    gameState_ = level;
}

LevelServices* GlobalData::level() const {
    return level_;
}

void GlobalData::setLevel(LevelServices* level) {
    level_ = level;
}

bool GlobalData::isAndroid() const {
    return platformStartsWith("AND");
}

bool GlobalData::isIOS() const {
    return platformStartsWith("IOS");
}

// Only the address is kept, so the source must live until it is replaced or forgetPlatform is
// called.
void GlobalData::useRandom(platform::Random& random) {
    random_ = &random;
}

void GlobalData::useDevice(const platform::DeviceQuery& device) {
    device_ = &device;
}

void GlobalData::useEngine(platform::Engine& engine) {
    engine_ = &engine;
}

// From here on runRandom throws, both platform tests answer false and SCREEN_RATIO uses the stored
// width and height. The level's pointers stay as they are.
void GlobalData::forgetPlatform() {
    random_ = nullptr;
    device_ = nullptr;
    engine_ = nullptr;
}

const platform::DeviceQuery* GlobalData::device() const {
    return device_;
}

platform::Engine* GlobalData::engine() const {
    return engine_;
}

platform::Random& GlobalData::runRandom() {
    GlobalData* data = GetInstance();
    if (data == nullptr || data->random_ == nullptr) {
        throw std::logic_error("random draw before start-up: GlobalData has no random source");
    }
    return *data->random_;
}

// With start position 0, rfind can match only at index 0, so this is a prefix test: "AND 4,1"
// passes for "AND", "IOS 6,0" does not. Without a device the answer is false.
bool GlobalData::platformStartsWith(const char* prefix) const {
    return device_ != nullptr && device_->platformVersion().rfind(prefix, 0) == 0;
}
