#pragma once

#include <algorithm>
#include <functional>
#include <vector>

// A list of listeners called in the order they were added. Listeners may add
// or remove listeners while the event runs; the change applies to the next run.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    int AddListener(Handler handler) {
        int id = nextId_++;
        listeners_.push_back({id, std::move(handler)});
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (auto& listener : snapshot) listener.handler(args...);
    }

private:
    struct Listener {
        int id;
        Handler handler;
    };
    std::vector<Listener> listeners_;
    int nextId_ = 1;
};
