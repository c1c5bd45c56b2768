// Sheet sizes, the proposed file name, properties and saving of drawings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "drawings/cylinders/Drawing_CylindricalPipes.h"
#include "drawings/kit/DrawingDocumentServices.h"
#include "drawings/kit/DrawingSkeleton.h"
#include "drawings/support/drawing_run.h"
#include "rendering/DocumentSaving.h"
#include "sim_object.h"
#include "text.h"

using namespace drawing_run;

// Each case fixes format, orientation and multiplicity, then compares both sides exactly.
// Multiplying the short side can make it the longer one, and orientation is applied after that: A4
// times 3 gives 210 * 3 = 630, so the vertical sheet is 297 wide and 630 high, not 630 by 297. A
// format value outside the known ones, here 9, must give a 0 by 0 size.
TEST(SheetSize, StandardFormatsRepeatTheShortSideAndUserSizesStandAsGiven) {
    struct Case {
        vtapi::vtDocumentFormatEnum format;
        bool vertical;
        int multiplicity;
        double width, height;
    } cases[] = {
        {vtapi::vtFormatA4, true, 1, 210, 297},  {vtapi::vtFormatA4, false, 1, 297, 210},
        {vtapi::vtFormatA4, true, 3, 297, 630},  {vtapi::vtFormatA4, false, 3, 630, 297},
        {vtapi::vtFormatA3, false, 1, 420, 297}, {vtapi::vtFormatA0, true, 2, 1189, 1682},
        {static_cast<vtapi::vtDocumentFormatEnum>(9), true, 1, 0, 0},
    };
    for (const Case& c : cases) {
        FormatSheet sheet;
        sheet.Format = c.format;
        sheet.IsVerticalOrientation = c.vertical;
        sheet.Multiplicity = c.multiplicity;
        const SheetSize size = sheetSizeOf(sheet);
        EXPECT_EQ(size.width, c.width) << c.format << " x" << c.multiplicity;
        EXPECT_EQ(size.height, c.height) << c.format << " x" << c.multiplicity;
    }
    // For a user format the orientation flag must not swap the sides: 500 by 300 comes back the
    // same for vertical and horizontal.
    for (bool vertical : {true, false}) {
        FormatSheet user;
        user.Format = vtapi::vtFormatUser;
        user.IsVerticalOrientation = vertical;
        user.Width = 500;
        user.Height = 300;
        EXPECT_EQ(sheetSizeOf(user).width, 500);
        EXPECT_EQ(sheetSizeOf(user).height, 300);
    }
}

// Mode 3 puts the designation first and mode 4 the name first, joined by the separator given to
// the host; mode 0 uses its own " _ " instead. An empty designation drops the separator too, but
// an empty name in mode 4 leaves it in front, giving "-ТСМ.01". Slashes and an embedded NUL each
// become an underscore while dots stay, so "../../etc" turns into ".._.._etc" and can't name
// another folder.
TEST(DefaultFileName, FollowsTheHostsNamingModeAndStaysInsideTheFolder) {
    struct Case {
        int mode;
        std::wstring designation, name, expected;
    } cases[] = {
        {3, L"ТСМ.01", L"Труба", L"ТСМ.01-Труба"},
        {4, L"ТСМ.01", L"Труба", L"Труба-ТСМ.01"},
        {0, L"ТСМ.01", L"Труба", L"Труба _ ТСМ.01"},
        {3, L"", L"Труба", L"Труба"},
        {4, L"", L"Труба", L"Труба"},
        {0, L"", L"Труба", L"Труба"},
        {4, L"ТСМ.01", L"", L"-ТСМ.01"},
        {3, L"../../etc", L"a/b", L".._.._etc-a_b"},
        {0, std::wstring(L"A\0B", 3), L"Труба", L"Труба _ A_B"},
    };
    for (const Case& c : cases) {
        // The function takes only the two strings, so mode and separator reach it through the host
        // set up here. The host has to exist before the call, and each case needs its own.
        Host host(c.mode, L"-");
        EXPECT_EQ(makeDefaultFileName(c.designation, c.name), c.expected) << c.mode;
    }
}

namespace {
// The smallest record the saving and property tests draw from; everything except the pipe
// parameters comes from baseRecord, including the names and material those tests expect.
TesmarBuilder straightPipe() {
    TesmarBuilder r = baseRecord();
    r.Params_CylindricalPipes_Type1 = {100, 200, 2};
    return r;
}
}  // namespace

