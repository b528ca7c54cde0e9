#pragma once

namespace platform {

class AssetStore;
class AudioOutput;
class Clock;
class ClockTimerScheduler;
class DeviceQuery;
class FontRasterizer;
class GameBackend;
class Lifecycle;
class LinkOpener;
class MainThreadQueue;
class NetworkInterfaces;
class Random;
class Renderer;
class RuntimeHints;
class ShareSheet;
class TextFieldHost;

// Everything the platform gives the application, built by the backend (the SDL window, the headless
// run or a test) before the application object is made. Each reference outlives the application.
struct Services {
    AssetStore& assets;
    AudioOutput& audio;
    Clock& clock;
    ClockTimerScheduler& clockTimers;
    DeviceQuery& device;
    FontRasterizer& fonts;
    GameBackend& backend;
    Lifecycle& lifecycle;
    LinkOpener& links;
    MainThreadQueue& mainThread;
    NetworkInterfaces& network;
    Random& random;
    Renderer& renderer;
    RuntimeHints& runtime;
    ShareSheet& share;
    TextFieldHost& textFields;
};

}  // namespace platform
