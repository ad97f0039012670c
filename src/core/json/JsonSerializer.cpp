/*
 * Supplies the parts of the serializer that need no template: number text, object punctuation,
 * strings and error reports. BeginObject, BeginMember and EndObject must be called in that order,
 * since they share the depth that Indent turns into tabs.
 */
#include "core/json/JsonSerializer.h"

#include <cmath>
#include <variant>

#include "base/Exception.h"
#include "base/Format.h"
#include "core/json/JsonEscapes.h"
#include "engine/host/Console.h"

namespace Korvane::Core::JsonUtil {

std::string NumberText(float number) {
    return std::isfinite(number) ? Base::ToString(number) : "null";
}

std::string NumberText(double number) {
    return std::isfinite(number) ? Base::ToString(number) : "null";
}

void JsonSerializer::BeginObject() {
    _builder += _makeHumanReadable ? "{\n" : "{";
    ++_depth;
}

void JsonSerializer::BeginMember(std::string_view key, bool isFirst) {
    if (!isFirst) _builder += _makeHumanReadable ? ",\n" : ",";
    Indent();
    WriteString(key);
    _builder += _makeHumanReadable ? " : " : ":";
}

void JsonSerializer::EndObject() {
    // Lowered before Indent, so that the closing brace lines up with the line that opened the
    // object.
    --_depth;
    if (_makeHumanReadable) _builder += '\n';
    Indent();
    _builder += '}';
}

void JsonSerializer::WriteValue(const Base::Value& value) {
    // Returns to Write with the type that the value currently holds, so nested values recurse
    // through here.
    std::visit([this](const auto& content) { Write(content); }, value.Content());
}

void JsonSerializer::WriteString(std::string_view text) {
    Escapes::AppendAscii(_builder, text);
}

void JsonSerializer::Indent() {
    if (_makeHumanReadable) _builder.append(_depth, '\t');
}

void JsonSerializer::ReportArrayError(const std::exception_ptr& error) {
    Engine::Console::Log("KQuillon SerializeArray threw an exception: " + Base::Describe(error));
}

}  // namespace Korvane::Core::JsonUtil
