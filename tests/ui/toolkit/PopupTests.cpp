/*
 * Drives popups, their dimmer and the popup repository through a small canvas with simulated time.
 * The fixture resolves one manager and one dimmer. Popups ask for their turn with the ShowSelf
 * calls, the manager decides which is up, and StepSeconds lets hiding and fading finish before a
 * state is read. State changes reach a test either through the manager's event or by asking the
 * popup itself. The repository test stands apart: it counts pooled instances under a parent of its
 * own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "ui/toolkit/ToolkitFixture.h"
#include "ui/toolkit/input/OffClickDetector.h"
#include "ui/toolkit/popups/PopupRepository.h"
#include "ui/toolkit/popups/SkerrowPopup.h"
#include "ui/toolkit/popups/SkerrowPopupDisplayBehaviours.h"

namespace Skerrow::Game {
namespace {

using Engine::GameObject;
using enum PopupState;
using testing::ElementsAre;
namespace Place = Engine::Place;

struct PopupTest : Testing::ToolkitFixture {
    // Runs after the members below are built, so the dimmer exists when it is bound. The manager
    // has been resolved before this binding.
    PopupTest() { Project().Bind(dimmer); }

    // Builds a 600 x 600 popup in the middle of the canvas. At two units per pixel it covers
    // pixels 120 to 420 across and 330 to 630 up, so a tap at {10, 10} lands outside it.
    SkerrowPopup& AddPopup(std::string name, bool useBackButton = true) {
        return AddWidget(
            name, Place::Center({600, 600}), [&](GameObject & root) -> auto& {
                root.AddComponent<Engine::Image>();
                root.AddComponent<Engine::Selectable>();
                root.AddComponent<OffClickDetector>();
                auto& popup = root.AddComponent<SkerrowPopup>(useBackButton);
                root.AddComponent<StandardSkerrowPopupDisplayBehaviour>();
                return popup.AddCloseButton(Engine::Ui::AddHitArea(root, "Close", Place::Top(100)));
            });
    }

    // The 0.3 seconds let the dismissed popup leave and the next one in line reach Shown. With a
    // shorter step the manager may still be between two popups.
    void Close(Popup& popup) {
        popup.Dismiss();
        StepSeconds(0.3);
    }

    float Darkness() const { return dimmer.Object().GetComponent<Engine::Image>().Alpha(); }

    PopupManager& manager = Project().Bind<PopupManager>().Resolve();
    // Switched off before the component is added, so the dimmer starts out hidden.
    Dimmer& dimmer = Engine::Ui::AddHitArea(Canvas, "Dimmer").Object().SetActive(false).AddComponent<Dimmer>();
};

TEST_F(PopupTest, ComeUpByPriorityAndThenInTheOrderAsked) {
    std::vector<std::string> shown;
    Base::Owner owner;
    // The owner is declared after the list, so it is destroyed first and the handler does not
    // outlive what it writes to.
    owner.Follow(manager.OnPopupStateChange, [&](Popup& popup, PopupState state) {
        if (state == Shown) shown.push_back(popup.Object().Name());
    });

    AddPopup("A").ShowSelf(0);
    AddPopup("Last").ShowSelfLast();
    AddPopup("VeryLast").ShowSelfLast();
    AddPopup("Low").ShowSelf(-1000);
    AddPopup("B").ShowSelf(0);
    AddPopup("First").ShowSelf();
    AddPopup("VeryFirst").ShowSelf();
    while (manager.ChainCount() > 0) Close(*manager.Current());

    // A comes up at once. First and VeryFirst, asked for without a priority, cover what is open,
    // so First and A appear a second time on the way back. Then B follows with priority 0, Low
    // with -1000, and the two asked for as last, in the order they asked.
    EXPECT_THAT(shown, ElementsAre("A", "First", "VeryFirst", "First", "A", "B", "Low", "Last", "VeryLast"));
    EXPECT_FALSE(manager.Back());
}

TEST_F(PopupTest, ACoveredPopupReturnsOnlyWhenTheOneAboveHasGone) {
    SkerrowPopup& below = AddPopup("Below");
    SkerrowPopup& above = AddPopup("Above");
    GameObject& extra = AddObject();
    below.AddAdditionalObject(extra).ShowSelf();
    EXPECT_TRUE(extra.IsActive());

    manager.ShowPopup(above, below);
    // Asking again while covered must neither lift the popup over the other nor add an entry: the
    // two still count as one chain.
    below.ShowSelf();
    StepSeconds(1);
    EXPECT_EQ(manager.ChainCount(), 1);
    EXPECT_FALSE(Find("Below") || extra.IsActive());

    above.Dismiss();
    // After 0.2 seconds the upper popup is still on its way out. The lower one may come back once
    // that has ended, which is so at 0.3 seconds.
    StepSeconds(0.2);
    EXPECT_EQ(below.State(), Hidden);
    StepSeconds(0.1);
    EXPECT_EQ(below.State(), Shown);
    EXPECT_TRUE(extra.IsActive());
}

TEST_F(PopupTest, AWaitingPopupAskedForTwiceIsShownOnce) {
    SkerrowPopup& open = AddPopup("Open");
    SkerrowPopup& waiting = AddPopup("Waiting");
    open.ShowSelf();
    waiting.ShowSelfLast();
    // The second request must not leave a second entry behind, or the popup would come up again
    // after it is closed and the chain count would not reach 0.
    waiting.ShowSelf(-1000);

    Close(open);
    ASSERT_EQ(waiting.State(), Shown);
    Close(waiting);
    EXPECT_EQ(waiting.State(), Dismissed);
    EXPECT_EQ(manager.ChainCount(), 0);
}

TEST_F(PopupTest, ClosesByItsButtonAPressOutsideOrTheBackKey) {
    SkerrowPopup& popup = AddPopup("Panel");
    // Shows the same popup again for each way of closing, so a dismissed popup must be reusable.
    // The second of waiting lets it settle before the action.
    const auto stateAfter = [&](const std::function<void()>& action) {
        popup.ShowSelf();
        StepSeconds(1);
        action();
        return popup.State();
    };
    // Hits the middle of the panel, clear of the close button along its top edge, and so counts as
    // a press inside.
    EXPECT_EQ(stateAfter([&] { Tap("Panel"); }), Shown);
    EXPECT_EQ(stateAfter([&] { Tap("Panel/Close"); }), Dismissed);
    EXPECT_EQ(stateAfter([&] { TapAt({10, 10}); }), Dismissed);
    EXPECT_EQ(stateAfter([&] { manager.Back(); }), Dismissed);

    SkerrowPopup& stubborn = AddPopup("Stubborn", false);
    stubborn.ShowSelf();
    EXPECT_FALSE(manager.Back());
    EXPECT_EQ(stubborn.State(), Shown);
}

TEST_F(PopupTest, APressDoesNotCloseThePopupThatIsJustBeingCovered) {
    SkerrowPopup& below = AddPopup("Below");
    below.ShowSelf();
    StepSeconds(1);
    AddPopup("Above").ShowSelf();
    // No time passes between covering and pressing, so the press falls in the moment of change.
    // Half a second is enough for the lower popup to be back.
    TapAt({10, 10});
    StepSeconds(0.5);
    EXPECT_EQ(below.State(), Shown);
}

TEST_F(PopupTest, TheDimmerStaysUntilItsLastSourceHasGone) {
    // Sources are told apart by address, not by value, so two separate variables are needed
    // although both hold 0.
    const int first = 0, second = 0;
    dimmer.Show(&first, Dimmer::StayInPlace);
    dimmer.Show(&second, Dimmer::StayInPlace);
    // Showing twice for one source counts once: the single Hide for it further down is enough.
    dimmer.Show(&second, Dimmer::StayInPlace);
    dimmer.Hide(&first);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Darkness(), 0.85f);

    dimmer.Hide(&second);
    StepSeconds(0.3);
    // Comes while the dimmer is going away. The hide already begun must not switch it off later.
    dimmer.Show(&first, Dimmer::StayInPlace);
    StepSeconds(0.6);
    EXPECT_TRUE(Find("Dimmer"));

    dimmer.Hide(&first);
    StepSeconds(0.6);
    EXPECT_FALSE(Find("Dimmer"));
}

TEST_F(PopupTest, TheDimmerMovesBehindThePanelThatGivesItsPlace) {
    Engine::Ui::AddRect(Canvas, "Other");
    const Engine::Transform& menu = Engine::Ui::AddRect(Canvas, "Menu").Transform();
    dimmer.Show(&menu, menu.SiblingIndex());
    // Dimmer, Other and Menu might stand at 0, 1 and 2. Taking the dimmer out moves Menu to 1, so
    // putting it at 2 would land it in front of Menu. It has to end at 1, with Menu back at 2.
    EXPECT_EQ(dimmer.Transform().SiblingIndex(), menu.SiblingIndex() - 1);
}

TEST_F(PopupTest, ANotificationDropsToJustBelowTheNotch) {
    // The inset is in pixels and the canvas has two units per pixel, so 40 becomes the 80 units of
    // the resting place.
    Host().Screen().TopInset = 40;
    auto& popup = AddWidget(
        "Notice", Place::At(Engine::Anchor::Top, {}, {800, 200}), [](GameObject & root) -> auto& {
            auto& made = root.AddComponent<SkerrowPopup>();
            root.AddComponent<SkerrowDropNotificationPopupDisplayBehaviour>(true);
            return made;
        });
    const auto& rect = Engine::RectTransform::Of(popup.Object());

    popup.ShowSelf();
    // Starts one full height, 200 units, above its anchor at the top edge.
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().Y, 200);
    StepSeconds(1.1);
    EXPECT_NEAR(rect.AnchoredPosition().Y, -80, 0.01);
    EXPECT_FALSE(Find("Dimmer"));

    popup.Dismiss();
    StepSeconds(0.5);
    EXPECT_FALSE(Find("Notice"));
}

struct ShopPopup : Popup {};

// Gives the same usage for every popup type, so swapping the context switches the whole repository
// at once.
struct FixedContext : IPopupContext {
    explicit FixedContext(PopupUsage usage) : Usage(usage) {}
    PopupUsage DeterminePopupUsage(std::type_index) const override { return Usage; }
    PopupUsage Usage;
};

TEST_F(PopupTest, ARepositoryKeepsAsManyInstancesAsItsContextAsksFor) {
    // The key is the repository's prefix followed by the type's name, and both must match for the
    // template to be found.
    Engine::Assets::RegisterTemplate("popups/ShopPopup",
                                     [](GameObject& root) { root.AddComponent<ShopPopup>().PooledAmount = 2; });
    Engine::Transform& parent = AddObject().Transform();
    PopupRepository repository(parent, "popups/", std::array{PopupType::Of<ShopPopup>()});
    FixedContext preload(PopupUsage::Preload), lazy(PopupUsage::LazyLoad), discard(PopupUsage::Discard);
    // Steps a frame before counting, so that changes made by the last call have taken effect.
    const auto instances = [&] {
        StepFrame();
        return parent.Children().size();
    };
    EXPECT_EQ(repository.GetPopup<ShopPopup>(), nullptr);

    repository.SetContext(&preload);
    EXPECT_EQ(instances(), 2u);
    ShopPopup* one = repository.GetPopup<ShopPopup>();
    ShopPopup* other = repository.GetPopup<ShopPopup>();
    ASSERT_TRUE(one && other && one != other);
    // The pool holds two and both are out, so a third request gets null instead of a new instance.
    EXPECT_EQ(repository.GetPopup<ShopPopup>(), nullptr);
    repository.ReturnPopup(*other);

    repository.SetContext(&lazy);
    // Going lazy drops the returned instance but leaves the one still in use, which goes when it
    // is returned, along with the template.
    EXPECT_EQ(instances(), 1u);
    repository.ReturnPopup(*one);
    EXPECT_EQ(instances(), 0u);
    EXPECT_FALSE(repository.GetPool<ShopPopup>()->TemplateLoaded());
    EXPECT_NE(repository.GetPopup<ShopPopup>(), nullptr);

    repository.SetContext(&discard);
    // Discarding also removes the popup that was handed out just above and not returned.
    EXPECT_EQ(instances(), 0u);
    EXPECT_THROW(repository.ReturnPopup(AddPopup("Stranger")), Base::ArgumentException);
}

}  // namespace
}  // namespace Skerrow::Game
