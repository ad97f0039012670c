#pragma once

#include <optional>
#include <string>

#include "core/json/JsonFragment.h"
#include "core/json/JsonReader.h"

namespace Korvane::Kdk::Services::Compliance {

/// Gives a record that has `ReadMember` and `WriteMembers` its way to and from a JSON object.
template <class Record>
struct JsonRecord {
    /// None for a JSON null.
    static std::optional<Record> Parse(Core::JsonUtil::JsonReader& reader) {
        if (!reader.ReadObjectStart()) return std::nullopt;
        Record record;
        while (const auto key = reader.ReadKey()) record.ReadMember(*key, reader);
        return record;
    }

    static std::optional<Record> Parse(std::string text) {
        Core::JsonUtil::JsonReader reader(std::move(text));
        return Parse(reader);
    }

    void ToJson(Core::JsonUtil::JsonFragment& json) const {
        json.ObjectBegin();
        static_cast<const Record&>(*this).WriteMembers(json);
        json.ObjectEnd();
    }

    Core::JsonUtil::JsonFragment ToJson(bool prettyPrint) const {
        Core::JsonUtil::JsonFragment json(prettyPrint);
        ToJson(json);
        return json;
    }

    std::string ToString(bool prettyPrint = false) const { return ToJson(prettyPrint).ToString(); }
    std::size_t GetHashCode() const { return std::hash<std::string>{}(ToString()); }
    bool operator==(const JsonRecord&) const = default;

protected:
    /// A JSON null leaves the field as it is.
    static void ReadText(Core::JsonUtil::JsonReader& reader, std::optional<std::string>& field) {
        if (const auto text = reader.ReadString()) field = text->ToString();
    }
};

}  // namespace Korvane::Kdk::Services::Compliance
