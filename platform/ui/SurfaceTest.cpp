// Device copies of textures across renderers: a texture drawn on one surface keeps drawing on the
// surfaces made after that one died or was resized (a new renderer may take the old one's address).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/media/Surface.h"
#include "platform/media/Texture.h"

namespace Platform {
namespace {

TexturePtr Red() {
    auto t = std::make_shared<Texture>("red", 8, 8);
    SDL_FillRect(t->Surface(), nullptr, 0xFFFF0000);
    t->MarkChanged();
    return t;
}

uint32_t DrawAndRead(Surface& s, Texture& t) {
    s.Clear({0, 0, 0, 1});
    s.Draw(t, {0, 0, 8, 8}, {0, 0, 8, 8}, 0, {1, 1, 1, 1});
    s.Flush();
    return s.Target()->PixelAt(4, 4);
}

TEST(SurfaceTextures, DrawAfterTheirFirstRendererIsGone) {
    auto t = Red();
    {
        Surface s(32, 32);
        ASSERT_EQ(DrawAndRead(s, *t), 0xFFFF0000u);
        for (int i = 0; i < 4; ++i) {
            s.Resize(32 + i, 32);  // a screen-size change
            EXPECT_EQ(DrawAndRead(s, *t), 0xFFFF0000u) << "after resize " << i;
        }
    }
    for (int i = 0; i < 4; ++i) {  // a render target dropped, a new one made
        Surface s(32, 32);
        EXPECT_EQ(DrawAndRead(s, *t), 0xFFFF0000u) << "surface " << i;
    }
}

TEST(SurfaceTextures, AlternateBetweenTwoLiveSurfaces) {
    auto t = Red();
    Surface screen(32, 32), target(16, 16);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(DrawAndRead(screen, *t), 0xFFFF0000u);
        EXPECT_EQ(DrawAndRead(target, *t), 0xFFFF0000u);
    }
}

}  // namespace
}  // namespace Platform
