/*
 * Sizes and places children as equal cells. CalculateSizes turns the child count and the
 * constraint into columns or rows and reports the space they need, while SetChildren works out the
 * same kind of counts from the group's current rect and writes the children's rects. The axis 0
 * call has to come first: it only sets widths, and the axis 1 call then places every child on both
 * axes, using a group width that must be settled by then.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/RectTransform.h"

namespace engine {

namespace {
// Rounds up, so a part-filled line still counts: 7 children in lines of 3 give (7 + 2) / 3 = 3. A
// divisor of zero or less returns a unchanged instead of dividing.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
}  // namespace

LayoutUtility::Sizes GridLayoutGroup::CalculateSizes(int axis) const {
    const int n = static_cast<int>(LayoutChildren().size());
    LayoutUtility::Sizes s;
    if (axis == 0) {
        int minCols = 1, prefCols = 1;
        if (constraint_ == Constraint::FixedColumnCount) {
            minCols = prefCols = constraintCount_;
        } else if (constraint_ == Constraint::FixedRowCount) {
            minCols = prefCols = CeilDiv(n, constraintCount_);
        } else {
            // A flexible grid can shrink to one column but prefers a roughly square shape: 10
            // children give ceil(3.16) = 4 columns.
            prefCols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
        // Each column brings its spacing along, so the one after the last column is taken off: 3
        // columns of 100 with spacing 10 and no padding need 110 * 3 - 10 = 320.
        auto width = [&](int cols) {
            return padding().horizontal() + (cellSize_.x + spacing_.x) * static_cast<float>(cols) - spacing_.x;
        };
        s.min = width(minCols);
        s.preferred = width(prefCols);
    } else {
        int rows = 1;
        if (constraint_ == Constraint::FixedColumnCount) {
            rows = CeilDiv(n, constraintCount_);
        } else if (constraint_ == Constraint::FixedRowCount) {
            rows = constraintCount_;
        } else {
            // Flexible rows depend on how many columns fit the present width, so this answer is
            // only right once the width pass has run. Adding one spacing makes up for the last
            // column having none, and 0.001 absorbs rounding: a width of 320 gives 330.001 / 110,
            // which floors to 3 and not 2.
            const RectTransform* rt = rectTransform();
            const float w = rt ? rt->rect().width : 0;
            const int cols =
                std::max(1, static_cast<int>(std::floor((w - padding().horizontal() + spacing_.x + 0.001f) /
                                                        std::max(0.001f, cellSize_.x + spacing_.x))));
            rows = CeilDiv(n, cols);
        }
        s.min = s.preferred = padding().vertical() + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
    }
    return s;
}

void GridLayoutGroup::SetChildren(int axis) {
    const auto children = LayoutChildren();
    const RectTransform* self = rectTransform();
    if (!self) return;
    if (axis == 0) {
        for (RectTransform* c : children) SetChildAlongAxis(*c, 0, 0, cellSize_.x);
        return;
    }
    const int n = static_cast<int>(children.size());
    const Rect r = self->rect();
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        // With no more children than columns the single row set above stands.
        if (n > cellsX) cellsY = CeilDiv(n, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (n > cellsY) cellsX = CeilDiv(n, cellsY);
    } else {
        cellsX =
            cellSize_.x + spacing_.x <= 0
                ? INT_MAX
                : std::max(1, static_cast<int>(std::floor((r.width - padding().horizontal() + spacing_.x + 0.001f) /
                                                          (cellSize_.x + spacing_.x))));
        cellsY = cellSize_.y + spacing_.y <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((r.height - padding().vertical() + spacing_.y + 0.001f) /
                                                               (cellSize_.y + spacing_.y))));
    }
    // Splits the corner into a right bit and a bottom bit, which ties this to the enum's order:
    // LowerLeft is 2, giving cornerX 0 and cornerY 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    // perMain is how many cells fill a line before the next begins. The actual counts cut the grid
    // down to the cells in use, so alignment moves the occupied block: 4 children where 10 columns
    // fit align as 4 columns.
    int perMain = 0, actualX = 0, actualY = 0;
    if (startAxis_ == Axis::Horizontal) {
        perMain = cellsX;
        actualX = std::clamp(cellsX, 1, std::max(1, n));
        actualY = std::clamp(cellsY, 1, std::max(1, CeilDiv(n, perMain)));
    } else {
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, std::max(1, n));
        actualX = std::clamp(cellsX, 1, std::max(1, CeilDiv(n, perMain)));
    }
    const float requiredX = static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x;
    const float requiredY = static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y;
    // The required sizes leave padding out because StartOffset adds it.
    const float startX = StartOffset(0, requiredX), startY = StartOffset(1, requiredY);
    for (int i = 0; i < n; ++i) {
        int px = startAxis_ == Axis::Horizontal ? i % perMain : i / perMain;
        int py = startAxis_ == Axis::Horizontal ? i / perMain : i % perMain;
        // Starting from the right or bottom mirrors the index within the used cells: with 3
        // columns, column 0 becomes 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 0,
                          startX + (cellSize_.x + spacing_.x) * static_cast<float>(px), cellSize_.x);
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 1,
                          startY + (cellSize_.y + spacing_.y) * static_cast<float>(py), cellSize_.y);
    }
}

}  // namespace engine
