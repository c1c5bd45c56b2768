// The 3D output: a single part into the given document, or each component as a saved part of
// its own and then the assembly of those files. A component the user did not save stops the
// assembly, and the user is told so.
#include <array>
#include <utility>

#include "core/DocumentSetup.h"
#include "core/OutputDispatch.h"
#include "core/TesmarSystemSettings.h"
#include "core/TextHelpers.h"
#include "vtapi_application.h"

namespace {

using Paths = std::vector<std::wstring>;
using AssembleFn = std::function<void(const ModelBuilders&, Document&, TesmarBuilder*, const Paths&)>;

// The size is written out: a row added without raising it does not compile, while a size larger
// than the list would leave trailing entries with id 0 and a null member pointer.
const std::array<std::pair<int, BuildFn ModelBuilders::*>, 16> kSinglePart{{
    {201, &ModelBuilders::CylindricalPipes_Type1},
    {202, &ModelBuilders::CylindricalPipes_Type2},
    {203, &ModelBuilders::CylindricalPipes_Type3},
    {204, &ModelBuilders::CylindricalPipes_Type4},
    {205, &ModelBuilders::CylindricalPipes_Type5},
    {211, &ModelBuilders::ConicalPipes_Type1},
    {212, &ModelBuilders::ConicalPipes_Type2},
    {213, &ModelBuilders::ConicalPipes_Type3},
    {214, &ModelBuilders::ConicalPipes_Type4},
    {215, &ModelBuilders::ConicalPipes_Type5},
    {216, &ModelBuilders::ConicalPipes_Type6},
    {221, &ModelBuilders::TransitionalPipes_Type1},
    {223, &ModelBuilders::TransitionalPipes_Type12},
    {231, &ModelBuilders::ShapedPipes_Rect},
    {232, &ModelBuilders::ShapedPipes_Polygon},
    {233, &ModelBuilders::ShapedPipes_FlatOval},
}};

// Captures only which member to call; the builder set arrives with the call, so one static table
// serves whatever set CreateModelWith is given. The paths must number at least two, as they are
// indexed unchecked.
AssembleFn assembleTwo(Assembly2Fn ModelBuilders::*assembly) {
    return [assembly](const ModelBuilders& b, Document& doc, TesmarBuilder* rec, const Paths& p) {
        (b.*assembly)(doc, rec, p[0], p[1]);
    };
}

AssembleFn assembleThree(Assembly3Fn ModelBuilders::*assembly) {
    return [assembly](const ModelBuilders& b, Document& doc, TesmarBuilder* rec, const Paths& p) {
        (b.*assembly)(doc, rec, p[0], p[1], p[2]);
    };
}

// The two fields must agree: assembleTwo goes with two components and assembleThree with three.
struct MultiPartRow {
    int command;
    std::vector<ComponentFn ModelBuilders::*> components;  // in the order built
    AssembleFn assemble;                                    // takes the paths in that order
};

const std::vector<MultiPartRow>& multiPartRows() {
    using B = ModelBuilders;
    // Built once, at the first call. The order inside a row is what ties a file to its role: for
    // 222 the left pipe becomes p[0], the transition p[1] and the right pipe p[2].
    static const std::vector<MultiPartRow> rows{
        {222,
         {&B::TransitionalPipes_Type2_LeftPipe, &B::TransitionalPipes_Type2_TransitionPipe,
          &B::TransitionalPipes_Type2_RightPipe},
         assembleThree(&B::TransitionalPipes_Type2)},
        {251, {&B::Tees_Type1_Central_Pipe, &B::Tees_Type1_Left_Pipe, &B::Tees_Type1_Right_Pipe},
         assembleThree(&B::Tees_Type1)},
        {252, {&B::Tees_Type2_Pipe_1, &B::Tees_Type2_Pipe_2, &B::Tees_Type2_Pipe_3},
         assembleThree(&B::Tees_Type2)},
        {253, {&B::Tees_Type3_BranchPipe, &B::Tees_Type3_Pipe}, assembleTwo(&B::Tees_Type3)},
        {254, {&B::Tees_Type4_Left_Pipe, &B::Tees_Type4_Right_Pipe}, assembleTwo(&B::Tees_Type4)},
        {255, {&B::Tees_Type5_Trunk, &B::Tees_Type5_Branch}, assembleTwo(&B::Tees_Type5)},
        {271, {&B::Taps_Type1_HalfSector_1, &B::Taps_Type1_HalfSector_2, &B::Taps_Type1_Sector},
         assembleThree(&B::Taps_Type1)},
        {272, {&B::Taps_Type2_HalfSector_1, &B::Taps_Type2_HalfSector_2, &B::Taps_Type2_Sector},
         assembleThree(&B::Taps_Type2)},
        {273, {&B::Taps_Type3_HalfSector_1, &B::Taps_Type3_HalfSector_2, &B::Taps_Type3_Sector},
         assembleThree(&B::Taps_Type3)},
    };
    return rows;
}

// Builds components one by one, each into a new part document, keeping the saved paths
// untrimmed; the first that comes back without a file stops the chain.
class ComponentChain {
public:
    // The callable receives the new part document and returns the path it was saved under. False
    // means that the chain has stopped, now or earlier.
    template <class Build>
    bool add(Build&& build) {
        // Once stopped, further calls open no document and repeat no message, so a caller may add
        // several components and ask complete() afterwards.
        if (stopped_) return false;
        Document part = addDocument(vtapi::vtDocumentTypePart);
        std::wstring path = build(part);
        // Trimming serves only this test: a path of blanks counts as not saved, while a real path
        // is kept exactly as returned.
        if (trim(path).empty()) {
            stopped_ = true;
            tellAssemblyNotBuilt();
            return false;
        }
        paths_.push_back(std::move(path));
        return true;
    }

