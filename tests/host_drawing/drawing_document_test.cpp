// Drawings and fragments: every kind of object keeps its values through the JSON file, group
// membership, read-backs, deletion, the sheet's size, and the interfaces each object answers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <set>

#include "host_drawing/support/drawing_fixture.h"

namespace {

using drawing_test::drawingOf;
using drawing_test::TempFolder;
using hostsim::ItemKind;
using vtapi::SmartPtr;

// A set folds repeats together, so its size is the number of different kinds in all views of the
// document, however many objects there are of each.
std::set<ItemKind> kindsIn(const hostsim::SimDrawingDocument& doc) {
    std::set<ItemKind> kinds;
    for (const auto& view : doc.views)
        for (const auto& item : view->items) kinds.insert(item->item.kind);
    return kinds;
}

// The document saved as `file` and opened again by the stand-in; empty (with the reason reported)
// when either step fails.
vtapi::SmartPtr<hostsim::SimDocument> savedAndReopened(hostsim::SimApplication& app,
                                                      const vtapi::SmartPtr<hostsim::SimDocument>& doc,
                                                      const std::filesystem::path& file) {
    // A failure is added and an empty pointer returned because gtest's ASSERT macros cannot be
    // used in a function that returns a value. The test goes on after this, so a caller has to
    // test the pointer before using it.
    if (!doc->SaveAs(file.wstring())) {
        ADD_FAILURE() << "not saved: " << file;
        return {};
    }
    std::string error;
    auto reopened = app.openDocument(file, &error);
    if (!reopened) ADD_FAILURE() << error;
    return reopened;
}

TEST(DrawingDocument, EveryKindOfObjectComesBackFromItsFileUnchanged) {
    hostsim::SimApplication app;
    TempFolder folder;
    auto doc = drawing_test::makeSampleDrawing(app);
    auto* drawing = drawingOf(doc);
    ASSERT_NE(drawing, nullptr);
    // Comparing the two contents below would pass just as well with a kind absent from both. This
    // count is what makes that comparison cover every kind, so a kind added to the sample has to
    // raise it.
    EXPECT_EQ(kindsIn(*drawing).size(), 17u) << "the sample must hold one object of every kind";

    const auto file = folder.path / "sample.zdr";
    auto reopened = savedAndReopened(app, doc, file);
    // An empty pointer from a failed save or open never reaches drawingOf; the ASSERT below then
    // ends the test instead of a crash.
    auto* again = reopened ? drawingOf(reopened) : nullptr;
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->contentToJson(), drawing->contentToJson());

    // Equal contents would not show a field that contentToJson leaves out on both sides, so some
    // values are also checked against literals. Title block cells are keyed by their number
    // written as text, and a property's value keeps its JSON type: a string in the first property,
    // a number in the third.
    const nlohmann::json saved = again->contentToJson();
    EXPECT_EQ(saved["titleBlock"]["2"], "ТСМ.01.001");
    EXPECT_EQ(saved["titleBlock"]["5"], "1.25");
    EXPECT_EQ(saved["views"][1]["name"], "Развертка");
    EXPECT_EQ(saved["views"][1]["state"], 1);
    EXPECT_EQ(saved["sheet"]["format"], vtapi::vtFormatA3);
    const nlohmann::json& properties = saved["properties"];
    ASSERT_EQ(properties.size(), 3u);
    EXPECT_EQ(properties[0]["value"], "Труба");
    EXPECT_EQ(properties[1]["storage"][0]["key"], "Location");
    EXPECT_EQ(properties[2]["value"], 7850.0);

    // The reopened shapes are curves again, and new objects get ids of their own.
    auto* arc = again->views[1]->items[2].get();
    ASSERT_EQ(arc->item.kind, ItemKind::Arc);
    // pi * 25 is half the circumference of a circle of radius 25, about 78.54. The length comes
    // from a curve made from what was read, so it shows that the arc's geometry works again and
    // not only that its numbers are there.
    EXPECT_NEAR(arc->curve()->GetLength(), std::numbers::pi * 25, 1e-9);
    // A shape is added to the reopened drawing before the ids are gathered. If numbering began
    // again at a used id, insert would find it in the set and return false in `second`.
    auto segment = again->views[1]->GetLineSegments()->AddNew();
    segment->ApplyChanges();
    std::set<int> ids;
    for (const auto& view : again->views)
        for (const auto& item : view->items) EXPECT_TRUE(ids.insert(item->item.id).second) << item->item.id;
}

