#pragma once

#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace Korvane::Core::Util {

/// A memo table that loads a value on its first use, and stops storing once it is full. It is safe from any thread.
template <class TKey, class TValue>
class AutoCache {
public:
    explicit AutoCache(std::function<TValue(const TKey&)> lazyLoadFunc, int capacity = std::numeric_limits<int>::max())
        : _lazyLoadFunc(std::move(lazyLoadFunc)), _capacity(capacity) {}

    int Capacity() const { return _capacity; }

    /// The load runs under the lock, so that a key is loaded once however many threads ask.
    TValue GetOrCache(const TKey& key) {
        std::lock_guard lock(_mutex);
        if (const auto found = _cache.find(key); found != _cache.end()) return found->second;
        TValue value = _lazyLoadFunc(key);
        if (std::ssize(_cache) < _capacity) _cache.emplace(key, value);
        return value;
    }

    TValue operator[](const TKey& key) { return GetOrCache(key); }

    std::vector<TKey> Keys() const { return Collect<TKey, 0>(); }
    std::vector<TValue> Values() const { return Collect<TValue, 1>(); }

    void Flush() {
        std::lock_guard lock(_mutex);
        _cache.clear();
    }

private:
    template <class T, std::size_t Side>
    std::vector<T> Collect() const {
        std::lock_guard lock(_mutex);
        std::vector<T> items;
        for (const auto& entry : _cache) items.push_back(std::get<Side>(entry));
        return items;
    }

    const std::function<TValue(const TKey&)> _lazyLoadFunc;
    const int _capacity;
    mutable std::recursive_mutex _mutex;
    std::map<TKey, TValue> _cache;
};

}  // namespace Korvane::Core::Util