// One document goes through three states: no file yet, file present, file deleted. The count of
// save dialogs tells which way the saving went, so it must read 1, 1 and then 2. The steps depend
// on each other and can't be reordered.
TEST(SaveDrawing, NewDrawingGoesThroughTheDialogAndAnExistingOneIsSavedInPlace) {
    Host host(3, L"-");
    TesmarBuilder r = straightPipe();
    auto doc = host.draw(Drawing_CylindricalPipes_Type1, r);
    // An ASSERT rather than an EXPECT, because the next line indexes the first entry and would
    // read past the end of an empty list.
    ASSERT_EQ(host.app.saveDialogs().size(), 1u);
    const auto& dialog = host.app.saveDialogs()[0];
    EXPECT_EQ(dialog.pattern, L"*.zdr");
    EXPECT_EQ(dialog.filter, L"ВОРТАН-Чертежи (*.zdr)|*.zdr|");
    EXPECT_EQ(dialog.proposedName, L"TSM.01-Patrubok.zdr");
    // A copy of the path is kept to show that the redraw leaves it unchanged and to delete the
    // file afterwards.
    const std::wstring path = doc->GetPathName();
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(std::filesystem::exists(path));

    const auto before = std::filesystem::last_write_time(path);
    host.redraw(Drawing_CylindricalPipes_Type1, r, doc);
    EXPECT_EQ(host.app.saveDialogs().size(), 1u) << "a drawing with a file is saved without asking";
    EXPECT_EQ(doc->GetPathName(), path);
    // Not strictly greater, since two quick writes can get the same timestamp when the file
    // system's clock is coarse.
    EXPECT_GE(std::filesystem::last_write_time(path), before);
    EXPECT_TRUE(host.app.messages().empty());

    // The recorded file is gone: the drawing counts as new again.
    std::filesystem::remove(path);
    // The document was saved before, yet the dialog must come up again: the decision depends on
    // the file being on disk, not just on an earlier save.
    host.redraw(Drawing_CylindricalPipes_Type1, r, doc);
    EXPECT_EQ(host.app.saveDialogs().size(), 2u);
}

// Both halves end with a document that has no path, and the messages tell them apart: none after
// the user cancels, exactly one after a write that fails. Each half has its own scope, so the
// first host is gone before the second is created.
TEST(SaveDrawing, CancelIsSilentAndAFailedWriteIsReported) {
    {
        Host host;
        host.app.session().cancelSaveDialog = 1;
        TesmarBuilder r = straightPipe();
        auto doc = host.draw(Drawing_CylindricalPipes_Type1, r);
        EXPECT_TRUE(doc->GetPathName().empty());
        EXPECT_TRUE(host.app.messages().empty());
    }
    {
        Host host;
        // The dialog answers a folder that cannot exist: a file under a regular file.
        const auto blocker = host.folder / "blocker";
        { std::ofstream(blocker) << "x"; }
        // The dialog itself succeeds here, so the failure arises only when the file is written
        // below this path.
        host.app.session().outDir = blocker;
        TesmarBuilder r = straightPipe();
        auto doc = host.draw(Drawing_CylindricalPipes_Type1, r);
        EXPECT_TRUE(doc->GetPathName().empty());
        ASSERT_EQ(host.app.messages().size(), 1u);
        // Only the drawing's name is looked for, which leaves the rest of the message free to
        // change.
        EXPECT_NE(host.app.messages()[0].text.find(L"Patrubok"), std::wstring::npos);
    }
}

// The material has two destinations. With UseBQT set it goes into property 9 together with its
// location, and title block cell 3 stays empty; without it the text from the record is written to
// cell 3.
TEST(DrawingProperties, MaterialFromTheListKeepsOneLocationAndTypedMaterialGoesToTheTitleBlock) {
    Host host;
    TesmarBuilder r = straightPipe();
    r.UseBQT = true;
    r.Material = L"Лист 2 ГОСТ 19903";
    r.Location = L"Сталь/Листы/2";
    auto doc = host.draw(Drawing_CylindricalPipes_Type1, r);
    // The second pass works on a document whose properties are already filled, so the checks below
    // see the result of rewriting them rather than of the first fill.
    host.redraw(Drawing_CylindricalPipes_Type1, r, doc);
    auto& d = drawingOf(doc);
    EXPECT_EQ(cell(d, 3), L"");
    for (const auto& p : d.properties) {
        if (p->id == 5) {
            EXPECT_EQ(p->value.text(), L"Patrubok");
        }
        if (p->id == 9) {
            EXPECT_EQ(p->value.text(), r.Material);
            vtapi::StorageValue v;
            // A result of zero or more is taken as found; the value itself comes back through the
            // second argument.
            EXPECT_GE(p->storage->FindValue(L"Location", v), 0);
            EXPECT_EQ(v.GetString(), r.Location);
        }
        if (p->id == 10) {
            EXPECT_DOUBLE_EQ(p->value.number(), 7850.0);
        }
    }

    // This record keeps the material setting of baseRecord, so cell 3 must now hold the text that
    // was absent above.
    Host typed;
    TesmarBuilder t = straightPipe();
    auto doc2 = typed.draw(Drawing_CylindricalPipes_Type1, t);
    EXPECT_EQ(cell(drawingOf(doc2), 3), L"Ст3");
    EXPECT_EQ(cell(drawingOf(doc2), 2), L"ТСМ.01");
}

