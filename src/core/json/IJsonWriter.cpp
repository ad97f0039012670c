#include "core/json/IJsonWriter.h"

#include "base/Text.h"
#include "core/json/JsonFragment.h"
#include "core/json/JsonSerializer.h"

namespace Korvane::Core::JsonUtil {

void IJsonWriter::Write(float value) {
    WriteLiteral(NumberText(value));
}

void IJsonWriter::Write(double value) {
    WriteLiteral(NumberText(value));
}

void IJsonWriter::Write(const JsonFragment& json) {
    // A fragment that is spliced into itself grows while it is read.
    if (&json == this) return WriteSerialized(std::string(json.ToString()), false);
    WriteSerialized(json.ToString(), false);
}

void IJsonWriter::Put(std::string_view key, const JsonFragment& json) {
    if (&json == this) return PutSerialized(key, std::string(json.ToString()), false);
    PutSerialized(key, json.ToString(), false);
}

void IJsonWriter::PutNull(std::string_view key) {
    ObjectKey(key);
    WriteNull();
}

void IJsonWriter::PutSerialized(std::string_view key, std::string_view json, bool validate) {
    if (Base::IsBlank(json)) return;
    ObjectKey(key);
    WriteSerialized(json, validate);
}

void IJsonWriter::WriteInteger(std::int64_t value) {
    WriteLiteral(std::to_string(value));
}

}  // namespace Korvane::Core::JsonUtil
