// No input may crash or hang a JSON parser, and whatever one has read must be written as valid JSON.

#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "base/Exception.h"
#include "core/json/Json.h"
#include "core/json/JsonCoroutine.h"
#include "core/json/JsonFragment.h"
#include "core/json/JsonPatchOperation.h"
#include "core/json/JsonReader.h"

namespace {

using namespace Korvane::Core::JsonUtil;

// Counts only Base::Exception as a refusal; any other exception escapes and ends the run as a
// crash.
bool Succeeds(auto parse) {
    try {
        parse();
        return true;
    } catch (const Base::Exception&) {
        return false;
    }
}

// Aborts rather than asserts, so the check also holds in builds with NDEBUG.
void Require(bool holds) {
    if (!holds) std::abort();
}

void CheckWritten(const Base::Value& value) {
    const std::string text = Json::Serialize(value);
    // The written text must pass the strict reader too, and copying it as a fragment must not
    // change a byte.
    Require(Succeeds([&] { JsonReader(text).IgnoreObject(); }));
    Require(JsonFragment(text).ToString() == text);

    std::string sliced;
    JsonCoroutine::Serialize(value, sliced);
    Require(value.IsNull() || sliced == text);
}

/// The reference parser also takes a byte-order mark, stops at a zero byte, and nests without limit.
bool MustBeAccepted(const std::string& text) {
    // Each level of nesting takes at least one character, so 1024 characters cannot nest deeper
    // than 1024.
    constexpr std::size_t TooShortToNestTooDeep = 1024;
    return text.size() <= TooShortToNestTooDeep && !text.starts_with('\xEF') && text.find('\0') == std::string::npos &&
           nlohmann::json::accept(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(data, data + size);
    Base::Value pulled;
    Base::Value lenient;
    Base::Value older;

    // A refused text leaves the value as it was constructed, so the checks below still run on it.
    const bool isRead = Succeeds([&] { pulled = JsonReader(text).ReadObject(); });
    const bool isSkipped = Succeeds([&] { JsonReader(text).IgnoreObject(); });
    const bool isCopied = Succeeds([&] { JsonFragment{text}; });
    Succeeds([&] { lenient = Json::Deserialize(text); });
    Succeeds([&] { older = JsonCoroutine::Deserialize(text); });
    Succeeds([&] { JsonPatchOperationUtil::ToJson(JsonPatchOperationUtil::Parse(text)); });

    if (MustBeAccepted(text)) Require(isRead && isSkipped && isCopied);
    // Also catches one of the two refusing what the other reads, unless the value read equals a
    // default one.
    Require(older == lenient);
    CheckWritten(pulled);
    CheckWritten(lenient);
    return 0;
}
