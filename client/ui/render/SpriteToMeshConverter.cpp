/*
 * Copies a sprite's lists into a new Mesh; assign converts the triangle indices to 32 bits one by
 * one.
 */
#include "client/ui/render/SpriteToMeshConverter.h"

Mesh SpriteToMeshConverter::SpriteToMesh(const Platform::Sprite& sprite) {
    Mesh mesh;
    for (Platform::Vec2 v : sprite.Vertices()) mesh.vertices.push_back({v.x, v.y, 0});
    mesh.uv.assign(sprite.Uv().begin(), sprite.Uv().end());
    mesh.triangles.assign(sprite.Triangles().begin(), sprite.Triangles().end());
    return mesh;
}
