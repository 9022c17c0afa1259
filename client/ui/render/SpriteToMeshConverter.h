#pragma once
// A sprite's outline as a mesh.
#include "client/ui/render/Mesh.h"
#include "platform/media/Sprite.h"

class SpriteToMeshConverter {
public:
    // The outline vertices at z 0, the sprite's texture coordinates and its triangles widened.
    static Mesh SpriteToMesh(const Platform::Sprite& sprite);
};
