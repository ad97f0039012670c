#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Base {

class Value;

using List = std::vector<Value>;

/// Values by text key, in the order in which the keys were first set. A key that holds null is still present.
class Dictionary {
public:
    using Entry = std::pair<std::string, Value>;

    Dictionary();
    Dictionary(std::initializer_list<Entry> entries);
    Dictionary(const Dictionary&);
    Dictionary(Dictionary&&) noexcept;
    Dictionary& operator=(const Dictionary&);
    Dictionary& operator=(Dictionary&&) noexcept;
    ~Dictionary();

    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    /// Adds the key with null if it is absent.
    Value& operator[](std::string_view key);

    /// False if the key was absent.
    bool Remove(std::string_view key);

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    const Entry* begin() const;
    const Entry* end() const;

    /// The order of the keys makes no difference.
    bool operator==(const Dictionary& other) const;

private:
    void UpdateIndex();

    std::vector<Entry> _entries;
    std::map<std::string, std::size_t, std::less<>> _index;  // Empty while a plain search is quicker.
};

/// A loosely typed value, as found in JSON and in analytics records.
class Value {
public:
    using Variant = std::variant<std::nullptr_t, bool, std::int64_t, float, double, std::string, List, Dictionary>;

    Value();
    Value(std::nullptr_t);
    template <std::integral Integer>
    Value(Integer number) : Value() {
        if constexpr (std::same_as<Integer, bool>) {
            SetBool(number);
        } else {
            SetInteger(static_cast<std::int64_t>(number));
        }
    }
    Value(float number);
    Value(double number);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(List list);
    Value(Dictionary dictionary);
    /// Null when the optional is empty.
    template <class T>
    Value(std::optional<T> value) : Value(value ? Value(std::move(*value)) : Value()) {}

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool IsNull() const { return _content.index() == 0; }

    /// The content if it is of exactly this type, else null.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&_content);
    }
    template <class T>
    T* As() {
        return std::get_if<T>(&_content);
    }

    /// For `std::visit`.
    const Variant& Content() const { return _content; }

    /// The invariant text; null gives an empty one.
    std::string ToString() const;

    /// Values of different types are never equal.
    bool operator==(const Value& other) const;

private:
    void SetBool(bool flag);
    void SetInteger(std::int64_t number);

    Variant _content;
};

}  // namespace Base
