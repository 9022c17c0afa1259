// The window shows the logical screen scaled with its aspect kept between bars, and the pointer
// comes back in logical pixels: bars subtracted, divided by the scale, points in the bars dropped.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <optional>

#include "platform/engine/HeadlessStepper.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiSystem.h"

namespace Platform {
namespace {

struct FitCase {
    const char* name;
    int windowW, windowH;
    WindowFit expected;
    // A window point and the logical point it reaches (none: in a bar).
    Vec2 window;
    std::optional<Vec2> logical;
};

TEST(WindowFitTest, ScalesKeepsAspectAndMapsPointsBack) {
    const FitCase cases[] = {
        {"half", 320, 568, {0, 0, 320, 568, 0.5f}, {100, 100}, Vec2{200, 1136 - 200}},
        {"one", 640, 1136, {0, 0, 640, 1136, 1}, {639, 0}, Vec2{639, 1136}},
        {"one and a quarter", 800, 1420, {0, 0, 800, 1420, 1.25f}, {400, 710}, Vec2{320, 1136 - 568}},
        // Wider than the aspect: bars left and right.
        {"side bars", 1000, 1136, {180, 0, 640, 1136, 1}, {180 + 10, 20}, Vec2{10, 1136 - 20}},
        {"in the left bar", 1000, 1136, {180, 0, 640, 1136, 1}, {179, 20}, std::nullopt},
        {"in the right bar", 1000, 1136, {180, 0, 640, 1136, 1}, {820, 20}, std::nullopt},
        // Taller than the aspect: bars above and below, at half scale.
        {"top bars", 320, 768, {0, 100, 320, 568, 0.5f}, {50, 100 + 284}, Vec2{100, 568}},
        {"in the top bar", 320, 768, {0, 100, 320, 568, 0.5f}, {50, 99}, std::nullopt},
        {"in the bottom bar", 320, 768, {0, 100, 320, 568, 0.5f}, {50, 668}, std::nullopt},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowFit f = WindowFit::Of(640, 1136, c.windowW, c.windowH);
        EXPECT_EQ(f.x, c.expected.x);
        EXPECT_EQ(f.y, c.expected.y);
        EXPECT_EQ(f.w, c.expected.w);
        EXPECT_EQ(f.h, c.expected.h);
        EXPECT_FLOAT_EQ(f.scale, c.expected.scale);
        const std::optional<Vec2> p = f.ToLogical(c.window.x, c.window.y, 1136);
        ASSERT_EQ(p.has_value(), c.logical.has_value());
        if (p) {
            EXPECT_FLOAT_EQ(p->x, c.logical->x);
            EXPECT_FLOAT_EQ(p->y, c.logical->y);
        }
    }
}

TEST(WindowFitTest, AnEmptyWindowReachesNothing) {
    const WindowFit f = WindowFit::Of(640, 1136, 0, 0);
    EXPECT_FALSE(f.ToLogical(0, 0, 1136).has_value());
}

// The window's pixels in plain memory, without the renderer that would probe the graphics
// drivers (loaded and dropped again, their leaks could not be told from ours); video stays
// started to the end of the process, so what its drivers keep stays named for the suppressions.
void KeepVideo() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    static const bool kept = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    (void)kept;
}

// The one window the system opened.
SDL_Window* OpenWindow() {
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; !window && id < 16; ++id) window = SDL_GetWindowFromID(id);
    return window;
}

// A left click at window pixels, as the desktop sends it, one frame per event.
// A press at one window point and its release at another (the same by default).
void ClickAt(HeadlessStepper& stepper, SDL_Window* window, int x, int y, std::optional<SDL_Point> up = {}) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        if (type == SDL_MOUSEBUTTONUP && up) x = up->x, y = up->y;
        SDL_Event ev{};
        ev.type = type;
        ev.button.windowID = SDL_GetWindowID(window);
        ev.button.button = SDL_BUTTON_LEFT;
        ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        ev.button.x = x;
        ev.button.y = y;
        SDL_PushEvent(&ev);
        stepper.Step(1);
    }
}

// Red, green and blue of a window pixel, summed.
int Brightness(SDL_Surface* ws, int x, int y) {
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(static_cast<const Uint32*>(ws->pixels)[y * ws->pitch / 4 + x], ws->format, &r, &g, &b);
    return r + g + b;
}

