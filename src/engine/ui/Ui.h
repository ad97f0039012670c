#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

/// For building screens: each function adds a named child, places it and returns its main component.
///
///     auto& panel = Ui::AddImage(canvas, "Panel", "ui/panel", Place::Center({900, 700}));
///     Ui::AddText(panel, "Title", "SETTINGS", 80, Outlined, Place::Top(140, 40));
///     auto& close = Ui::AddButton(panel, "Close", "ui/close", Place::Around(Anchor::TopRight, {}, {120, 120}));
namespace Engine::Ui {

/// An object, or anything on one.
struct Parent {
    Parent(GameObject& object) : Object(object) {}
    Parent(const Component& component) : Object(component.Object()) {}
    Parent(const Transform& transform) : Object(transform.Object()) {}

    GameObject& Object;
};

/// A sprite or its key; `{}` is plain colour.
struct Picture {
    Picture() = default;
    Picture(Engine::Sprite sprite) : Sprite(std::move(sprite)) {}
    Picture(std::string_view key);
    Picture(const char* key) : Picture(std::string_view(key)) {}
    Picture(const std::string& key) : Picture(std::string_view(key)) {}

    Engine::Sprite Sprite;
};

Canvas& AddCanvas(Parent parent, std::string name, Camera& camera);

/// A rectangle that shows nothing, to hold others.
RectTransform& AddRect(Parent parent, std::string name, const Placement& placement = Place::Fill());

/// Stretched, or sliced if the sprite has a border. It blocks the pointer.
Image& AddImage(Parent parent, std::string name, Picture picture, const Placement& placement = Place::Fill());
/// Undistorted within its rectangle. It lets the pointer through.
Image& AddIcon(Parent parent, std::string name, Picture picture, const Placement& placement = Place::Fill());

/// Centred, and shrunk if it is too wide.
Text& AddText(Parent parent, std::string name, std::string_view text, float fontSize, const TextStyle& style,
              const Placement& placement = Place::Fill());
/// Centred and wrapped, and shrunk if it is still too tall.
Text& AddParagraph(Parent parent, std::string name, std::string_view text, float fontSize, const TextStyle& style,
                   const Placement& placement = Place::Fill());
/// A label outside any canvas, centred on its object and sized in world units; a width of 0 sets no limit.
/// The `Surface` on the same object holds its sorting order.
Text& AddWorldText(Parent parent, std::string name, std::string_view text, float fontSize, const TextStyle& style,
                   float width = 0);

/// With an image on the same object; give it its caption or icon as a child.
Button& AddButton(Parent parent, std::string name, Picture picture, const Placement& placement, ButtonLook look = {});
/// A button that is not seen.
Button& AddHitArea(Parent parent, std::string name, const Placement& placement = Place::Fill());
Toggle& AddToggle(Parent parent, std::string name, Picture box, Picture mark, const Placement& placement);
InputField& AddInputField(Parent parent, std::string name, Picture background, const Placement& placement,
                          const InputFieldOptions& options);

LayoutGroup& AddRow(Parent parent, std::string name, const Placement& placement, const LayoutOptions& options = {});
LayoutGroup& AddColumn(Parent parent, std::string name, const Placement& placement, const LayoutOptions& options = {});
/// A scroll view whose content is a column as tall as its rows; add them to `Content()`.
ScrollView& AddScrollList(Parent parent, std::string name, const Placement& placement, LayoutOptions options = {});

}  // namespace Engine::Ui
