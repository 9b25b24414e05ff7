#pragma once

#include "platform/core/math.h"
#include "platform/ui/layout_group.h"

namespace Platform {

enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Children in cells of one size, filling rows first (or columns with StartAxis Vertical) from the
// top-left corner.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 CellSize{100, 100};
    Vector2 Spacing;
    GridAxis StartAxis = GridAxis::Horizontal;
    GridConstraint Constraint = GridConstraint::Flexible;
    int ConstraintCount = 2;

    void ApplyLayout() override;
    float PreferredSize(int axis) const override;
    // Columns and rows for the given number of children in the current rectangle.
    void GridShape(int childCount, int& columns, int& rows) const;

    std::string TypeName() const override { return "GridLayoutGroup"; }

protected:
    void AppendSignature(std::vector<float>& signature) const override;
};

}  // namespace Platform