// A real window on the offscreen video driver: its size follows the scale, the picture is shown
// scaled, and a click at the button's window pixels presses it.
class ScaledWindowTest : public ::testing::TestWithParam<float> {};

TEST_P(ScaledWindowTest, ShowsScaledAndClicksLandOnTheButton) {
    const float scale = GetParam();
    KeepVideo();
    HeadlessStepper stepper;
    Engine& e = stepper.GetEngine();
    UiOptions options;
    options.width = 320;
    options.height = 480;
    options.window = true;
    options.drawEveryFrame = true;
    options.scale = scale;
    UiSystem ui(e, options);
    ASSERT_TRUE(ui.HasWindow()) << SDL_GetError();

    SDL_Window* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    EXPECT_EQ(ww, static_cast<int>(320 * scale));
    EXPECT_EQ(wh, static_cast<int>(480 * scale));

    e.CreateNode("EventSystem").AddComponent<EventSystem>();
    Node& root = e.CreateNode("Canvas");
    root.AddComponent<Canvas>().referenceResolution = {320, 480};
    // A red button of 80 x 80 whose centre is 60 px right and 100 px above the screen centre.
    Node& box = e.CreateNode("Button", &root);
    RectTransform::Of(box).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 80}, {60, 100});
    box.AddComponent<Image>().color = {1, 0, 0, 1};
    int clicks = 0;
    box.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    stepper.Step(2);

    // Screen centre (160, 240) + (60, 100), y from the top: (220, 140) logical.
    const int cx = static_cast<int>(220 * scale), cy = static_cast<int>(140 * scale);
    SDL_Surface* ws = SDL_GetWindowSurface(window);
    ASSERT_NE(ws, nullptr);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(static_cast<const Uint32*>(ws->pixels)[cy * ws->pitch / 4 + cx], ws->format, &r, &g, &b);
    EXPECT_GT(r, 200);
    EXPECT_LT(g + b, 50);

    ClickAt(stepper, window, cx, cy);
    EXPECT_EQ(clicks, 1);
    // The same window point unscaled misses the button unless the scale is 1.
    ClickAt(stepper, window, 220, 140);
    EXPECT_EQ(clicks, scale == 1 ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledWindowTest, ::testing::Values(0.5f, 1.0f, 1.25f));

// A window made wider than the picture's aspect: the picture sits between black bars and a press
// in a bar reaches nothing, not the nearest edge.
TEST(ScaledWindowTest, ResizedWindowHasBarsAndDropsPointsInThem) {
    KeepVideo();
    HeadlessStepper stepper;
    Engine& e = stepper.GetEngine();
    UiOptions options{320, 480, true, true, "bars", 1};
    UiSystem ui(e, options);
    ASSERT_TRUE(ui.HasWindow());
    SDL_Window* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 520, 480);

    e.CreateNode("EventSystem").AddComponent<EventSystem>();
    Node& root = e.CreateNode("Canvas");
    root.AddComponent<Canvas>().referenceResolution = {320, 480};
    // The whole screen is a button, so only a point outside the picture misses it.
    Node& box = e.CreateNode("Button", &root);
    RectTransform::Of(box).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    box.AddComponent<Image>().color = {1, 1, 1, 1};
    int clicks = 0;
    box.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    stepper.Step(2);

    const WindowFit fit = ui.Fit();
    EXPECT_EQ(fit.x, 100);
    EXPECT_EQ(fit.w, 320);
    SDL_Surface* ws = SDL_GetWindowSurface(window);
    ASSERT_NE(ws, nullptr);
    ASSERT_EQ(ws->w, 520);
    EXPECT_EQ(Brightness(ws, 50, 240), 0);
    EXPECT_EQ(Brightness(ws, 470, 240), 0);
    EXPECT_GT(Brightness(ws, 260, 240), 600);

    ClickAt(stepper, window, 50, 240);
    EXPECT_EQ(clicks, 0);
    ClickAt(stepper, window, 110, 240);
    EXPECT_EQ(clicks, 1);
    // A press that began on the picture and is released in a bar ends at the picture's edge (a
    // drag there, not a click), so nothing is left held.
    ClickAt(stepper, window, 110, 240, SDL_Point{50, 240});
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(clicks, 1);
    ClickAt(stepper, window, 110, 240);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace Platform
