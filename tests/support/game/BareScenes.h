#pragma once

namespace Engine {
class World;
}

namespace Testing {

/// Registers the scenes Game, MainMenu and Tutorial without their views, for tests that go through the model.
/// The table deals and applies each move at once, and a test makes its own moves through `MyPlayer`.
void RegisterBareScenes(Engine::World& world);

}  // namespace Testing
