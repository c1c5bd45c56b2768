// The library's command table; see Commands.h. The only file of core/ that knows the panels and
// the builders. The menu's order is the table's: "CM_13_MENU" carries 223 and "CM_14_MENU" 222,
// the transitions listed together.
#include "command/Commands.h"

#include <tuple>
#include <type_traits>
#include <utility>

#include "command/ComponentPlans.h"
#include "drawings/cones/Drawing_ConicalPipes.h"
#include "drawings/cylinders/Drawing_CylindricalPipes.h"
#include "drawings/elbows/Drawing_Taps.h"
#include "drawings/shaped/Drawing_ShapedPipes.h"
#include "drawings/tees/Drawing_Tees.h"
#include "drawings/transitions/Drawing_TransitionalPipes.h"
#include "fragments/Fragment_ConicalPipes.h"
#include "fragments/Fragment_CylindricalPipes.h"
#include "fragments/Fragment_ShapedPipes.h"
#include "fragments/Fragment_Taps.h"
#include "fragments/Fragment_Tees.h"
#include "fragments/Fragment_TransitionalPipes.h"
#include "geometry/Cone.h"
#include "geometry/Cylinder.h"
#include "geometry/Elbow.h"
#include "geometry/OffsetPipe.h"
#include "geometry/ReducingElbow.h"
#include "geometry/RidgeCut.h"
#include "geometry/ShapedSection.h"
#include "geometry/Tee.h"
#include "geometry/TeeConeJoint.h"
#include "geometry/Transition.h"
#include "models/Model_ConicalPipes.h"
#include "models/Model_CylindricalPipes.h"
#include "models/Model_ShapedPipes.h"
#include "models/Model_Taps.h"
#include "models/Model_Tees.h"
#include "models/Model_TransitionalPipes.h"
#include "panels/PanelOpeners.h"

