#pragma once

#include <optional>

#include "engine/maths/Quaternion.h"
#include "engine/maths/Vector.h"

namespace Engine {

/// A 4 x 4 transformation, stored column by column as GL takes it; the default is the identity.
struct Matrix {
    float Cells[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// Scales, then rotates, then moves.
    static Matrix Compose(Vector3 position, Quaternion rotation = {}, Vector3 scale = Vector3::One);

    /// From a space that looks along +z to GL's clip space. The field of view is vertical.
    static Matrix Perspective(float fieldOfView, float aspect, float nearClip, float farClip);

    /// Columns 0 to 2 are the axes, column 3 the origin.
    Vector3 Column(int index) const { return {Cells[index * 4], Cells[index * 4 + 1], Cells[index * 4 + 2]}; }

    Vector3 TransformPoint(Vector3 point) const;
    Vector3 TransformVector(Vector3 vector) const;

    /// Transforms the point and divides by its w.
    Vector3 ProjectPoint(Vector3 point) const;

    /// None when a scale is zero.
    std::optional<Matrix> Inverse() const;

    /// `a * b` applies b first.
    Matrix operator*(const Matrix& other) const;
    bool operator==(const Matrix&) const = default;
};

}  // namespace Engine
