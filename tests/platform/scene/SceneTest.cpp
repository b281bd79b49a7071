/*
 * Checks the life of scene objects: the order of their components' callbacks, what destroying them
 * ends, how a pool reuses them and where they stand in the world. Witness and Starter append to a
 * string shared with the fixture, so a test compares the whole history of calls at once.
 * Destroying works in two steps, which several tests rely on: the object is dead immediately, but
 * its memory is freed only when the frame ends. Tests therefore run frames before they look at
 * what is left.
 */
#include <functional>
#include <string_view>

#include <gmock/gmock.h>

#include "platform/anim/Tween.h"
#include "platform/core/RuntimeLocal.h"
#include "platform/scene/ObjectPool.h"
#include "platform/scene/Scene.h"
#include "support/RuntimeTest.h"

namespace glacet {
namespace {

using testing::ElementsAre;

/// Writes down the calls that it gets, and destroys its object in one of them.
class Witness final : public Component {
public:
    // The string is shared because it has to outlive the component, whose calls are read after it
    // is gone.
    Witness(std::shared_ptr<std::string> calls, std::string fatalCall = {})
        : _calls(std::move(calls)), _fatalCall(std::move(fatalCall)) {}

private:
    void Note(const std::string& call) {
        // Destroy calls OnDisable and OnDestroy before it returns, and the call itself is written
        // after that, so the fatal call comes last: dying in OnEnable gives "Disable Destroy
        // Enable". The fields may still be used here, since the memory stays until the frame ends.
        if (call == _fatalCall) Object().Destroy();
        *_calls += call + " ";
    }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("Fixed"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }

    std::shared_ptr<std::string> _calls;
    std::string _fatalCall;
};

/// Writes down its name when it starts.
class Starter final : public Component {
public:
    explicit Starter(std::shared_ptr<std::string> starts) : _starts(std::move(starts)) {}

private:
    void Start() override { *_starts += Object().name + " "; }