namespace {

// The value a renderer takes: the type of its third parameter (after the document and the options).
template <class F>
struct ValueOf;
// Matches a plain function pointer whose first two parameters are exactly these; A holds whatever
// follows, and the first of A, with const and reference taken off, is the value. A renderer
// declared (Document&, const TesmarBuilder&, const X&, int) gives X, the int being ignored here. A
// renderer with nothing after the options has no element 0 and does not compile, nor does one
// marked noexcept, which is a different pointer type.
template <class R, class... A>
struct ValueOf<R (*)(Document&, const TesmarBuilder&, A...)> {
    using type = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A...>>>;
};

// A renderer bound to its row: handed the command's evaluated fitting as the value it draws, and
// a drawing the sheet its check planned, last.
template <auto Render>
struct Renders {
    using Value = typename ValueOf<decltype(Render)>::type;
    // Rest is what stands between the value and the sheet: nothing for a whole drawing, an int for
    // a numbered component, the paths for an assembly. The answer is worked out for each such list
    // at compile time. Default arguments are not part of a function pointer's type, so a renderer
    // that gives its sheet a default still counts as taking one and is handed the plan.
    template <class... Rest>
    static constexpr bool kTakesPlan =
        std::is_invocable_v<decltype(Render), Document&, const TesmarBuilder&, const Value&, Rest..., const PlannedSheet&>;
    // The constraint makes this operator visible only for argument lists the renderer really
    // takes. FromPaths below depends on it: it asks with is_invocable_v how many paths an assembly
    // builder accepts. Unconstrained, the operator would seem to accept any list, and working out
    // its auto return type would then stop the build inside the body instead of answering no.
    template <class... Rest>
        requires(kTakesPlan<Rest...> ||
                 std::is_invocable_v<decltype(Render), Document&, const TesmarBuilder&, const Value&, Rest...>)
    auto operator()(Document& document, const TesmarBuilder& options, const Fitting& fitting, Rest&&... rest) const {
        // Only the branch taken is compiled for a given renderer, so one without a sheet parameter
        // need not compile with a sheet. The value's type comes from the renderer, not from the
        // row: a row has to pair a renderer with the evaluate that makes that same type. The sheet
        // is the one evaluateCommand or evaluateComponents put on the fitting by onSheet after the
        // check passed its plan back.
        if constexpr (kTakesPlan<Rest...>)
            return Render(document, options, fitting.as<Value>(), std::forward<Rest>(rest)..., fitting.sheet());
        else
            return Render(document, options, fitting.as<Value>(), std::forward<Rest>(rest)...);
    }
};
// One stateless object for each renderer, so that a row can name renders<F> as a value where a
// builder is wanted; F is fixed in the type and nothing has to be kept alive for it.
template <auto Render>
inline constexpr Renders<Render> renders{};

// A check of the evaluated fitting (its second parameter's type is the value): a model's refusal,
// or a drawing's sheet checked.
template <class Result, class Value>
Value valueCheckedBy(Result (*)(const TesmarBuilder&, const Value&));
// The value's type is deduced by passing Check to valueCheckedBy inside decltype; that function is
// never called, so it needs no body. Check must take just the record and the value, or the
// deduction fails at compile time. The return type is left to Check, since the same adapter serves
// modelCheck, which gives a refusal or nothing, and drawingCheck, which gives a SheetCheck with a
// plan.
template <auto Check>
auto checks(const TesmarBuilder& record, const Fitting& fitting) {
    using Value = decltype(valueCheckedBy(Check));
    // The fitting must already hold the value: evaluateCommand runs the row's evaluate before its
    // modelCheck and drawingCheck. When a component is checked as a single part, the record here
    // is the running copy its plan wrote into, not the record the command was confirmed with.
    return Check(record, fitting.as<Value>());
}

// A component drawing's check, by the component's number or one each for the first and the second
// component, as the builders are bound below.
template <class Value>
Value valueCheckedByNumber(SheetCheck (*)(const TesmarBuilder&, const Value&, int));
// Runs on the whole kind's fitting, from which the number picks the component. evaluateComponents
// calls it only for a drawing of a component that has no write step and no drawnAs, and only until
// some component is found that no format holds. The plan it gives goes onto that component's own
// fitting, so the components do not share a sheet.
template <auto Check>
SheetCheck checksNumbered(const TesmarBuilder& record, const Fitting& fitting, const FlatPart& part) {
    using Value = decltype(valueCheckedByNumber(Check));
    // The same number later reaches the builder through Numbered, so a row's check and builder
    // must agree on what it means. Component 2 is checked here with 2 and then drawn with 2 on the
    // plan this call made.
    return Check(record, fitting.as<Value>(), part.number);
}
// Each of the two checks has its value type deduced separately, but both read the one fitting the
// row's evaluate made, so the types must agree with it. First and Second have to stand in the same
// order as in the row's rendersFirstOrSecond, or one component would be drawn on the sheet planned
// for the other.
template <auto First, auto Second>
SheetCheck checksFirstOrSecond(const TesmarBuilder& record, const Fitting& fitting, const FlatPart& part) {
    // Number 1 goes to First and any other number to Second; nothing is refused here. In row 253 a
    // component numbered 1 is checked as the branch pipe and one numbered 2 as the other pipe.
    return part.number == 1 ? checks<First>(record, fitting) : checks<Second>(record, fitting);
}

// The shapes of the kinds' own component builders, for their rows: by the component's number
// (tee 2 and tee 4 pipes, elbow 4 sectors), or one builder each for the first and the second
// component (tee 3, tee 5).
template <class Build>
struct Numbered {
    // Called from a const operator, so its own call operator must be const, as that of Renders is.
    Build build;
    // Has the argument list builderOf calls a row's own component builder with. Of the part only
    // the number goes on: it becomes the Rest of Renders, so for component 2 the renderer is
    // called as (document, options, value, 2), with the planned sheet last if it takes one.
    void operator()(Document& document, const TesmarBuilder& options, const Fitting& fitting, const FlatPart& part) const {
        build(document, options, fitting, part.number);
    }
};

// For builders that take no number. Each side is a Renders of its own, so one may take a planned
// sheet and the other not.
template <class First, class Second>
struct FirstOrSecond {
    First first;
    Second second;
    // The part serves only to choose the builder and is not handed on: whatever the builder needs
    // must come from the options and the fitting, which carries this component's own sheet.
    void operator()(Document& document, const TesmarBuilder& options, const Fitting& fitting, const FlatPart& part) const {
        // The same test as in checksFirstOrSecond, and the two must change together: the plan on
        // this fitting was made by the check that test chose.
        if (part.number == 1) first(document, options, fitting);
        else second(document, options, fitting);
    }
};

// An assembly builder takes its components' paths one by one; the reducing elbow's takes its two
// half-sectors' and then the list of its sectors'.
template <class Assemble>
struct FromPaths {
    Assemble assemble;
    // The form of the call is settled at compile time by what the builder accepts: three paths,
    // two paths, or two and a list. For the last, five paths give p[0], p[1] and a list of the
    // remaining three, and two paths give an empty list. The paths are taken by position, so the
    // list must follow the builder's parameter order and hold at least as many as it names.
    void operator()(Document& document, const TesmarBuilder& options, const Fitting& fitting, const Paths& p) const {
        using W = std::wstring;
        // The tests below ask with temporary strings while the calls pass elements of a const
        // list, so a builder's path parameters should be taken by value or by const reference to
        // suit both.
        const Fitting& f = fitting;
        if constexpr (std::is_invocable_v<Assemble, Document&, const TesmarBuilder&, const Fitting&, W, W, W>)
            assemble(document, options, f, p[0], p[1], p[2]);
        else if constexpr (std::is_invocable_v<Assemble, Document&, const TesmarBuilder&, const Fitting&, W, W>)
            assemble(document, options, f, p[0], p[1]);
        else assemble(document, options, f, p[0], p[1], Paths(p.begin() + 2, p.end()));
    }
};

// Those shapes for the renderers of a kind's evaluated fitting.
template <auto Build>
inline constexpr Numbered<Renders<Build>> rendersNumbered{};
// The first name draws component number 1, the second the rest; the order must match the plan's
// numbering and the row's drawingPartCheck.
template <auto First, auto Second>
inline constexpr FirstOrSecond<Renders<First>, Renders<Second>> rendersFirstOrSecond{};
// Two layers: FromPaths splits the list into arguments, then Renders takes the value out of the
// fitting and passes the paths on after it.
template <auto Assemble>
inline constexpr FromPaths<Renders<Assemble>> rendersFromPaths{};

}  // namespace