    // Says only that no component has failed; a chain with nothing added is complete too.
    bool complete() const { return !stopped_; }
    const Paths& paths() const { return paths_; }

private:
    static void tellAssemblyNotBuilt() {
        if (!vortanAppl) return;
        vortanAppl->MessageBox(translate(L"Деталь не сохранена. Сборка не построена."),
                               translate(L"Сообщение"), 0x30, 0, 0);
    }

    Paths paths_;
    bool stopped_ = false;
};

// Kept out of multiPartRows because the number of sectors varies and each sector's builder also
// needs its number, counted from 1.
void buildElbow4(const ModelBuilders& b, Document& assembly, TesmarBuilder* record) {
    ComponentChain chain;
    chain.add([&](Document& d) { return b.Taps_Type4_HalfSector_1(d, record); });
    chain.add([&](Document& d) { return b.Taps_Type4_HalfSector_2(d, record); });
    // Covers both calls above, whose results are ignored; past this point paths()[0] and
    // paths()[1] exist.
    if (!chain.complete()) return;
    Paths sectors;
    // The count is read afresh for each sector, as the record stands then.
    for (int i = 1; i <= record->Params_Taps_Type4.CountSectors; ++i) {
        if (!chain.add([&](Document& d) { return b.Taps_Type4_Sector(d, record, i); })) return;
        // The path just added is the last one. With three sectors the chain holds five paths, the
        // half-sectors at 0 and 1, and sectors holds the other three.
        sectors.push_back(chain.paths().back());
    }
    // With a count of 0 the loop adds nothing, and the assembly is still built from the two
    // half-sectors and an empty list.
    b.Taps_Type4(assembly, record, chain.paths()[0], chain.paths()[1], sectors);
}

}  // namespace

// Tries the single parts, then 274, then the multi-part rows; a command found in none of them
// builds nothing. The record is dereferenced at once, so it must not be null.
void CreateModelWith(const ModelBuilders& builders, Document& document, TesmarBuilder* record) {
    const int command = record->GetCommand();
    for (const auto& [id, builder] : kSinglePart) {
        if (id == command) {
            (builders.*builder)(document, record);
            return;
        }
    }
    if (command == 274) {
        buildElbow4(builders, document, record);
        return;
    }
    for (const MultiPartRow& row : multiPartRows()) {
        if (row.command != command) continue;
        ComponentChain chain;
        for (auto component : row.components)
            if (!chain.add([&](Document& d) { return (builders.*component)(d, record); })) return;
        // Reached only when every component came back with a path, so there are as many paths as
        // components. The given document is first used here; the components went into documents of
        // their own.
        row.assemble(builders, document, record, chain.paths());
        return;
    }
}

void CreateModel(Document& document, TesmarBuilder* record) {
    CreateModelWith(libraryModelBuilders(), document, record);
}
