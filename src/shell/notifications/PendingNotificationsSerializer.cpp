/*
 * Turns notifications into a compact binary file and back. A file holds a version byte, a 32-bit
 * count and then the records, whose fields carry no names or tags, so Writer and Reader must
 * handle them in the same order and widths. Serialize builds all bytes in memory before it touches
 * the file, and Deserialize reads the whole file before it takes records from it. File errors are
 * logged and do not reach the caller.
 */
#include "shell/notifications/PendingNotificationsSerializer.h"

#include <bit>
#include <cstring>

#include "base/Exception.h"
#include "base/Files.h"
#include "game/foundation/logging/Logger.h"

namespace Skerrow::Game::Notifications {

namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are stored as they lie in memory");

constexpr std::uint8_t Version = 0;

// A text's length is written seven bits a byte, the lowest first.
constexpr int LengthBits = 7;
// The value is 128, the top bit of a byte, set on each byte of a length except the last.
constexpr std::uint8_t MoreBytes = 1 << LengthBits;

struct Writer {
    template <std::integral T>
    void Number(T value) {
        Bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    void Optional(std::optional<std::int32_t> value) {
        // A byte tells whether a value follows, so an absent one takes one byte and a present one
        // five.
        Number<std::uint8_t>(value.has_value());
        if (value) Number(*value);
    }

    void Text(const std::string& text) {
        std::size_t length = text.size();
        // The cast keeps the low eight bits. A length of 300 gives 172, which is 44 with the top
        // bit set, and then 2; Reader gets back 44 + 2 * 128 = 300. An empty text is a single zero
        // byte.
        for (; length >= MoreBytes; length >>= LengthBits) Number(static_cast<std::uint8_t>(length | MoreBytes));
        Number(static_cast<std::uint8_t>(length));
        Bytes += text;
    }

    void Record(const GameNotification& notification) {
        Optional(notification.Id);
        Text(notification.Title);
        Text(notification.Body);
        Text(notification.Subtitle);
        Text(notification.Group);
        Optional(notification.BadgeNumber);
        // Throws when there is no delivery time, which is why the manager leaves such
        // notifications out of the save.
        Number<std::int64_t>(notification.DeliveryTime.value().Ticks());
    }

    std::string Bytes;
};

/// Throws `FormatException` where the bytes end too soon.
struct Reader {
    std::string_view Take(std::size_t count) {
        if (count > Bytes.size()) throw Base::FormatException("The file ends too soon");
        // Moves the view past the taken bytes and returns the front of the old one. Nothing is
        // copied, so the result is valid only as long as the text behind the view.
        return std::exchange(Bytes, Bytes.substr(count)).substr(0, count);
    }

    template <std::integral T>
    T Number() {
        T value;
        const std::string_view bytes = Take(sizeof value);
        // Copied, not cast, because a number can start at any offset in the file.
        std::memcpy(&value, bytes.data(), bytes.size());
        return value;
    }

    std::optional<int> Optional() {
        return Number<std::uint8_t>() != 0 ? std::optional(Number<std::int32_t>()) : std::nullopt;
    }

    std::string Text() {
        std::size_t length = 0;
        // Allows five bytes, with shifts from 0 to 28; if the fifth still announces another, the
        // length is rejected.
        for (int shift = 0; shift < 32; shift += LengthBits) {
            const auto byte = Number<std::uint8_t>();
            length |= static_cast<std::size_t>(byte & ~MoreBytes) << shift;
            if ((byte & MoreBytes) == 0) return std::string(Take(length));
        }
        throw Base::FormatException("A length does not end");
    }

    GameNotification Record() {
        // A braced list is evaluated from first to last, so the fields are read in the order in
        // which Writer::Record puts them down. A change to one side needs the same change to the
        // other.
        return {.Id = Optional(),
                .Title = Text(),
                .Body = Text(),
                .Subtitle = Text(),
                .Group = Text(),
                .BadgeNumber = Optional(),
                .DeliveryTime = Base::DateTime::FromTicks(Number<std::int64_t>(), Base::DateTimeKind::Local)};
    }

    std::string_view Bytes;
};

}  // namespace

void FileNotificationsSerializer::Serialize(const std::vector<GameNotification>& notifications) {
    Writer writer;
    writer.Number(Version);
    // An empty list is written too, as a count of zero, so that notifications from an earlier save
    // do not return.
    writer.Number(static_cast<std::int32_t>(notifications.size()));
    for (const GameNotification& notification : notifications) writer.Record(notification);
    try {
        Base::ReplaceFile(_file, writer.Bytes);
    } catch (const Base::IOException& error) {
        Logging::Logger::Warn(std::string("Cannot save the pending notifications: ") + error.what());
    }
}

std::vector<GameNotification> FileNotificationsSerializer::Deserialize() {
    std::optional<std::string> bytes;
    try {
        bytes = Base::ReadRegularFile(_file, MaxFileBytes);
    } catch (const Base::IOException& error) {
        // Out of the way, so that the next save can take its place.
        (void)Base::SetAsideAsDamaged(_file);
        Logging::Logger::Warn(std::string("The pending notifications are set aside: ") + error.what());
    }
    // Reached without bytes after a failed read as well, so the caller sees no saved notifications
    // then.
    if (!bytes) return {};

    std::vector<GameNotification> notifications;
    try {
        Reader reader{*bytes};
        reader.Take(sizeof Version);
        // A record is added only once it has been read in full. If the count says 3 and the file
        // ends within the third, the first two are returned. A count of zero or less reads
        // nothing.
        for (auto left = reader.Number<std::int32_t>(); left > 0; --left) notifications.push_back(reader.Record());
    } catch (const Base::Exception& error) {
        Logging::Logger::Warn(std::string("Cannot read all pending notifications: ") + error.what());
    }
    return notifications;
}

}  // namespace Skerrow::Game::Notifications
