#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <typeindex>

#include "base/Exception.h"
#include "base/TypeName.h"
#include "ui/toolkit/popups/PopupContext.h"

namespace Tarnwick::Popups {

/// A class of popup, as a repository is told of it.
struct PopupType {
    template <std::derived_from<Popup> T>
    static PopupType Of() {
        return {typeid(T), Base::TypeName<T>()};
    }

    std::type_index Type;
    std::string_view Name;
};

/// A pool for each class of popup, kept in the state that the present context asks for.
class PopupRepository {
public:
    /// The template of a class is the asset whose key is the search path followed by the class's name.
    PopupRepository(Engine::Transform& poolParent, std::string_view popupSearchPath, std::span<const PopupType> types);

    IPopupContext* Context() const { return _context; }
    /// The context, if there is one, must last until the next is set.
    void SetContext(IPopupContext* context);

    /// Null for a class that has none.
    template <class T>
    IPopupPool* GetPool() const {
        return FindPool(typeid(T));
    }

    /// Null if its pool has none to give. Throws if the template builds another class.
    template <class T>
    T* GetPopup() {
        IPopupPool* pool = GetPool<T>();
        Popup* popup = pool ? pool->Spawn() : nullptr;
        T* asked = dynamic_cast<T*>(popup);
        if (popup && !asked) throw Base::InvalidCastException("The template builds another class of popup");
        return asked;
    }

    /// Throws if the popup's exact class has no pool.
    void ReturnPopup(Popup& popup);

private:
    IPopupPool* FindPool(std::type_index type) const;

    std::map<std::type_index, std::unique_ptr<IPopupPool>> _pools;
    IPopupContext* _context = nullptr;
};

}  // namespace Tarnwick::Popups
