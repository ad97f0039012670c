#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"

namespace Engine {

/// A button that each click switches on or off; it begins off.
class Toggle : public Button {
public:
    /// The mark, if there is one, is active while the toggle is on.
    explicit Toggle(Handle<GameObject> mark = {});

    bool IsOn() const { return _on; }
    Toggle& SetOn(bool on);
    Toggle& SetOnSilently(bool on);

    Base::Event<bool> OnValueChanged;

private:
    Handle<GameObject> _mark;
    bool _on = false;
};

}  // namespace Engine
