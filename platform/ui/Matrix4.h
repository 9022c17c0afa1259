#pragma once
// A 4 x 4 matrix, column vectors, row-major storage: m[row][col].
#include "platform/engine/Vector.h"

namespace Platform {

struct Matrix4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4 Identity() { return {}; }
    static Matrix4 Translate(Vec3 t);
    static Matrix4 Scale(Vec3 s);
    // Translation, then no rotation, then scale: T * S.
    static Matrix4 TS(Vec3 t, Vec3 s) { return Translate(t) * Scale(s); }

    friend Matrix4 operator*(const Matrix4& a, const Matrix4& b);
    friend bool operator==(const Matrix4& a, const Matrix4& b);
    Vec3 MultiplyPoint(Vec3 p) const;
    // False when singular.
    bool Inverse(Matrix4& out) const;
};

}  // namespace Platform
