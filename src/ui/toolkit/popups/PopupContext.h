#pragma once

#include <map>
#include <typeindex>

#include "engine/scene/Component.h"
#include "ui/toolkit/popups/PopupPool.h"

namespace Tarnwick::Popups {

/// Says how each kind of popup is used at present.
class IPopupContext {
public:
    virtual ~IPopupContext() = default;

    virtual PopupUsage DeterminePopupUsage(std::type_index type) const = 0;
};

/// The context of a scene, which lists the kinds that it does not use in the default way.
class ScenePopupContext : public Engine::Component, public IPopupContext {
public:
    PopupUsage DeterminePopupUsage(std::type_index type) const override {
        const auto found = _types.find(type);
        return found == _types.end() ? DefaultUsage() : found->second;
    }

protected:
    using TypeUsages = std::map<std::type_index, PopupUsage>;

    void OnCreate() override { _types = GetTypeUsages(); }

private:
    virtual TypeUsages GetTypeUsages() const = 0;
    virtual PopupUsage DefaultUsage() const { return PopupUsage::Preload; }

    TypeUsages _types;
};

}  // namespace Tarnwick::Popups
