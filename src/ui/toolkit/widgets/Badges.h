#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Helpers::UI::Badges {

/// Has a count of things that wait for the player.
class IBadgeProvider {
public:
    virtual ~IBadgeProvider() = default;

    virtual int CurrentBadge() const = 0;

    Base::Event<int> BadgeChange;
};

/// A view that provides a badge count.
class BadgeProviderBehaviour : public Engine::Component, public IBadgeProvider {};

/// Shows a provider's count, and hides its object while that is zero.
class BadgeBehaviour : public Engine::Component {
public:
    /// Either may be empty.
    BadgeBehaviour(Engine::Handle<Engine::Text> text, Engine::Handle<BadgeProviderBehaviour> boundProvider);

private:
    void OnStart() override;

    void Refresh();

    Engine::Handle<Engine::Text> _text;
    Engine::Handle<BadgeProviderBehaviour> _boundProvider;
};

}  // namespace Skerrow::Helpers::UI::Badges
