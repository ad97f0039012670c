#include "core/json/JsonWriterBase.h"

#include "base/Exception.h"
#include "base/Text.h"
#include "core/json/JsonEscapes.h"
#include "core/json/ValidatingCopy.h"

namespace Korvane::Core::JsonUtil {

void JsonWriterBase::ArrayBegin() {
    BeforeValue();
    EmitOpening(GroupType::Array);
}

void JsonWriterBase::ArrayEnd() {
    if (_groups.empty()) throw Base::InvalidOperationException("Attempted to end an array while not in an array.");
    if (PopGroup() != GroupType::Array) {
        throw Base::InvalidOperationException("Attempted to end an array while inside an object.");
    }
    EmitClosing(GroupType::Array);
    AfterValue();
}

void JsonWriterBase::ObjectBegin() {
    BeforeValue();
    EmitOpening(GroupType::Object);
    _objectKeyWritten = false;
}

void JsonWriterBase::ObjectEnd() {
    if (_groups.empty()) throw Base::InvalidOperationException("Attempted to end an object while not in an object.");
    if (PopGroup() != GroupType::Object) {
        throw Base::InvalidOperationException("Attempted to end an object while inside an array.");
    }
    EmitClosing(GroupType::Object);
    AfterValue();
}

void JsonWriterBase::ObjectKey(std::string_view key) {
    _objectKeyWritten = true;
    BeforeValue();
    EmitQuoted(key);
    Emit(":");
}

void JsonWriterBase::WriteNull() {
    WriteLiteral("null");
}

void JsonWriterBase::WriteSerialized(std::string_view json, bool validate) {
    if (Base::IsBlank(json)) return;
    _objectKeyWritten = true;
    BeforeValue();
    if (validate) {
        ValidatingCopy(*this, json).Run();
    } else {
        Emit(json);
    }
    AfterValue();
}

void JsonWriterBase::WriteString(std::string_view text) {
    BeforeValue();
    EmitQuoted(text);
    AfterValue();
}

void JsonWriterBase::WriteLiteral(std::string_view literal) {
    BeforeValue();
    Emit(literal);
    AfterValue();
}

void JsonWriterBase::BeforeValue() {
    if (!_groups.empty() && _groups.back() == GroupType::Object && !_objectKeyWritten) {
        throw Base::InvalidOperationException("Attempted to write a value when an object key was expected.");
    }
    if (_comma) EmitSeparator();
    _comma = false;
}

void JsonWriterBase::AfterValue() {
    _objectKeyWritten = false;
    _comma = true;
}

void JsonWriterBase::EmitOpening(GroupType group) {
    Emit(group == GroupType::Array ? "[" : "{");
    _groups.push_back(group);
    EmitNewline();
}

void JsonWriterBase::EmitClosing(GroupType group) {
    EmitNewline();
    Emit(group == GroupType::Array ? "]" : "}");
}

void JsonWriterBase::EmitSeparator() {
    Emit(",");
    EmitNewline();
}

void JsonWriterBase::EmitNewline() {
    if (!PrettyPrint) return;
    Emit("\n");
    for (std::size_t level = 0; level < _groups.size(); ++level) Emit(TabString);
}

void JsonWriterBase::EmitQuoted(std::string_view text) {
    std::string quoted;
    Escapes::AppendUnicode(quoted, text);
    Emit(quoted);
}

JsonWriterBase::GroupType JsonWriterBase::PopGroup() {
    const GroupType group = _groups.back();
    _groups.pop_back();
    return group;
}

}  // namespace Korvane::Core::JsonUtil
