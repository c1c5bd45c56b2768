// The sample drawing and fragment of the drawing tests.
#include "host_drawing/support/drawing_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <numbers>

namespace drawing_test {

using vtapi::SmartPtr;

// The result is a plain pointer that holds no reference of its own, so the caller keeps doc for as
// long as it uses it.
hostsim::SimDrawingDocument* drawingOf(const SmartPtr<hostsim::SimDocument>& doc) {
    return hostsim::implOf<hostsim::SimDrawingDocument>(doc);
}

namespace {

// Coordinates are the view's own. ApplyChanges comes after the last setter, the pattern each
// object drawn in this file follows.
void segment(const SmartPtr<vtapi::IViewGraphics>& g, int style, double x1, double y1, double x2, double y2) {
    auto s = g->GetLineSegments()->AddNew();
    s->SetStyle(style);
    s->SetX1(x1);
    s->SetY1(y1);
    s->SetX2(x2);
    s->SetY2(y2);
    s->ApplyChanges();
}

}  // namespace

// Works from the sheet inwards, then back out: format, main view, development view, title block,
// notes, properties. Many numbers repeat across objects by value (a dimension and its circle, a
// table and its point), with no link between them, so change them together.
SmartPtr<hostsim::SimDocument> makeSampleDrawing(hostsim::SimApplication& app) {
    auto doc = app.addDocument(vtapi::vtDocumentTypeDrawing);
    auto draft = doc.query<vtapi::IDraftDocument>();

    auto format = draft->GetSheets()->GetItem(0)->GetFormat();
    format->SetFormat(vtapi::vtFormatA3);
    format->SetMultiplicity(1);
    // Landscape A3 is 420 wide; the frame of the technical requirements below is reckoned from
    // that width.
    format->SetVerticalOrientation(false);
    draft->GetSheets()->GetItem(0)->ApplyChanges();

    auto views = draft->GetViewDirectory()->GetViews();
    auto main = views->AddNew(1);
    main->SetName(L"Главный вид");
    main->SetScale(0.5);
    main->SetX(60);
    main->SetY(180);
    main->ApplyChanges();
    auto mainGraphics = main.query<vtapi::IViewGraphics>();
    auto circle = mainGraphics->GetCircles()->AddNew();
    circle->SetStyle(1);
    circle->SetXc(0);
    circle->SetYc(0);
    circle->SetRadius(80);
    circle->ApplyChanges();
    auto ellipse = mainGraphics->GetEllipses()->AddNew();
    ellipse->SetStyle(2);
    ellipse->SetAngle(0);
    ellipse->SetXc(0);
    ellipse->SetYc(0);
    ellipse->SetSemiAxisA(60);
    ellipse->SetSemiAxisB(30);
    ellipse->ApplyChanges();
    // The upper bounds nest: semi-axes 60 and 30, then 70 and 40, then the circle's 80, so the
    // three curves never touch.
    auto ellipseArc = mainGraphics->GetEllipseArcs()->AddNew();
    ellipseArc->SetStyle(4);
    ellipseArc->SetAngle(0);
    ellipseArc->SetXc(0);
    ellipseArc->SetYc(0);
    ellipseArc->SetSemiAxisA(70);
    ellipseArc->SetSemiAxisB(40);
    ellipseArc->SetStartParameter(0);
    ellipseArc->SetEndParameter(180);
    ellipseArc->SetDirection(1);
    ellipseArc->ApplyChanges();
    auto mainNotes = main.query<vtapi::IViewAnnotations>();
    // Runs 10 past the circle of radius 80 on either side.
    auto axis = mainNotes->GetAxisLines()->AddNew();
    axis->SetX1(-90);
    axis->SetY1(0);
    axis->SetX2(90);
    axis->SetY2(0);
    axis->ApplyChanges();
    // Centre and radius are copied from the circle above; nothing ties the dimension to that
    // object.
    auto diameter = mainNotes->GetDiameterDimensions()->AddNew();
    diameter->SetXc(0);
    diameter->SetYc(0);
    diameter->SetRadius(80);
    diameter->SetAngle(225);
    diameter->ApplyChanges();
    auto angular = mainNotes->GetAngularDimensions()->AddNew(10);
    angular->SetKind(0);
    angular->SetXc(0);
    angular->SetYc(0);
    angular->SetAngle1(0);
    angular->SetAngle2(60);
    angular->SetOption(0);
    angular->SetRadius(100);
    angular->SetX1(0);
    angular->ApplyChanges();
    // This option is set through a second interface after the dimension was applied, hence the
    // second ApplyChanges.
    angular.query<vtapi::IDimensionParams>()->SetOptionA(2);
    angular->ApplyChanges();

    auto development = views->AddNew(1);
    development->SetName(L"Развертка");
    development->SetScale(1);
    development->SetX(200);
    development->SetY(150);
    development->ApplyChanges();
    development.query<vtapi::IViewState>()->SetState(1);
    development->ApplyChanges();
    auto g = development.query<vtapi::IViewGraphics>();
    // Open and Close bracket the outline: what is drawn between them makes up the group, so the
    // bend line has to come after Close.
    auto group = draft->GetGroups()->AddNew(0, L"grSquare");
    group->Open();
    // A 100 x 50 strip with a half-round right end (radius 25), drawn out of running order.
    segment(g, 1, 0, 50, 0, 0);
    segment(g, 1, 100, 50, 0, 50);
    // From (100, 0) round through (125, 25) to (100, 50): its ends are the right ends of the
    // bottom and top segments, which is what closes the outline.
    auto arc = g->GetArcs()->AddNew();
    arc->SetStyle(1);
    arc->SetXc(100);
    arc->SetYc(25);
    arc->SetX1(100);
    arc->SetY1(0);
    arc->SetX2(100);
    arc->SetY2(50);
    arc->SetRadius(25);
    arc->SetDirection(0);
    arc->ApplyChanges();
    segment(g, 1, 0, 0, 100, 0);
    group->Close();
    // The bend line crosses the strip from edge to edge at x = 50. Inside the group it would be a
    // stray piece in a closed outline.
    segment(g, 8, 50, 0, 50, 50);

    auto curve = g->GetPointCurves()->AddNew();
    curve->SetClosed(0);
    curve->SetStyle(2);
    // A flat list of x, y pairs: (0, -20), (30, -10), (60, -20), (90, -10), all below the strip.
    curve->SetPoints(0, {0, -20, 30, -10, 60, -20, 90, -10});
    curve->ApplyChanges();
    auto joined = g->GetJoinedCurves()->AddNew();
    joined->SetStyle(1);
    // Lies on the second point of the curve. The label "1" sits 4 below it, and the table further
    // down lists the same 30 and -10.
    auto point = g->GetPoints()->AddNew();
    point->SetStyle(1);
    point->SetX(30);
    point->SetY(-10);
    point->ApplyChanges();
    // The part is the curve already applied above; the joined curve itself is applied only once it
    // has its part.
    joined.query<vtapi::IJoinedCurveParts>()->AddPart(curve.query<vtapi::ICurveObject>(), 1);
    joined->ApplyChanges();

    auto label = g->GetLabels()->AddNew();
    label->SetOption(1);
    label->SetX(30);
    label->SetY(-14);
    // The text is nested as line, then item; the item is applied before the label that holds it.
    auto piece = label.query<vtapi::ITextBody>()->AddLine()->AddItem();
    piece.query<vtapi::ITextPieceFont>()->SetHeight(3.5);
    piece->SetString(L"1");
    piece->ApplyChanges();
    label->ApplyChanges();

    auto notes = development.query<vtapi::IViewAnnotations>();
    auto length = notes->GetLineDimensions()->AddNew();
    length->SetOrientation(1);
    length->SetX1(0);
    length->SetY1(0);
    length->SetX2(100);
    length->SetY2(0);
    length->SetX3(50);
    length->SetY3(-30);
    length->ApplyChanges();
    // The star refers to the second row of the technical requirements, which marks such dimensions
    // as for reference.
    length.query<vtapi::IDimensionText>()->GetSuffix()->SetString(L"*");
    length.query<vtapi::IDimensionParams>()->SetOptionD(2);
    length->ApplyChanges();
    auto radius = notes->GetRadiusDimensions()->AddNew();
    radius->SetKind(0);
    radius->SetXc(100);
    radius->SetYc(25);
    radius->SetRadius(25);
    radius->SetAngle(30);
    radius->ApplyChanges();
    auto leader = notes->GetLeaders()->AddNew(20);
    leader->SetVariant(1);
    leader.query<vtapi::ILeaderText>()->SetShelfDirection(1);
    leader.query<vtapi::ILeaderText>()->GetText()->SetString(L"s2*");
    leader.query<vtapi::ILeaderBranches>()->SetX(20);
    leader.query<vtapi::ILeaderBranches>()->SetY(70);
    // The branch ends at (10, 50), on the strip's top edge; the leader's own position is 20
    // higher.
    leader.query<vtapi::ILeaderBranches>()->AddBranch(-1, 10, 50);
    leader->ApplyChanges();
    auto mark = notes->GetMarks()->AddNew();
    mark.query<vtapi::IMarkKind>()->SetKind(2);
    mark->SetX(80);
    mark->SetY(25);
    mark->SetAngle(135);
    mark->ApplyChanges();
    // The 3 rows and 2 columns are repeated in the array and in both loop bounds, so a new row
    // needs all three changed.
    auto table = notes->GetTables()->AddNew(3, 2, 1, 10.0, 17.0);
    table->SetX(0);
    table->SetY(-40);
    auto grid = table.query<vtapi::ITableGrid>();
    const wchar_t* cells[3][2] = {{L"№", L"1"}, {L"x, мм", L"30"}, {L"y, мм", L"-10"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) grid->GetCell(r, c)->GetContent().query<vtapi::ITextBody>()->SetString(cells[r][c]);
    table->ApplyChanges();

    auto title = draft->GetSheets()->GetItem(0)->GetTitleBlock();
    title->GetCellText(2)->SetString(L"ТСМ.01.001");
    title->GetCellText(3)->SetString(L"Сталь 20 ГОСТ 1050-2013");
    title->GetCellText(5)->SetString(L"1.25");
    title->ApplyChanges();
    auto drawingNotes = draft.query<vtapi::IDrawingNotes>();
    auto roughness = drawingNotes->GetRoughnessNote();
    roughness->SetOptionA(1);
    roughness->SetOptionB(1);
    roughness->SetOptionC(0);
    roughness->SetText(L"Rz 200");
    roughness->ApplyChanges();
    auto requirements = drawingNotes->GetTechRequirements();
    requirements->SetAutoPlacement(0);
    // Across the sheet this gives 235 to 410, and 70 to 90 in height. It fits only while the sheet
    // stays 420 wide.
    requirements->SetFrame(420 - 185, 70, 420 - 10, 90);
    for (const wchar_t* text : {L"Общие допуски по ГОСТ 30893.1 - c.", L"*Размеры для справок."}) {
        auto row = requirements->GetText()->AddLine();
        row->SetOptionA(0);
        row->SetOptionB(1);
        row->SetString(text);
    }
    requirements->ApplyChanges();

    auto properties = draft->GetProperties();
    auto owner = draft.query<vtapi::IPropertyOwner>();
    // Properties are matched by id, so their order in the list doesn't matter; an id that is
    // absent is passed over without any error.
    for (int i = 0; i < properties->GetCount(); ++i) {
        auto property = properties->GetItem(i);
        if (property->GetId() == 5) owner->SetPropertyValue(property, vtapi::PropertyValue(L"Труба"), true);
        if (property->GetId() == 10) owner->SetPropertyValue(property, vtapi::PropertyValue(7850.0), true);
        if (property->GetId() == 9) {
            owner->SetPropertyValue(property, vtapi::PropertyValue(L"Сталь 20"), true);
            bool created = false;
            // The material alone gets a stored value besides its plain one. The call fills in
            // created, which isn't read here.
            auto storage = owner->GetPropertyStorage(property, true, created);
            storage->AddValue(L"", vtapi::StorageValue(L"Стали|Сталь 20"), L"Location");
        }
    }
    return doc;
}

SmartPtr<hostsim::SimDocument> makeSampleFragment(hostsim::SimApplication& app) {
    auto doc = app.addDocument(vtapi::vtDocumentTypeFragment);
    // Unlike the drawing, the fragment adds no view and draws in the one already active.
    auto view = doc.query<vtapi::IDraftDocument>()->GetViewDirectory()->GetViews()->GetActiveView();
    auto g = view.query<vtapi::IViewGraphics>();
    std::vector<double> wave;
    // Seventeen points 12.5 apart, from x = 200 back to 0, so the curve carries on where the
    // right-hand segment ends. At i = 4, x is 150 and y is 70; at i = 12, x is 50 and y is 90.
    // Both ends come out at 80, meeting the side segments.
    for (int i = 0; i <= 16; ++i) {
        const double x = 200.0 - 200.0 * i / 16;
        wave.push_back(x);
        wave.push_back(80 + 10 * std::sin(x / 200.0 * 2 * std::numbers::pi));
    }
    segment(g, 1, 0, 80, 0, 0);
    segment(g, 1, 0, 0, 200, 0);
    segment(g, 1, 200, 0, 200, 80);
    auto curve = g->GetPointCurves()->AddNew();
    // The curve itself is open; the outline closes because its ends meet the segments.
    curve->SetClosed(0);
    curve->SetStyle(1);
    curve->SetPoints(0, wave);
    curve->ApplyChanges();
    // A half circle about (100, 40) from (120, 40) to (80, 40), left open, so it bounds nothing by
    // itself.
    auto arc = g->GetArcs()->AddNew();
    arc->SetStyle(1);
    arc->SetXc(100);
    arc->SetYc(40);
    arc->SetX1(120);
    arc->SetY1(40);
    arc->SetX2(80);
    arc->SetY2(40);
    arc->SetRadius(20);
    arc->SetDirection(0);
    arc->ApplyChanges();
    // The hole spans x from 30 to 50, the arc 80 to 120 and the ellipse stays within 140 to 180,
    // so the inner shapes are clear of each other and of the edge.
    auto hole = g->GetCircles()->AddNew();
    hole->SetStyle(1);
    hole->SetXc(40);
    hole->SetYc(40);
    hole->SetRadius(10);
    hole->ApplyChanges();
    auto ellipse = g->GetEllipses()->AddNew();
    ellipse->SetStyle(8);
    ellipse->SetAngle(30);
    ellipse->SetXc(160);
    ellipse->SetYc(40);
    ellipse->SetSemiAxisA(20);
    ellipse->SetSemiAxisB(10);
    ellipse->ApplyChanges();
    return doc;
}

// argv starts with the program and must not be empty. The call blocks until the child ends.
int runTool(const std::vector<std::string>& argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> args;
        // execvp takes non-const pointers. They point into argv's own strings, which outlive the
        // call.
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        // execvp finds the end of the list by this null pointer.
        args.push_back(nullptr);
        // Looks the program up in PATH when its name has no slash, and returns only if it could
        // not be started.
        execvp(args[0], args.data());
        // _exit skips the exit handlers and stdio buffers copied from the test process, which exit
        // would run and flush a second time. 127 is also what a shell gives for a command not
        // found.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status and gives -1, which no normal exit can, as
    // those run from 0 to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace drawing_test
