/*
 * Renders the share canvas into an off-screen surface, cuts an area out of it and saves that as a
 * PNG. Capture and TestCapture differ only in the area and the file they hand to CaptureArea,
 * which does the sizing, checks, rendering and saving. RegisterTemplate builds the camera, the
 * canvas and the picture's parts that the capture relies on.
 */
#include "client/battle/results/ArenaShareScreenShot.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "client/battle/gems/ViewTweens.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/views/ViewTemplates.h"
#include "platform/engine/EngineLog.h"
#include "platform/media/DeviceInfo.h"
#include "platform/media/PictureCodec.h"
#include "platform/media/Surface.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRenderer.h"

using namespace Platform;

namespace {

// Rounds to the nearest pixel, so a layout size of 639.6 becomes 640 where a plain cast would give
// 639.
int Pixels(float v) { return static_cast<int>(std::lround(v)); }

// The area of `source` (x, y from its bottom-left) as an opaque picture; pixels outside the
// source stay black.
std::shared_ptr<Texture> ReadArea(const Texture& source, int x0, int y0, int width, int height) {
    auto picture = std::make_shared<Texture>("ArenaScreenShot", width, height);
    SDL_Surface* surface = picture->Surface();
    SDL_LockSurface(surface);
    for (int row = 0; row < height; ++row) {
        // Rows of both pictures are stored from the top; the area counts from the bottom.
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + row * surface->pitch);
        // Flips the row. With a source 1136 high, y0 = 0 and height = 960, output row 0 reads
        // source row 1135 - 959 = 176 and output row 959 reads the last one, 1135.
        const int sy = source.Height() - 1 - (y0 + (height - 1 - row));
        for (int col = 0; col < width; ++col) {
            const int sx = x0 + col;
            const bool inside = sx >= 0 && sx < source.Width() && sy >= 0 && sy < source.Height();
            // Keeps the source's lower 24 bits and forces the top byte to full, so transparency in
            // the rendering does not reach the picture.
            out[col] = 0xFF000000u | (inside ? source.PixelAt(sx, sy) & 0x00FFFFFFu : 0u);
        }
    }
    SDL_UnlockSurface(surface);
    // The pixels were written straight into the surface, so the texture has to be told about it.
    picture->MarkChanged();
    return picture;
}

}  // namespace

bool ArenaShareScreenShot::Capture(const std::string& file) {
    const RectTransform* capture = CaptureRect.Get();
    if (!capture) {
        EngineLog::Warning("ArenaShareScreenShot: no CaptureRect, nothing written to '" + file + "'");
        return false;
    }
    // Only the size of CaptureRect is used; the area starts at (0, 0) wherever the rectangle has
    // been placed.
    const Vec2 size = capture->Size();
    return CaptureArea({0, 0, size.x, size.y}, file);
}

bool ArenaShareScreenShot::TestCapture() {
    return CaptureArea(TestCaptureBounds, DeviceInfo::Instance().dataPath + "/Screenshot.png");
}

bool ArenaShareScreenShot::CaptureArea(const Rect& area, const std::string& file) {
    // The type is written with its namespace because the member named Camera hides it inside this
    // class.
    Platform::Camera* camera = Camera.Get();
    // The canvas's size, and the camera's view with it, follow the screen's.
    if (Canvas* canvas = GetNode().GetComponent<Canvas>()) canvas->UpdateCanvas();
    // The surface takes the size of the whole canvas, not of the wanted area, which is cut out
    // afterwards. It is read after UpdateCanvas so that it matches the current screen.
    const Vec2 own = RectTransform::Of(GetNode()).Size();
    const int targetWidth = Pixels(own.x), targetHeight = Pixels(own.y);
    const int width = Pixels(area.width), height = Pixels(area.height);
    // Checked before anything is allocated. Sizes are tested after rounding, so an area 0.4 wide
    // counts as empty.
    if (!camera || targetWidth <= 0 || targetHeight <= 0 || width <= 0 || height <= 0 ||
        width > PictureCodec::MaxSide || height > PictureCodec::MaxSide) {
        EngineLog::Warning("ArenaShareScreenShot: no camera or an empty picture, nothing written to '" + file + "'");
        return false;
    }
    auto target = std::make_shared<Surface>(targetWidth, targetHeight);
    camera->targetTexture = target;
    UiRenderer renderer;
    renderer.RenderCamera(GetEngine(), *camera, *target);
    // The camera draws to the surface for this one rendering only and must not hold on to it
    // afterwards.
    camera->targetTexture = nullptr;
    // The area is copied before the surface is released below, because the texture read here
    // belongs to it.
    const std::shared_ptr<Texture> picture = ReadArea(*target->Target(), Pixels(area.x), Pixels(area.y), width, height);
    target.reset();
    return PictureCodec::SavePng(*picture, file, false);
}

void ArenaShareScreenShot::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(Path, [](Engine& engine, Node& root) {
        ArenaShareScreenShot& shot = root.AddComponent<ArenaShareScreenShot>();
        // At the canvas's own place: the canvas follows its camera, and a camera below it would
        // move with it.
        Node& cameraNode = ViewTweens::Child(engine, root, "ShareCamera");
        Platform::Camera& camera = cameraNode.AddComponent<Platform::Camera>();
        camera.backgroundColor = {0, 0, 0, 1};
        shot.Camera = camera;
        Canvas& canvas = root.AddComponent<Canvas>();
        canvas.worldCamera = camera;

        Node& picture = ViewTweens::Child(engine, root, "CaptureRect");
        RectTransform& rect = RectTransform::Of(picture);
        // Anchored and pivoted at the bottom-left corner, which is where Capture starts reading,
        // so the 640 x 960 picture and the saved area coincide.
        rect.Set({0, 0}, {0, 0}, {0, 0}, {640, 960}, {0, 0});
        shot.CaptureRect = rect;
        Image& back = picture.AddComponent<Image>();
        back.sprite(ResourceLoader::LoadSprite("Arena/ShareBackground"));
        // Without the background picture a plain colour fills the area.
        if (!back.sprite()) back.color = {0.2f, 0.16f, 0.4f, 1};
        back.raycastTarget = false;

        // Each label hangs from the picture's top edge, `top` below it, and is 60 narrower than
        // the picture: "Title" is 580 wide and runs from 40 to 120 below the top.
        auto line = [&](const char* name, const std::string& text, int size, float top, float height) -> Text& {
            Text& label = ViewTemplates::Label(engine, picture, name, text, size);
            RectTransform::Of(label.GetNode()).Set({0, 1}, {1, 1}, {0.5f, 1}, {-60, height}, {0, -top});
            return label;
        };
        // Over the background's crest (upper third) and its bottom band.
        line("Title", "竞技场", 56, 40, 80);
        line("Caption", "我的排名", 32, 480, 50);
        Text& rank = line("RankText", "", 120, 540, 150);
        rank.color = {1, 0.86f, 0.35f, 1};
        shot.RankText = rank;
        line("Invite", "快来挑战我吧！", 28, 800, 50);

        Node& qr = ViewTweens::Child(engine, picture, "QRImage");
        RectTransform::Of(qr).Set({1, 0}, {1, 0}, {1, 0}, {150, 150}, {-30, 20});
        Image& qrImage = qr.AddComponent<Image>();
        qrImage.raycastTarget = false;
        qr.SetActive(false);
        shot.QRImage = qrImage;
    });
}
