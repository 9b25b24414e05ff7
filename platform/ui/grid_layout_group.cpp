/*
 * Works out how many columns and rows a number of children needs, then places them in equal cells.
 * GridShape is the shared step: ApplyLayout uses it for placing, and PreferredSize for everything
 * except the width of a flexible grid. Both counts come out at least 1, so the divisions and
 * remainders in ApplyLayout never meet a zero.
 */
#include "platform/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/rect_transform.h"

namespace Platform {

namespace {

// Rounds up so that a partly filled line still counts: 7 children in 3 columns give (7 + 2) / 3 =
// 3 rows.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

// How many cells of `cell` with `spacing` fit in `available` (at least one).
int Fits(float available, float cell, float spacing) {
    // A negative spacing can cancel the cell size, which would make the division below
    // meaningless.
    if (cell + spacing <= 0) return 1;
    // A line of n cells has only n - 1 gaps, so one spacing is added to the room: 320 with cells
    // of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps an exact fit from being
    // floored to one cell less by rounding error.
    return std::max(1, static_cast<int>(std::floor((available + spacing + 0.001f) / (cell + spacing))));
}

}  // namespace

void GridLayoutGroup::AppendSignature(std::vector<float>& s) const {
    s.insert(s.end(), {CellSize.x, CellSize.y, Spacing.x, Spacing.y, static_cast<float>(StartAxis),
                       static_cast<float>(Constraint), static_cast<float>(ConstraintCount)});
}

void GridLayoutGroup::GridShape(int childCount, int& columns, int& rows) const {
    const int count = std::max(ConstraintCount, 1);
    RectTransform* own = GetRectTransform();
    const Vector2 size = own ? own->Size() : Vector2{};
    if (Constraint == GridConstraint::FixedColumnCount) {
        columns = count;
        rows = std::max(1, CeilDiv(childCount, columns));
    } else if (Constraint == GridConstraint::FixedRowCount) {
        rows = count;
        columns = std::max(1, CeilDiv(childCount, rows));
    } else if (StartAxis == GridAxis::Horizontal) {
        columns = Fits(size.x - Padding.Horizontal(), CellSize.x, Spacing.x);
        rows = std::max(1, CeilDiv(childCount, columns));
    } else {
        rows = Fits(size.y - Padding.Vertical(), CellSize.y, Spacing.y);
        columns = std::max(1, CeilDiv(childCount, rows));
    }
}

float GridLayoutGroup::PreferredSize(int axis) const {
    const int n = static_cast<int>(LayoutChildren().size());
    int columns = 0, rows = 0;
    // GridShape would derive these columns from the rectangle's current size, so a roughly square
    // grid is assumed instead: 10 children give ceil(3.16) = 4 columns.
    if (axis == 0 && Constraint == GridConstraint::Flexible) {
        columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    } else {
        GridShape(n, columns, rows);
    }
    if (axis == 0)
        return Padding.Horizontal() + CellSize.x * static_cast<float>(columns) +
               Spacing.x * static_cast<float>(columns - 1);
    return Padding.Vertical() + CellSize.y * static_cast<float>(rows) + Spacing.y * static_cast<float>(rows - 1);
}

void GridLayoutGroup::ApplyLayout() {
    RectTransform* own = GetRectTransform();
    if (!own) return;
    const auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    int columns = 0, rows = 0;
    GridShape(n, columns, rows);
    // A partly filled grid is aligned as a whole by the cells it actually uses.
    const int usedColumns = StartAxis == GridAxis::Horizontal ? std::min(columns, std::max(n, 1)) : columns;
    // Only the count along StartAxis is trimmed: 2 children in a horizontal grid of 5 columns are
    // aligned as a block 2 columns wide.
    const int usedRows = StartAxis == GridAxis::Vertical ? std::min(rows, std::max(n, 1)) : rows;
    const float gridWidth =
        CellSize.x * static_cast<float>(usedColumns) + Spacing.x * static_cast<float>(usedColumns - 1);
    const float gridHeight = CellSize.y * static_cast<float>(usedRows) + Spacing.y * static_cast<float>(usedRows - 1);
    const Vector2 size = own->Size();
    // The spare room is multiplied by the alignment fraction, so 40 spare units at 0.5 shift the
    // grid by 20. When the grid is larger than the room the product turns negative and the grid
    // overhangs the near side.
    const float startX =
        Padding.Left + (size.x - Padding.Horizontal() - gridWidth) * HorizontalFraction(ChildAlignment);
    const float startY = Padding.Top + (size.y - Padding.Vertical() - gridHeight) * VerticalFraction(ChildAlignment);
    for (int i = 0; i < n; ++i) {
        // Child 5 goes to column 2, row 1 in a horizontal grid of 3 columns, but to column 1, row
        // 2 in a vertical grid of 3 rows.
        const int column = StartAxis == GridAxis::Horizontal ? i % columns : i / rows;
        const int row = StartAxis == GridAxis::Horizontal ? i / columns : i % rows;
        PlaceChild(children[static_cast<std::size_t>(i)],
                   startX + static_cast<float>(column) * (CellSize.x + Spacing.x),
                   startY + static_cast<float>(row) * (CellSize.y + Spacing.y), CellSize.x, CellSize.y);
    }
}

}  // namespace Platform
