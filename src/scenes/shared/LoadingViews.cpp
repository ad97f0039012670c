/*
 * Builds the views that lie over the loading screen. They take their heights from LoadingLayout,
 * as the screen itself does, so moving a constant there moves both together. The texts start empty
 * and are handed to their views to fill.
 */
#include "scenes/shared/LoadingViews.h"

#include "scenes/kit/Kit.h"
#include "scenes/startup/LoadingLayout.h"

namespace Skerrow::Game::Scenes {

LoadingTexture& AddLoadingTexture(Parent parent) {
    // Its picture is of the whole window, as the loading screen would show there.
    Engine::Image& image = Ui::AddImage(parent, "LoadingTexture", {});
    image.RectTransform().SetCoversWindow(true);
    return image.Object().AddComponent<LoadingTexture>();
}

MatchMakingView& AddMatchMakingView(Parent parent) {
    Engine::RectTransform& root = Ui::AddRect(parent, "MatchMaking");
    // With the shared height at -200, this point lies at (30, -220), close to the middle of the
    // row of cards. The magnifier is its child, so it can move around the point while the point
    // stays put.
    Engine::RectTransform& orbit = Ui::AddRect(root, "Orbit", Place::Center({}, {30, LoadingLayout::CardsY - 20}));
    Engine::Image& magnifier = Ui::AddIcon(orbit, "Magnifier", "icon/magnifier", Place::Center({260, 260}));
    Engine::Text& text =
        Kit::AddLabel(root, "Text", "", FontSize::Large, Place::Center({960, 90}, {0, LoadingLayout::CaptionY}));
    return root.Object().AddComponent<MatchMakingView>(magnifier.RectTransform(), text);
}

ReconnectPopupView& AddReconnectPopup(Parent parent) {
    Engine::RectTransform& root = Ui::AddRect(parent, "ReconnectPopup");
    Engine::Button& button = Kit::AddButton(root, "Reconnect", "RECONNECT", Tone::Go,
                                            Place::Center({520, 150}, {0, LoadingLayout::ButtonY}));
    return root.Object().AddComponent<ReconnectPopupView>(button);
}

ReconnectText& AddReconnectText(Parent parent) {
    // The same box as the match making text, so the two would overlap if both were shown at once.
    Engine::Text& text = Kit::AddLabel(parent, "ReconnectText", "", FontSize::Large,
                                       Place::Center({960, 90}, {0, LoadingLayout::CaptionY}));
    return text.Object().AddComponent<ReconnectText>(text);
}

}  // namespace Skerrow::Game::Scenes
