#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Skerrow::Game::Views {

/// How a part of a flying item is fitted to its target.
enum class AdaptationType { None, EndPositionAdapted, EndPlanarPositionAdapted, EndPlanarRotationAdapted };

/// An item that flies onto an island. Its animation is authored for one flight, and is moved or turned onto the target.
/// It belongs at the world's origin, unturned, so that its parts' local positions are offsets in the world.
class MenuItemAttackView : public Engine::Component {
public:
    struct Part {
        /// What the part's animation runs under.
        Engine::Handle<Engine::Transform> Pivot;
        /// The point of the world that the animation is authored from.
        Engine::Vector3 DefaultStartPosition;
        Views::AdaptationType AdaptationType = Views::AdaptationType::None;
        /// It starts behind the flight's start reference.
        bool AdaptStart = false;
    };

    struct Flight {
        std::vector<Part> Parts;
        Engine::Vector3 DefaultEndingPosition;
        float TargetReachDuration = 0;
        float AttackDuration = 0;
        /// Needed only by parts that adapt their start.
        Engine::Handle<Engine::RectTransform> StartReferenceObject;
    };

    explicit MenuItemAttackView(Flight flight) : _flight(std::move(flight)) {}

    float AttackDuration() const { return _flight.AttackDuration; }
    float TargetReachDuration() const { return _flight.TargetReachDuration; }

    /// Does nothing while the item is still showing.
    void Play(Engine::Vector3 target);
    void Play() { Play(_flight.DefaultEndingPosition); }
    void Hide() { Object().SetActive(false); }

    /// The point that the camera sees in line with `endPos`, as far away as `defaultEndPos`.
    static Engine::Vector3 EndPosPlanar(Engine::Vector3 endPos, Engine::Vector3 defaultEndPos);

private:
    void Adapt(const Part& part, Engine::Vector3 target) const;

    Flight _flight;
};

}  // namespace Skerrow::Game::Views
