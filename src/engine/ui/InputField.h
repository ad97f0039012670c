#pragma once

#include <string>
#include <string_view>

#include "base/Event.h"
#include "engine/input/Input.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine {

struct InputFieldOptions {
    /// Shown, fainter, while the field is empty.
    std::string Placeholder;
    float FontSize = 48;
    TextStyle Style{.Fill = Color::Black};
    Anchor Alignment = Anchor::Left;
    Insets Padding{32, 12};
    /// Lines wrap, and Return starts a new one instead of ending the edit.
    bool MultiLine = false;
};

/// Text that the player edits while the field is selected. It adds its own labels and caret as children.
class InputField : public Selectable {
public:
    /// Its object must already have the image that is its background.
    explicit InputField(const InputFieldOptions& options = {});

    const std::string& Content() const { return _content; }
    /// Raises `OnValueChanged` if the text differs.
    InputField& SetText(std::string_view text);
    InputField& SetTextSilently(std::string_view text);

    Image& Background() const { return _background; }
    Text& Placeholder() const { return *_placeholder; }

    Base::Event<const std::string&> OnValueChanged;
    /// When the field loses the keyboard, to Return in a single line, a press elsewhere or being switched off.
    Base::Event<const std::string&> OnEndEdit;

private:
    void OnPress(const Ray& pointer) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnKeystroke(const Keystroke& stroke) override;
    void OnLateUpdate() override;

    void Replace(std::size_t begin, std::size_t end, std::string_view text);
    void MoveCaret(std::size_t offset);
    std::size_t CaretAfter(Key key) const;
    std::size_t OffsetNear(Vector2 point) const;
    Vector2 CaretPosition() const;
    void ScrollTo(Vector2 point);

    Image& _background;
    Handle<Text> _label;
    Handle<Text> _placeholder;
    Handle<Image> _caretImage;
    bool _multiLine;
    std::string _content;
    /// In bytes, always between two characters.
    std::size_t _caret = 0;
    float _blinkSeconds = 0;
};

}  // namespace Engine
