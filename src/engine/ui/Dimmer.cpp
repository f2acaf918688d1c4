/*
 * Fills its rectangle with colour except for rounded holes over the cut-outs, each with a soft
 * rim. Every draw rebuilds the holes in local space, draws the area outside all rims, then each
 * rim as a ring of four-cornered pieces. Both go through DrawOutside, which cuts the holes out one
 * by one.
 */
#include "engine/ui/Dimmer.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/draw/Painter.h"

REGISTER_COMPONENTS(Dimmer);

namespace {

constexpr size_t NO_HOLE = -1;

}  // namespace

void Dimmer::Describe(Fields& fields) {
    Graphic::Describe(fields);
    FIELDS(cutOuts, cornerRadius, softness);
}

void Dimmer::Draw(Painter& painter) {
    FindHoles();
    DrawOutside(painter, Polygon::Quad(Object().LocalRect()), 0, NO_HOLE);
    for (size_t hole = 0; hole < holes.size(); ++hole) DrawRim(painter, hole);
}

void Dimmer::FindHoles() {
    holes.clear();
    const Affine toLocal = Object().LocalToWorld().Inverse();
    for (const SceneObject* cutOut : cutOuts) {
        if (!cutOut || !cutOut->IsActive()) continue;
        const Rect rect = toLocal(cutOut->WorldRect());
        // At most half the shorter side: a 10 by 4 cut-out with `cornerRadius` 3 gets 2.
        const float radius = std::min({cornerRadius, rect.Size().x / 2, rect.Size().y / 2});
        holes.push_back({Polygon::RoundedRect(rect, Vec2(radius)),
                         Polygon::RoundedRect(rect.Grown(softness), Vec2(radius + softness))});
    }
}

void Dimmer::DrawRim(Painter& painter, size_t hole) const {
    const auto inner = holes[hole].clear.Corners();
    const auto outer = holes[hole].faded.Corners();
    for (size_t i = 0; i < inner.size(); ++i) {
        const size_t next = (i + 1) % inner.size();
        Polygon piece;
        piece.Add({inner[i].position, Vec2(0), 0});
        piece.Add(outer[i]);
        piece.Add(outer[next]);
        piece.Add({inner[next].position, Vec2(0), 0});
        DrawOutside(painter, piece, 0, hole);
    }
}

// `first` is the next hole to cut away; past the last one the piece is drawn.
void Dimmer::DrawOutside(Painter& painter, Polygon piece, size_t first, size_t rimOf) const {
    if (piece.IsEmpty()) return;
    if (first == holes.size()) return painter.Draw(piece, {nullptr, color});

    // Where two rims cross, that of the earlier hole is the one drawn.
    const Polygon& hole = first < rimOf ? holes[first].faded : holes[first].clear;
    if (first == rimOf || !piece.Bounds().Overlaps(hole.Bounds())) return DrawOutside(painter, piece, first + 1, rimOf);

    hole.ForEachEdge([&](Vec2 from, Vec2 to) {
        Polygon outside = piece;
        // The part beyond this edge goes on to the next hole, and the rest is tested against the
        // next edge, so the parts do not overlap. What remains after the last edge lies in the
        // hole and is dropped.
        outside.KeepLeftOf(to, from);
        DrawOutside(painter, outside, first + 1, rimOf);
        piece.KeepLeftOf(from, to);
    });
}
