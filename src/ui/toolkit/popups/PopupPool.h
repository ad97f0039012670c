#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "engine/scene/GameObject.h"
#include "ui/toolkit/popups/Popup.h"

namespace Tarnwick::Popups {

/// Whether a pool keeps its popups ready, makes them as they are asked for, or has none.
NAMED_ENUM(PopupUsage, None, Preload, LazyLoad, Discard);

/// The instances of one kind of popup.
class IPopupPool {
public:
    virtual ~IPopupPool() = default;

    virtual void SetState(PopupUsage usage) = 0;
    /// Null when the usage allows none, or all that were preloaded are out.
    virtual Popup* Spawn() = 0;
    virtual void Despawn(Popup& popup) = 0;
    virtual bool TemplateLoaded() const = 0;
};

/// A pool that builds its popups from a template, which it holds only while it needs it.
class PopupPool : public IPopupPool {
public:
    PopupPool(Engine::Transform& poolParent, std::string popupPath);

    void SetState(PopupUsage usage) override;
    Popup* Spawn() override;
    void Despawn(Popup& popup) override;
    bool TemplateLoaded() const override { return _template != nullptr; }

    const std::string PopupPath;

private:
    struct PoolElement {
        bool Used = false;
        Engine::Handle<Popups::Popup> Popup;
    };

    /// Null if there is none at `PopupPath`.
    virtual std::shared_ptr<const Engine::Template> LoadTemplate() const = 0;

    bool EnsureTemplate();
    Popup& Create(bool used);
    void Preload();
    /// Destroys the popups that match, and lets go of the template with the last one.
    template <class Predicate>
    void DestroyIf(Predicate matches);

    Engine::Handle<Engine::Transform> _poolParent;
    std::shared_ptr<const Engine::Template> _template;
    std::vector<PoolElement> _pool;
    PopupUsage _currentUsage = PopupUsage::None;
};

/// A pool whose template is the asset registered under its path.
class ResourcePopupPool : public PopupPool {
public:
    using PopupPool::PopupPool;

private:
    std::shared_ptr<const Engine::Template> LoadTemplate() const override;
};

/// The engine keeps all its assets in one store, where a path is just a key.
using AddressablePopupPool = ResourcePopupPool;

}  // namespace Tarnwick::Popups
