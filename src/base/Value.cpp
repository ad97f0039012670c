#include "base/Value.h"

#include <algorithm>

#include "base/Format.h"

namespace Base {
namespace {

constexpr std::size_t MostKeysWithoutIndex = 16;

struct TextWriter {
    std::string operator()(std::nullptr_t) const { return {}; }
    std::string operator()(const List& list) const { return Format("[{0}]", Join(", ", list)); }
    std::string operator()(const Dictionary& dictionary) const {
        std::vector<std::string> entries;
        for (const auto& [key, value] : dictionary) entries.push_back(Format("{0}: {1}", key, value));
        return Format("{{{0}}}", Join(", ", entries));
    }
    std::string operator()(const auto& scalar) const { return ToString(scalar); }
};

}  // namespace

// The special members are defined here so that the variant's machinery is compiled once, not in every user.

Dictionary::Dictionary() = default;
Dictionary::Dictionary(const Dictionary&) = default;
Dictionary::Dictionary(Dictionary&&) noexcept = default;
Dictionary& Dictionary::operator=(const Dictionary&) = default;
Dictionary& Dictionary::operator=(Dictionary&&) noexcept = default;
Dictionary::~Dictionary() = default;

Dictionary::Dictionary(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
}

const Value* Dictionary::Find(std::string_view key) const {
    if (!_index.empty()) {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_entries[found->second].second;
    }
    for (const Entry& entry : _entries) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

Value* Dictionary::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

Value& Dictionary::operator[](std::string_view key) {
    if (Value* existing = Find(key)) return *existing;
    _entries.emplace_back(key, nullptr);
    UpdateIndex();
    return _entries.back().second;
}

bool Dictionary::Remove(std::string_view key) {
    const auto found = std::find_if(_entries.begin(), _entries.end(), [&](auto& entry) { return entry.first == key; });
    if (found == _entries.end()) return false;
    _entries.erase(found);
    _index.clear();
    UpdateIndex();
    return true;
}

std::size_t Dictionary::size() const {
    return _entries.size();
}

const Dictionary::Entry* Dictionary::begin() const {
    return _entries.data();
}

const Dictionary::Entry* Dictionary::end() const {
    return _entries.data() + _entries.size();
}

bool Dictionary::operator==(const Dictionary& other) const {
    return size() == other.size() && std::all_of(begin(), end(), [&](const Entry& entry) {
               const Value* theirs = other.Find(entry.first);
               return theirs && *theirs == entry.second;
           });
}

void Dictionary::UpdateIndex() {
    if (_entries.size() <= MostKeysWithoutIndex) return;
    for (std::size_t i = _index.size(); i < _entries.size(); ++i) _index.emplace(_entries[i].first, i);
}

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(float number) : _content(number) {}
Value::Value(double number) : _content(number) {}
Value::Value(const char* text) : _content(std::string(text)) {}
Value::Value(std::string_view text) : _content(std::string(text)) {}
Value::Value(std::string text) : _content(std::move(text)) {}
Value::Value(List list) : _content(std::move(list)) {}
Value::Value(Dictionary dictionary) : _content(std::move(dictionary)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// Both assignments go through a temporary, since the source may lie inside this value.
Value& Value::operator=(const Value& other) {
    return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept {
    _content = Variant(std::move(other._content));
    return *this;
}

std::string Value::ToString() const {
    return std::visit(TextWriter(), _content);
}

bool Value::operator==(const Value& other) const {
    return _content == other._content;
}

void Value::SetBool(bool flag) {
    _content = flag;
}

void Value::SetInteger(std::int64_t number) {
    _content = number;
}

}  // namespace Base
