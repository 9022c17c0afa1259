#pragma once
// The arena share picture: a template ("UI/ArenaScreenShot") with its own canvas and camera that
// the arena win view fills with the player's rank (and the share QR picture), renders once
// off-screen and writes as a PNG, then destroys.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/media/Resources.h"
#include "platform/media/Sprite.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class ArenaShareScreenShot : public Platform::Component {
    GLIM_COMPONENT(ArenaShareScreenShot)

public:
    static constexpr const char* Path = "UI/ArenaScreenShot";
    static void RegisterTemplate(Platform::Resources& resources);

    // Draws the picture; its canvas is this object's.
    Platform::Ref<Platform::Camera> Camera;
    // Its size is the saved picture's, read from the bottom-left corner of what the camera drew.
    Platform::Ref<Platform::RectTransform> CaptureRect;
    Platform::Ref<Platform::Text> RankText;
    // Hidden until the view gives it the QR picture.
    Platform::Ref<Platform::Image> QRImage;
    // Pixels, for the debug capture.
    Platform::Rect TestCaptureBounds{0, 0, 640, 1136};

    void RemapRefs(const Platform::CloneMap& m) override {
        m.Remap(Camera);
        m.Remap(CaptureRect);
        m.Remap(RankText);
        m.Remap(QRImage);
    }

    // Renders this object's rectangle once and writes CaptureRect's size of it to `file` as an
    // opaque RGB PNG; what of that area lies outside the rendering is black. False, with a log
    // line, when nothing could be written.
    bool Capture(const std::string& file);
    // The same over TestCaptureBounds, into the data folder's "/Screenshot.png".
    bool TestCapture();

private:
    bool CaptureArea(const Platform::Rect& area, const std::string& file);
};
