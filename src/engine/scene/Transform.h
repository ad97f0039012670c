#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/Owner.h"
#include "engine/maths/Matrix.h"

namespace Engine {

class GameObject;

/// Which placement an object keeps when it changes parent.
enum class Keeping { World, Local };

/// An object's place in the hierarchy and in space.
class Transform {
public:
    explicit Transform(GameObject& object) : _object(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Object() const { return _object; }
    Base::Lifetime Existence() const;

    /// Null at the top of a scene.
    Transform* Parent() const { return _parent; }

    /// The object becomes the last child, and moves to the parent's scene. Throws when that would make a loop.
    void SetParent(Transform& parent, Keeping keep = Keeping::World) { MoveUnder(&parent, keep); }
    void MoveToSceneRoot(Keeping keep = Keeping::World) { MoveUnder(nullptr, keep); }

    /// Valid until the hierarchy next changes.
    std::span<Transform* const> Children() const { return _children; }

    /// True for `ancestor` itself too.
    bool IsWithin(const Transform& ancestor) const;

    int SiblingIndex() const;
    /// An index out of range means the nearer end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    Vector3 LocalScale() const { return _localScale; }
    Transform& SetLocalPosition(Vector3 position);
    Transform& SetLocalRotation(Quaternion rotation);
    Transform& SetLocalEulerAngles(Vector3 degrees) { return SetLocalRotation(Quaternion::Euler(degrees)); }
    Transform& SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld().Column(3); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    Transform& SetPosition(Vector3 position);
    Transform& SetRotation(Quaternion rotation);
    Transform& SetEulerAngles(Vector3 degrees) { return SetRotation(Quaternion::Euler(degrees)); }

    /// The product of the scales from here up; exact unless a rotation lies under an uneven scale.
    Vector3 WorldScale() const;

    Vector3 Right() const { return Rotation() * Vector3::Right; }
    Vector3 Up() const { return Rotation() * Vector3::Up; }
    Vector3 Forward() const { return Rotation() * Vector3::Forward; }

    const Matrix& LocalToWorld() const;
    Vector3 ToWorld(Vector3 localPoint) const { return LocalToWorld().TransformPoint(localPoint); }

    /// An axis whose scale is zero gives zero.
    Vector3 ToLocal(Vector3 worldPoint) const;

    /// Differs from an earlier reading when this transform or one above it has changed since.
    uint32_t Version() const;

private:
    friend class GameObject;
    friend class ObjectStore;

    void MoveUnder(Transform* parent, Keeping keep);
    std::vector<Transform*>& Siblings() const;
    void Invalidate();

    GameObject& _object;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One;
    mutable Matrix _localToWorld;
    mutable uint32_t _version = 0;
    mutable bool _stale = true;
};

}  // namespace Engine
