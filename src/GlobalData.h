#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class DeviceQuery;
class Engine;
class Random;
}  // namespace platform

class Bruno;
class Bully1;
class GameState;
class LevelServices;
class Palo_bruno;
class Palo_btn;
class Palo_item;

// The run-time state shared by the whole game: the screen metrics, the device identifier and the
// running level's main objects. Main creates the one instance first thing at start-up and it lives
// for the whole run. It also carries the platform facilities every part of the game reaches without
// being handed them: the run's one random source, the device and the engine.
class GlobalData {
    // Only GlobalData can make one, so only CreateInstance can build the instance.
    class SingletonEnforcer {
        friend class GlobalData;
        SingletonEnforcer() = default;
    };

  public:
    // Builds the instance on the first call; every later call returns the same one.
    static GlobalData* CreateInstance();
    // The instance, or null before CreateInstance.
    static GlobalData* GetInstance();

    explicit GlobalData(SingletonEnforcer);
    GlobalData(const GlobalData&) = delete;
    GlobalData& operator=(const GlobalData&) = delete;

    std::uint32_t WIDTH() const;
    void setWIDTH(std::uint32_t width);
    std::uint32_t HEIGHT() const;
    void setHEIGHT(std::uint32_t height);
    std::uint32_t SCALE_FACTOR() const;
    void setSCALE_FACTOR(std::uint32_t scaleFactor);
    // The engine's screen width over its height (fixed when the engine starts); WIDTH over HEIGHT while
    // no engine is known.
    double SCREEN_RATIO() const;

    const std::string& DEVICE_ID() const;
    void setDEVICE_ID(std::string deviceId);
    bool LEVEL_COMPLETE() const;
    void setLEVEL_COMPLETE(bool complete);

    // The last level's objects: set when a level is built, never cleared when it ends.
    Bully1* CURRENT_FINALBOSS() const;
    void setCURRENT_FINALBOSS(Bully1* boss);
    Bruno* PLAYER() const;
    void setPLAYER(Bruno* player);
    Palo_btn* PALO_BTN() const;
    void setPALO_BTN(Palo_btn* button);
    Palo_bruno* PALO_BRUNO() const;
    void setPALO_BRUNO(Palo_bruno* overlay);
    Palo_item* PALO_ITEM() const;
    void setPALO_ITEM(Palo_item* pickUp);
    GameState* GAMESTATE() const;
    void setGAMESTATE(GameState* level);
    // The same running level as its entities see it; null when GAMESTATE is.
    LevelServices* level() const;
    void setLevel(LevelServices* level);

    // From the runtime's platform-and-version string, at each read ("AND 4,1", "IOS 6,0").
    bool isAndroid() const;
    bool isIOS() const;

    // The platform facilities, set by Main before anything else runs.
    void useRandom(platform::Random& random);
    void useDevice(const platform::DeviceQuery& device);
    void useEngine(platform::Engine& engine);
    // Drops the three links, when the application that set them ends.
    void forgetPlatform();
    // Null until set.
    const platform::DeviceQuery* device() const;
    platform::Engine* engine() const;
    // The run's one random source. Throws std::logic_error when there is no instance or no source yet:
    // a draw before start-up is a fault of the caller.
    static platform::Random& runRandom();

  private:
    bool platformStartsWith(const char* prefix) const;

    static std::unique_ptr<GlobalData> instance_;

    std::uint32_t width_ = 800;
    std::uint32_t height_ = 480;
    std::uint32_t scaleFactor_ = 1;
    std::string deviceId_;
    bool levelComplete_ = false;
    Bully1* currentFinalBoss_ = nullptr;
    Bruno* player_ = nullptr;
    Palo_btn* paloBtn_ = nullptr;
    Palo_bruno* paloBruno_ = nullptr;
    Palo_item* paloItem_ = nullptr;
    GameState* gameState_ = nullptr;
    LevelServices* level_ = nullptr;

    platform::Random* random_ = nullptr;
    const platform::DeviceQuery* device_ = nullptr;
    platform::Engine* engine_ = nullptr;
};
