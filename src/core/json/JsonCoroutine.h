#pragma once

#include <concepts>
#include <functional>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "core/json/Json.h"
#include "core/json/StepSequence.h"

/// An older sibling of `Json` that can spread the writing of a large value over several frames.
namespace Korvane::Core::JsonUtil::JsonCoroutine {

inline Base::Value Deserialize(std::string_view json) {
    return Json::Deserialize(json);
}

/// Writes one value in slices of about 5 ms. The value, the builder and the serializer must outlive the steps.
/// Only maps and indexable lists are containers here; any other sequence is written as its text.
class Serializer {
public:
    template <class T>
    Serializer(const T& value, std::string& builder)
        : _builder(builder), _writer(builder, false), _start([this, &value] { return this->SerializeValue(&value); }) {}
    Serializer(const auto&&, std::string&) = delete;
    Serializer(const Serializer&) = delete;
    Serializer& operator=(const Serializer&) = delete;

    /// Each step is one slice. A container that fails while it is walked is left open, and a step reports the error.
    StepSequence Serialize();

private:
    template <class T>
    StepSequence SerializeValue(const T* value) {
        if constexpr (std::same_as<T, Base::Value>) {
            return std::visit([this](const auto& content) { return this->SerializeValue(&content); }, value->Content());
        } else if constexpr (Util::MapLike<T> || (Util::SequenceLike<T> && std::ranges::random_access_range<const T>)) {
            return SerializeContainer(value);
        } else {
            return SerializePlain(value);
        }
    }

    template <class Container>
    StepSequence SerializeContainer(const Container* container) {
        constexpr bool IsMap = Util::MapLike<Container>;
        IsMap ? _writer.BeginObject() : _builder.push_back('[');
        std::exception_ptr walkError;
        bool isFirst = true;
        bool isWriting = false;
        try {
            for (const auto& entry : *container) {
                isWriting = true;
                StepSequence steps = BeginEntry<IsMap>(entry, std::exchange(isFirst, false));
                while (steps.MoveNext()) co_yield steps.Current();
                isWriting = false;
                co_yield nullptr;
            }
            IsMap ? _writer.EndObject() : _builder.push_back(']');
        } catch (...) {
            if (isWriting) throw;
            walkError = std::current_exception();
        }
        if (walkError) co_yield walkError;
    }

    /// Writes what goes before the entry's value, and gives the steps that write the value.
    template <bool IsMember>
    StepSequence BeginEntry(const auto& entry, bool isFirst) {
        if constexpr (IsMember) {
            _writer.BeginMember(Util::StringUtil::ToStringInvariant(entry.first), isFirst);
            return SerializeValue(&entry.second);
        } else {
            if (!isFirst) _builder += ',';
            return SerializeValue(&entry);
        }
    }

    template <class T>
    StepSequence SerializePlain(const T* value) {
        if constexpr (Util::SequenceLike<T>) {
            _writer.WriteText(*value);
        } else {
            _writer.Write(*value);
        }
        co_return;
    }

    std::string& _builder;
    JsonSerializer _writer;
    std::function<StepSequence()> _start;
};

/// Runs every slice on this thread, and throws any error that one reports. Null writes nothing.
template <class T>
void Serialize(const T& value, std::string& builder) {
    if constexpr (std::same_as<T, Base::Value>) {
        if (value.IsNull()) return;
    }
    if constexpr (!Util::Nothing<T>) {
        Serializer serializer(value, builder);
        for (StepSequence slices = serializer.Serialize(); slices.MoveNext();) {
            if (slices.Current()) std::rethrow_exception(slices.Current());
        }
    }
}

}  // namespace Korvane::Core::JsonUtil::JsonCoroutine
