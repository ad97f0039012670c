#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "base/Exception.h"
#include "ui/toolkit/radial/RadialPlacer.h"

namespace Skerrow::Helpers::RadialPlacement {

/// A list that gives all its elements new slots on an arc whenever it changes.
/// `T` is a handle or pointer to something with `SetRadialPlacement`. An index out of range throws.
template <class T = IRadialPlacementElement*>
class RadiallyPlacedList {
public:
    RadialPlacement::RadialPlacer RadialPlacer;

    int Count() const { return static_cast<int>(_elements.size()); }
    const T& operator[](int index) const { return *At(index, Count()); }
    auto begin() const { return _elements.begin(); }
    auto end() const { return _elements.end(); }

    /// -1 if it is not in the list.
    int IndexOf(const T& element) const {
        const auto found = std::ranges::find(_elements, element);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    bool Contains(const T& element) const { return IndexOf(element) >= 0; }

    void Add(T element) { Insert(Count(), std::move(element)); }

    void Insert(int index, T element) {
        _elements.insert(At(index, Count() + 1), std::move(element));
        Refresh();
    }

    void Set(int index, T element) {
        _elements.insert(_elements.erase(At(index, Count())), std::move(element));
        Refresh();
    }

    void RemoveAt(int index) {
        _elements.erase(At(index, Count()));
        Refresh();
    }

    bool Remove(const T& element) {
        const int index = IndexOf(element);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

    /// Does nothing for an element that is not in the list.
    void ChangeIndex(T element, int newIndex) {
        if (Remove(element)) Insert(newIndex, std::move(element));
    }

    /// The elements stay where they are.
    void Clear() { _elements.clear(); }

    void Refresh() const {
        for (int index = 0; index < Count(); ++index) {
            _elements[index]->SetRadialPlacement(RadialPlacer.GetSlotPosAndAngle(index, Count()), index, Count());
        }
    }

private:
    typename std::vector<T>::const_iterator At(int index, int limit) const {
        if (index < 0 || index >= limit) throw Base::ArgumentOutOfRangeException("No such slot on the arc");
        return _elements.begin() + index;
    }

    std::vector<T> _elements;
};

}  // namespace Skerrow::Helpers::RadialPlacement