// Rounding and formatting are tested as a pair. A tiny negative such as -0.001 rounds to minus
// zero, which would print as "-0" unless the sign is removed, while -0.005 is a half that rounds
// away from zero to "-0.01". Trailing zeros are dropped, as in "1253.5".
TEST(DrawingNumbers, RoundToHundredthsAndNeverShowMinusZero) {
    struct Case { double value; const wchar_t* text; };
    for (const Case& c : {Case{-0.001, L"0"}, Case{-1e-14, L"0"}, Case{0.004, L"0"}, Case{-0.005, L"-0.01"},
                          Case{26.7349, L"26.73"}, Case{-53.456, L"-53.46"}, Case{1253.5, L"1253.5"}}) {
        EXPECT_EQ(drawing::num(drawing::round2(c.value)), c.text) << c.value;
    }
}

namespace {
// A dimension that writes down every host call it gets, in order.
class RecordedDimension : public hostsim::SimObject,
                          public virtual vtapi::ILineDimension,
                          public virtual vtapi::IDimensionText,
                          public virtual vtapi::IDimensionParams,
                          public virtual vtapi::ITextBody {
public:
    // The log belongs to the test and is held by reference, so it must outlive the dimension.
    explicit RecordedDimension(std::vector<std::string>& log) : log_(log) {}
    void SetOrientation(int o) override { note("Orientation " + std::to_string(o)); }
    // Point setters record just their names: the tests compare the order of calls, not
    // coordinates. Orientation, sign and options are recorded with their values.
    void SetX1(double) override { note("X1"); }
    void SetY1(double) override { note("Y1"); }
    void SetX2(double) override { note("X2"); }
    void SetY2(double) override { note("Y2"); }
    void SetX3(double) override { note("X3"); }
    void SetY3(double) override { note("Y3"); }
    // Getters leave no entry, so code that reads coordinates back doesn't disturb the expected
    // sequence.
    double GetX1() override { return 0; }
    double GetY1() override { return 0; }
    double GetX2() override { return 0; }
    double GetY2() override { return 0; }
    void ApplyChanges() override { note("Apply"); }
    void SetSign(int v) override { note("Sign " + std::to_string(v)); }
    void SetAutoValue(int v) override { note("AutoValue " + std::to_string(v)); }
    vtapi::SmartPtr<vtapi::ITextBody> GetPrefix() override { return text("Prefix"); }
    vtapi::SmartPtr<vtapi::ITextBody> GetValueText() override { return text("Value"); }
    vtapi::SmartPtr<vtapi::ITextBody> GetSuffix() override { return text("Suffix"); }
    void SetOptionA(int v) override { note("A " + std::to_string(v)); }
    void SetOptionB(int v) override { note("B " + std::to_string(v)); }
    void SetOptionC(int v) override { note("C " + std::to_string(v)); }
    void SetOptionD(int v) override { note("D " + std::to_string(v)); }
    void SetShelfDirection(int) override { note("ShelfDirection"); }
    void SetShelfPoint(double) override { note("ShelfPoint"); }
    void SetShelfLength(double) override { note("ShelfLength"); }
    void SetString(const std::wstring& t) override { note("= " + hostsim::toUtf8(t)); }
    vtapi::SmartPtr<vtapi::ITextRow> AddLine() override { return {}; }

private:
    void note(std::string call) { log_.push_back(std::move(call)); }
    // The dimension hands itself out as prefix, value and suffix alike. A later SetString
    // therefore lands in the same log directly after the name of the part, as in "Suffix" followed
    // by "= *".
    vtapi::SmartPtr<vtapi::ITextBody> text(const char* which) {
        note(which);
        return vtapi::SmartPtr<vtapi::ITextBody>(this);
    }
    std::vector<std::string>& log_;
};

// Stands in for a view's annotations and is also its own collection of line dimensions, so every
// dimension it creates writes to the one shared log. The other collections come back as empty
// pointers, which limits it to linear dimensions.
class RecordedAnnotations : public hostsim::SimObject,
                            public virtual vtapi::IViewAnnotations,
                            public virtual vtapi::ILineDimensionCollection {
public:
    explicit RecordedAnnotations(std::vector<std::string>& log) : log_(log) {}
    vtapi::SmartPtr<vtapi::ILineDimensionCollection> GetLineDimensions() override {
        return vtapi::SmartPtr<vtapi::ILineDimensionCollection>(this);
    }
    vtapi::SmartPtr<vtapi::ILineDimension> AddNew() override {
        return hostsim::makeObject<RecordedDimension>(log_);
    }
    vtapi::SmartPtr<vtapi::IAngularDimensionCollection> GetAngularDimensions() override { return {}; }
    vtapi::SmartPtr<vtapi::IRadiusDimensionCollection> GetRadiusDimensions() override { return {}; }
    vtapi::SmartPtr<vtapi::IDiameterDimensionCollection> GetDiameterDimensions() override { return {}; }
    vtapi::SmartPtr<vtapi::IAxisLineCollection> GetAxisLines() override { return {}; }
    vtapi::SmartPtr<vtapi::ILeaderCollection> GetLeaders() override { return {}; }
    vtapi::SmartPtr<vtapi::IMarkCollection> GetMarks() override { return {}; }
    vtapi::SmartPtr<vtapi::ITableCollection> GetTables() override { return {}; }

private:
    std::vector<std::string>& log_;
};
}  // namespace

