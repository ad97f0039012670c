#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "game/protocol/Forward.h"

// The server may leave out any string, vector or table, and the generated accessors then give null.
// Read them through these: Wire::ReadText(Wire::OrEmpty(response.user()).name()).

namespace Skerrow::Network::Socket::Response {

inline std::string ReadText(const flatbuffers::String* text) {
    return text ? text->str() : std::string();
}

/// A text that is only looked at, without copying it; it lives as long as the message.
inline std::string_view ReadView(const flatbuffers::String* text) {
    return text ? std::string_view(text->c_str(), text->size()) : std::string_view();
}

/// Numbers come as values, and tables as pointers that are never null.
template <class T>
auto ReadList(const flatbuffers::Vector<T>* list) {
    using Items = std::vector<typename flatbuffers::Vector<T>::return_type>;
    return list ? Items(list->begin(), list->end()) : Items();
}

/// An absent table reads as one whose fields are all absent.
template <class Table>
const Table& OrEmpty(const Table* table) {
    // A field directory without entries, and then a table that points back at it.
    alignas(flatbuffers::soffset_t) static constexpr std::uint8_t EmptyTable[] = {4, 0, 4, 0, 4, 0, 0, 0};
    return table ? *table : *reinterpret_cast<const Table*>(EmptyTable + 4);
}

}  // namespace Skerrow::Network::Socket::Response
