/*
 * Maps each registered class of popup to its own pool and passes the context's choice of usage on
 * to all of them. Pools start without a usage, so they give out nothing until a context is set.
 */
#include "ui/toolkit/popups/PopupRepository.h"

#include <string>
#include <utility>

namespace Tarnwick::Popups {

PopupRepository::PopupRepository(Engine::Transform& poolParent, std::string_view popupSearchPath,
                                 std::span<const PopupType> types) {
    for (const PopupType& type : types) {
        _pools[type.Type] =
            std::make_unique<ResourcePopupPool>(poolParent, std::string(popupSearchPath).append(type.Name));
    }
}

void PopupRepository::SetContext(IPopupContext* context) {
    // Setting the same context again does not ask it anew. Clearing it leaves the pools in their
    // last usage.
    if (std::exchange(_context, context) == context || !context) return;
    for (const auto& [type, pool] : _pools) pool->SetState(context->DeterminePopupUsage(type));
}

void PopupRepository::ReturnPopup(Popup& popup) {
    // For a polymorphic reference, typeid gives the class of the object itself, so a popup passed
    // as its base still finds its pool.
    IPopupPool* pool = FindPool(typeid(popup));
    if (!pool) throw Base::ArgumentException("There is no pool for this class of popup");
    pool->Despawn(popup);
}

IPopupPool* PopupRepository::FindPool(std::type_index type) const {
    const auto found = _pools.find(type);
    return found == _pools.end() ? nullptr : found->second.get();
}

}  // namespace Tarnwick::Popups
