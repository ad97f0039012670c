#include "e2e/Monkey.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/host/Host.h"
#include "engine/scene/BoxCollider.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiInput.h"
#include "support/driver/Sight.h"
#include "ui/meta/hud/MainScreenBackController.h"

namespace Testing {

using Engine::Vector2;

std::vector<Vector2> TapTargets() {
    // A widget that has slid off the screen still answers a tap there, which no finger can give; nor does the
    // loading screen, which covers the screen alone, stop it.
    const Engine::Rect screen = Engine::Rect::Between({}, Engine::Host::Current().Screen().Size());
    const auto reachable = [&](const std::optional<Vector2>& point) { return point && screen.Contains(*point); };

    std::vector<Vector2> points;
    for (const auto& scene : Engine::World::Current().Scenes()) {
        for (const Engine::Transform* root : scene->Roots()) {
            const Engine::GameObject& object = root->Object();
            for (const auto* widget : object.FindAllInChildren<Engine::Selectable>(Engine::Search::ActiveOnly)) {
                const auto point = FindScreenPoint(widget->Object());
                const Engine::Graphic* top = reachable(point) ? Engine::UiInput::HitTest(*point) : nullptr;
                if (top && top->Object().FindInParents<Engine::Selectable>() == widget) points.push_back(*point);
            }
            for (const auto* thing : object.FindAllInChildren<Engine::BoxCollider>(Engine::Search::ActiveOnly)) {
                const auto point = FindScreenPoint(thing->Object());
                if (reachable(point) && !Engine::UiInput::HitTest(*point)) points.push_back(*point);
            }
        }
    }
    return points;
}

void Monkey::Play(int frames) {
    const auto next = std::exchange(_game.BeforeFrame, {});
    _game.BeforeFrame = [&] {
        --frames;
        next();
    };
    while (frames > 0) {
        Act();
        // Mostly in haste, to catch things half way, and sometimes with the patience that a long animation needs.
        _game.StepFrames(_dice.Chance(5) ? _dice.Between(30, 90) : _dice.Between(0, 8));
        if (_game.Host().HasQuit()) _game.Launch();
    }
    _game.BeforeFrame = next;
}

void Monkey::Act() {
    static const std::array texts{"a", "Puffin", "ë😀", "<size=900>", "{0}", "'\"\\", "me@nest.example"};
    const int roll = _dice.Between(1, 100);
    if (roll <= 55) return TapSomething();
    if (roll <= 75) return _game.TapAt(AnyPoint());
    if (roll <= 88) {
        const Vector2 from = AnyPoint();
        const Vector2 to = AnyPoint();
        return _game.Drag(from, to, _dice.Between(1, 15));
    }
    if (roll <= 94) return PressBack();
    if (roll <= 97) return _game.Type(_dice.Pick(texts));
    if (roll <= 98) return _game.PressKey(Engine::Key::Return);
    if (HasCompany) LetServerAct();
}

void Monkey::TapSomething() {
    const std::vector<Vector2> targets = TapTargets();
    _game.TapAt(targets.empty() ? AnyPoint() : _dice.Pick(targets));
}

void Monkey::PressBack() {
    // A new launch would wash away whatever has gone wrong so far, so it is kept rare.
    const Engine::Scene* menu = _game.World().FindScene("MainMenu");
    const bool wouldQuit = menu && _game.Resolve<Skerrow::Game::Controllers::MainScreenBackController>().WouldQuit();
    if (!wouldQuit || _dice.Chance(3)) _game.PressKey(Engine::Key::Escape);
}

void Monkey::LetServerAct() {
    LocalServer::TestControl& server = _game.Server();
    if (server.Players(LocalServer::Role::Person).empty() || !server.IsConnected(_game.PlayerId())) return;
    const LocalServer::PlayerId id = _game.PlayerId();

    if (_dice.Chance(50)) return server.Drop(id);
    if (server.TableOf(id)) return server.SendOpponentEmoji(id, _dice.Between(0, 5));
    const bool hasDecor = std::ranges::any_of(_game.Player().Islands.back(), [](int skin) { return skin > 0; });
    if (hasDecor && _dice.Chance(70)) {
        // The server strikes only a player who is away, and the client hears of it at its next login.
        const LocalServer::PlayerId attacker = _dice.Pick(server.Players(LocalServer::Role::Neighbour));
        server.Drop(id);
        return server.Attack(attacker, id);
    }
    server.SendChallenge(_dice.Pick(server.Players(LocalServer::Role::Host)), id);
}

Vector2 Monkey::AnyPoint() {
    return {static_cast<float>(_dice.Between(0, _game.Options.Width)),
            static_cast<float>(_dice.Between(0, _game.Options.Height))};
}

}  // namespace Testing
