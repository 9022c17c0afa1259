/*
 * Plain float aggregates that share one set of operations: sum, difference, scaling by a factor,
 * equality and length. Code written against these operators can blend any of the types as a + (b -
 * a) * k; from 2 to 6 with k = 0.25 this gives 3.
 */
#pragma once
// Small value vectors of the scene and the tweens. Positions and scales carry a z that the 2D
// transform passes through unchanged.
#include <cmath>

namespace Platform {

struct Vec2 {
    float x = 0, y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    // Compares the floats exactly, with no tolerance, so two results computed in different ways
    // may differ in the last bit.
    friend bool operator==(Vec2 a, Vec2 b) = default;
    // {3, 4} has length 5.
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    friend Vec4 operator+(Vec4 a, Vec4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend Vec4 operator-(Vec4 a, Vec4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend Vec4 operator*(Vec4 a, float k) { return {a.x * k, a.y * k, a.z * k, a.w * k}; }
    friend bool operator==(Vec4 a, Vec4 b) = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z + w * w); }
};

// Channels from 0 to 1.
struct Color {
    // The default is opaque white, whereas the vectors start at zero.
    float r = 1, g = 1, b = 1, a = 1;

    friend Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
    // Nothing is clamped: a difference may hold negative channels, as blending from a brighter to
    // a darker colour needs.
    friend Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
    friend Color operator*(Color p, float k) { return {p.r * k, p.g * k, p.b * k, p.a * k}; }
    friend bool operator==(Color p, Color q) = default;
    // Alpha counts like the other channels, so a change of opacity alone has a length too.
    float Length() const { return std::sqrt(r * r + g * g + b * b + a * a); }
};

}  // namespace Platform
