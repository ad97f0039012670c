/*
 * Edits a UTF-8 string through a caret kept as a byte offset. Keystrokes either move the caret or
 * go through Replace, which hands the new string to SetText; that updates the label and raises the
 * change event. Movement by line and by pointer asks the label's layout for the nearest caret
 * stop, so it follows wrapping. Once a frame OnLateUpdate blinks and places the caret, then
 * scrolls the label to keep it in view.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "base/Text.h"
#include "engine/host/FrameClock.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiInput.h"

namespace Engine {
namespace {

constexpr float BlinkPeriod = 1;
constexpr float PlaceholderAlpha = 0.4f;
/// In em.
constexpr float CaretWidth = 0.08f;

// Bytes of the form 10xxxxxx continue a UTF-8 character. In C3 A9 the second byte masks to 80, so
// the caret may not stop before it. The end of the text counts as a beginning.
bool BeginsCharacter(std::string_view text, std::size_t offset) {
    return offset == text.size() || (static_cast<unsigned char>(text[offset]) & 0xC0) != 0x80;
}

/// Valid UTF-8 without control characters, as pasted text need not be.
std::string Typable(std::string_view text, bool multiLine) {
    std::string typable;
    while (!text.empty()) {
        const char32_t character = Base::TakeCodePoint(text);
        const bool control = character < U' ' || character == 0x7F;
        if (!control || (multiLine && character == U'\n')) Base::AppendCodePoint(typable, character);
    }
    return typable;
}

}  // namespace

InputField::InputField(const InputFieldOptions& options)
    : _background(Object().GetComponent<Image>()), _multiLine(options.MultiLine) {
    auto& window = Ui::AddRect(*this, "Window", Place::Fill(options.Padding));
    window.Object().AddComponent<RectClip>();
    const Anchor alignment = _multiLine && options.Alignment == Anchor::Left ? Anchor::TopLeft : options.Alignment;
    // Inside the clip there is room for outlines, and for the caret at either end.
    const Placement page = Place::Fill({options.FontSize * 0.15f, 0});

    _placeholder = Ui::AddText(window, "Placeholder", options.Placeholder, options.FontSize, options.Style, page);
    _placeholder->SetAlignment(alignment)
        .SetFit(_multiLine ? TextFit::Wrap : TextFit::Shrink)
        .SetAlpha(PlaceholderAlpha);
    _label = Ui::AddText(window, "Text", "", options.FontSize, options.Style, page);
    // A single line overflows instead of shrinking, so that ScrollTo can slide it behind the clip.
    _label->SetAlignment(alignment).SetFit(_multiLine ? TextFit::Wrap : TextFit::Overflow);
    // As a child of the label, the caret scrolls along with the text.
    _caretImage = Ui::AddIcon(*_label, "Caret", {}, Place::Center(Vector2{CaretWidth, 1} * options.FontSize));
    _caretImage->SetColor(options.Style.Fill).SetEnabled(false);
}

InputField& InputField::SetText(std::string_view text) {
    if (text == _content) return *this;
    SetTextSilently(text);
    // The event gets a copy, so a listener that sets the text again does not change the string
    // being handed out.
    OnValueChanged.Raise(std::string(_content));
    return *this;
}

InputField& InputField::SetTextSilently(std::string_view text) {
    // The caret keeps its count of characters to the end, which survives a change of case.
    const std::size_t after = Base::CodePointCount(std::string_view(_content).substr(_caret));
    _content = text;
    const std::size_t count = Base::CodePointCount(_content);
    _caret = Base::FirstCodePoints(_content, count - std::min(after, count)).size();
    _label->SetLiteral(_content);
    _placeholder->SetEnabled(_content.empty());
    return *this;
}

void InputField::OnPress(const Ray& pointer) {
    if (const auto point = _label->RectTransform().Intersect(pointer)) MoveCaret(OffsetNear(*point));
}

void InputField::OnSelect() {
    MoveCaret(_content.size());
}

void InputField::OnDeselect() {
    OnEndEdit.Raise(std::string(_content));
}

void InputField::OnKeystroke(const Keystroke& stroke) {
    switch (stroke.Key) {
        case Key::None: return Replace(_caret, _caret, Typable(stroke.Text, _multiLine));
        // At the start of the text the range is empty, the string stays equal and SetText raises
        // nothing.
        case Key::Backspace: return Replace(CaretAfter(Key::Left), _caret, "");
        case Key::Delete: return Replace(_caret, CaretAfter(Key::Right), "");
        case Key::Return:
        case Key::KeypadEnter: return _multiLine ? Replace(_caret, _caret, "\n") : UiInput::Select(nullptr);
        default: return MoveCaret(CaretAfter(stroke.Key));
    }
}

void InputField::OnLateUpdate() {
    const bool editing = IsSelected() && IsUsable();
    _blinkSeconds = std::fmod(_blinkSeconds + Time().UnscaledDelta(), BlinkPeriod);
    _caretImage->SetAlpha(_blinkSeconds < BlinkPeriod / 2 ? 1 : 0);
    _caretImage->SetEnabled(editing);
    if (!editing) {
        // Drops the scroll, so that an idle field shows its text from its aligned position.
        _label->RectTransform().SetAnchoredPosition(Vector2::Zero);
        return;
    }
    const Vector2 caret = CaretPosition();
    _caretImage->RectTransform().SetAnchoredPosition(caret);
    ScrollTo(caret);
}

void InputField::Replace(std::size_t begin, std::size_t end, std::string_view text) {
    // SetTextSilently keeps the distance to the end, so starting from the end of the range leaves
    // the caret just behind the inserted text. Backspace at 2 in "abc" moves to 2 with 1 character
    // after it, and in "ac" that gives 1.
    MoveCaret(end);
    SetText(std::string(_content).replace(begin, end - begin, text));
}

void InputField::MoveCaret(std::size_t offset) {
    _caret = offset;
    // Restarting the blink keeps the caret visible for half a period after each move.
    _blinkSeconds = 0;
}

std::size_t InputField::CaretAfter(Key key) const {
    const Vector2 line{0, _label->FontSize() * TextLayout::LineHeight};
    // Reaches past either end of any line, so Home and End find the outermost stop of the caret's
    // own line.
    const Vector2 far{_label->PreferredWidth() + _label->RectTransform().Width(), 0};
    std::size_t offset = _caret;
    switch (key) {
        case Key::Left:
            while (offset > 0) {
                if (BeginsCharacter(_content, --offset)) break;
            }
            return offset;
        case Key::Right:
            while (offset < _content.size()) {
                if (BeginsCharacter(_content, ++offset)) break;
            }
            return offset;
        case Key::Up: return OffsetNear(CaretPosition() + line);
        case Key::Down: return OffsetNear(CaretPosition() - line);
        case Key::Home: return OffsetNear(CaretPosition() - far);
        case Key::End: return OffsetNear(CaretPosition() + far);
        default: return offset;
    }
}

std::size_t InputField::OffsetNear(Vector2 point) const {
    const auto distance = [point](const CaretStop& stop) {
        // Tuples compare the vertical distance first, so the nearest line wins and the column only
        // decides within it.
        return std::tuple(std::abs(stop.Position.Y - point.Y), std::abs(stop.Position.X - point.X));
    };
    return std::min(std::ranges::min(_label->Layout().Stops, {}, distance).Offset, _content.size());
}

Vector2 InputField::CaretPosition() const {
    // Relies on stops sorted by offset, with one at or beyond the caret, since the result is
    // dereferenced unchecked. A caret between two stops takes the later one.
    return std::ranges::lower_bound(_label->Layout().Stops, _caret, {}, &CaretStop::Offset)->Position;
}

void InputField::ScrollTo(Vector2 point) {
    Engine::RectTransform& page = _label->RectTransform();
    const Rect view = page.LocalRect();
    const Rect text = _label->TextBounds();
    const Axis axis = _multiLine ? Axis::Y : Axis::X;
    // A stop lies at the middle of its line, so half a line on either side brings the whole line
    // into view.
    const float reach = _multiLine ? _label->FontSize() * TextLayout::LineHeight / 2 : 0;

    // First close any gap that deleting has left, then bring the caret into view.
    float shift = 0;
    // Text that fits starts again from no shift. With a view from -100 to 100, a shift of -100 and
    // text now ending at 150, the shift becomes -50, and the text's end meets the view's edge.
    if (text.Size()[axis] > view.Size()[axis]) {
        shift = std::max(page.AnchoredPosition()[axis], view.Max()[axis] - text.Max()[axis]);
        shift = std::min(shift, view.Min()[axis] - text.Min()[axis]);
    }
    // A caret at 200 in that same view needs a shift of at most -100; the next line guards the
    // opposite edge in the same way.
    shift = std::min(shift, view.Max()[axis] - point[axis] - reach);
    shift = std::max(shift, view.Min()[axis] - point[axis] + reach);
    page.SetAnchoredPosition(_multiLine ? Vector2{0, shift} : Vector2{shift, 0});
}

}  // namespace Engine
