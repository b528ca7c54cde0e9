#include "platform/app/Lifecycle.h"

namespace platform {

void Lifecycle::on(Event event, Handler handler) { registrations_.push_back({event, std::move(handler)}); }

void Lifecycle::emit(Event event) {
    // Index loop: a handler may register further handlers while the event is dispatched.
    for (std::size_t i = 0; i < registrations_.size(); ++i) {
        if (registrations_[i].event == event) {
            Handler handler = registrations_[i].handler;
            handler();
        }
    }
}

}  // namespace platform