// The file is written as the drawing is walked, not through a JSON tree: every number must come
// back to the last bit and every text character for character, read by the ordinary reader.
TEST(DrawingDocument, NumbersAndTextsComeBackFromTheFileBitForBit) {
    // Each number strains the text form in its own way: 0.1 + 0.2 needs 17 digits, -0.0 has a sign
    // to lose, 5e-324 is the smallest subnormal and 2.2250738585072014e-308 the smallest normal
    // double, and -1.7976931348623157e308 is the lowest finite one. 9007199254740993.0 is 2^53 +
    // 1, which a double already holds as 9007199254740992. 2.0 and -7.0 are whole and may look
    // like integers in the file.
    const double hard[] = {0.1 + 0.2, 1.0 / 3.0, -0.0, 5e-324, 2.2250738585072014e-308, 123456789.12345679,
                           9007199254740993.0, 1e300, -1.7976931348623157e308, 2.0, -7.0, 1e21, 1e-7};
    // Quotes, backslashes, tabs, line ends and the control characters 1 and 31 may not stand bare
    // in a JSON string, so the writer has to escape them; the rest tries letters and signs outside
    // ASCII.
    const std::wstring texts[] = {L"R\"5\" \\ 7", L"tab\there\nnew line", std::wstring(L"\x01\x1f") + L"\u00d8 \u2116 5",
                                  L"Развертка «1:1»"};
    hostsim::SimApplication app;
    TempFolder folder;
    auto doc = drawing_test::makeSampleDrawing(app);
    auto* drawing = drawingOf(doc);
    // These point into the drawing's own items, so the changes below go straight into the data
    // that is saved, with no setter or ApplyChanges between.
    hostsim::DrawingItem* curve = nullptr;
    hostsim::DrawingItem* label = nullptr;
    for (const auto& item : drawing->views[1]->items) {
        if (item->item.kind == ItemKind::PointCurve) curve = &item->item;
        if (item->item.kind == ItemKind::Label) label = &item->item;
    }
    ASSERT_TRUE(curve && label);
    // The same 13 numbers go in twice, as a plain list of points and as the named values Hard0 to
    // Hard12, so that both forms are tried in the file.
    curve->points.assign(std::begin(hard), std::end(hard));
    for (size_t i = 0; i < std::size(hard); ++i) curve->values["Hard" + std::to_string(i)] = hard[i];
    label->texts["text"].rows.clear();
    // The text stands both in the row and in its single piece, since the file must bring back each
    // of them; both are compared below.
    for (const std::wstring& text : texts) label->texts["text"].rows.push_back({0, 0, text, {{text, 2.5}}});

    const auto file = folder.path / "hard.zdr";
    auto reopened = savedAndReopened(app, doc, file);
    auto* again = reopened ? drawingOf(reopened) : nullptr;
    ASSERT_NE(again, nullptr);
    // Comparing with == would take -0.0 for 0.0, so the bytes themselves are compared. memcpy is
    // the well-defined way to read a double's bits as an integer.
    auto bits = [](double v) {
        std::uint64_t b;
        std::memcpy(&b, &v, sizeof b);
        return b;
    };
    // Objects are paired by view and by place within it, so the order of both has to survive the
    // file. The whole sample is compared, not only the two objects changed above.
    for (size_t v = 0; v < drawing->views.size(); ++v)
        for (size_t i = 0; i < drawing->views[v]->items.size(); ++i) {
            const hostsim::DrawingItem& before = drawing->views[v]->items[i]->item;
            const hostsim::DrawingItem& after = again->views[v]->items[i]->item;
            ASSERT_EQ(after.values.size(), before.values.size()) << before.id;
            for (const auto& [key, value] : before.values) EXPECT_EQ(bits(after.value(key)), bits(value)) << key;
            ASSERT_EQ(after.points.size(), before.points.size());
            for (size_t k = 0; k < before.points.size(); ++k) EXPECT_EQ(bits(after.points[k]), bits(before.points[k])) << k;
            ASSERT_EQ(after.texts.size(), before.texts.size());
            for (const auto& [key, text] : before.texts) {
                // `at` throws when the key was not read back, so a lost text fails the test rather
                // than passing as an empty one.
                const hostsim::TextData& read = after.texts.at(key);
                ASSERT_EQ(read.rows.size(), text.rows.size());
                for (size_t r = 0; r < text.rows.size(); ++r) {
                    EXPECT_EQ(read.rows[r].text, text.rows[r].text);
                    ASSERT_EQ(read.rows[r].pieces.size(), text.rows[r].pieces.size());
                    for (size_t k = 0; k < text.rows[r].pieces.size(); ++k)
                        EXPECT_EQ(read.rows[r].pieces[k].text, text.rows[r].pieces[k].text);
                }
            }
        }
}

