#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A signal that passes a string to its listeners. Dispatch runs the listeners at once, in the order
// they were added; listeners added during a dispatch first hear the next one, removed ones are
// skipped at once.
class EventSignal {
  public:
    using Listener = std::function<void(const std::string&)>;
    using Id = std::size_t;

    Id add(Listener listener);
    void remove(Id id);
    void removeAll();
    void dispatch(const std::string& message);
    std::size_t size() const;

  private:
    struct Entry {
        Id id;
        Listener listener;
        bool removed = false;
    };
    std::vector<std::unique_ptr<Entry>> entries_;  // stable while a listener runs
    Id nextId_ = 1;
    int dispatching_ = 0;
};

}  // namespace platform
