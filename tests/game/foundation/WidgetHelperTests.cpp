/*
 * Binds form helpers and a click blocker to real widgets in a simulated scene, then raises the
 * widgets' events by hand. The outcome is read from the widgets themselves: the tint of a field,
 * whether a button is interactable, and whether it is enabled.
 */
#include <gmock/gmock.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/foundation/forms/FormUtils.h"
#include "game/foundation/utilities/MonkeyBlocker.h"
#include "support/driver/Driver.h"

namespace Skerrow {
namespace {

class Widgets : public testing::Test, protected Testing::Driver {
protected:
    template <class Widget>
    Widget& Add() {
        Engine::GameObject& object = AddObject("Widget");
        object.AddComponent<Engine::Image>();
        return object.AddComponent<Widget>();
    }
};

TEST_F(Widgets, AFormTintsItsFieldAndGatesItsButtonAtTheEndOfAnEdit) {
    enum class Field { Email };
    Form<Field> form;
    form[Field::Email].Regex = Base::Regex(".+@.+[.].+");
    auto& field = Add<Engine::InputField>();
    auto& button = Add<Engine::Button>();
    // Declared after the form and so destroyed before it, which ends the bindings while the form
    // still exists.
    Base::Owner owner;
    FormUtils::Bind(owner, form[Field::Email], field);
    FormUtils::Bind(owner, form, button, {&field});
    // Validation follows OnEndEdit, so the text is set first and the event raised with it, as at
    // the end of a player's edit.
    const auto edit = [&](const std::string& text) { field.SetText(text).OnEndEdit.Raise(text); };
    EXPECT_FALSE(button.IsInteractable());

    edit("ada@example.org");
    EXPECT_EQ(field.Background().Color().G, 1.0f);
    EXPECT_TRUE(button.IsInteractable());

    edit("ada");
    EXPECT_EQ(field.Background().Color().G, 0.5f);
    EXPECT_FALSE(button.IsInteractable());
}

// The block lasts 0.5 s: at 0.4 s the neighbour is still disabled, at 0.6 s it is back. The timer
// has to run on although the blocker's own object went inactive right after the click.
TEST_F(Widgets, AClickBlocksItsOwnGroupForAWhileEvenIfItHidesTheScreen) {
    auto& clicked = Add<Engine::Button>();
    auto& neighbour = Add<Engine::Button>();
    auto& stranger = Add<Engine::Button>();
    Engine::GameObject& screen = AddObject("Screen");
    screen.AddComponent<MonkeyBlocker>(std::vector<MonkeyBlocker::ButtonGroup>{{clicked, neighbour}, {stranger}}, 0.5f);

    clicked.OnClick.Raise();
    screen.SetActive(false);
    StepSeconds(0.4);
    EXPECT_FALSE(neighbour.IsEnabled());
    EXPECT_TRUE(stranger.IsEnabled());
    StepSeconds(0.2);
    EXPECT_TRUE(neighbour.IsEnabled());
}

}  // namespace
}  // namespace Skerrow
