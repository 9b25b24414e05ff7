/*
 * Drives one fixture through two tests: the first rebuilds a small fixed tree for each listed
 * change, the second applies 400 pseudo-random steps to one growing tree. Objects, their probes
 * and two freed flags sit in parallel vectors, so one index names the same object in all four.
 * After a change the answers of objects not yet freed are compared with a reference walk.
 * Destroyed things stay in memory until the frame ends, so NoteFreed has to run just before
 * StepFrame, while the pointers can still be read; its flags then keep the comparison away from
 * freed ones.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"

using namespace Platform;

// Whether an object and a component count as active is kept as the tree changes rather than worked
// out on every question. These cases change the tree in every way it can change and compare each
// answer with one worked out from scratch by walking up the parents.
namespace {

// Adds nothing to the base, so its answers come from Component's own bookkeeping.
struct Probe : Component {};

// The walk begins at the object itself, so its own flag counts as well as its parents'. With Root
// off and the rest on, Leaf passes at Leaf and Middle and fails at Root.
bool ActiveFromScratch(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->Parent())
        if (!o->IsAlive() || !o->ActiveSelf()) return false;
    return true;
}

class ActiveStateTest : public ::testing::Test {
protected:
    // The runtime is shared by the whole process, so it is emptied on both sides of a test.
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override { Runtime::Reset(); }

public:
    // Public because the case lambdas reach it through a reference to the fixture base, which
    // protected access would refuse from a derived test. The four vectors must grow together here,
    // or the shared index breaks.
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        auto* object = GameObject::Create(name, parent);
        objects.push_back(object);
        probes.push_back(object->AddComponent<Probe>());
        objectFreed.push_back(false);
        probeFreed.push_back(false);
        return object;
    }

    // The reset leaves the stored pointers dangling, so the vectors are emptied with it. The named
    // pointers keep their old values until BuildTree sets them again.
    void Clear() {
        Runtime::Reset();
        objects.clear();
        probes.clear();
        objectFreed.clear();
        probeFreed.clear();
    }

    // A root with a chain of three below it and a second root beside it.
    void BuildTree() {
        // The order of creation fixes the indexes used by the cases: Root 0, Middle 1, Leaf 2,
        // Deepest 3, Other 4.
        root = Make("Root");
        middle = Make("Middle", root);
        leaf = Make("Leaf", middle);
        deepest = Make("Deepest", leaf);
        other = Make("Other");
    }

    // Every object and probe made so far (freed ones excepted) answers as the walk from scratch does.
    void ExpectAnswersMatchTheTree(const std::string& step) {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (objectFreed[i]) continue;
            const GameObject* object = objects[i];
            const bool active = ActiveFromScratch(object);
            EXPECT_EQ(object->ActiveInHierarchy(), active) << step << ": " << object->Name;
            // Comes after the object's own check because a probe can be freed while its object
            // lives on.
            if (probeFreed[i]) continue;
            const Probe* probe = probes[i];
            // A destroyed probe counts as not running at once, before the frame frees it, even
            // though its object is still active.
            const bool running = active && probe->IsAlive() && probe->Enabled();
            EXPECT_EQ(probe->IsActiveAndEnabled(), running) << step << ": probe on " << object->Name;
        }
    }

    // Marks what the end of the frame frees: destroyed components, destroyed objects and all below them.
    void NoteFreed() {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (objectFreed[i]) continue;
            // A dead parent is enough to mark an object. Destroying Middle flags Middle, Leaf and
            // Deepest and leaves Root and Other.
            for (const GameObject* o = objects[i]; o; o = o->Parent())
                if (!o->IsAlive()) objectFreed[i] = true;
            probeFreed[i] = objectFreed[i] || !probes[i]->IsAlive();
        }
    }

    // An object destroyed earlier in the same frame is still in memory, yet it is no longer
    // offered for further changes.
    bool Usable(std::size_t i) const { return !objectFreed[i] && objects[i]->IsAlive(); }

    std::vector<GameObject*> objects;
    std::vector<Probe*> probes;
    std::vector<bool> objectFreed, probeFreed;
    GameObject *root = nullptr, *middle = nullptr, *leaf = nullptr, *deepest = nullptr, *other = nullptr;
};

}  // namespace

// A fresh tree per case keeps one change from hiding the fault of another. Answers are compared
// right after the change and again once a frame has passed.
TEST_F(ActiveStateTest, EachKindOfChangeReachesEveryObjectBelowIt) {
    struct Case {
        const char* Name;
        std::function<void(ActiveStateTest&)> Change;
    };
    const std::vector<Case> cases = {
        {"deactivating the root", [](ActiveStateTest& t) { t.root->SetActive(false); }},
        {"deactivating then reactivating the root",
         [](ActiveStateTest& t) {
             t.root->SetActive(false);
             t.root->SetActive(true);
         }},
        {"reactivating an ancestor while a nearer one stays off",
         [](ActiveStateTest& t) {
             // Middle must come back with Root, while Leaf's own flag keeps Leaf and Deepest
             // inactive. Simply handing "active" down the whole branch would fail here.
             t.root->SetActive(false);
             t.leaf->SetActive(false);
             t.root->SetActive(true);
         }},
        {"moving a branch under an inactive object",
         [](ActiveStateTest& t) {
             // Leaf and Deepest turn inactive although their own flags stay on.
             t.other->SetActive(false);
             t.leaf->SetParent(t.other);
         }},
        {"moving a branch out from under an inactive object",
         [](ActiveStateTest& t) {
             t.middle->SetActive(false);
             // Leaf was inactive only through Middle, so the move alone must make it and Deepest
             // active again.
             t.leaf->SetParent(t.other);
         }},
        {"moving a branch from under an inactive object to the scene root",
         [](ActiveStateTest& t) {
             t.root->SetActive(false);
             t.leaf->SetParent(nullptr);
         }},
        {"moving an inactive root under an active object",
         [](ActiveStateTest& t) {
             // Other keeps its own flag off, so an active parent must not switch it on.
             t.other->SetActive(false);
             t.other->SetParent(t.deepest);
         }},
        {"making a child under an inactive object",
         [](ActiveStateTest& t) {
             t.middle->SetActive(false);
             // No flag changes after the new object appears, so it has to take its starting state
             // from its parents.
             t.Make("Late", t.leaf);
         }},
        {"making a child under an inactive object, then activating it",
         [](ActiveStateTest& t) {
             t.middle->SetActive(false);
             t.Make("Late", t.leaf);
             t.middle->SetActive(true);
         }},
        {"making an object a persistent root",
         [](ActiveStateTest& t) {
             // With Root off, lifting Leaf out of it changes the answer for Leaf and Deepest
             // without a SetParent call in the case.
             t.root->SetActive(false);
             Runtime::Current().Scenes().MarkPersistent(t.leaf);
         }},
        {"disabling and enabling components",
         [](ActiveStateTest& t) {
             t.probes[1]->SetEnabled(false);
             t.probes[2]->SetEnabled(false);
             t.probes[2]->SetEnabled(true);
         }},
        {"enabling a component under an inactive object",
         [](ActiveStateTest& t) {
             // The probe's flag goes on while Root is off, so the probe must still answer as not
             // running.
             t.probes[3]->SetEnabled(false);
             t.root->SetActive(false);
             t.probes[3]->SetEnabled(true);
         }},
        {"destroying a component", [](ActiveStateTest& t) { Destroy(t.probes[2]); }},
        {"destroying a middle object", [](ActiveStateTest& t) { Destroy(t.middle); }},
        {"moving a branch out of an object being destroyed",
         [](ActiveStateTest& t) {
             Destroy(t.middle);
             t.Make("Rescued", t.other)->SetParent(t.leaf);
         }},
    };
    for (const Case& c : cases) {
        Clear();
        BuildTree();
        c.Change(*this);
        ExpectAnswersMatchTheTree(c.Name);
        // The end of the frame frees what was destroyed; what is left must still answer right.
        NoteFreed();
        Runtime::Current().StepFrame(1.0f / 60);
        ExpectAnswersMatchTheTree(std::string(c.Name) + ", a frame later");
    }
}

TEST_F(ActiveStateTest, AnswersStayRightThroughALongRunOfMixedChanges) {
    BuildTree();
    // The index is worked out before Make adds the object, so Extra 0 to 4 go under the five tree
    // objects in order and Extra 5 goes under Extra 0.
    for (int i = 0; i < 6; ++i)
        Make("Extra " + std::to_string(i), objects[static_cast<std::size_t>(i) % objects.size()]);
    // A fixed seed repeats the same draws, so a failing step can be reached again.
    std::mt19937 random(7);
    auto pick = [&] {
        std::vector<std::size_t> live;
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (Usable(i)) live.push_back(i);
        return live.empty() ? std::size_t{0} : live[random() % live.size()];
    };
    for (int step = 0; step < 400; ++step) {
        const std::size_t a = pick(), b = pick();
        std::string what;
        // Draws 0 to 5 change the tree and 6 ends a frame, so destroyed objects usually linger
        // through several more changes before they are freed.
        switch (random() % 7) {
            case 0:
                objects[a]->SetActive(!objects[a]->ActiveSelf());
                what = "toggle " + objects[a]->Name;
                break;
            case 1:
                // Here b may be a itself or lie below it. The tree must not end up with a loop, or
                // the walk to the top would not finish.
                objects[a]->SetParent(objects[b]);
                what = "move " + objects[a]->Name + " under " + objects[b]->Name;
                break;
            case 2:
                objects[a]->SetParent(nullptr);
                what = "move " + objects[a]->Name + " to the root";
                break;
            case 3:
                probes[a]->SetEnabled(!probes[a]->Enabled());
                what = "toggle the probe of " + objects[a]->Name;
                break;
            case 4:
                Make("Made " + std::to_string(step), objects[a]);
                what = "make under " + objects[a]->Name;
                break;
            case 5:
                // Drawn one time in seven and acted on in one step of five, about 11 times in 400,
                // so the tree grows faster than it is cut down.
                if (step % 5 == 0) Destroy(objects[a]);
                what = "maybe destroy " + objects[a]->Name;
                break;
            default:
                NoteFreed();
                Runtime::Current().StepFrame(1.0f / 60);
                what = "a frame";
        }
        ExpectAnswersMatchTheTree("step " + std::to_string(step) + " (" + what + ")");
        // A wrong state would carry over into later steps, so the run stops at the first one,
        // whose message names the change.
        if (HasFailure()) return;
    }
}
