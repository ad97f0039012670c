/*
 * Builds, applies, multiplies and inverts 4 x 4 transformations. Composition and products are
 * worked out here on the column-ordered cells, while projection and inversion go through GLM by
 * way of two converters.
 */
#include "engine/maths/Matrix.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "engine/maths/Scalar.h"

namespace Engine {
namespace {

glm::mat4 ToGlm(const Matrix& matrix) {
    glm::mat4 result;
    // GLM indexes by column, then row, so cell 13 is column 3, row 1: the y of the position.
    for (int cell = 0; cell < 16; ++cell) result[cell / 4][cell % 4] = matrix.Cells[cell];
    return result;
}

Matrix FromGlm(const glm::mat4& matrix) {
    Matrix result;
    for (int cell = 0; cell < 16; ++cell) result.Cells[cell] = matrix[cell / 4][cell % 4];
    return result;
}

}  // namespace

Matrix Matrix::Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    // The formulas hold for a quaternion of length 1. Each column is where an axis ends up, times
    // its scale: 90 degrees about y sends right to (0, 0, -1) and forward to (1, 0, 0).
    const auto [x, y, z, w] = rotation;
    const Vector3 right = Vector3{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)} * scale.X;
    const Vector3 up = Vector3{2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)} * scale.Y;
    const Vector3 forward = Vector3{2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)} * scale.Z;
    return {{right.X, right.Y, right.Z, 0,        //
             up.X, up.Y, up.Z, 0,                 //
             forward.X, forward.Y, forward.Z, 0,  //
             position.X, position.Y, position.Z, 1}};
}

Matrix Matrix::Perspective(float fieldOfView, float aspect, float nearClip, float farClip) {
    // GLM's LH_NO variant looks along +z and maps the near plane to depth -1 and the far plane to
    // 1. It takes radians.
    return FromGlm(glm::perspectiveLH_NO(ToRadians(fieldOfView), aspect, nearClip, farClip));
}

Vector3 Matrix::TransformPoint(Vector3 point) const {
    // The bottom row is ignored here; ProjectPoint is the one that takes it into account.
    const Vector3 turned = TransformVector(point);
    return {turned.X + Cells[12], turned.Y + Cells[13], turned.Z + Cells[14]};
}

Vector3 Matrix::TransformVector(Vector3 vector) const {
    return {Cells[0] * vector.X + Cells[4] * vector.Y + Cells[8] * vector.Z,
            Cells[1] * vector.X + Cells[5] * vector.Y + Cells[9] * vector.Z,
            Cells[2] * vector.X + Cells[6] * vector.Y + Cells[10] * vector.Z};
}

Vector3 Matrix::ProjectPoint(Vector3 point) const {
    const float w = Cells[3] * point.X + Cells[7] * point.Y + Cells[11] * point.Z + Cells[15];
    // After Perspective, w is the point's z, so a point level with the eye has no projection and
    // gives zero.
    return w == 0 ? Vector3::Zero : TransformPoint(point) / w;
}

std::optional<Matrix> Matrix::Inverse() const {
    const Matrix inverse = FromGlm(glm::inverse(ToGlm(*this)));
    // A singular matrix has a determinant of 0, and dividing by it leaves infinities or NaN in the
    // cells.
    if (!std::ranges::all_of(inverse.Cells, [](float cell) { return std::isfinite(cell); })) return std::nullopt;
    return inverse;
}

Matrix Matrix::operator*(const Matrix& other) const {
    Matrix result;
    for (int first = 0; first < 16; first += 4) {
        const float* column = other.Cells + first;
        for (int row = 0; row < 4; ++row) {
            // Each column of the result is this matrix applied to the same column of the other.
            result.Cells[first + row] = Cells[row] * column[0] + Cells[4 + row] * column[1] +
                                        Cells[8 + row] * column[2] + Cells[12 + row] * column[3];
        }
    }
    return result;
}

}  // namespace Engine