TEST(DrawingDocument, GroupHoldsWhatWasAppliedWhileOpenAndGivesItsArea) {
    hostsim::SimApplication app;
    auto doc = drawing_test::makeSampleDrawing(app);
    auto* drawing = drawingOf(doc);
    ASSERT_EQ(drawing->groups.size(), 1u);
    const auto& group = *drawing->groups[0];
    EXPECT_EQ(group.name, L"grSquare");
    ASSERT_EQ(group.members.size(), 4u) << "the bend line and everything after Close stay outside";
    // A group lists its members by id, and each id has to lead back to an object of the drawing.
    for (int id : group.members) EXPECT_EQ(drawing->itemById(id)->item.value("Style"), 1.0);

    auto result = doc->CreateObjectOfType(10141).query<vtapi::IAreaMassResult>();
    auto options = doc->CreateObjectOfType(10143).query<vtapi::IAreaMassOptions>();
    ASSERT_TRUE(result && options);
    options->SetOption(1);
    // The group itself is handed over, not its members, so CalcAreaMass has to find the outline
    // through the group.
    SmartPtr<vtapi::IVortanAPIObject> groupObject(drawing->groups[0].get());
    app.GetPlaneGeometry()->CalcAreaMass({groupObject}, result, options);
    // The outline is a rectangle of 100 by 50 and a half disc of radius 25: 5000 + 981.75, about
    // 5981.75.
    EXPECT_NEAR(result->GetArea(), 100 * 50 + std::numbers::pi * 25 * 25 / 2, 1e-6);
}

TEST(DrawingDocument, DeletedShapeLeavesItsViewAndGroup) {
    hostsim::SimApplication app;
    auto doc = drawing_test::makeSampleDrawing(app);
    auto* drawing = drawingOf(doc);
    auto& view = *drawing->views[1];
    // This holds a pointer of its own, so the shape can still be named in the second DeleteObjects
    // after its view has let it go. The id is copied for the same reason: to look for it
    // afterwards.
    SmartPtr<hostsim::ItemObject> first = view.items[0];
    const int id = first->item.id;
    const size_t before = view.items.size();

    EXPECT_TRUE(doc->DeleteObjects({first.query<vtapi::IVortanAPIObject>()}));
    EXPECT_EQ(view.items.size(), before - 1);
    EXPECT_EQ(drawing->itemById(id), nullptr);
    // The first shape of the view is one of the group's four members, so three are left.
    EXPECT_EQ(drawing->groups[0]->members.size(), 3u);
    EXPECT_FALSE(doc->DeleteObjects({first.query<vtapi::IVortanAPIObject>()})) << "already gone";
}

TEST(DrawingDocument, LinearDimensionReadsBackItsPointsBeforeApply) {
    hostsim::SimApplication app;
    auto doc = app.addDocument(vtapi::vtDocumentTypeDrawing);
    auto view = doc.query<vtapi::IDraftDocument>()->GetViewDirectory()->GetViews()->AddNew(1);
    auto dimension = view.query<vtapi::IViewAnnotations>()->GetLineDimensions()->AddNew();
    dimension->SetX1(1.5);
    dimension->SetY1(-2.25);
    // A third of a million has no exact binary form, so the exact comparison below would show any
    // rounding between the setter and the getter.
    dimension->SetX2(1e6 / 3);
    dimension->SetY2(7);
    EXPECT_EQ(dimension->GetX1(), 1.5);
    EXPECT_EQ(dimension->GetY1(), -2.25);
    EXPECT_EQ(dimension->GetX2(), 1e6 / 3);
    EXPECT_EQ(dimension->GetY2(), 7.0);
    // The view added above is the one found at index 0 of the drawing.
    EXPECT_TRUE(drawingOf(doc)->views[0]->items.empty()) << "nothing appears before ApplyChanges";
    dimension->ApplyChanges();
    dimension->ApplyChanges();
    EXPECT_EQ(drawingOf(doc)->views[0]->items.size(), 1u) << "applying again does not draw it twice";
}

