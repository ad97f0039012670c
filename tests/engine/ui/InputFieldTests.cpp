/*
 * Types, presses keys and taps through the driver, then compares what an input field shows, holds
 * or reports. AddField makes a field of 500 x 200 units in the middle of the canvas and appends
 * each text reported by OnEndEdit to ended, so that list shows both how often editing ended and
 * with what. Text typed while no field has the keyboard must leave no trace, which the word "lost"
 * checks.
 */
#include "base/Text.h"
#include "engine/ui/CanvasFixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class UiField : public Testing::CanvasFixture {
protected:
    InputField& AddField(const InputFieldOptions& options) {
        InputField& field = Ui::AddInputField(canvas, "Field", {}, Place::Center({500, 200}), options);
        field.Follow(field.OnEndEdit, [this](const std::string& text) { ended.push_back(text); });
        return field;
    }

    void PressKeys(std::initializer_list<Key> keys) {
        for (const Key key : keys) driver.PressKey(key);
    }

    std::vector<std::string> ended;
};

TEST_F(UiField, EditsWholeCharactersWhileItHasTheKeyboard) {
    InputField& field = AddField({.Placeholder = "NAME"});
    driver.Type("lost");
    driver.Tap("Field");
    EXPECT_THAT(driver.VisibleTexts(), ElementsAre("NAME"));

    // The line break is dropped in a field of one line, while the stray byte counts as one
    // character, giving five characters.
    driver.Type("añ€\n\xFFz");
    // Left and Backspace remove the stray character before z. Two more steps left and Delete
    // remove ñ, leaving "a€z". Backspace at the very start does nothing.
    PressKeys({Key::Left, Key::Backspace, Key::Left, Key::Left, Key::Delete, Key::Home, Key::Backspace});
    // Typed tags must show as plain characters and not change the size.
    driver.Type("<size=9>");
    EXPECT_THAT(driver.VisibleTexts(), ElementsAre("<size=9>a€z"));

    driver.PressKey(Key::Return);
    driver.Type("lost");
    // Select puts the caret at the end, so "!" is appended. Disabling the field then ends the edit
    // and reports it a second time.
    field.Select();
    driver.Type("!");
    field.SetInteractable(false);
    driver.Type("lost");
    EXPECT_THAT(ended, ElementsAre("<size=9>a€z", "<size=9>a€z!"));
}

TEST_F(UiField, AHandlerMayRewriteTheTextWithoutMovingTheCaret) {
    InputField& field = AddField({});
    int changes = 0;
    field.Follow(field.OnValueChanged, [&](const std::string& text) {
        ++changes;
        // The silent setter does not raise OnValueChanged, so the handler does not call itself.
        // Each Type call counts as one change, hence three in all.
        field.SetTextSilently(Base::ToUpper(text));
    });
    field.Select();
    driver.Type("ad");
    driver.PressKey(Key::Left);
    driver.Type("ı");
    driver.Type("c");
    EXPECT_EQ(field.Content(), "AICD");
    EXPECT_EQ(changes, 3);
}

TEST_F(UiField, SeveralLinesAreEditedByKeysAndByPointer) {
    InputField& field = AddField({.MultiLine = true});
    field.Select();
    driver.Type("one");
    driver.PressKey(Key::Return);
    driver.Type("two");
    PressKeys({Key::Up, Key::End});
    driver.Type("!");
    // This is 10 units inside the left edge and on the second line, so the caret lands before
    // "two". The tap at y = 800 lies outside the field and ends the edit.
    driver.TapAt(Pixel(-240, 0));
    driver.Type("?");
    driver.TapAt(Pixel(0, 800));
    EXPECT_THAT(ended, ElementsAre("one!\n?two"));
}

TEST_F(UiField, TheCaretStaysInViewOfLongText) {
    for (const bool multiLine : {false, true}) {
        InputField& field = AddField({.MultiLine = multiLine});
        const Rect window = Covered(field.Object().GetInChildren<RectClip>());
        const auto caret = [&] { return Covered(field.Object().FindObject("Caret")->GetComponent<Image>()); };
        field.Select();
        driver.Type(std::string(200, 'W'));
        EXPECT_TRUE(window.Contains(caret().Min()) && window.Contains(caret().Max()));
        field.SetText("W");
        driver.StepFrame();
        // After the long text the view must scroll back. The margin of 30 to the left ensures that
        // the W before the caret shows too, not just the caret at the edge.
        EXPECT_TRUE(window.Contains(caret().Min() - Vector2{30, 0}) && window.Contains(caret().Max()));
    }
}

}  // namespace
}  // namespace Engine
