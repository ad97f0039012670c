#pragma once

#include <memory>

namespace Base {

namespace Detail {
struct Slot;
}

/// Keeps one handler attached to an event. Destroying it, or assigning over it, detaches the handler.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Detail::Slot> slot);
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    void Reset();

    /// False once it has been reset or its event is gone.
    explicit operator bool() const;

private:
    std::weak_ptr<Detail::Slot> _slot;
};

}  // namespace Base
