#pragma once

namespace Engine {
class GameObject;
}

namespace Skerrow::Game::Scenes {

/// What the SDKs' desktop stand-ins show, over all of the game: the ad, the web view and the note that a text was
/// copied. The stand-ins must be bound.
void BuildStandInPanels(Engine::GameObject& root);

}  // namespace Skerrow::Game::Scenes
