// The shared frame of the flat-contour builders: pieces into the active view, refresh, save, DXF.
#include "fragments/ContourFrame.h"

#include "core/Refusal.h"
#include "fragments/FragmentSaving.h"

namespace contour {

namespace {

// Every line of a flat pattern is a cutting line.
constexpr int ContourLineStyle = 1;

void drawSegment(vtapi::IViewGraphics& graphics, const Piece& piece) {
    vtapi::SmartPtr<vtapi::ILineSegment> line = graphics.GetLineSegments()->AddNew();
    line->SetStyle(ContourLineStyle);
    line->SetX1(piece.points[0].x);
    line->SetY1(piece.points[0].y);
    line->SetX2(piece.points[1].x);
    line->SetY2(piece.points[1].y);
    line->ApplyChanges();
}

void drawPointCurve(vtapi::IViewGraphics& graphics, const Piece& piece) {
    std::vector<double> xy;
    xy.reserve(piece.points.size() * 2);
    for (const Point2D& p : piece.points) {
        xy.push_back(p.x);
        xy.push_back(p.y);
    }
    vtapi::SmartPtr<vtapi::IPointCurve> curve = graphics.GetPointCurves()->AddNew();
    curve->SetClosed(0);
    curve->SetStyle(ContourLineStyle);
    curve->SetPoints(0, xy);
    curve->ApplyChanges();
}

void drawArc(vtapi::IViewGraphics& graphics, const Piece& piece) {
    vtapi::SmartPtr<vtapi::IArcShape> shape = graphics.GetArcs()->AddNew();
    shape->SetStyle(ContourLineStyle);
    shape->SetXc(piece.centre.x);
    shape->SetYc(piece.centre.y);
    shape->SetX1(piece.points[0].x);
    shape->SetY1(piece.points[0].y);
    shape->SetX2(piece.points[1].x);
    shape->SetY2(piece.points[1].y);
    shape->SetRadius(piece.radius);
    shape->SetDirection(0);
    shape->ApplyChanges();
}

}  // namespace

void drawFlatContour(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                     const Outline& outline) {
    drawFlatContour(document, outline, record.GetObozn(), record.GetName());
}

void drawFlatContour(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const Outline& outline,
                     const std::wstring& obozn, const std::wstring& name) {
    // The cutter gets nothing rather than a pattern with a coordinate that is not a number, and
    // an empty fragment is not saved as if it were a part's outline.
    if (outline.empty() || !geometry::allPointsFinite(outline)) {
        tellNotBuildable();
        return;
    }
    if (!document) return;
    auto draft = document.query<vtapi::IDraftDocument>();
    if (!draft) return;
    auto view = draft->GetViewDirectory()->GetViews()->GetActiveView();
    auto graphics = view ? view.query<vtapi::IViewGraphics>() : vtapi::SmartPtr<vtapi::IViewGraphics>();
    if (!graphics) return;

    for (const Piece& piece : outline) {
        switch (piece.kind) {
        case Piece::Kind::Segment: drawSegment(*graphics, piece); break;
        case Piece::Kind::PointCurve: drawPointCurve(*graphics, piece); break;
        case Piece::Kind::Arc: drawArc(*graphics, piece); break;
        }
    }
    document->GetDocumentView()->Refresh(2);
    saveFileFragment(document, obozn, name);
    saveFileDXF(document, obozn, name);
}

}  // namespace contour
