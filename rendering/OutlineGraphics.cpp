// Pieces of a flat outline into a view's graphics.
#include "rendering/OutlineGraphics.h"

namespace {

using geometry::Piece;
using vtapi::SmartPtr;

// An outline is drawn piece by piece: drawOutline walks it in order and drawPiece picks the
// drawing function by the piece's kind. Each of those adds a new object to the view's matching
// collection, sets its style and geometry, and calls ApplyChanges last, once the object is fully
// described. Segments and arcs read points[0] and points[1], so such a piece must hold at least
// two points.
SmartPtr<vtapi::IDrawingShape> drawSegment(vtapi::IViewGraphics& graphics, const Piece& piece, int style) {
    SmartPtr<vtapi::ILineSegment> line = graphics.GetLineSegments()->AddNew();
    line->SetStyle(style);
    line->SetX1(piece.points[0].x);
    line->SetY1(piece.points[0].y);
    line->SetX2(piece.points[1].x);
    line->SetY2(piece.points[1].y);
    line->ApplyChanges();
    return line;
}

SmartPtr<vtapi::IDrawingShape> drawPointCurve(vtapi::IViewGraphics& graphics, const Piece& piece, int style) {
    std::vector<double> xy;
    xy.reserve(piece.points.size() * 2);
    // The host takes one flat list of alternating coordinates: points (1, 2) and (3, 4) become 1,
    // 2, 3, 4.
    for (const vtapi::Point2D& p : piece.points) {
        xy.push_back(p.x);
        xy.push_back(p.y);
    }
    SmartPtr<vtapi::IPointCurve> curve = graphics.GetPointCurves()->AddNew();
    // The curve is left open, so an outline that should close must bring its last point back
    // itself.
    curve->SetClosed(0);
    curve->SetStyle(style);
    curve->SetPoints(0, xy);
    curve->ApplyChanges();
    return curve;
}

SmartPtr<vtapi::IDrawingShape> drawArc(vtapi::IViewGraphics& graphics, const Piece& piece, int style) {
    SmartPtr<vtapi::IArcShape> shape = graphics.GetArcs()->AddNew();
    shape->SetStyle(style);
    shape->SetXc(piece.centre.x);
    shape->SetYc(piece.centre.y);
    shape->SetX1(piece.points[0].x);
    shape->SetY1(piece.points[0].y);
    shape->SetX2(piece.points[1].x);
    shape->SetY2(piece.points[1].y);
    // The radius is taken from the piece and not worked out from the points, so centre, ends and
    // radius must already agree.
    shape->SetRadius(piece.radius);
    shape->SetDirection(0);
    shape->ApplyChanges();
    return shape;
}

SmartPtr<vtapi::IDrawingShape> drawPiece(vtapi::IViewGraphics& graphics, const Piece& piece, int style) {
    switch (piece.kind) {
    case Piece::Kind::Segment: return drawSegment(graphics, piece, style);
    case Piece::Kind::PointCurve: return drawPointCurve(graphics, piece, style);
    case Piece::Kind::Arc: return drawArc(graphics, piece, style);
    }
    return {};
}

}  // namespace

std::vector<SmartPtr<vtapi::IDrawingShape>> drawOutline(vtapi::IViewGraphics& graphics,
                                                        const geometry::Outline& outline, int style) {
    std::vector<SmartPtr<vtapi::IDrawingShape>> shapes;
    shapes.reserve(outline.size());
    // Each piece adds exactly one entry, so a shape's index equals its piece's index.
    for (const Piece& piece : outline) shapes.push_back(drawPiece(graphics, piece, style));
    return shapes;
}
