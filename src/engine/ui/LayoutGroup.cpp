/*
 * Places the active children of an object in rows, with all three directions handled as a grid of
 * a different row length. `Arrange` gathers the children, sizes them if asked, measures the rows,
 * fits the object to them if asked and then sets the positions. The helpers read the `shown` list
 * that it fills, so they hold good only within such a pass.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(LayoutGroup);

void LayoutGroup::Describe(Fields& fields) {
    FIELDS(direction, columns, spacing, paddingLeft, paddingRight, paddingTop, paddingBottom, alignment,
           controlsChildSize, fitsContent);
}

void LayoutGroup::Arrange() {
    shown.clear();
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (Object().Child(i).IsActiveSelf()) shown.push_back(&Object().Child(i));
    }
    if (shown.empty()) return;
    // Must come before measuring, as it changes the sizes that `ContentSize` adds up.
    if (controlsChildSize) ShareOutRoom();
    const Vec2 content = ContentSize();
    if (fitsContent) FitContent(content);

    // Read after `FitContent`, which may have resized the object.
    const Rect room = Room();
    // In a room from 0 to 100, content 40 high at alignment 0.5 starts at 100 - 60 * 0.5 = 70 and
    // ends at 30.
    float top = room.max.y - (room.Size().y - content.y) * (1 - alignment.y);
    for (size_t first = 0; first < shown.size(); first += PerRow()) {
        const Vec2 row = RowSize(first);
        float left = room.min.x + (room.Size().x - row.x) * alignment.x;
        for (size_t i = first; i < std::min(first + PerRow(), shown.size()); ++i) {
            const Vec2 size = shown[i]->Size();
            const Vec2 corner(left, top - row.y + (row.y - size.y) * alignment.y);
            // A position is that of the pivot, so the pivot's share of the size is added to the
            // bottom left corner.
            shown[i]->SetLocalPosition(corner + size * shown[i]->pivot);
            left += size.x + spacing.x;
        }
        top -= row.y + spacing.y;
    }
}

size_t LayoutGroup::PerRow() const {
    // At least 1, since the loops over rows step by this and would not end at 0.
    if (direction == LayoutDirection::GRID) return std::max(columns, 1);
    return direction == LayoutDirection::HORIZONTAL ? shown.size() : 1;
}

Rect LayoutGroup::Room() const {
    const Rect rect = Object().LocalRect();
    return {rect.min + Vec2(paddingLeft, paddingBottom), rect.max - Vec2(paddingRight, paddingTop)};
}

Vec2 LayoutGroup::RowSize(size_t first) const {
    // Starts one gap short, so that gaps count only between children: two of 50 with spacing 10
    // give 110.
    Vec2 row(-spacing.x, 0);
    for (size_t i = first; i < std::min(first + PerRow(), shown.size()); ++i) {
        row = {row.x + spacing.x + shown[i]->Size().x, std::max(row.y, shown[i]->Size().y)};
    }
    return row;
}

Vec2 LayoutGroup::ContentSize() const {
    Vec2 content(0, -spacing.y);
    for (size_t first = 0; first < shown.size(); first += PerRow()) {
        const Vec2 row = RowSize(first);
        content = {std::max(content.x, row.x), content.y + spacing.y + row.y};
    }
    return content;
}

void LayoutGroup::ShareOutRoom() {
    // The row count is rounded up: 7 children at 3 to a row make (7 + 2) / 3 = 3 rows.
    const Vec2 cells(PerRow(), (shown.size() + PerRow() - 1) / PerRow());
    for (SceneObject* child : shown) child->SetSize((Room().Size() - spacing * (cells - 1.f)) / cells);
}

void LayoutGroup::FitContent(Vec2 content) {
    const Vec2 size = Object().Size();
    const Vec2 fitted = content + Vec2(paddingLeft + paddingRight, paddingTop + paddingBottom);
    Object().SetSize(direction == LayoutDirection::HORIZONTAL ? Vec2(fitted.x, size.y) : Vec2(size.x, fitted.y));
}
