/*
 * Turns marked-up text into a flat list of symbols, each with its own size, fill and byte offset.
 * Parser walks the text once: at each place ReadTag tries a tag, and where it declines
 * ReadCharacter takes one code point, so malformed tags appear as plain text. Opening tags push
 * onto the size or colour stack and closing tags pop, while Add stamps the top of both onto each
 * symbol.
 */
#include "engine/text/RichText.h"

#include <charconv>
#include <cstdint>

#include "base/Numbers.h"
#include "base/Text.h"

namespace Engine::RichText {
namespace {

constexpr std::size_t LongestTag = 80;
constexpr float LargestNumber = 10000;

std::optional<std::string_view> Between(std::string_view text, std::string_view start, std::string_view end) {
    if (!text.starts_with(start)) return std::nullopt;
    text.remove_prefix(start.size());
    if (!text.ends_with(end)) return std::nullopt;
    text.remove_suffix(end.size());
    return text;
}

std::optional<float> ReadNumber(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    const auto number = Base::ParseNumber<float>(*text);
    // Negative and oversized numbers are refused, and so is a NaN, for which both comparisons
    // fail.
    return number && *number >= 0 && *number <= LargestNumber ? number : std::nullopt;
}

std::optional<Color> ReadColor(std::optional<std::string_view> text) {
    if (!text || text->size() != 6) return std::nullopt;
    std::uint32_t rgb = 0;
    // A character that is not a hex digit stops the reading early, so 12G456 is refused.
    if (std::from_chars(text->begin(), text->end(), rgb, 16).ptr != text->end()) return std::nullopt;
    return Color::FromHex(rgb);
}

class Parser {
public:
    // The bottom entries are the defaults and are not popped, so Add finds a top on both stacks.
    Parser(std::string_view text, float size) : _text(text), _sizes{size}, _fills{std::nullopt} {}

    std::vector<Symbol> Run(bool readTags) {
        _symbols.reserve(_text.size());
        while (_offset < _text.size()) {
            if (!readTags || !ReadTag()) ReadCharacter();
        }
        return std::move(_symbols);
    }

private:
    void ReadCharacter() {
        std::string_view rest = _text.substr(_offset);
        Add({.Character = Base::TakeCodePoint(rest)});
        _offset = _text.size() - rest.size();
    }

    bool ReadTag() {
        if (_text[_offset] != '<') return false;
        // The closing bracket must come within 80 bytes, which bounds the search at a stray
        // opening one.
        const std::string_view ahead = _text.substr(_offset, LongestTag);
        if (ahead.starts_with("<<")) {
            Add({.Character = U'<'});
            _offset += 2;
            return true;
        }
        const std::size_t end = ahead.find('>');
        // With size=20 in brackets, end is 8, the seven characters between go to Apply, and the
        // offset then moves on by 9.
        if (end == std::string_view::npos || !Apply(ahead.substr(1, end - 1))) return false;
        _offset += end + 1;
        return true;
    }

    bool Apply(std::string_view tag) {
        if (const auto size = ReadNumber(Between(tag, "size=", ""))) {
            _sizes.push_back(*size);
        } else if (const auto fill = ReadColor(Between(tag, "color=#", ""))) {
            _fills.push_back(fill);
        } else if (const auto width = ReadNumber(Between(tag, "space=", "em"))) {
            Add({.Is = Symbol::Kind::Gap, .Width = *width});
        } else if (const auto name = Between(tag, "sprite name=\"", "\"")) {
            Add({.Is = Symbol::Kind::Picture, .Name = *name});
        } else if (tag == "/size") {
            // A closing tag with nothing to close is swallowed without effect.
            if (_sizes.size() > 1) _sizes.pop_back();
        } else if (tag == "/color") {
            if (_fills.size() > 1) _fills.pop_back();
        } else {
            return false;
        }
        return true;
    }

    void Add(Symbol symbol) {
        // ReadTag moves _offset only after Apply, so a gap or picture gets the offset of its
        // opening bracket.
        symbol.Offset = _offset;
        symbol.Size = _sizes.back();
        symbol.Fill = _fills.back();
        _symbols.push_back(symbol);
    }

    std::string_view _text;
    std::size_t _offset = 0;
    std::vector<float> _sizes;
    std::vector<std::optional<Color>> _fills;
    std::vector<Symbol> _symbols;
};

}  // namespace

std::string Literal(std::string_view text) {
    return Base::ReplaceAll(text, "<", "<<");
}

std::vector<Symbol> Parse(std::string_view text, float size, bool readTags) {
    return Parser(text, size).Run(readTags);
}

}  // namespace Engine::RichText
