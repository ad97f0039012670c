/*
 * Builds screens out of a few steps that stack. `AddRect` makes the named child and places it,
 * `Add` puts a component on that child, and the other rectangle-based functions go through these
 * two. Images are the base for icons, buttons, toggles and input fields, which add their own
 * component to the image's object. What comes back is a reference to a component that lives on the
 * new object, so calls can be chained or used as the next parent.
 */
#include "engine/ui/Ui.h"

#include <utility>

#include "engine/assets/Assets.h"

namespace Engine::Ui {
namespace {

// The rectangle is added and placed before `T` is constructed, so a widget finds it there instead
// of having to make one.
template <class T, class... Arguments>
T& Add(Parent parent, std::string name, const Placement& placement, Arguments&&... arguments) {
    GameObject& object = AddRect(parent, std::move(name), placement).Object();
    return object.AddComponent<T>(std::forward<Arguments>(arguments)...);
}

}  // namespace

// The key is looked up here, once; afterwards the picture holds just the sprite.
Picture::Picture(std::string_view key) : Sprite(Assets::GetSprite(key)) {}

Canvas& AddCanvas(Parent parent, std::string name, Camera& camera) {
    return parent.Object.AddChild(std::move(name)).AddComponent<Canvas>(camera);
}

RectTransform& AddRect(Parent parent, std::string name, const Placement& placement) {
    return parent.Object.AddChild(std::move(name)).AddComponent<RectTransform>().Place(placement);
}

Image& AddImage(Parent parent, std::string name, Picture picture, const Placement& placement) {
    return Add<Image>(parent, std::move(name), placement, std::move(picture.Sprite));
}

Image& AddIcon(Parent parent, std::string name, Picture picture, const Placement& placement) {
    Image& icon = AddImage(parent, std::move(name), std::move(picture), placement);
    icon.SetKeepsAspect(true).SetBlocksPointer(false);
    return icon;
}

Text& AddText(Parent parent, std::string name, std::string_view text, float fontSize, const TextStyle& style,
              const Placement& placement) {
    return Add<Text>(parent, std::move(name), placement, text, fontSize, style);
}

Text& AddParagraph(Parent parent, std::string name, std::string_view text, float fontSize, const TextStyle& style,
                   const Placement& placement) {
    // Differs from `AddText` in the fit alone, which is replaced once the text exists.
    return AddText(parent, std::move(name), text, fontSize, style, placement).SetFit(TextFit::WrapAndShrink);
}

Text& AddWorldText(Parent parent, std::string name, std::string_view text, float fontSize, const TextStyle& style,
                   float width) {
    // The rectangle is one font size high: size 2 and width 0 give a rectangle of 0 by 2, centred
    // on the object.
    Text& label = AddText(parent, std::move(name), text, fontSize, style, Place::Center({width, fontSize}));
    label.Object().AddComponent<Surface>();
    return label;
}

Button& AddButton(Parent parent, std::string name, Picture picture, const Placement& placement, ButtonLook look) {
    Image& image = AddImage(parent, std::move(name), std::move(picture), placement);
    return image.Object().AddComponent<Button>(std::move(look));
}

Button& AddHitArea(Parent parent, std::string name, const Placement& placement) {
    // The empty picture would show as plain colour, so the image is made clear. It has to stay,
    // since it is what blocks the pointer and so gets the button its presses.
    Button& button = AddButton(parent, std::move(name), {}, placement, ButtonLook::Unchanging());
    button.Object().GetComponent<Image>().SetColor(Color::Clear);
    return button;
}

Toggle& AddToggle(Parent parent, std::string name, Picture box, Picture mark, const Placement& placement) {
    Image& image = AddImage(parent, std::move(name), std::move(box), placement);
    // The mark is made first because the toggle's constructor takes it and at once switches it
    // off. As an icon it lets the pointer through, so a click on the mark still reaches the box.
    return image.Object().AddComponent<Toggle>(AddIcon(image, "Mark", std::move(mark)).Object());
}

InputField& AddInputField(Parent parent, std::string name, Picture background, const Placement& placement,
                          const InputFieldOptions& options) {
    Image& image = AddImage(parent, std::move(name), std::move(background), placement);
    return image.Object().AddComponent<InputField>(options);
}

LayoutGroup& AddRow(Parent parent, std::string name, const Placement& placement, const LayoutOptions& options) {
    return Add<LayoutGroup>(parent, std::move(name), placement, Axis::X, options);
}

LayoutGroup& AddColumn(Parent parent, std::string name, const Placement& placement, const LayoutOptions& options) {
    return Add<LayoutGroup>(parent, std::move(name), placement, Axis::Y, options);
}

ScrollView& AddScrollList(Parent parent, std::string name, const Placement& placement, LayoutOptions options) {
    auto& scroll = Add<ScrollView>(parent, std::move(name), placement);
    // Set whatever the caller passed, so that the column grows with its rows; `options` is a copy,
    // and the caller's own stays as it was.
    options.FitsHeight = true;
    scroll.Content().Object().AddComponent<LayoutGroup>(Axis::Y, options);
    return scroll;
}

}  // namespace Engine::Ui
