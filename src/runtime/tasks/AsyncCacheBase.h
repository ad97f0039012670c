#pragma once

#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "core/values/Option.h"
#include "runtime/tasks/KTaskExtensions.h"

namespace Korvane::Core::Tasks {

/// A cache in front of an asynchronous source, which keeps the newer of two values and drops the least recently used.
/// It is safe from any thread. It must be held by a `shared_ptr`, so that a fetch in flight can keep it alive.
template <class TKey, class TValue>
class AsyncCacheBase : public std::enable_shared_from_this<AsyncCacheBase<TKey, TValue>> {
public:
    using Keys = std::set<TKey>;
    using Values = std::map<TKey, TValue>;
    using Option = Util::Option<TValue>;

    static constexpr int DefaultMax = 1024;

    explicit AsyncCacheBase(int max = DefaultMax) : _max(max) {}
    virtual ~AsyncCacheBase() = default;

    int Count() const {
        std::lock_guard lock(_mutex);
        return static_cast<int>(_cache.size());
    }

    /// From memory, else from the source.
    Base::Task<Option> Get(const TKey& key) {
        if (const Option cached = GetDirect(key); cached.IsSet()) return Base::TaskFromResult(cached);
        const auto keep = [self = this->shared_from_this(), key](const Base::Task<Option>& fetch) {
            return fetch.Result().Map([&](const TValue& value) { return self->KeepFetched(key, value); });
        };
        return KTaskExtensions::CallbackOrForwardErrors(Fetch(key), keep);
    }

    /// The source is asked only for the keys that are missing; those it does not have are absent from the result.
    Base::Task<Values> Get(const Keys& keys) {
        const Values found = GetDirect(keys);
        Keys missing = keys;
        std::erase_if(missing, [&](const TKey& key) { return found.contains(key); });
        if (missing.empty()) return Base::TaskFromResult(found);
        const auto keep = [self = this->shared_from_this(), found, missing](const Base::Task<Values>& fetch) {
            return self->KeepFetched(fetch.Result(), missing, found);
        };
        return KTaskExtensions::CallbackOrForwardErrors(Fetch(missing), keep);
    }

    /// From memory only.
    Option GetDirect(const TKey& key) {
        std::lock_guard lock(_mutex);
        const Entry* entry = Touch(key);
        return entry ? Option::Some(entry->Value) : Option::None();
    }

    Values GetDirect(const Keys& keys) {
        std::lock_guard lock(_mutex);
        Values found;
        for (const TKey& key : keys) {
            if (const Entry* entry = Touch(key)) found.emplace(key, entry->Value);
        }
        return found;
    }

    /// Whether the value was stored.
    bool Update(const TKey& key, const TValue& value) {
        std::lock_guard lock(_mutex);
        return StoreOne(key, value);
    }

    /// The keys whose values were stored. A batch is kept whole, even one larger than the cache.
    Keys Update(const Values& updates) {
        std::lock_guard lock(_mutex);
        return StoreBatch(updates);
    }

    void Evict(const TKey& key) {
        std::lock_guard lock(_mutex);
        if (const auto evicted = _cache.extract(key)) _list.erase(evicted.mapped().ListNode);
    }

    void EvictAll() {
        std::lock_guard lock(_mutex);
        _cache.clear();
        _list.clear();
    }

protected:
    virtual Base::Task<Option> Fetch(const TKey& key) = 0;
    virtual Base::Task<Values> Fetch(const Keys& keys) = 0;

    /// Whether `other` should replace `cached`. It runs under the cache's lock, so it must not use the cache.
    virtual bool IsNewer(const TValue& cached, const TValue& other) const = 0;

private:
    struct Entry {
        typename std::list<TKey>::iterator ListNode;
        TValue Value;
    };

    TValue KeepFetched(const TKey& key, const TValue& value) {
        std::lock_guard lock(_mutex);
        StoreOne(key, value);
        return _cache.at(key).Value;
    }

    Values KeepFetched(const Values& fetched, const Keys& wanted, Values found) {
        std::lock_guard lock(_mutex);
        StoreBatch(fetched);
        for (const TKey& key : wanted) {
            if (const auto entry = _cache.find(key); entry != _cache.end()) found.emplace(key, entry->second.Value);
        }
        return found;
    }

    // The rest runs under the lock.

    Entry* Touch(const TKey& key) {
        const auto found = _cache.find(key);
        if (found == _cache.end()) return nullptr;
        _list.splice(_list.begin(), _list, found->second.ListNode);
        return &found->second;
    }

    bool StoreOne(const TKey& key, const TValue& value) {
        if (!_cache.contains(key) && !_cache.empty() && std::ssize(_cache) >= _max) EvictOldest();
        return Store(key, value);
    }

    Keys StoreBatch(const Values& updates) {
        Keys stored;
        if (updates.empty()) return stored;
        while (!_cache.empty() && std::ssize(_cache) > _max - std::ssize(updates)) EvictOldest();
        for (const auto& [key, value] : updates) {
            if (Store(key, value)) stored.insert(key);
        }
        return stored;
    }

    bool Store(const TKey& key, const TValue& value) {
        if (Entry* entry = Touch(key)) {
            if (!IsNewer(entry->Value, value)) return false;
            entry->Value = value;
        } else {
            _list.push_front(key);
            _cache.emplace(key, Entry{_list.begin(), value});
        }
        return true;
    }

    void EvictOldest() {
        _cache.erase(_list.back());
        _list.pop_back();
    }

    const int _max;
    mutable std::mutex _mutex;
    std::map<TKey, Entry> _cache;
    std::list<TKey> _list;  // The most recently used key comes first.
};

}  // namespace Korvane::Core::Tasks
