/*
 * Checks where layout groups put their children and how large they make them. A test builds a
 * container, adds a group and plain boxes, runs a rebuild, then compares the child rectangles with
 * figures worked out by hand. Rectangles are converted to offsets from the container's top left
 * corner, so the container's own place on the canvas doesn't matter. The rebuild has to come after
 * the settings and children are in place; one test leaves it to a stepped frame instead of forcing
 * it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/content_size_fitter.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/vertical_layout_group.h"
#include "tests/platform/ui/ui_fixture.h"

namespace UiTest {
namespace {

// Child rectangles relative to the container's top-left corner, y measured downwards.
struct Placed {
    float X, Y, Width, Height;
    // Compares floats exactly, with no tolerance, so the layouts here use sizes whose halves and
    // sums are exact.
    bool operator==(const Placed&) const = default;
};

// gtest finds this by argument lookup, so it must stay in the same namespace as Placed. Failures
// then print readable rectangles instead of raw bytes.
void PrintTo(const Placed& p, std::ostream* os) {
    *os << "(" << p.X << ", " << p.Y << ", " << p.Width << " x " << p.Height << ")";
}

class LayoutGroupTest : public UiFixture {
protected:
    RectTransform* Container(Vector2 size) { return Box("List", CanvasObject, size); }

    // Lists children in sibling order, leaving out those switched off themselves. Children that
    // the layout ignores are still included. Each active child must have a RectTransform.
    static std::vector<Placed> PlacedChildren(RectTransform* container) {
        const Rect c = container->RectInCanvas();
        std::vector<Placed> out;
        for (GameObject* child : container->GetGameObject()->Children()) {
            if (!child->ActiveSelf()) continue;
            const Rect r = child->GetComponent<RectTransform>()->RectInCanvas();
            // Canvas y grows upwards, so the distance down from the top is the difference of the
            // two upper edges: with a container top at 50 and a child top at 45, Y is 5.
            out.push_back({r.X - c.X, c.YMax() - r.YMax(), r.Width, r.Height});
        }
        return out;
    }
};

TEST_F(LayoutGroupTest, HorizontalRowWithPaddingSpacingAndAlignment) {
    struct Case {
        const char* Name;
        TextAnchor Alignment;
        std::vector<Placed> Expected;
    };
    // Container 300 x 100, padding left 10 right 20 top 5 bottom 15, spacing 6, children 50x40, 70x20.
    const std::vector<Case> cases = {
        {"upper left", TextAnchor::UpperLeft, {{10, 5, 50, 40}, {66, 5, 70, 20}}},
        // Free room: 300 - 30 - 126 = 144; centre moves the row by 72, rows of the middle by (80-h)/2.
        {"middle centre", TextAnchor::MiddleCenter, {{82, 25, 50, 40}, {138, 35, 70, 20}}},
        {"lower right", TextAnchor::LowerRight, {{154, 45, 50, 40}, {210, 65, 70, 20}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        RectTransform* list = Container({300, 100});
        auto* group = list->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
        group->Padding = {10, 20, 5, 15};
        group->Spacing = 6;
        group->ChildAlignment = c.Alignment;
        Box("A", list->GetGameObject(), {50, 40});
        Box("B", list->GetGameObject(), {70, 20});
        // In the upper left case B starts at 10 + 50 + 6 = 66. Lower right moves the row by all
        // 144 free units, so A starts at 154, and A's top is 5 + 80 - 40 = 45. Each child is
        // aligned vertically by its own height, which is why B's top differs.
        LayoutRebuilder::ForceRebuildLayoutImmediate(list);
        EXPECT_EQ(PlacedChildren(list), c.Expected);
        Destroy(list->GetGameObject());
    }
}

TEST_F(LayoutGroupTest, VerticalColumnSkipsInactiveAndIgnoredChildren) {
    RectTransform* list = Container({200, 500});
    auto* group = list->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    group->Padding = {4, 4, 8, 0};
    group->Spacing = 10;
    Box("First", list->GetGameObject(), {100, 30});
    Box("Hidden", list->GetGameObject(), {100, 30})->GetGameObject()->SetActive(false);
    // Given a position of its own so that the test can tell whether the group moved it.
    RectTransform* ignored = Box("Ignored", list->GetGameObject(), {20, 20}, {60, 60});
    ignored->GetGameObject()->AddComponent<LayoutElement>()->IgnoreLayout = true;
    Box("Second", list->GetGameObject(), {80, 50});
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);

    const Rect c = list->RectInCanvas();
    // Looks children up by name, since PlacedChildren would also return the ignored one. The name
    // must exist, because the result is used without a check.
    auto at = [&](const char* name) {
        const Rect r = list->GetGameObject()->Find(name)->GetComponent<RectTransform>()->RectInCanvas();
        return Placed{r.X - c.X, c.YMax() - r.YMax(), r.Width, r.Height};
    };
    EXPECT_EQ(at("First"), (Placed{4, 8, 100, 30}));
    // 8 of padding, 30 for the first box and one gap of 10 make 48. The hidden and ignored boxes
    // between them take up neither height nor spacing.
    EXPECT_EQ(at("Second"), (Placed{4, 48, 80, 50}));
    EXPECT_EQ(ignored->AnchoredPosition(), (Vector2{60, 60}));
}

TEST_F(LayoutGroupTest, ControlledChildSizesExpandAndFollowLayoutElements) {
    RectTransform* list = Container({300, 60});
    auto* group = list->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    group->Spacing = 10;
    // With control on, the boxes' own 5 by 5 size no longer counts: widths come from the layout
    // elements, and forced expansion stretches heights to the container's 60.
    group->ChildControlWidth = true;
    group->ChildControlHeight = true;
    group->ChildForceExpandHeight = true;
    auto* a = Box("A", list->GetGameObject(), {5, 5})->GetGameObject()->AddComponent<LayoutElement>();
    a->PreferredWidth = 40;
    auto* b = Box("B", list->GetGameObject(), {5, 5})->GetGameObject()->AddComponent<LayoutElement>();
    b->PreferredWidth = 60;
    // Preferred widths and the gap use 40 + 60 + 10 = 110 of 300. The spare 190 goes to B, the
    // only child given a flexible share, and makes it 250 wide.
    b->FlexibleWidth = 1;
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    // B takes all the room left: 300 - 40 - 10 = 250.
    EXPECT_EQ(PlacedChildren(list), (std::vector<Placed>{{0, 0, 40, 60}, {50, 0, 250, 60}}));
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheTopLeft) {
    struct Case {
        const char* Name;
        GridConstraint Constraint;
        int Count;
        GridAxis Axis;
        std::vector<Placed> Expected;
    };
    // Container 220 wide, padding 5 all round, cells 50 x 40, spacing 10 x 4: three columns fit.
    const std::vector<Case> cases = {
        {"flexible",
         GridConstraint::Flexible,
         0,
         GridAxis::Horizontal,
         {{5, 5, 50, 40}, {65, 5, 50, 40}, {125, 5, 50, 40}, {5, 49, 50, 40}}},
        {"two columns",
         GridConstraint::FixedColumnCount,
         2,
         GridAxis::Horizontal,
         {{5, 5, 50, 40}, {65, 5, 50, 40}, {5, 49, 50, 40}, {65, 49, 50, 40}}},
        {"columns first with two rows",
         GridConstraint::FixedRowCount,
         2,
         GridAxis::Vertical,
         {{5, 5, 50, 40}, {5, 49, 50, 40}, {65, 5, 50, 40}, {65, 49, 50, 40}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        RectTransform* list = Container({220, 400});
        auto* grid = list->GetGameObject()->AddComponent<GridLayoutGroup>();
        grid->Padding = {5, 5, 5, 5};
        // Inside the padding 210 units remain. Three columns need 3 * 50 + 2 * 10 = 170 and a
        // fourth would need 230, so the flexible grid wraps its fourth cell to y = 5 + 40 + 4 =
        // 49. The fixed counts override this fit.
        grid->CellSize = {50, 40};
        grid->Spacing = {10, 4};
        grid->Constraint = c.Constraint;
        grid->ConstraintCount = c.Count;
        // Decides the order of filling: with the vertical axis the second child goes below the
        // first, at (5, 49), and the third opens the next column at x = 65.
        grid->StartAxis = c.Axis;
        // The 1 by 1 size is there to be replaced; the grid gives each child the cell size.
        for (int i = 0; i < 4; ++i) Box("Cell", list->GetGameObject(), {1, 1});
        LayoutRebuilder::ForceRebuildLayoutImmediate(list);
        EXPECT_EQ(PlacedChildren(list), c.Expected);
        Destroy(list->GetGameObject());
    }
}

TEST_F(LayoutGroupTest, ContentSizeFitterWrapsAColumn) {
    RectTransform* list = Container({200, 10});
    // A pivot on the top edge keeps that edge in place as the height changes, so the column grows
    // downwards.
    list->SetPivot({0.5f, 1});
    auto* group = list->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    group->Padding = {0, 0, 10, 10};
    group->Spacing = 5;
    list->GetGameObject()->AddComponent<ContentSizeFitter>()->VerticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) Box("Row", list->GetGameObject(), {200, 40});
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    // The height goes from 10 to 150: two paddings of 10, three rows of 40 and two gaps of 5. The
    // last row starts at 10 + 2 * (40 + 5) = 100.
    EXPECT_FLOAT_EQ(list->Size().y, 10 + 3 * 40 + 2 * 5 + 10);
    EXPECT_EQ(PlacedChildren(list).back(), (Placed{0, 100, 200, 40}));
}

TEST_F(LayoutGroupTest, AFrameRebuildsAGroupWhoseChildrenChanged) {
    RectTransform* list = Container({300, 100});
    list->GetGameObject()->AddComponent<HorizontalLayoutGroup>()->Spacing = 10;
    Box("A", list->GetGameObject(), {50, 50});
    // Lets the first layout finish before the children change, so the second frame has to notice
    // both the new child and the new order without a forced rebuild.
    Step();
    RectTransform* b = Box("B", list->GetGameObject(), {50, 50});
    b->GetGameObject()->SetAsFirstSibling();
    Step();
    EXPECT_EQ(PlacedChildren(list), (std::vector<Placed>{{0, 0, 50, 50}, {60, 0, 50, 50}}));
    // Both boxes are the same size, so the rectangles alone can't show which comes first. This
    // confirms that B holds the first place and A the one at 60.
    EXPECT_EQ(list->GetGameObject()->GetChild(0), b->GetGameObject());
}

}  // namespace
}  // namespace UiTest
