#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Format.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler {

/// Gathers what is logged while one message is handled into a single record of the game log.
/// A message may be as long as a frame, so each text and list from it is cut short in the record, and a record
/// that grows long loses the parts in its middle.
class HandlerLog {
public:
    /// The most bytes of one text or list that a record carries.
    static constexpr std::size_t MaxValueLength = 256;
    /// Parts that would start beyond this are only counted, but for the last ones, which take up to
    /// `MaxTailLength` more.
    static constexpr std::size_t MaxRecordLength = 4096;
    static constexpr std::size_t MaxTailLength = 2048;

    template <class... Args>
    void operator()(std::string_view pattern, const Args&... args) {
        Add(Base::Format(pattern, Shorten(args)...));
    }

    /// The items joined by commas, as many as fit, followed by their number when some were left out.
    template <class Items>
    static std::string List(const Items& items) {
        // Room for the number, so that the result is never cut again.
        constexpr std::size_t ListLength = MaxValueLength - 32;
        std::string text;
        std::size_t count = 0;
        bool isFull = false;
        for (const auto& item : items) {
            if (!isFull) {
                const std::string itemText = Base::ToString(item);
                isFull = text.size() + itemText.size() + 1 > ListLength;
                if (!isFull) text.append(count == 0 ? "" : ",").append(itemText);
            }
            ++count;
        }
        if (isFull) text += Base::Format("... ({0} in all)", count);
        return text;
    }

    void Clear();
    void Publish();

private:
    template <class T>
    static decltype(auto) Shorten(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return Cut(value);
        } else {
            return (value);
        }
    }

    static std::string Cut(std::string_view text);
    void Add(const std::string& part);

    std::string _logBuilder;
    std::deque<std::string> _tail;
    std::size_t _tailLength = 0;
    std::size_t _omittedParts = 0;
};

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler
