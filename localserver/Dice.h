#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

namespace LocalServer {

/// The server's own chance. It is apart from Base::Random so that a client in the same process cannot change a deal.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _engine(seed) {}

    /// Both ends included.
    int Between(int least, int most) { return std::uniform_int_distribution(least, most)(_engine); }
    bool Chance(int percent) { return Between(1, 100) <= percent; }

    auto Pick(const auto& items) { return items[IndexInto(items)]; }

    /// Picks one and removes it.
    template <typename Item>
    Item Take(std::vector<Item>& items) {
        const int index = IndexInto(items);
        Item item = std::move(items[index]);
        items.erase(items.begin() + index);
        return item;
    }

private:
    int IndexInto(const auto& items) { return Between(0, static_cast<int>(std::size(items)) - 1); }

    std::mt19937 _engine;
};

}  // namespace LocalServer