    std::shared_ptr<std::string> _starts;
};

class SceneTest : public RuntimeTest {
protected:
    std::shared_ptr<std::string> calls = std::make_shared<std::string>();
};

TEST_F(SceneTest, AComponentWakesOnceAndRunsOnlyWhileActive) {
    // The parent starts inactive, so the child's component does not even wake until the loop first
    // activates it.
    SceneObject* parent = SceneObject::Create("parent", nullptr, false);
    SceneObject::Create("child", parent)->AddComponent<Witness>(calls);
    Frames();
    EXPECT_EQ(*calls, "");

    for (const bool isActive : {true, false, true}) {
        parent->SetActive(isActive);
        Frames();
    }
    parent->Destroy();
    // Destroying twice must add no second "Disable Destroy".
    parent->Destroy();
    // The first activation gives everything up to "Update", the second only "Enable Fixed Update",
    // as waking and starting happen once. Destroying the active parent then adds "Disable
    // Destroy".
    EXPECT_EQ(*calls, "Awake Enable Start Fixed Update Disable Enable Fixed Update Disable Destroy ");
}

TEST_F(SceneTest, ComponentsSwitchedOffBeforeTheyStartedStartInTheOrderInWhichTheyWoke) {
    std::vector<Component*> starters;
    for (const char* name : {"first", "second", "third", "fourth"})
        starters.push_back(SceneObject::Create(name)->AddComponent<Starter>(calls));
    for (Component* starter : {starters[1], starters[2], starters[3]}) starter->SetEnabled(false);
    Frames();
    EXPECT_EQ(*calls, "first ");

    // The fourth is switched on before the second, yet the second starts first, because it woke
    // first.
    starters[3]->SetEnabled(true);
    starters[1]->SetEnabled(true);
    Frames();
    // On and off again within one frame leaves the third unstarted, while the fourth, which has
    // started, does not start again when it is switched back on.
    starters[2]->SetEnabled(true);
    starters[2]->SetEnabled(false);
    starters[3]->SetEnabled(false);
    starters[3]->SetEnabled(true);
    Frames();
    EXPECT_EQ(*calls, "first second fourth ");
    starters[2]->SetEnabled(true);
    Frames();
    EXPECT_EQ(*calls, "first second fourth third ");
}

TEST_F(SceneTest, AnObjectMayBeDestroyedInAnyOfItsOwnCallbacks) {
    // What was not reached has no counterpart: an object that dies in Awake was never enabled, so
    // it gets no "Disable".
    const std::pair<const char*, const char*> cases[] = {
        {"Awake", "Destroy Awake "},
        {"Enable", "Awake Disable Destroy Enable "},
        {"Start", "Awake Enable Disable Destroy Start "},
        {"Update", "Awake Enable Start Fixed Disable Destroy Update "},
    };
    for (const auto& [fatalCall, expected] : cases) {
        calls->clear();
        // A handle, unlike a plain pointer, can be asked after the component is freed, and is then
        // empty.
        const Handle<Witness> witness =
            SceneObject::Create("doomed")->AddComponent<Witness>(calls, fatalCall);
        Frames(2);
        EXPECT_EQ(*calls, expected);
        EXPECT_FALSE(witness);
        EXPECT_EQ(Scene::Current().ObjectCount(), 0u);
    }
}

TEST_F(SceneTest, WhatAnObjectHadPendingDiesWithIt) {
    SceneObject* bystander = SceneObject::Create("bystander");
    SceneObject* object = SceneObject::Create("doomed");
    Witness* owner = SceneObject::Create("child", object)->AddComponent<Witness>(calls);
    const auto fail = [] { ADD_FAILURE() << "its owner is dead"; };
    Event<> event;
    event.Add(owner, fail);
    After(owner, Seconds(0.1), fail);
    // The tween changes the bystander, which lives on, but belongs to the doomed owner. It must
    // stop with its owner, which is why the opacity is still 1 at the end.
    Tween::Opacity(owner, bystander, 0, 0.1f).OnComplete(fail);

    // Destroys the parent, not the owner itself, so the child has to die along with it.
    object->Destroy();
    EXPECT_EQ(object->name, "doomed") << "it is freed only when the frame ends";
    // An object created under a dead parent is dead from the start.
    EXPECT_FALSE(SceneObject::Create("latecomer", object)->IsAlive());
    // Raised in the same frame, while the owner's memory still exists, so being dead must be
    // enough to silence the handler.
    event.Raise();
    // A second is well past the 0.1 at which the timer and the tween would have ended.
    RunFor(1);

    EXPECT_EQ(bystander->opacity, 1);
    EXPECT_THAT(Scene::Current().Roots(), ElementsAre(bystander));
}

TEST_F(SceneTest, ThePoolReusesWhatCameBackUnlessItWasDestroyed) {
    ObjectPool pool([](SceneObject* parent) { return SceneObject::Create("pooled", parent); });
    SceneObject* kept = pool.Rent(nullptr);
    SceneObject* lost = pool.Rent(nullptr);
    pool.Return(kept);
    pool.Return(lost);
    // This one dies while it lies in the pool, so the pool has to pass over it when it is next
    // asked.
    lost->Destroy();
    Frames();

    EXPECT_EQ(pool.Rent(nullptr), kept);
    EXPECT_TRUE(kept->IsActiveSelf());
    // Nothing is left to reuse, so a new object is made. It is not compared with lost, whose freed
    // address it may happen to get.
    EXPECT_NE(pool.Rent(nullptr), kept);
}

// The place of an object in the world is kept between asks, while code writes transforms directly.
TEST_F(SceneTest, AnObjectsPlaceInTheWorldFollowsEveryChangeAboveIt) {
    struct Objects {
        SceneObject* outer = nullptr;
        SceneObject* panel = nullptr;
        SceneObject* leaf = nullptr;
    };
    const struct {
        std::string_view change;
        std::function<void(const Objects&)> make;
        // Where the leaf ends up. Unchanged, the panel's middle is at 100 + 10 = 110 and 50, and
        // its corner half a size further, at 110 + 100 = 210 and 50 + 50 = 100; the depths add up
        // to 1 + 0 + 2 = 3.
        Vec3 leaf;
    } cases[] = {
        {"none", [](const Objects&) {}, {210, 100, 3}},
        {"outer moved", [](const Objects& all) { all.outer->transform.position.x = 0; }, {110, 100, 3}},
        {"outer widened", [](const Objects& all) { all.outer->transform.sizeDelta.x = 400; }, {310, 100, 3}},
        {"outer scaled",
         [](const Objects& all) {
             // The leaf is 110 right of and 50 above the outer's middle, and both double: 100 +
             // 220 = 320 and 50 + 100 = 150. The depth stays 3. A quarter turn, in the next case,
             // makes them -50 and 110 instead.
             all.outer->transform.scale = {2, 2};
         },
         {320, 150, 3}},
        {"outer turned", [](const Objects& all) { all.outer->transform.rotation = 90; }, {50, 160, 3}},
        {"panel deeper", [](const Objects& all) { all.panel->transform.position.z = 5; }, {210, 100, 8}},
        {"panel anchored",
         [](const Objects& all) {
             // The panel now fills only the lower left quarter, 100 by 50. Its middle is at 60 and
             // 25 with the shift of 10, and its corner at 110 and 50.
             all.panel->transform.anchorMax = {0.5f, 0.5f};
         },
         {110, 50, 3}},
        {"leaf moved up", [](const Objects& all) { all.leaf->SetParent(all.outer); }, {200, 100, 3}},
        {"leaf placed after outer moved",
         [](const Objects& all) {
             // Placing the leaf once before the outer moves gives the scene something to keep. The
             // second placing must reckon with the moved outer, or the leaf would be 50 off.
             all.leaf->SetWorldPosition({0, 0, 3});
             all.outer->transform.position.y = 0;
             all.leaf->SetWorldPosition({210, 100, 3});
         },
         {210, 100, 3}},
    };
    // A box of 200 by 100, a panel that fills it, 10 to the right, and a leaf at the panel's upper right
    // corner.
    const auto build = [] {
        Objects all{SceneObject::Create("outer")};
        all.outer->transform.position = {100, 50, 1};
        all.outer->transform.sizeDelta = {200, 100};
        all.panel = SceneObject::Create("panel", all.outer);
        all.panel->transform.anchorMin = {0, 0};
        all.panel->transform.anchorMax = {1, 1};
        all.panel->transform.position.x = 10;
        all.leaf = SceneObject::Create("leaf", all.panel);
        all.leaf->transform.anchorMin = all.leaf->transform.anchorMax = {1, 1};
        all.leaf->transform.position.z = 2;
        return all;
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.change);
        const Objects all = build();
        // This also asks for the place before the change, so that a kept one that is not renewed
        // shows up below.
        EXPECT_EQ(all.leaf->WorldPosition(), (Vec3{210, 100, 3}));

        each.make(all);
        const Vec3 leaf = all.leaf->WorldPosition();
        EXPECT_NEAR(leaf.x, each.leaf.x, 1e-3);
        EXPECT_NEAR(leaf.y, each.leaf.y, 1e-3);
        EXPECT_EQ(leaf.z, each.leaf.z);
        all.outer->Destroy();
    }
}

TEST_F(SceneTest, ANewRuntimeStartsFromTheSameValuesAndNumbers) {
    // The variable is static and outlives both runtimes, but its value belongs to the current one,
    // so the 5 is gone after Restart.
    static RuntimeLocal<int> counter;
    *counter = 5;
    const auto draw = Random::Shared().Next();
    Restart();

    EXPECT_EQ(*counter, 0);
    EXPECT_EQ(Random::Shared().Next(), draw);
}

}  // namespace
}  // namespace glacet
