/*
 * Lends out popups built from one template, in a way that depends on the current usage. Preload
 * builds a fixed set up front, and Spawn and Despawn only flip the Used mark of its elements.
 * LazyLoad builds an instance for each Spawn and destroys it on Despawn. The template is loaded on
 * first need and released when a round of destruction leaves the pool empty.
 */
#include "ui/toolkit/popups/PopupPool.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Assets.h"

namespace Tarnwick::Popups {

PopupPool::PopupPool(Engine::Transform& poolParent, std::string popupPath)
    : PopupPath(std::move(popupPath)), _poolParent(poolParent) {}

template <class Predicate>
void PopupPool::DestroyIf(Predicate matches) {
    for (const PoolElement& element : _pool) {
        if (element.Popup && matches(element)) element.Popup->Object().Destroy();
    }
    std::erase_if(_pool, matches);
    // This also holds if nothing matched because the pool was empty already. The next Spawn or
    // preload loads the template again.
    if (_pool.empty()) _template.reset();
}

void PopupPool::SetState(PopupUsage usage) {
    _currentUsage = usage;
    switch (usage) {
        case PopupUsage::None: return;
        case PopupUsage::Preload: return Preload();
        // Popups that are lent out survive the change and are destroyed when they come back.
        case PopupUsage::LazyLoad: return DestroyIf([](const PoolElement& element) { return !element.Used; });
        // Unlike LazyLoad, this destroys popups that are still in use.
        case PopupUsage::Discard: return DestroyIf([](const PoolElement&) { return true; });
    }
}

Popup* PopupPool::Spawn() {
    if (_currentUsage == PopupUsage::LazyLoad) return EnsureTemplate() ? &Create(true) : nullptr;
    if (_currentUsage != PopupUsage::Preload) return nullptr;

    // A preloaded pool does not grow on demand: with three instances out, a fourth request gets
    // null.
    const auto free = std::ranges::find(_pool, false, &PoolElement::Used);
    if (free == _pool.end()) return nullptr;
    free->Used = true;
    Popup* popup = free->Popup.Get();
    if (popup) popup->Object().SetInPool(false);
    return popup;
}

void PopupPool::Despawn(Popup& popup) {
    const auto holdsIt = [&popup](const PoolElement& element) { return element.Popup.Get() == &popup; };
    const auto element = std::ranges::find_if(_pool, holdsIt);
    // A popup that this pool did not build is ignored.
    if (element == _pool.end()) return;

    if (_currentUsage == PopupUsage::LazyLoad) {
        DestroyIf(holdsIt);
    } else if (_currentUsage == PopupUsage::Preload) {
        element->Used = false;
        popup.Object().SetInPool(true);
        popup.Transform().SetParent(*_poolParent);
    }
}

bool PopupPool::EnsureTemplate() {
    if (!_template) _template = LoadTemplate();
    return TemplateLoaded();
}

// The template must be loaded, since it is dereferenced unchecked; both callers go through
// EnsureTemplate first.
Popup& PopupPool::Create(bool used) {
    Popup& popup = _poolParent->Object().Instantiate(*_template).GetComponent<Popup>();
    popup.Object().SetInPool(!used);
    if (!used) popup.Object().SetActive(false);
    _pool.push_back({used, popup});
    return popup;
}

void PopupPool::Preload() {
    if (!EnsureTemplate()) return;

    // Only an instance can say how many the template asks for.
    if (_pool.empty()) Create(false);
    // Lent popups count towards the amount. If the first instance asks for 3, two more are built;
    // a pool that already holds 3 or more is left as it is.
    const int wanted = _pool.front().Popup->PooledAmount;
    while (std::ssize(_pool) < wanted) Create(false);
}

std::shared_ptr<const Engine::Template> ResourcePopupPool::LoadTemplate() const {
    return Engine::Assets::Get<Engine::Template>(PopupPath);
}

}  // namespace Tarnwick::Popups
