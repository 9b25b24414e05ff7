/*
 * Checks how nested canvas groups combine into the values that reach an element below them. Each
 * case builds a fresh chain of outer, inner and leaf boxes, puts a group on the first two, and
 * asks the static Effective queries about the leaf. The leaf has no group of its own, so the
 * answers come wholly from its ancestors.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/canvas_group.h"
#include "tests/platform/ui/ui_fixture.h"

namespace UiTest {
namespace {

class CanvasGroupTest : public UiFixture {};

TEST_F(CanvasGroupTest, EffectiveValuesCombineUpTheTree) {
    struct Case {
        const char* Name;
        float OuterAlpha, InnerAlpha;
        bool OuterInteractable, InnerInteractable;
        bool OuterBlocks, InnerBlocks;
        bool InnerIgnoresParents, OuterEnabled;
        float Alpha;
        bool Interactable, Blocks;
    };
    // Where the inner group ignores its parents, the leaf gets 0.8 rather than 0.5 * 0.8 = 0.4,
    // and the outer group's two false flags drop out as well. A disabled outer group is passed
    // over in the same way, so its 0.1 leaves alpha at 1.
    const std::vector<Case> cases = {
        {"all on", 1, 1, true, true, true, true, false, true, 1, true, true},
        {"alphas multiply", 0.5f, 0.5f, true, true, true, true, false, true, 0.25f, true, true},
        {"outer off wins", 1, 1, false, true, false, true, false, true, 1, false, false},
        {"inner off wins", 1, 1, true, false, true, false, false, true, 1, false, false},
        {"inner ignores its parents", 0.5f, 0.8f, false, true, false, true, true, true, 0.8f, true, true},
        {"disabled outer counts for nothing", 0.1f, 1, false, true, false, true, false, false, 1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        GameObject* outer = Box("Outer", CanvasObject, {10, 10})->GetGameObject();
        GameObject* inner = Box("Inner", outer, {10, 10})->GetGameObject();
        GameObject* leaf = Box("Leaf", inner, {10, 10})->GetGameObject();
        auto* og = outer->AddComponent<CanvasGroup>();
        og->Alpha = c.OuterAlpha;
        og->Interactable = c.OuterInteractable;
        og->BlocksRaycasts = c.OuterBlocks;
        og->SetEnabled(c.OuterEnabled);
        auto* ig = inner->AddComponent<CanvasGroup>();
        ig->Alpha = c.InnerAlpha;
        ig->Interactable = c.InnerInteractable;
        ig->BlocksRaycasts = c.InnerBlocks;
        ig->IgnoreParentGroups = c.InnerIgnoresParents;
        EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), c.Alpha);
        EXPECT_EQ(CanvasGroup::EffectiveInteractable(leaf), c.Interactable);
        EXPECT_EQ(CanvasGroup::EffectiveBlocksRaycasts(leaf), c.Blocks);
        // Inner and leaf hang below outer, so this one call covers the whole chain.
        Destroy(outer);
    }
}

}  // namespace
}  // namespace UiTest
