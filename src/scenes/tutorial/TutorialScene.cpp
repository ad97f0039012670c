/*
 * Builds the tutorial's objects over whichever scene is up and returns the views that its
 * controller drives. Lessons, dimmer, loading screen and world text have separate roots, and
 * camera orders stack them. The dimmer's veil comes just above the world, and a further camera
 * draws the highlighted layer again on top of the veil. Such extra cameras copy the main camera,
 * so what they draw lines up with the table. Only the lesson's root fades out during loading.
 */
#include "scenes/tutorial/TutorialScene.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/model/app/LoadingData.h"
#include "scenes/kit/Kit.h"
#include "scenes/shared/PointingHand.h"
#include "scenes/table/BalloonLook.h"
#include "ui/table/tutorial/TutorialExitButtonView.h"
#include "ui/table/tutorial/TutorialLoadingView.h"
#include "ui/table/tutorial/TypewriterText.h"

namespace Skerrow::Game::Scenes {

namespace {

using Engine::AnimationClip;
using Engine::Camera;
using Engine::Ease;
using Engine::GameObject;

/// Has a camera see what the main camera of whichever scene is up sees.
class MainCameraFollower : public Engine::Component {
public:
    // The follower keeps a reference to the camera, so it belongs on the same object, as in
    // `AddLayerCamera`.
    explicit MainCameraFollower(Camera& camera) : _camera(camera) {}

private:
    // Copies the view at once, so that the camera does not start from its own default place.
    void OnEnable() override { OnLateUpdate(); }

    // Runs after the ordinary updates, so a field of view that the table's layout has changed in
    // this frame is copied in the same frame.
    void OnLateUpdate() override {
        const Camera* main = Camera::FindMain();
        // Between scenes there may be no main camera; the last view is then kept.
        if (!main) return;
        Transform().SetPosition(main->Transform().Position()).SetRotation(main->Transform().Rotation());
        _camera.SetFieldOfView(main->FieldOfView()).SetClipRange(main->NearClip(), main->FarClip());
    }

