#pragma once

namespace platform {

// Requests to the runtime that change nothing the game can observe.
class RuntimeHints {
public:
    virtual ~RuntimeHints() = default;
    virtual void keepRunningInBackground() = 0;
    // Every touch reported as its own point.
    virtual void useTouchPointInput() = 0;
    // Collect if a collection is imminent (imminence 0..1), then a full collection.
    virtual void collectMemory(double imminence) = 0;
};

}  // namespace platform
