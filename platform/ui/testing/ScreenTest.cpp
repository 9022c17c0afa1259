/*
 * Plays a user against screens by queuing pointer and key events and stepping frames so the
 * toolkit handles them. Tap, Hold and Drag share one path: step once, find the node, raycast at
 * its centre, then queue the events. The hit is judged before the press, and the events go out
 * even on a miss, so false does not mean that nothing was pressed. SetInput and SetToggle write to
 * the component instead, with no raycast.
 */
#include "platform/ui/testing/ScreenTest.h"

#include <filesystem>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/Raycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"

namespace Platform {

ScreenTest::ScreenTest(int width, int height, uint32_t seed) : random_(seed) {
    EngineLog::SetEcho(false);
    auto audio = std::make_unique<NullAudioBackend>();
    // Taken before ownership moves to AudioBackend; Sounds() reads through it, so it is good only
    // while this backend stays current.
    audio_ = audio.get();
    AudioBackend::SetCurrent(std::move(audio));
    // The log is static, so calls from an earlier ScreenTest would otherwise show in
    // ServiceCalls().
    ServiceLog::Clear();
    ui_ = std::make_unique<UiSystem>(GetEngine(), UiOptions{width, height, false, false, "test"});
    ServicePump::Install(GetEngine());
    Node& es = GetEngine().CreateNode("EventSystem");
    es.AddComponent<EventSystem>();
    GetEngine().KeepAcrossLoads(es);
}

ScreenTest::~ScreenTest() {
    // The toolkit goes while the audio backend and input state are still in place; audio_ must not
    // be used past the next line.
    ui_.reset();
    AudioBackend::SetCurrent(nullptr);
    Input::Reset();
}

Node* ScreenTest::Find(const std::string& path) const {
    return const_cast<HeadlessStepper&>(stepper_).GetEngine().Find(path);
}

Text* ScreenTest::FindText(const std::string& part) const {
    for (Text* t : FindAll<Text>())
        if (t->text().find(part) != std::string::npos) return t;
    return nullptr;
}

// Uses the rectangle's centre, as the node's position differs from it when the pivot is
// off-centre.
Vec2 ScreenTest::ScreenCenter(const Node& node) {
    const RectTransform* rt = node.GetComponent<RectTransform>();
    const Vec3 world = rt ? node.TransformPoint({rt->rect().Center().x, rt->rect().Center().y, 0}) : node.Position();
    const Canvas* c = Canvas::Of(node);
    const Vec3 s = (c ? c->View() : Canvas::DefaultView()).WorldToScreen(world);
    return {s.x, s.y};
}

bool ScreenTest::HitTest(const Node& node, Vec2 screen) {
    RaycastResult r;
    if (!Raycaster::Raycast(GetEngine(), screen, r)) return false;
    const Node* hit = r.node();
    // A child counts, since a control's label or icon may be what the raycast meets first.
    return hit == &node || hit->IsChildOf(node);
}

bool ScreenTest::Tap(const std::string& path) {
    // Layout and canvases first, so that the point is where the screen shows the node.
    Step(1);
    Node* n = Find(path);
    if (!n) return false;
    const Vec2 p = ScreenCenter(*n);
    const bool hit = HitTest(*n, p);
    Input::QueuePointer(InputEvent::Kind::PointerDown, p);
    Input::QueuePointer(InputEvent::Kind::PointerUp, p);
    Step(1);
    return hit;
}

bool ScreenTest::Hold(const std::string& path, double seconds) {
    Step(1);
    Node* n = Find(path);
    if (!n) return false;
    const Vec2 p = ScreenCenter(*n);
    const bool hit = HitTest(*n, p);
    Input::QueuePointer(InputEvent::Kind::PointerDown, p);
    stepper_.StepSeconds(seconds);
    Input::QueuePointer(InputEvent::Kind::PointerUp, p);
    Step(1);
    return hit;
}

bool ScreenTest::Drag(const std::string& path, Vec2 delta, int frames) {
    Step(1);
    Node* n = Find(path);
    if (!n) return false;
    const Vec2 p = ScreenCenter(*n);
    const bool hit = HitTest(*n, p);
    Input::QueuePointer(InputEvent::Kind::PointerDown, p);
    Step(1);
    // At least one move, so the division holds and the pointer reaches p + delta before the
    // release. With delta {100, 0} and 4 frames the moves land 25, 50, 75 and 100 px right of p.
    frames = std::max(frames, 1);
    for (int i = 1; i <= frames; ++i) {
        Input::QueuePointer(InputEvent::Kind::PointerMove,
                            p + delta * (static_cast<float>(i) / static_cast<float>(frames)));
        Step(1);
    }
    Input::QueuePointer(InputEvent::Kind::PointerUp, p + delta);
    Step(1);
    return hit;
}

void ScreenTest::PressEscape() {
    Input::QueueKey(KeyCode::Escape, true);
    Input::QueueKey(KeyCode::Escape, false);
    Step(1);
}

bool ScreenTest::SetInput(const std::string& path, const std::string& text) {
    Node* n = Find(path);
    InputField* f = n ? n->GetComponent<InputField>() : nullptr;
    if (!f || !f->IsInteractable()) return false;
    f->text(text);
    // Invoked by hand because no key or focus event ends the edit here; listeners get the text the
    // field now holds, not the argument.
    f->onEndEdit.Invoke(f->text());
    Step(1);
    return true;
}

bool ScreenTest::SetToggle(const std::string& path, bool on) {
    Node* n = Find(path);
    Toggle* t = n ? n->GetComponent<Toggle>() : nullptr;
    if (!t || !t->IsInteractable()) return false;
    t->isOn(on);
    Step(1);
    return true;
}

std::string ScreenTest::ReadText(const std::string& path) const {
    Node* n = Find(path);
    Text* t = n ? n->GetComponentInChildren<Text>(true) : nullptr;
    return t ? t->text() : std::string();
}

// A covered or off-screen node still passes; HitTest tells those apart.
bool ScreenTest::IsVisible(const std::string& path) const {
    Node* n = Find(path);
    if (!n || !n->ActiveInHierarchy() || CanvasGroup::EffectiveAlpha(*n) <= 0) return false;
    for (const Node* p = n; p; p = p->Parent())
        if (p->LocalScale().x == 0 || p->LocalScale().y == 0) return false;
    return true;
}

std::string ScreenTest::ScreenshotDir() {
#ifdef GLIM_SCREENSHOT_DIR
    return GLIM_SCREENSHOT_DIR;
#else
    const char* dir = std::getenv("GLIM_SCREENSHOT_DIR");
    return dir && *dir ? dir : "screenshots";
#endif
}

// Returns an empty string when the picture cannot be written, but throws when the folder cannot be
// created.
std::string ScreenTest::Screenshot(const std::string& file) {
    std::filesystem::create_directories(ScreenshotDir());
    const std::string path = ScreenshotDir() + "/" + file;
    return ui_->Screenshot(path) ? path : std::string();
}

}  // namespace Platform