    Camera& _camera;
};

/// Fades its object away while the loading screen is up, which the scenes below draw as a part of their own canvas.
class HiddenWhileLoading : public Engine::Component {
public:
    // Nothing fades until this has been called with the loading data. The object comes back
    // already in `Unloading`, while the loading screen is on its way out.
    void Initialize(LoadingData& loadingData) {
        Follow(loadingData.OnLoadingStateChange, [this](LoadingState state) {
            const bool shown = state == LoadingState::NotLoading || state == LoadingState::Unloading;
            // Pointer blocking switches at once and the alpha takes a quarter of a second, so an
            // overlay that is fading out no longer catches presses meant for what lies below.
            _fade = Engine::Tweens::Fade(_group.SetBlocksPointer(shown), shown ? 1 : 0, 0.25f).Start(*this);
        });
    }

private:
    Engine::CanvasGroup& _group = Object().AddComponent<Engine::CanvasGroup>();
    Engine::OwnedTween _fade;
};

/// Draws one layer of the world again, over what the cameras of a lower order have drawn.
void AddLayerCamera(GameObject& parent, Engine::Layer layer, int order) {
    GameObject& object = parent.AddChild("LayerCamera");
    Camera& camera = object.AddComponent<Camera>().SetOrder(order).SetLayers(layer);
    // Clearing depth alone keeps the picture drawn so far, and lets this layer show even where
    // something nearer to the camera was drawn before it.
    object.AddComponent<MainCameraFollower>(camera.SetClearMode(Engine::ClearMode::DepthOnly));
}

void Animate(GameObject& object, AnimationClip clip) {
    object.AddComponent<Engine::Animator>().AddState("Play", std::move(clip)).SetDefaultState("Play");
}

// An object moved to the highlighted layer is drawn after the veil and so stays bright, while the
// rest shows through at 42 percent. The veil lets presses through to the table.
TutorialDimmerView& BuildDimmer(GameObject& root) {
    Engine::Canvas& canvas = Kit::AddOverlayCanvas(root, CameraOrder::World + 1);
    Engine::Image& veil = Ui::AddImage(canvas, "Veil", {});
    veil.SetColor(Engine::Color::FromHex(0x080A1E, 0.58f)).SetBlocksPointer(false);
    veil.RectTransform().SetCoversWindow(true);
    AddLayerCamera(root, Layers::Highlighted(), CameraOrder::World + 2);
    return root.AddComponent<TutorialDimmerView>(Layers::Highlighted());
}

/// She and her balloon lie mostly above the view's anchor, clear of the table's own balloon.
void BuildHost(GameObject& root) {
    constexpr float Rise = 96;
    constexpr float FontSize = 42;
    Engine::RectTransform::Of(root.SetName("Host")).Place(Place::Center({}));

    Engine::RectTransform& figure = Ui::AddRect(root, "Figure", Place::Center({}, {0, Rise}));
    Engine::Image& portrait = Ui::AddIcon(figure, "Portrait", {}, Place::Center({330, 357}, {-368, 6}));
    // The first and last keys are the same, so the loop has no jump.
    const Engine::Keyframes<Engine::Vector3> rocking{
        {0, {0, 0, -2}}, {1.6f, {0, 0, 2}, Ease::InOutSine}, {3.2f, {0, 0, -2}, Ease::InOutSine}};
    Animate(portrait.Object(), AnimationClip(3.2f).Looping().Angles(portrait.Transform(), rocking));

    // The balloon reaches from -165 to 525, beside the portrait, which ends at -203, and within
    // the 540 units of half the screen. With its pivot at the left edge it scales from the side of
    // its tail.
    const Placement besideHer = Place::Center({690, 200}, {180, 0}).PivotAt(Anchor::Left);
    Engine::Image& balloon = Ui::AddImage(figure, "Speech", "merrin/balloon", besideHer);
    balloon.SetBlocksPointer(false);
    Engine::Image& tail =
        Ui::AddIcon(balloon, "Tail", "tutorial/balloon-tail", Place::At(Anchor::Left, {-58, 0}, {72, 84}));
    auto& words = Ui::AddRect(balloon, "Words", Place::Fill({36, 14, 36, 14}))
                      .Object()
                      .AddComponent<TypewriterText>("", FontSize, TextStyles::Body);
    words.SetFit(Engine::TextFit::Wrap);
    Engine::Image& tick =
        Ui::AddIcon(balloon, "Tick", "icon/tick", Place::Around(Anchor::TopRight, {-30, -20}, {88, 88}));

    // The sprites are handed over as a plain list, so their order is all that tells the moods
    // apart.
    const auto face = [](const char* mood) { return Engine::Assets::GetSprite(std::string("tutorial/host-") + mood); };
    // `BuildHost` passes itself on as `Original`, which lets another host be made the same way. It
    // must therefore go on working for any fresh object and not rely on this scene.
    root.AddComponent<TutorialQuenbyView>(TutorialQuenbyView::Look{
        .Figure = figure,
        .Text = words,
        .QuenbyImage = portrait,
        .TextParent = balloon.RectTransform(),
        .BalloonBack = tail.Transform(),
        .CheckImage = tick,
        .ExpressionSprites = {face("concerned"), face("happy"), face("explaining"), face("thoughtful")},
        .Original = BuildHost});
}

TutorialMessageTextView& AddMessage(Parent parent) {
    GameObject& root = Ui::AddRect(parent, "Message", Place::Center({600, 104})).Object();
    // One group over the whole message lets the plate and its text fade together.
    root.AddComponent<Engine::CanvasGroup>();
    Kit::AddPlate(root, "Plate", "", FontSize::Large, Place::Fill());
    return root.AddComponent<TutorialMessageTextView>();
}

/// It lands on a small card of the table's balloon, and matches the numbers on the others.
TutorialRankTextView& AddRankText(GameObject& parent) {
    const Engine::Layer layer = Engine::LayerNamed("OverUI");
    GameObject& root = Ui::AddWorldText(parent, "RankText", "", MiniCardFontSize, TextStyles::Label).Object();
    root.SetLayer(layer);
    // The camera is a child of the parent and not of the text, so the text can move without it.
    // Its order is one below the tutorial's overlay, so the number passes under the overlay's own
    // pictures.
    AddLayerCamera(root, layer, CameraOrder::Tutorial - 1);
    return root.AddComponent<TutorialRankTextView>();
}

Engine::Button& AddLink(Parent parent, std::string name, std::string_view caption, float x) {
    // Each link is 440 wide and stands 230 from the middle, which leaves a gap of 20 between the
    // two.
    Engine::Button& link = Ui::AddHitArea(parent, std::move(name), Place::At(Anchor::Bottom, {x, 60}, {440, 120}));
    Engine::Text& label = Kit::AddLabel(link, "Caption", caption, 38);
    // The line takes the caption's width as measured now; a caption changed later would not
    // stretch it. It lets presses through to the hit area.
    Ui::AddImage(label, "Underline", {}, Place::Center({label.PreferredWidth(), 4}, {0, -30})).SetBlocksPointer(false);
    return link;
}

/// The answers stand under the host, who asks in the middle of the screen.
TutorialExitPopupView& AddQuestion(Parent parent) {
    GameObject& root = Ui::AddRect(parent, "Question").Object();
    Engine::Image& logo = Ui::AddIcon(root, "Logo", "brand/logo", Place::Center({660, 535}, {0, 570}));
    Engine::Button& yes = Kit::AddButton(root, "Yes", "YES, TEACH ME!", Tone::Go, Place::Center({720, 170}, {0, -250}));
    Engine::Button& no = Kit::AddButton(root, "No", "NO, THANKS", Tone::Blue, Place::Center({480, 124}, {0, -440}));

    // The parts start at 0, 0.1 and 0.2 seconds and take 0.3 each, so the last is done at 0.5, the
    // clip's length. Another part would need a longer clip.
    AnimationClip entrance(0.5f);
    float start = 0;
    for (Engine::Transform* part : {&logo.Transform(), &yes.Transform(), &no.Transform()}) {
        entrance.UniformScale(*part, {{start, 0}, {start + 0.3f, 1, Ease::OutBack}});
        start += 0.1f;
    }
    Animate(root, std::move(entrance));

    // The two links are added here and are not in the entrance clip, so they do not grow in with
    // the logo and buttons.
    return root.AddComponent<TutorialExitPopupView>(
        TutorialExitPopupView::Look{.YesButton = yes,
                                    .NoButton = no,
                                    .TermsOfService = AddLink(root, "TermsOfService", "TERMS OF SERVICE", -230),
                                    .PrivacyPolicy = AddLink(root, "PrivacyPolicy", "PRIVACY POLICY", 230)});
}

/// Between the host and the deck, where nothing else ever lies.
void AddExitButton(Parent parent) {
    Engine::Button& button =
        Kit::AddButton(parent, "ExitTutorial", "EXIT", Tone::Warn, Place::At(Anchor::Left, {24, 400}, {190, 120}));
    button.Object().AddComponent<TutorialExitButtonView>();
}

void BuildLoadingScreen(GameObject& root) {
    Engine::Canvas& canvas = Kit::AddOverlayCanvas(root, CameraOrder::Loading + 1);
    Kit::AddBackdropSides(Kit::AddBackdrop(canvas, "Backdrop", "brand/loading-cover"), "brand/loading-cover-sides");
    Ui::AddIcon(canvas, "Logo", "brand/logo", Place::Center({860, 697}, {0, 400}));

    // The gears' middles are about 192 units apart and their half widths add up to 220, so the
    // pictures overlap and the teeth can mesh.
    Engine::Image& large = Ui::AddIcon(canvas, "Gear", "tutorial/gear-large", Place::Center({260, 260}, {-72, -190}));
    Engine::Image& small = Ui::AddIcon(canvas, "Gear", "tutorial/gear-small", Place::Center({180, 180}, {106, -262}));
    Kit::AddLabel(canvas, "Caption", "SAILING TO YOUR ISLAND...", FontSize::Large, Place::Center({900, 80}, {0, -450}));
    Engine::Image& bar = Kit::AddProgressBar(canvas, "Bar", Tone::Gold, Place::Center({720, 60}, {0, -550}));
    root.AddComponent<TutorialLoadingView>(
        bar, std::vector<Engine::Handle<Engine::Transform>>{large.Transform(), small.Transform()});
}

}  // namespace

// Children of the lesson are drawn in the order they are added. The pointing hand is added last,
// in the returned value, and so lies over the host, message, question and exit button.
Controllers::Tutorial::TutorialOverlay BuildTutorialScene(Engine::Scene& scene) {
    Engine::Canvas& overlay = Kit::AddOverlayCanvas(scene.AddObject("TutorialOverlay"), CameraOrder::Tutorial);
    GameObject& lesson = Ui::AddRect(overlay, "Lesson").Object();
    lesson.AddComponent<HiddenWhileLoading>();

    // The host has a parent of her own, so that her second balloon stays under the hand too.
    GameObject& host = Ui::AddRect(lesson, "Hosts").Object().Instantiate(BuildHost);
    TutorialMessageTextView& message = AddMessage(lesson);
    TutorialExitPopupView& question = AddQuestion(lesson);
    AddExitButton(lesson);
    // The loading screen has its own root outside the lesson, since `HiddenWhileLoading` would
    // otherwise fade it out just when it is needed.
    BuildLoadingScreen(scene.AddObject("TutorialLoading"));

    // These initialisers also run in order and still create objects. The runner has an object to
    // itself, so switching off a view does not switch it off as well.
    return {.Dimmer = BuildDimmer(scene.AddObject("TutorialDimmer")),
            .Host = host.GetComponent<TutorialQuenbyView>(),
            .Hand = AddPointingHand(lesson),
            .Message = message,
            .RankText = AddRankText(scene.AddObject("TutorialWorld")),
            .Runner = scene.AddObject("TutorialRoutines").AddComponent<TutorialRoutineRunner>(),
            .Question = question};
}

}  // namespace Skerrow::Game::Scenes
