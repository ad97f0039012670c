#include "base/Owner.h"

namespace Base {

Owner::Owner() : _token(std::make_shared<char>()) {}

Owner::~Owner() {
    _token.reset();
}

void Owner::Keep(Subscription subscription) {
    // A long-lived owner of short-lived events would otherwise collect dead entries for ever.
    if (_subscriptions.size() == _subscriptions.capacity()) {
        std::erase_if(_subscriptions, [](const Subscription& kept) { return !kept; });
    }
    _subscriptions.push_back(std::move(subscription));
}

void Owner::CutTies() {
    _token = std::make_shared<char>();
    const auto ended = std::exchange(_subscriptions, {});
}

}  // namespace Base
