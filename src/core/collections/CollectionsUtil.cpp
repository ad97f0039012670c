#include "core/collections/CollectionsUtil.h"

#include "base/Exception.h"
#include "base/Format.h"

namespace Korvane::Core::Util::CollectionsUtil {
namespace {

std::string Dump(const Base::Value& value) {
    if (const auto* dictionary = value.As<Base::Dictionary>()) return GetContentsAsString(*dictionary);
    if (const auto* list = value.As<Base::List>()) return GetCollectionAsString(*list);
    return value.IsNull() ? "null" : value.ToString();
}

}  // namespace

const Base::Value* FindNonNull(const Base::Dictionary& dictionary, std::string_view key) {
    const Base::Value* value = dictionary.Find(key);
    return value && !value->IsNull() ? value : nullptr;
}

const Base::Value& RequireNonNull(const Base::Dictionary& dictionary, std::string_view key) {
    const Base::Value* value = dictionary.Find(key);
    if (!value) throw Base::Exception(Base::Format("The given dictionary does not have an entry for {0}", key));
    if (value->IsNull()) throw Base::Exception(Base::Format("The value for {0} in the dictionary was null.", key));
    return *value;
}

void ThrowWrongType(std::string_view key, const Base::Value& value, std::string_view wantedType) {
    throw Base::InvalidCastException(Base::Format("The value for {0} is not of type {1}: {2}, actual type: {3}", key,
                                                  wantedType, value, TypeNameOf(value)));
}

Base::Value GetObject(const Base::Dictionary& dictionary, std::string_view key, Base::Value defaultValue) {
    const Base::Value* value = FindNonNull(dictionary, key);
    return value ? *value : defaultValue;
}

std::string GetString(const Base::Dictionary& dictionary, std::string_view key, std::string defaultValue) {
    return Getter<std::string>(dictionary, key, std::move(defaultValue));
}

const Base::Dictionary* GetDictionary(const Base::Dictionary& dictionary, std::string_view key) {
    const Base::Value* value = dictionary.Find(key);
    return value ? value->As<Base::Dictionary>() : nullptr;
}

const Base::Dictionary& GetDictionaryOrDefault(const Base::Dictionary& dictionary, std::string_view key) {
    static const Base::Dictionary empty;
    const Base::Dictionary* nested = GetDictionary(dictionary, key);
    return nested ? *nested : empty;
}

std::string GetContentsAsString(const Base::Dictionary& dictionary) {
    std::vector<std::string> entries;
    for (const auto& [key, value] : dictionary) entries.push_back(key + " = " + Dump(value));
    return "{ " + Base::Join(", ", entries) + " }";
}

std::string GetCollectionAsString(const Base::List& list) {
    std::vector<std::string> elements;
    for (const Base::Value& element : list) elements.push_back(Dump(element));
    return "[ " + Base::Join(", ", elements) + " ]";
}

}  // namespace Korvane::Core::Util::CollectionsUtil
