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

    /// Each step is one slice. A list that fails while it is walked is left open, and a step reports the error.
    StepSequence Serialize();

private:
    template <class T>
    StepSequence SerializeValue(const T* value) {
        if constexpr (std::same_as<T, Base::Value>) {
            return std::visit([this](const auto& content) { return this->SerializeValue(&content); }, value->Content());
        } else if constexpr (Util::MapLike<T>) {
            return SerializeObject(value);
        } else if constexpr (Util::SequenceLike<T> && std::ranges::random_access_range<const T>) {
            return SerializeArray(value);
        } else {
            return SerializePlain(value);
        }
    }

    template <class Map>
    StepSequence SerializeObject(const Map* map) {
        _writer.BeginObject();
        bool isFirst = true;
        for (const auto& entry : *map) {
            _writer.BeginMember(Util::StringUtil::ToStringInvariant(entry.first), std::exchange(isFirst, false));
            for (StepSequence steps = SerializeValue(&entry.second); steps.MoveNext();) co_yield steps.Current();
            co_yield nullptr;
        }
        _writer.EndObject();
    }

    template <class List>
    StepSequence SerializeArray(const List* list) {
        _builder += '[';
        for (auto position = std::ranges::begin(*list); position != std::ranges::end(*list); ++position) {
            std::exception_ptr error;
            bool isFetched = false;
            try {
                const auto& element = *position;
                isFetched = true;
                if (position != std::ranges::begin(*list)) _builder += ',';
                for (StepSequence steps = SerializeValue(&element); steps.MoveNext();) co_yield steps.Current();
            } catch (...) {
                if (isFetched) throw;
                error = std::current_exception();
            }
            co_yield error;
            if (error) co_return;
        }
        _builder += ']';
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