// The host takes a dimension's calls in a fixed order: a dimension of the views is applied once,
// at the end; a curve dimension also right after its points, and again after a replaced value.
TEST(LinearDimensionCalls, ComeInTheHostsOrder) {
    using drawing::LinearDimension;
    const std::vector<std::string> points = {"X1", "Y1", "X2", "Y2", "X3", "Y3"};
    // Builds a full expected log from the orientation, the six point calls common to all cases,
    // and whatever follows them, so the table below shows only the differences.
    auto calls = [&](const char* orientation, std::vector<std::string> rest) {
        std::vector<std::string> all = {orientation};
        all.insert(all.end(), points.begin(), points.end());
        all.insert(all.end(), rest.begin(), rest.end());
        return all;
    };
    LinearDimension diameter = drawing::diameterDimension(1, {0, 0}, {100, 0}, {0, -60}, {{'A', 2}});
    // With this cleared no Apply follows the points, leaving the single one at the end. The curve
    // and the chain keep the factory's setting and so expect an Apply right after Y3.
    diameter.applyAfterPoints = false;
    LinearDimension reference = drawing::referenceDimension(1, {0, 0}, {300, 0}, {0, -60}, {{'A', 2}});
    reference.applyAfterPoints = false;
    // Options are expected in the order listed here, D before A, not sorted by letter.
    LinearDimension curve = drawing::referenceDimension(2, {0, 0}, {0, 80}, {-60, 40}, {{'D', 0}, {'A', 2}});
    // The chain is the longest sequence: Apply after the points, automatic value switched off,
    // prefix, value and suffix written, Apply again because of applyBeforeOptions, then the option
    // and the final Apply. Its texts agree with each other, 12 * 51.84 = 622.08.
    LinearDimension chain = drawing::referenceDimension(1, {0, 0}, {622, 0}, {311, -120}, {{'A', 2}});
    chain.valueAsText = true;
    chain.prefix = L"12x51.84=";
    chain.valueText = L"622.08";
    chain.applyBeforeOptions = true;
    const struct {
        const char* what;
        LinearDimension dim;
        std::vector<std::string> expected;
    } cases[] = {
        {"diameter of a view", diameter, calls("Orientation 1", {"Sign 1", "A 2", "Apply"})},
        {"reference of a view", reference, calls("Orientation 1", {"Suffix", "= *", "A 2", "Apply"})},
        {"curve height", curve, calls("Orientation 2", {"Apply", "Suffix", "= *", "D 0", "A 2", "Apply"})},
        {"chain total", chain,
         calls("Orientation 1", {"Apply", "AutoValue 0", "Prefix", "= 12x51.84=", "Value", "= 622.08", "Suffix",
                                 "= *", "Apply", "A 2", "Apply"})},
    };
    for (const auto& c : cases) {
        // Declared before the view so that it is destroyed after it; the recorders reached through
        // the view refer to this log.
        std::vector<std::string> log;
        drawing::View v;
        v.annotations = hostsim::makeObject<RecordedAnnotations>(log);
        drawing::placeLinearDimension(v, c.dim);
        // Comparing whole sequences makes a missing, extra or misplaced call fail alike.
        EXPECT_EQ(log, c.expected) << c.what;
    }
}
