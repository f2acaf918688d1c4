#pragma once

#include "engine/content/EnumNames.h"
#include "engine/scene/Component.h"

enum class LayoutDirection { HORIZONTAL, VERTICAL, GRID };
ENUM_NAMES(LayoutDirection, HORIZONTAL, VERTICAL, GRID)

/// Lines its switched-on children up by their sizes, late in every frame: left to right, top to bottom, or in rows.
class LayoutGroup final : public Component {
public:
    LayoutDirection direction = LayoutDirection::HORIZONTAL;
    /// Children to a row of a grid.
    int columns = 1;
    Vec2 spacing{0};
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    /// Where the children lie in the room that is left, as a share of it from the bottom left.
    Vec2 alignment{0.5f};
    /// Shares the rectangle out evenly among the children.
    bool controlsChildSize = false;
    /// Resizes the object to hold its children, along the direction in which they run.
    bool fitsContent = false;

    /// For code that needs the children's places before the frame is over.
    void Arrange();

    void Describe(Fields& fields) override;

protected:
    void LateUpdate() override { Arrange(); }

private:
    size_t PerRow() const;
    Rect Room() const;
    Vec2 RowSize(size_t first) const;
    Vec2 ContentSize() const;
    void ShareOutRoom();
    void FitContent(Vec2 content);

    std::vector<SceneObject*> shown;
};
