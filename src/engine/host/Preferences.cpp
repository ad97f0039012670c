/*
 * Keeps typed entries in memory and mirrors them to one text file. The constructor loads the file
 * once; after that, reads and edits touch the map alone, under a mutex, and an edit that alters
 * something raises a flag saying that the file is behind. Saving lowers the flag only once the
 * write has succeeded, so a failed write is tried again. A file that cannot be parsed is moved
 * aside, and if even that fails nothing is written, so that its bytes are not overwritten.
 */
#include "engine/host/Preferences.h"

#include <utility>

#include "base/Encoding.h"
#include "base/Exception.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/host/Console.h"

// The file has a line "type key value" for each entry, with key and text percent-encoded so that any bytes survive.
// A last line shows that it is whole.

namespace Engine {
namespace {

using Entry = std::variant<int, float, std::string>;
using Entries = std::map<std::string, Entry, std::less<>>;

constexpr std::string_view LastLine = "end\n";

/// Lets a burst of changes share one write.
constexpr double SaveDelay = 0.5;
/// A disk that is full stays so for a while, and each failure is a line on the console.
constexpr double RetryDelay = 30;

std::string Serialize(const Entries& entries) {
    std::string content;
    for (const auto& [key, entry] : entries) {
        // Parse splits on spaces and newlines, so neither may appear raw in a key or a text.
        const std::string name = Base::PercentEncode(key);
        if (const int* integer = std::get_if<int>(&entry)) {
            content += Base::Format("int {0} {1}\n", name, *integer);
        } else if (const float* real = std::get_if<float>(&entry)) {
            content += Base::Format("float {0} {1:R}\n", name, *real);
        } else {
            content += Base::Format("text {0} {1}\n", name, Base::PercentEncode(std::get<std::string>(entry)));
        }
    }
    return content.append(LastLine);
}

std::optional<Entry> ParseEntry(std::string_view type, std::string_view value) {
    if (type == "int") return Base::ParseNumber<int>(value);
    if (type == "float") return Base::ParseNumber<float>(value);
    if (type == "text") return Base::PercentDecode(value);
    return std::nullopt;
}

Entries Parse(std::string_view content) {
    if (!content.ends_with(LastLine)) throw Base::FormatException("it is cut short");
    content.remove_suffix(LastLine.size());
    // The end mark must stand on a line of its own. A file cut after "text k friend\n" also ends
    // in "end\n", but what is left, "text k fri", has no newline at its end and is refused.
    if (!content.empty() && !content.ends_with('\n')) throw Base::FormatException("it is cut short");

    Entries entries;
    for (const std::string_view line : Base::Split(content, '\n')) {
        if (line.empty()) continue;
        const auto fields = Base::Split(line, ' ');
        // A wrong number of fields, an unknown type and an unreadable number all come out as no
        // entry, and one such line rejects the whole file.
        const std::optional<Entry> entry = fields.size() == 3 ? ParseEntry(fields[0], fields[2]) : std::nullopt;
        if (!entry) throw Base::FormatException("a line cannot be read");
        // When a key occurs twice, the later line wins.
        entries[Base::PercentDecode(fields[1])] = *entry;
    }
    return entries;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    Load();
}

Preferences::~Preferences() {
    // Writes what is still pending without waiting for the delay.
    Save();
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const std::lock_guard lock(_mutex);
    const auto match = _entries.find(key);
    // The pointer is null for a missing key and for an entry of another type alike. The value is
    // copied out while the lock is held, so a later edit cannot disturb it.
    const T* value = match == _entries.end() ? nullptr : std::get_if<T>(&match->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void Preferences::Set(std::string_view key, Entry value) {
    const std::lock_guard lock(_mutex);
    // A new place starts as the integer 0, so storing 0 under a new key would look like no change;
    // isNew catches that. A value of another type also compares unequal.
    const auto [place, isNew] = _entries.try_emplace(std::string(key));
    _changed |= isNew || place->second != value;
    place->second = std::move(value);
}

bool Preferences::HasKey(std::string_view key) const {
    const std::lock_guard lock(_mutex);
    return _entries.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    const std::lock_guard lock(_mutex);
    _changed |= _entries.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    const std::lock_guard lock(_mutex);
    _changed |= !_entries.empty();
    _entries.clear();
}

bool Preferences::Save() {
    try {
        const std::lock_guard lock(_mutex);
        _saveTime.reset();
        if (!_changed) return true;
        // Set when a damaged file could not be moved away; writing now would replace it.
        if (!_mayWrite) return false;
        // The lock is held through the write, so no edit can slip in between the copy on disk and
        // the lowering of the flag.
        Base::ReplaceFile(_file, Serialize(_entries));
        _changed = false;
        return true;
    } catch (const Base::Exception& error) {
        Console::Error(Base::Format("The preferences were not saved: {0}", error.what()));
        return false;
    }
}

void Preferences::SaveIfDue(double now) {
    {
        const std::lock_guard lock(_mutex);
        if (!_changed) return;
        // The first call that sees a change starts the clock, and later edits do not push it back:
        // seen at 10.0, it is written at 10.5, and after a failure then, tried again at 40.5.
        if (!_saveTime) _saveTime = now + SaveDelay;
        if (now < *_saveTime) return;
    }
    // Save takes the same mutex, which is not recursive, so the block above has to release it
    // first.
    if (Save()) return;
    const std::lock_guard lock(_mutex);
    _saveTime = now + RetryDelay;
}

void Preferences::Load() {
    try {
        // Parse throws before the assignment, so a damaged file leaves the map empty, not half
        // filled.
        if (const auto content = Base::ReadRegularFile(_file, MaxFileBytes)) _entries = Parse(*content);
    } catch (const Base::Exception& error) {
        SetDamagedFileAside(error.what());
    }
}

void Preferences::SetDamagedFileAside(std::string_view reason) {
    const std::optional<std::filesystem::path> aside = Base::SetAsideAsDamaged(_file);
    _mayWrite = aside.has_value();
    const std::string outcome = aside ? "it is kept as " + aside->string() : "changes will not be saved";
    Console::Warning(Base::Format("The preferences file is damaged ({0}); {1}", reason, outcome));
}

}  // namespace Engine
