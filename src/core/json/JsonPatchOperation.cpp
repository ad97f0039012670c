/*
 * Turns JSON Patch text into operation objects and back. Reading first gathers the members of one
 * object into a Members record and only then chooses the concrete type by its op, so the members
 * may come in any order. Writing goes the other way: ToJson frames the object and puts op, and the
 * virtual WriteOperands adds what the type carries. The list functions repeat this for each entry,
 * passing the same reader or fragment along.
 */
#include "core/json/JsonPatchOperation.h"

#include "base/Exception.h"
#include "base/Format.h"
#include "core/json/Json.h"
#include "core/json/JsonReaderUtils.h"

namespace Korvane::Core::JsonUtil {
namespace {

struct Members {
    std::string Op;
    JsonPatchOperation::Location From;
    JsonPatchOperation::Location Path;
    JsonFragment Value;
};

std::optional<std::string> ReadText(JsonReader& reader) {
    const std::optional<JsonString> text = reader.ReadString();
    return text ? std::optional(text->ToString()) : std::nullopt;
}

std::string ReadRequiredText(JsonReader& reader, const JsonString& key) {
    if (std::optional<std::string> text = ReadText(reader)) return std::move(*text);
    throw Base::InvalidOperationException(Base::Format("The '{0}' of an operation cannot be null.", key));
}

// Runs until ReadKey has consumed the closing brace, which leaves the reader just behind the
// object, where ParseList looks for a comma or bracket. A repeated member replaces the earlier
// one, and an absent member keeps its default.
Members ReadMembers(JsonReader& reader) {
    Members members;
    while (const std::optional<JsonString> key = reader.ReadKey()) {
        if (*key == "op") {
            members.Op = ReadRequiredText(reader, *key);
        } else if (*key == "from") {
            members.From = ReadText(reader);
        } else if (*key == "path") {
            members.Path = ReadRequiredText(reader, *key);
        } else if (*key == "value") {
            // The value is read into a tree and written out again, and the fragment validates that
            // new text.
            members.Value = JsonFragment(Json::Serialize(reader.ReadObject()));
        } else {
            // An unknown member's value must still be consumed, or the next ReadKey would start on
            // it.
            reader.IgnoreObject();
        }
    }
    return members;
}

}  // namespace

std::shared_ptr<JsonPatchOperation> JsonPatchOperation::Parse(JsonReader& reader) {
    if (!reader.ReadObjectStart()) return nullptr;
    const auto [op, from, path, value] = ReadMembers(reader);
    if (op == "add") return std::make_shared<JsonPatchOperationAdd>(path, value);
    if (op == "remove") return std::make_shared<JsonPatchOperationRemove>(path);
    if (op == "replace") return std::make_shared<JsonPatchOperationReplace>(path, value);
    if (op == "copy") return std::make_shared<JsonPatchOperationCopy>(from, path);
    if (op == "move") return std::make_shared<JsonPatchOperationMove>(from, path);
    if (op == "test") return std::make_shared<JsonPatchOperationTest>(path, value);
    // A missing op ends here too, since it was left empty.
    throw Base::Exception(Base::Format("Unexpected operation type: {0}", op));
}

JsonFragment JsonPatchOperation::ToJson() const {
    JsonFragment json;
    ToJson(json);
    return json;
}

void JsonPatchOperation::ToJson(JsonFragment& json) const {
    json.ObjectBegin();
    json.Put("op", Op());
    WriteOperands(json);
    json.ObjectEnd();
}

void JsonPatchOperation::WriteOperands(JsonFragment& json) const {
    json.Put("path", Path);
}

void JsonPatchValueOperation::WriteOperands(JsonFragment& json) const {
    JsonPatchOperation::WriteOperands(json);
    json.Put("value", Value);
}

// Puts from ahead of path, as in {"op":"move","from":"/a","path":"/b"}, whereas a value follows
// the path.
void JsonPatchFromOperation::WriteOperands(JsonFragment& json) const {
    json.Put("from", From);
    JsonPatchOperation::WriteOperands(json);
}

namespace JsonPatchOperationUtil {

std::optional<Operations> Parse(std::string jsonStr) {
    JsonReader reader(std::move(jsonStr));
    return JsonReaderUtils::ParseList(reader, JsonPatchOperation::Parse);
}

JsonFragment ToJson(const std::optional<Operations>& operations) {
    JsonFragment json;
    ToJson(operations, json);
    return json;
}

void ToJson(const std::optional<Operations>& operations, JsonFragment& json) {
    if (!operations) return json.WriteNull();
    json.ArrayBegin();
    for (const auto& operation : *operations) operation ? operation->ToJson(json) : json.WriteNull();
    json.ArrayEnd();
}

}  // namespace JsonPatchOperationUtil
}  // namespace Korvane::Core::JsonUtil
