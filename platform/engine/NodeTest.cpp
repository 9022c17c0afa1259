/*
 * Tests nodes, handles and components against a real engine that HeadlessStepper drives frame by
 * frame. The small components defined here record hook calls, event hits or references so that the
 * tests can observe them. Destroy only marks objects, and a following Step removes them, so many
 * tests check the state on both sides of a step. Handles are taken before the destroy, since plain
 * references to the objects dangle after it.
 */
#include "platform/engine/Node.h"

#include <gtest/gtest.h>

#include "platform/engine/ComponentEvent.h"
#include "platform/engine/HeadlessStepper.h"

namespace Platform {
namespace {

// Counts its hits per instance, which shows whether an event reached the original or the copy.
class Target : public Component {
    GLIM_COMPONENT(Target)

public:
    int hits = 0;
    void Hit() { ++hits; }
};

// Holds handles inside and outside its own tree, and an event with both kinds of listeners.
class Linker : public Component {
    GLIM_COMPONENT(Linker)

public:
    Ref<Node> child;
    Ref<Target> target;
    Ref<Node> outside;
    ComponentEvent<> clicked;

    // Passes every reference the component holds through the map; the clone test relies on this to
    // tell references into the copied tree from those outside it.
    void RemapRefs(const CloneMap& map) override {
        map.Remap(child);
        map.Remap(target);
        map.Remap(outside);
        clicked.Remap(map);
    }
};

// Counts through pointers into the test's variables, so a copied component reports to the same
// counters as its original. The hooks dereference them unchecked, so both must be set before a
// hook can run; on a template they can be set after AddComponent, as no hook fires there.
class Counter : public Component {
    GLIM_COMPONENT(Counter)

public:
    int* created = nullptr;
    int* frames = nullptr;

protected:
    void OnCreate() override { ++*created; }
    void OnFrame() override { ++*frames; }
};

class NodeTest : public ::testing::Test {
protected:
    void SetUp() override { EngineLog::SetEcho(false); }
    void TearDown() override { EngineLog::SetEcho(true); }
    HeadlessStepper stepper;
    // Bound to the stepper's engine, so stepper has to be declared first.
    Engine& engine = stepper.GetEngine();
};

TEST_F(NodeTest, HandleReadsAsGoneFromTheEndOfTheFrameOfDestroy) {
    Node& n = engine.CreateNode("n");
    auto& t = n.AddComponent<Target>();
    Ref<Node> node(n);
    Ref<Target> comp(t);
    engine.Destroy(n);
    // The object still exists until the step, so the handle converts to true while Alive already
    // says no.
    EXPECT_TRUE(node);
    EXPECT_TRUE(node->IsBeingDestroyed());
    EXPECT_FALSE(node.Alive());
    EXPECT_TRUE(comp->IsBeingDestroyed());
    stepper.Step();
    EXPECT_FALSE(node);
    EXPECT_FALSE(comp);
    EXPECT_EQ(node.Get(), nullptr);
    // A new object in the freed slot is not reached through the old handle.
    Node& again = engine.CreateNode("again");
    EXPECT_EQ(node.Get(), nullptr);
    EXPECT_TRUE(Ref<Node>(again));
}

TEST_F(NodeTest, DestroyTakesTheChildrenAndOneComponentAlone) {
    Node& parent = engine.CreateNode("parent");
    Node& child = engine.CreateNode("child", &parent);
    auto& keep = parent.AddComponent<Target>();
    auto& drop = parent.AddComponent<Linker>();
    Ref<Node> c(child);
    Ref<Linker> d(drop);
    engine.Destroy(drop);
    // Lookups skip the component at once, although it leaves the node's list only in the step
    // below.
    EXPECT_EQ(parent.GetComponent<Linker>(), nullptr);
    stepper.Step();
    EXPECT_FALSE(d);
    EXPECT_EQ(parent.ComponentCount(), 1u);
    EXPECT_EQ(parent.GetComponent<Target>(), &keep);
    engine.Destroy(parent);
    stepper.Step();
    EXPECT_FALSE(c);
    EXPECT_EQ(engine.Find("parent"), nullptr);
}

// Moving into or out of a tree that is being destroyed: the node goes with the tree it was in when
// the destroy was asked for, and with the one it joins; nothing is left running or left behind.
TEST_F(NodeTest, ANodeMovedIntoOrOutOfADyingTreeIsDestroyedWithIt) {
    Node& dying = engine.CreateNode("dying");
    Node& live = engine.CreateNode("live");
    Ref<Target> target(live.AddComponent<Target>());
    Node& keep = engine.CreateNode("keep");
    Node& leaving = engine.CreateNode("leaving", &dying);
    Ref<Node> moved(live), left(leaving);
    engine.Destroy(dying);
    // Joining a dying tree marks the node and its component straight away, before any step.
    live.SetParent(&dying);
    // This node was marked along with its parent but leaves before the removal, so SetParent has
    // to queue it on its own; otherwise it would live on under keep.
    leaving.SetParent(&keep);
    EXPECT_TRUE(live.IsBeingDestroyed());
    EXPECT_TRUE(target->IsBeingDestroyed());
    stepper.Step(3);
    EXPECT_FALSE(moved);
    EXPECT_FALSE(target);
    EXPECT_FALSE(left);
    EXPECT_EQ(keep.ChildCount(), 0u);
}

// A child that leaves its dying parent from its own destroy hook must not hide the next sibling.
class Leaver : public Component {
    GLIM_COMPONENT(Leaver)

public:
    Node* to = nullptr;
    int* destroyed = nullptr;

protected:
    // Moves its node away while the engine is still destroying the old parent's tree, which
    // changes the child list at that very moment.
    void OnDestroyed() override {
        ++*destroyed;
        if (to) GetNode().SetParent(to);
    }
};

// When a leaves, b moves up to index 0, so a plain index walk would step past it. Counts of
// exactly 1 also rule out a second hook call for a, and the empty pool shows that moving did not
// save it.
TEST_F(NodeTest, EveryChildGetsItsDestroyHookWhenASiblingLeavesDuringIt) {
    Node& pool = engine.CreateNode("pool");
    Node& parent = engine.CreateNode("parent");
    int first = 0, second = 0;
    auto& a = engine.CreateNode("a", &parent).AddComponent<Leaver>();
    a.to = &pool;
    a.destroyed = &first;
    engine.CreateNode("b", &parent).AddComponent<Leaver>().destroyed = &second;
    stepper.Step(1);
    engine.Destroy(parent);
    stepper.Step(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(pool.ChildCount(), 0u);
}

TEST_F(NodeTest, ACopyIsNotPutInsideTheNodeItCopies) {
    Node& item = engine.CreateNode("item");
    Node& content = engine.CreateNode("content", &item);
    // Tries the node itself as parent, and further down a descendant; in both cases the copy is
    // made but ends up without a parent.
    Node& copy = engine.Instantiate(item, &item);
    EXPECT_EQ(copy.Parent(), nullptr);
    EXPECT_EQ(item.ChildCount(), 1u);
    Node& second = engine.Instantiate(item, &content);
    EXPECT_EQ(second.Parent(), nullptr);
    EXPECT_EQ(content.ChildCount(), 0u);
}

TEST_F(NodeTest, FindsByPathInactiveIncludedButNeverTemplates) {
    Node& root = engine.CreateNode("UI");
    Node& panel = engine.CreateNode("Panel", &root, false);
    Node& ok = engine.CreateNode("Ok", &panel);
    Node& tpl = engine.CreateTemplate("Tpl");
    engine.CreateNode("Inner", nullptr);
    // Shares its name with a live top-level node, so the "Tpl/Inner" lookup below must fail at the
    // template and not settle for the live one.
    engine.CreateTemplate("Inner", &tpl);
    EXPECT_EQ(engine.Find("UI/Panel/Ok"), &ok);
    EXPECT_EQ(engine.Find("/UI/Panel"), &panel);
    EXPECT_EQ(root.Find("Panel/Ok"), &ok);
    EXPECT_EQ(engine.Find("UI/Nope"), nullptr);
    EXPECT_EQ(engine.Find("Tpl"), nullptr);
    EXPECT_EQ(engine.Find("Tpl/Inner"), nullptr);
    EXPECT_TRUE(tpl.IsTemplate());
    EXPECT_FALSE(tpl.ActiveInHierarchy());
    EXPECT_EQ(tpl.GetScene(), nullptr);
}

TEST_F(NodeTest, TemplateGetsNoHooksAndItsCopiesDo) {
    int created = 0, frames = 0;
    Node& tpl = engine.CreateTemplate("Gem");
    auto& c = tpl.AddComponent<Counter>();
    c.created = &created;
    c.frames = &frames;
    stepper.Step(2);
    EXPECT_EQ(created, 0);
    Node& copy = engine.Instantiate(tpl);
    // OnCreate has run inside Instantiate, before any step.
    EXPECT_EQ(created, 1);
    EXPECT_FALSE(copy.IsTemplate());
    EXPECT_EQ(copy.GetScene(), &engine.ActiveScene());
    stepper.Step(2);
    // One call for each of the two steps after the copy was made; the two steps before it added
    // nothing for the template.
    EXPECT_EQ(frames, 2);
}

TEST_F(NodeTest, CloneCopiesTheSubtreeAndRemapsHandlesInsideIt) {
    Node& outside = engine.CreateNode("outside");
    auto& outsideTarget = outside.AddComponent<Target>();
    Node& root = engine.CreateNode("root");
    root.SetLocalPosition({5, 6, 0});
    // Created inactive so that the copy can be checked for keeping the flag.
    Node& kid = engine.CreateNode("kid", &root, false);
    auto& kidTarget = kid.AddComponent<Target>();
    auto& link = root.AddComponent<Linker>();
    link.child = kid;
    link.target = kidTarget;
    link.outside = outside;
    // Three listeners with different fates in the copy: this one must move to the copied kid, the
    // next must keep its target outside the tree, and the runtime one must vanish.
    link.clicked.AddPersistentListener(kidTarget, &Target::Hit);
    link.clicked.AddPersistentListener(outsideTarget, &Target::Hit);
    int runtime = 0;
    link.clicked.AddListener([&] { ++runtime; });

    Node& copy = engine.Instantiate(root);
    auto* copyLink = copy.GetComponent<Linker>();
    ASSERT_NE(copyLink, nullptr);
    ASSERT_EQ(copy.ChildCount(), 1u);
    Node& copyKid = copy.Child(0);
    EXPECT_EQ(copyKid.Name(), "kid");
    EXPECT_FALSE(copyKid.ActiveSelf());
    EXPECT_EQ(copy.LocalPosition(), (Vec3{5, 6, 0}));
    EXPECT_EQ(copyLink->child.Get(), &copyKid);
    EXPECT_EQ(copyLink->target.Get(), copyKid.GetComponent<Target>());
    EXPECT_EQ(copyLink->outside.Get(), &outside);

    // Fires the copy's event alone, so a hit on the original kid would mean that the listener was
    // not remapped.
    copyLink->clicked.Invoke();
    EXPECT_EQ(copyKid.GetComponent<Target>()->hits, 1);  // remapped persistent listener
    EXPECT_EQ(kidTarget.hits, 0);
    EXPECT_EQ(outsideTarget.hits, 1);  // outside the tree: unchanged
    EXPECT_EQ(runtime, 0);             // runtime listeners are not copied
}

TEST_F(NodeTest, ComponentLookupsOnChildrenAndParents) {
    Node& a = engine.CreateNode("a");
    Node& b = engine.CreateNode("b", &a, false);
    // Active by its own flag but not in the hierarchy, because b above it is inactive.
    Node& c = engine.CreateNode("c", &b);
    auto& ta = a.AddComponent<Target>();
    auto& tc = c.AddComponent<Target>();
    EXPECT_EQ(c.GetComponentInParent<Target>(true), &tc);
    // The search passes over the inactive b and goes on to a.
    EXPECT_EQ(b.GetComponentInParent<Target>(), &ta);
    // The walk stops at an inactive node and does not look below it, so c's component stays
    // hidden.
    EXPECT_EQ(b.GetComponentInChildren<Target>(), nullptr);
    EXPECT_EQ(b.GetComponentInChildren<Target>(true), &tc);
    EXPECT_EQ(a.GetComponentsInChildren<Target>(true).size(), 2u);
    // Only a's own component counts, as the branch from b down is skipped.
    EXPECT_EQ(a.GetComponentsInChildren<Target>().size(), 1u);
    EXPECT_EQ(a.GetComponentByTypeName("Target"), &ta);
    EXPECT_EQ(Target::StaticTypeName, "Target");
}

TEST_F(NodeTest, TransformAndReparenting) {
    Node& p = engine.CreateNode("p");
    p.SetLocalPosition({10, 0, 0});
    p.SetLocalScale({2, 2, 1});
    p.SetLocalEulerAngles({0, 0, 90});
    Node& c = engine.CreateNode("c", &p);
    c.SetLocalPosition({1, 0, 0});
    // (1, 0) scaled by 2 is (2, 0), turned by 90 degrees (0, 2), and moved by 10 in x (10, 2). The
    // checks allow a tolerance because the float cosine of 90 degrees is not exactly 0.
    const Vec3 w = c.Position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    const Vec3 back = p.InverseTransformPoint(w);
    EXPECT_NEAR(back.x, 1, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
    c.SetParent(nullptr, true);
    // Without a parent, local and world position are the same, so the kept world point shows up
    // here unchanged.
    EXPECT_NEAR(c.LocalPosition().x, 10, 1e-4);
    EXPECT_NEAR(c.LocalPosition().y, 2, 1e-4);
    EXPECT_EQ(c.GetScene(), &engine.ActiveScene());
    // Cycles and templates are refused.
    p.SetParent(&p);
    EXPECT_EQ(p.Parent(), nullptr);
    Node& tpl = engine.CreateTemplate("t");
    // A live node may not enter a template, so c stays at the top level.
    c.SetParent(&tpl);
    EXPECT_EQ(c.Parent(), nullptr);
}

TEST_F(NodeTest, SiblingOrder) {
    Node& p = engine.CreateNode("p");
    Node& a = engine.CreateNode("a", &p);
    Node& b = engine.CreateNode("b", &p);
    Node& c = engine.CreateNode("c", &p);
    // The order goes from a, b, c to b, c, a, and with c moved to the front to c, b, a.
    a.SetAsLastSibling();
    EXPECT_EQ(&p.Child(0), &b);
    EXPECT_EQ(&p.Child(2), &a);
    c.SetAsFirstSibling();
    EXPECT_EQ(c.SiblingIndex(), 0u);
    EXPECT_EQ(b.SiblingIndex(), 1u);
}

}  // namespace
}  // namespace Platform