// Gives the one table that is looked up by id. A component plan may name another row through
// drawnAs, and findCommand then supplies that row's evaluate, check and builder, so an id must
// stay unique and changing one means changing the plans that name it.
CommandTable commandTable() {
    // Static because rows are kept by address: evaluateCommand stores &row in its result, and
    // builderOf captures a row's drawingPart or outlinePart by reference. Designated initializers
    // must follow the order of CommandRow's members. A field left out is skipped by the
    // evaluation, so a row with parts but no drawingPart, such as 222 or 251, relies on its plan
    // giving every component a drawnAs: without one builderOf returns an empty builder and the
    // component is passed over.
    static const CommandRow rows[] = {
        {.id = 201, .resource = L"CM_1_MENU", .panel = openCylindricalPipesPanel, .runsIn = kDrawingOrPart,
         .evaluate = geometry::StraightPipe::evaluate, .drawingCheck = checks<Drawing_CylindricalPipes_Type1_Check>,
         .drawing = renders<Drawing_CylindricalPipes_Type1>,
         .model = renders<Model_CylindricalPipes_Type1>, .outline = renders<Fragment_CylindricalPipes_Type1>},
        {.id = 202, .resource = L"CM_2_MENU", .panel = openCylindricalPipesPanel, .runsIn = kDrawingOrPart,
         .evaluate = geometry::InclinedEndPipe::evaluate, .drawingCheck = checks<Drawing_CylindricalPipes_Type2_Check>,
         .drawing = renders<Drawing_CylindricalPipes_Type2>,
         .model = renders<Model_CylindricalPipes_Type2>, .outline = renders<Fragment_CylindricalPipes_Type2>},
        {.id = 203, .resource = L"CM_3_MENU", .panel = openCylindricalPipesPanel, .runsIn = kDrawingOrPart,
         .evaluate = geometry::BothEndsCutPipe::evaluate,
         .modelCheck =
             [](const TesmarBuilder& record, const Fitting& fitting) {
                 // Written out instead of through checks<>, so the value type is named by hand and
                 // must stay the one this row's evaluate makes.
                 return Model_CylindricalPipes_Type3_Check(record, fitting.as<geometry::BothEndsCutPipe>());
             },
         .drawingCheck = checks<Drawing_CylindricalPipes_Type3_Check>,
         .drawing = renders<Drawing_CylindricalPipes_Type3>, .model = renders<Model_CylindricalPipes_Type3>,
         .outline = renders<Fragment_CylindricalPipes_Type3>},
        {.id = 204, .resource = L"CM_4_MENU", .panel = openCylindricalPipesPanel, .runsIn = kDrawingOrPart,
         .evaluate = geometry::RidgeCutPipe::evaluate, .drawingCheck = checks<Drawing_CylindricalPipes_Type4_Check>,
         .drawing = renders<Drawing_CylindricalPipes_Type4>,
         .model = renders<Model_CylindricalPipes_Type4>, .outline = renders<Fragment_CylindricalPipes_Type4>},
        {.id = 205, .resource = L"CM_5_MENU", .panel = openCylindricalPipesPanel, .runsIn = kDrawingOrPart,
         .evaluate = geometry::InclinedAxisPipe::evaluate, .drawingCheck = checks<Drawing_CylindricalPipes_Type5_Check>,
         .drawing = renders<Drawing_CylindricalPipes_Type5>,
         .model = renders<Model_CylindricalPipes_Type5>, .outline = renders<Fragment_CylindricalPipes_Type5>},

        {.id = 211, .resource = L"CM_6_MENU", .panel = openConicalPipesPanel, .runsIn = kDrawingOrPart,
         .evaluate = geometry::WholeConePipe::evaluate, .drawingCheck = checks<Drawing_ConicalPipes_Type1_Check>,
         .drawing = renders<Drawing_ConicalPipes_Type1>,
         .model = renders<Model_ConicalPipes_Type1>, .outline = renders<Fragment_ConicalPipes_Type1>},
        {.id = 212, .resource = L"CM_7_MENU", .panel = openConicalPipesPanel, .runsIn = kDrawingOrPart,
         .evaluate = geometry::FrustumPipe::evaluate, .drawingCheck = checks<Drawing_ConicalPipes_Type2_Check>,
         .drawing = renders<Drawing_ConicalPipes_Type2>,
         .model = renders<Model_ConicalPipes_Type2>, .outline = renders<Fragment_ConicalPipes_Type2>},
        {.id = 213, .resource = L"CM_8_MENU", .panel = openConicalPipesPanel, .runsIn = kDrawingOrPart,
         .evaluate = geometry::PlaneCutConePipe::evaluate, .drawingCheck = checks<Drawing_ConicalPipes_Type3_Check>,
         .drawing = renders<Drawing_ConicalPipes_Type3>,
         .model = renders<Model_ConicalPipes_Type3>, .outline = renders<Fragment_ConicalPipes_Type3>},
        {.id = 214, .resource = L"CM_9_MENU", .panel = openConicalPipesPanel, .runsIn = kDrawingOrPart,
         .evaluate = geometry::RidgeCutConePipe::evaluate, .drawingCheck = checks<Drawing_ConicalPipes_Type4_Check>,
         .drawing = renders<Drawing_ConicalPipes_Type4>,
         .model = renders<Model_ConicalPipes_Type4>, .outline = renders<Fragment_ConicalPipes_Type4>},
        {.id = 215, .resource = L"CM_10_MENU", .panel = openConicalPipesPanel, .runsIn = kDrawingOrPart,
         .evaluate = geometry::ObliqueConePipe::evaluate, .drawingCheck = checks<Drawing_ConicalPipes_Type5_Check>,
         .drawing = renders<Drawing_ConicalPipes_Type5>,
         .model = renders<Model_ConicalPipes_Type5>, .outline = renders<Fragment_ConicalPipes_Type5>},
        {.id = 216, .resource = L"CM_11_MENU", .panel = openConicalPipesPanel, .runsIn = kDrawingOrPart,
         .evaluate = geometry::InclinedConePipe::evaluate, .drawingCheck = checks<Drawing_ConicalPipes_Type6_Check>,
         .drawing = renders<Drawing_ConicalPipes_Type6>,
         .model = renders<Model_ConicalPipes_Type6>, .outline = renders<Fragment_ConicalPipes_Type6>},

        {.id = 221, .resource = L"CM_12_MENU", .panel = openTransitionalPipes1Panel, .runsIn = kDrawingOrPart,
         .evaluate = geometry::RoundInsideTransition::evaluate, .modelCheck = transitionModelCheck,
         .drawingCheck = checks<Drawing_TransitionalPipes_Type1_Check>, .drawingBound = Drawing_TransitionalPipes_Type1_Bound,
         .drawing = renders<Drawing_TransitionalPipes_Type1>, .model = renders<Model_TransitionalPipes_Type1>, .outline = renders<Fragment_TransitionalPipes_Type1>},
        {.id = 223, .resource = L"CM_13_MENU", .panel = openTransitionalPipes1Panel, .runsIn = kDrawingOrPart,
         .evaluate = geometry::RoundWiderTransition::evaluate, .modelCheck = transitionModelCheck,
         .drawingCheck = checks<Drawing_TransitionalPipes_Type12_Check>, .drawingBound = Drawing_TransitionalPipes_Type12_Bound,
         .drawing = renders<Drawing_TransitionalPipes_Type12>, .model = renders<Model_TransitionalPipes_Type12>, .outline = renders<Fragment_TransitionalPipes_Type12>},
        // Its pipes are drawn and outlined as the round pipes of 202 and 203 (the plan says which).
        {.id = 222, .resource = L"CM_14_MENU", .panel = openTransitionalPipes2Panel,
         .runsIn = kDrawingOrAssembly, .evaluate = geometry::OffsetPipeFitting::evaluate,
         .modelCheck = offsetPipeModelCheck, .parts = &kOffsetPipeParts,
         .components = {renders<Model_TransitionalPipes_Type2_LeftPipe>, renders<Model_TransitionalPipes_Type2_TransitionPipe>,
                        renders<Model_TransitionalPipes_Type2_RightPipe>},
         .assembly = rendersFromPaths<Model_TransitionalPipes_Type2>},

        {.id = 231, .resource = L"CM_15_MENU", .panel = openShapedPipesPanel, .runsIn = kDrawingOrPart,
         .evaluate = geometry::RectDuct::evaluate, .drawingCheck = checks<Drawing_ShapedPipes_Rect_Check>,
         .drawing = renders<Drawing_ShapedPipes_Rect>,
         .model = renders<Model_ShapedPipes_Rect>, .outline = renders<Fragment_ShapedPipes_Rect>},
        {.id = 232, .resource = L"CM_16_MENU", .panel = openShapedPipesPanel, .runsIn = kDrawingOrPart,
         .evaluate = geometry::PolygonDuct::evaluate, .drawingCheck = checks<Drawing_ShapedPipes_Polygon_Check>,
         .drawing = renders<Drawing_ShapedPipes_Polygon>,
         .model = renders<Model_ShapedPipes_Polygon>, .outline = renders<Fragment_ShapedPipes_Polygon>},
        {.id = 233, .resource = L"CM_17_MENU", .panel = openShapedPipesPanel, .runsIn = kDrawingOrPart,
         .evaluate = geometry::FlatOvalDuct::evaluate, .drawingCheck = checks<Drawing_ShapedPipes_FlatOval_Check>,
         .drawing = renders<Drawing_ShapedPipes_FlatOval>,
         .model = renders<Model_ShapedPipes_FlatOval>, .outline = renders<Fragment_ShapedPipes_FlatOval>},

        // Tee 1's pipes are drawn as 204's ridge-cut pipes; tees 2-5 have builders of their own.
        {.id = 251, .resource = L"CM_18_MENU", .panel = openTee1Panel, .runsIn = kDrawingOrAssembly,
         .evaluate = geometry::MitredTee::evaluate, .modelCheck = checks<Model_Tees_Type1_Check>, .parts = &kTee1Parts,
         .components = {renders<Model_Tees_Type1_Central_Pipe>, renders<Model_Tees_Type1_Left_Pipe>,
                        renders<Model_Tees_Type1_Right_Pipe>},
         .assembly = rendersFromPaths<Model_Tees_Type1>},
        {.id = 252, .resource = L"CM_19_MENU", .panel = openTee2Panel, .runsIn = kDrawingOrAssembly,
         .evaluate = geometry::CornerTee::evaluate, .modelCheck = checks<Model_Tees_Type2_Check>, .parts = &kTee2Parts,
         .drawingPart = rendersNumbered<Drawing_Tee_Type2_Pipe>, .outlinePart = rendersNumbered<Fragment_Tee_Type2_Pipe>,
         .drawingPartCheck = checksNumbered<Drawing_Tee_Type2_Pipe_Check>,
         .components = {renders<Model_Tees_Type2_Pipe_1>, renders<Model_Tees_Type2_Pipe_2>, renders<Model_Tees_Type2_Pipe_3>},
         .assembly = rendersFromPaths<Model_Tees_Type2>},
        {.id = 253, .resource = L"CM_20_MENU", .panel = openTee3Panel, .runsIn = kDrawingOrAssembly,
         .evaluate = geometry::BranchTee::evaluate, .modelCheck = checks<Model_Tees_Type3_Check>, .parts = &kTee3Parts,
         .drawingPart = rendersFirstOrSecond<Drawing_Tee_Type3_BranchPipe, Drawing_Tee_Type3_Pipe>,
         .outlinePart = rendersFirstOrSecond<Fragment_Tee_Type3_BranchPipe, Fragment_Tee_Type3_Pipe>,
         .drawingPartCheck = checksFirstOrSecond<Drawing_Tee_Type3_BranchPipe_Check, Drawing_Tee_Type3_Pipe_Check>,
         .components = {renders<Model_Tees_Type3_BranchPipe>, renders<Model_Tees_Type3_Pipe>},
         .assembly = rendersFromPaths<Model_Tees_Type3>},
        {.id = 254, .resource = L"CM_21_MENU", .panel = openTee4Panel, .runsIn = kDrawingOrAssembly,
         .evaluate = geometry::TwinConeTee::evaluate, .modelCheck = checks<Model_Tees_Type4_Check>, .parts = &kTee4Parts,
         .drawingPart = rendersNumbered<Drawing_Tee_Type4_Pipe>, .outlinePart = rendersNumbered<Fragment_Tee_Type4_Pipe>,
         .drawingPartCheck = checksNumbered<Drawing_Tee_Type4_Pipe_Check>,
         .components = {renders<Model_Tees_Type4_Left_Pipe>, renders<Model_Tees_Type4_Right_Pipe>},
         .assembly = rendersFromPaths<Model_Tees_Type4>},
        {.id = 255, .resource = L"CM_22_MENU", .panel = openTee5Panel, .runsIn = kDrawingOrAssembly,
         .evaluate = geometry::ConeBranchTee::evaluate, .modelCheck = checks<Model_Tees_Type5_Check>, .parts = &kTee5Parts,
         .drawingPart = rendersFirstOrSecond<Drawing_Tee_Type5_Trunk, Drawing_Tee_Type5_Branch>,
         .outlinePart = rendersFirstOrSecond<Fragment_Tee_Type5_Trunk, Fragment_Tee_Type5_Branch>,
         .drawingPartCheck = checksFirstOrSecond<Drawing_Tee_Type5_Trunk_Check, Drawing_Tee_Type5_Branch_Check>,
         .components = {renders<Model_Tees_Type5_Trunk>, renders<Model_Tees_Type5_Branch>},
         .assembly = rendersFromPaths<Model_Tees_Type5>},

        // Elbows 1-3 are drawn as pieces of 202/203, 231 and 232; elbow 4's half-sectors as 202's,
        // its conical sectors by a builder of their own.
        {.id = 271, .resource = L"CM_23_MENU", .panel = openElbow1Panel, .runsIn = kDrawingOrAssembly,
         .evaluate = geometry::RoundElbow::evaluate, .modelCheck = Model_Taps_Type1_Check, .parts = &kElbow1Parts,
         .components = {renders<Model_Taps_Type1_HalfSector_1>, renders<Model_Taps_Type1_HalfSector_2>, renders<Model_Taps_Type1_Sector>},
         .assembly = rendersFromPaths<Model_Taps_Type1>},
        {.id = 272, .resource = L"CM_24_MENU", .panel = openElbow2Panel, .runsIn = kDrawingOrAssembly,
         .evaluate = geometry::RectElbow::evaluate, .modelCheck = Model_Taps_Type2_Check, .parts = &kElbow2Parts,
         .components = {renders<Model_Taps_Type2_HalfSector_1>, renders<Model_Taps_Type2_HalfSector_2>, renders<Model_Taps_Type2_Sector>},
         .assembly = rendersFromPaths<Model_Taps_Type2>},
        {.id = 273, .resource = L"CM_25_MENU", .panel = openElbow3Panel, .runsIn = kDrawingOrAssembly,
         .evaluate = geometry::PolygonElbow::evaluate, .modelCheck = Model_Taps_Type3_Check, .parts = &kElbow3Parts,
         .components = {renders<Model_Taps_Type3_HalfSector_1>, renders<Model_Taps_Type3_HalfSector_2>, renders<Model_Taps_Type3_Sector>},
         .assembly = rendersFromPaths<Model_Taps_Type3>},
        {.id = 274, .resource = L"CM_26_MENU", .panel = openElbow4Panel, .runsIn = kDrawingOrAssembly,
         .evaluate = geometry::ReducingElbowFitting::evaluate, .modelCheck = Model_Taps_Type4_Check, .parts = &kElbow4Parts,
         .drawingPart = rendersNumbered<Drawing_Taps_Type4_Sector>, .outlinePart = rendersNumbered<Fragment_Taps_Type4_Sector>,
         .drawingPartCheck = checksNumbered<Drawing_Taps_Type4_Sector_Check>,
         .components = {renders<Model_Taps_Type4_HalfSector_1>, renders<Model_Taps_Type4_HalfSector_2>},
         .sector = renders<Model_Taps_Type4_Sector>, .assembly = rendersFromPaths<Model_Taps_Type4>},
    };
    // The array's type carries its length into the conversion, so a row can be added without
    // changing a count or a closing entry.
    return rows;
}
