/*
 * Keeps an object's place in the hierarchy and its pose. Local position, rotation and scale are
 * the stored truth, while the world matrix is a cache. Setters mark the transform and everything
 * below it stale, and LocalToWorld rebuilds on demand, parents first. World setters convert into
 * the parent's space and go through the local ones.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "base/Exception.h"
#include "base/Format.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

/// Undoes a scale. On an axis that it flattened nothing can be recovered, and the fallback stands in.
Vector3 Unscale(Vector3 value, Vector3 scale, Vector3 fallback) {
    for (const Axis axis : {Axis::X, Axis::Y, Axis::Z}) {
        value[axis] = scale[axis] != 0 ? value[axis] / scale[axis] : fallback[axis];
    }
    return value;
}

}  // namespace

Base::Lifetime Transform::Existence() const {
    return _object.Existence();
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Transform::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // A transform that was removed from the hierarchy is in no list, and stays out.
    if (std::erase(siblings, this) == 0) return;
    // The clamp uses the size after removal: among four siblings, index 9 becomes 3, the last
    // place, and -1 becomes 0.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    ObjectStore::Current().NoteChange();
}

Transform& Transform::SetLocalPosition(Vector3 position) {
    // Setting an equal value leaves the cache and the version as they are.
    if (std::exchange(_localPosition, position) != position) Invalidate();
    return *this;
}

Transform& Transform::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) Invalidate();
    return *this;
}

Transform& Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(_localScale, scale) != scale) Invalidate();
    return *this;
}

Quaternion Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Transform& Transform::SetPosition(Vector3 position) {
    return SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

Transform& Transform::SetRotation(Quaternion rotation) {
    // Cancels the parent's rotation on the left, the side on which Rotation multiplies it.
    return SetLocalRotation(_parent ? _parent->Rotation().Inverse() * rotation : rotation);
}

Vector3 Transform::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

const Matrix& Transform::LocalToWorld() const {
    if (_stale) {
        const Matrix local = Matrix::Compose(_localPosition, _localRotation, _localScale);
        // Refreshing the parent first keeps the rule that a fresh transform has only fresh
        // ancestors, on which the early return in Invalidate relies.
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _stale = false;
        ++_version;
    }
    return _localToWorld;
}

Vector3 Transform::ToLocal(Vector3 worldPoint) const {
    // Works from the root down, undoing each level's position, then rotation, then scale. On an
    // axis scaled to 0 the result is 0.
    const Vector3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    return Unscale(_localRotation.Inverse() * (inParent - _localPosition), _localScale, Vector3::Zero);
}

uint32_t Transform::Version() const {
    // Brings pending changes into the count; several changes between two calls raise it only once.
    LocalToWorld();
    return _version;
}

void Transform::MoveUnder(Transform* parent, Keeping keep) {
    if (parent == _parent || _object._retired) return;
    // A cycle would make the walks up and down the hierarchy endless.
    if (parent && parent->IsWithin(*this)) {
        throw Base::ArgumentException(Base::Format("{0} cannot be put under itself", _object.Name()));
    }
    // Read before relinking, while the old parent still determines them.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();

    // Siblings follows the parent, so the erase must precede the assignment and the insertion must
    // follow it. A null parent leads to the scene's roots.
    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);
    Invalidate();

    if (keep == Keeping::World) {
        SetPosition(position).SetRotation(rotation);
        // A world scale of 6 under a parent of scale 2 becomes a local 3; where the parent's scale
        // is 0, the present local scale stays.
        SetLocalScale(parent ? Unscale(scale, parent->WorldScale(), _localScale) : scale);
    }
    _object.AfterParentChange(keep);
}

std::vector<Transform*>& Transform::Siblings() const {
    return _parent ? _parent->_children : _object.Scene()._roots;
}

void Transform::Invalidate() {
    // Everything under a stale transform is stale already.
    if (std::exchange(_stale, true)) return;
    for (Transform* child : _children) child->Invalidate();
}

}  // namespace Engine