TEST(DrawingDocument, SheetTakesItsFormatOnApplyAndBecomesUserSizeByHeightOrWidth) {
    struct Case {
        const char* what;
        int format;
        int multiplicity;
        bool vertical;
        // Height comes first here but width first in the expected pair: 350 and 800 given are 800
        // and 350 expected. The test chooses the user size by a negative format, not by these
        // numbers.
        double height, width;  // > 0: given as a user size
        int expectFormat;
        double expectWidth, expectHeight;
    };
    // Multiplicity works on the short side: A4 is 210 by 297, so A4x3 is 3 * 210 = 630 wide and
    // still 297 high. The user size is expected to come back as format 6.
    const Case cases[] = {
        {"A4 upright", 4, 1, true, 0, 0, 4, 210, 297},
        {"A3 lying", 3, 1, false, 0, 0, 3, 420, 297},
        {"A4x3 lengthens the short side", 4, 3, false, 0, 0, 4, 630, 297},
        {"A1 upright", 1, 1, true, 0, 0, 1, 594, 841},
        {"user size", -1, 1, false, 350, 800, 6, 800, 350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hostsim::SimApplication app;
        auto doc = app.addDocument(vtapi::vtDocumentTypeDrawing);
        auto sheets = doc.query<vtapi::IDraftDocument>()->GetSheets();
        auto format = sheets->GetItem(0)->GetFormat();
        if (c.format >= 0) {
            format->SetFormat(static_cast<vtapi::vtDocumentFormatEnum>(c.format));
            format->SetMultiplicity(c.multiplicity);
            format->SetVerticalOrientation(c.vertical);
        } else {
            format->SetHeight(c.height);
            format->SetWidth(c.width);
        }
        // Before the sheet is applied it must still be A4. The A4 rows would pass this in any
        // case; the A3, A1 and user size rows show that the setters alone change nothing.
        const hostsim::SheetData before = drawingOf(doc)->sheet;
        EXPECT_EQ(before.format, vtapi::vtFormatA4) << "the format waits for the sheet's ApplyChanges";
        // The sheet is asked for afresh, so what was set through the earlier format object must be
        // reachable from any GetItem(0), not only from the pointer that gave it.
        sheets->GetItem(0)->ApplyChanges();
        const hostsim::SheetData& sheet = drawingOf(doc)->sheet;
        EXPECT_EQ(sheet.format, c.expectFormat);
        double width = 0, height = 0;
        hostsim::sheetSize(sheet, width, height);
        EXPECT_EQ(width, c.expectWidth);
        EXPECT_EQ(height, c.expectHeight);
    }
}

TEST(DrawingDocument, ObjectsAnswerTheirOwnInterfacesOnly) {
    hostsim::SimApplication app;
    auto doc = drawing_test::makeSampleDrawing(app);
    auto draft = doc.query<vtapi::IDraftDocument>();
    // Asking through another interface of the document must lead to the same notes object, not to
    // a second one.
    EXPECT_TRUE(draft.query<vtapi::IDrawingNotes>().isSameObject(doc.query<vtapi::IDrawingNotes>()));
    EXPECT_TRUE(draft.query<vtapi::IPropertyOwner>());
    EXPECT_FALSE(doc.query<vtapi::IModelDocument>());

    for (const auto& view : drawingOf(doc)->views)
        for (const auto& item : view->items) {
            SCOPED_TRACE(hostsim::itemKindName(item->item.kind));
            const bool shape = hostsim::isDrawnShape(item->item.kind);
            // The answer is compared with the expected yes or no, so an object that answers an
            // interface it should not have fails just as one that lacks its own.
            EXPECT_EQ(static_cast<bool>(item.query<vtapi::ICurveObject>()), shape);
            EXPECT_EQ(static_cast<bool>(item.query<vtapi::IDrawingShape>()), shape);
            EXPECT_EQ(static_cast<bool>(item.query<vtapi::IDimensionText>()),
                      item->item.kind == ItemKind::LineDimension || item->item.kind == ItemKind::AngularDimension ||
                          item->item.kind == ItemKind::RadiusDimension || item->item.kind == ItemKind::DiameterDimension);
        }
}

TEST(DrawingDocument, FragmentHasOneActiveViewAndTablesKeepColumnZero) {
    hostsim::SimApplication app;
    auto doc = app.addDocument(vtapi::vtDocumentTypeFragment);
    auto views = doc.query<vtapi::IDraftDocument>()->GetViewDirectory()->GetViews();
    auto first = views->GetActiveView();
    // Asking twice gives one object and the count stays at one, so GetActiveView does not add a
    // view at each call.
    EXPECT_TRUE(first.isSameObject(views->GetActiveView()));
    EXPECT_EQ(drawingOf(doc)->views.size(), 1u);

    // A table asked with no columns still has its header cells to write into.
    auto table = first.query<vtapi::IViewAnnotations>()->GetTables()->AddNew(3, 0, 1, 10.0, 17.0);
    for (int row = 0; row < 3; ++row) {
        auto content = table.query<vtapi::ITableGrid>()->GetCell(row, 0)->GetContent();
        ASSERT_TRUE(content.query<vtapi::ITextBody>()) << row;
        content.query<vtapi::ITextBody>()->SetString(L"№");
    }
    table->ApplyChanges();
    // Three rows with column 0 alone make three cells, all written before ApplyChanges put the
    // table into the view.
    EXPECT_EQ(drawingOf(doc)->views[0]->items[0]->item.cells.size(), 3u);
}

TEST(DrawingDocument, CellTextInOneCallWritesWhatTheCellsTextBodyWrites) {
    hostsim::SimApplication app;
    auto doc = app.addDocument(vtapi::vtDocumentTypeFragment);
    auto tables = doc.query<vtapi::IDraftDocument>()->GetViewDirectory()->GetViews()->GetActiveView()
                      .query<vtapi::IViewAnnotations>()->GetTables();
    // Two tables alike, one written through each cell's text body and the other through
    // SetCellText; the first is the model the second is measured by.
    auto byBody = tables->AddNew(3, 2, 1, 10.0, 17.0), byCall = tables->AddNew(3, 2, 1, 10.0, 17.0);
    // A cell of several rows and pieces rewritten, one written twice, one empty, one outside the
    // grid (made on demand), a long text.
    for (auto& table : {byBody, byCall}) {
        auto row = table.query<vtapi::ITableGrid>()->GetCell(1, 1)->GetContent().query<vtapi::ITextBody>()->AddLine();
        row->SetOptionA(2);
        row->SetString(L"a");
        row->AddItem()->SetString(L"b");
        table.query<vtapi::ITableGrid>()->GetCell(1, 1)->GetContent().query<vtapi::ITextBody>()->AddLine();
    }
    const struct {
        int row, column;
        std::wstring text;
    } cells[] = {{0, 0, L"№"}, {1, 1, L"12.5"}, {2, 1, L"-3"}, {2, 1, L"7.25"}, {0, 2, L""}, {5, 9, L"9"},
                 {1, 0, std::wstring(300, L'x')}};
    for (const auto& c : cells) {
        byBody.query<vtapi::ITableGrid>()->GetCell(c.row, c.column)->GetContent().query<vtapi::ITextBody>()->SetString(c.text);
        byCall.query<vtapi::ITableGrid>()->SetCellText(c.row, c.column, c.text);
    }
    // The tables enter the view in the order they are applied, which is why items[0] below is the
    // one written through the text body.
    byBody->ApplyChanges();
    byCall->ApplyChanges();
    const auto& items = drawingOf(doc)->views[0]->items;
    ASSERT_EQ(items.size(), 2u);
    const auto& body = items[0]->item.cells;
    const auto& call = items[1]->item.cells;
    ASSERT_EQ(body.size(), call.size());
    // The cells are walked side by side. The equal sizes asserted above keep the second iterator
    // from running past its end, and comparing the keys shows that both calls made the same cells,
    // the one at row 5, column 9 included.
    for (auto b = body.begin(), c = call.begin(); b != body.end(); ++b, ++c) {
        EXPECT_EQ(b->first, c->first);
        ASSERT_EQ(b->second.rows.size(), c->second.rows.size());
        for (size_t r = 0; r < b->second.rows.size(); ++r) {
            // Cell (1, 1) had optionA set to 2 and several rows before it was rewritten. The test
            // does not say what should remain of that, only that both ways leave the same.
            EXPECT_EQ(b->second.rows[r].optionA, c->second.rows[r].optionA);
            EXPECT_EQ(b->second.rows[r].optionB, c->second.rows[r].optionB);
            EXPECT_EQ(b->second.rows[r].text, c->second.rows[r].text);
            EXPECT_EQ(b->second.rows[r].pieces.size(), c->second.rows[r].pieces.size());
        }
    }
}

}  // namespace
