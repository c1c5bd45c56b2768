// The library's own builder tables: every drawing, flat-contour and model builder by name.
#include "core/OutputBuilders.h"

#include "drawings/Drawing_ConicalPipes.h"
#include "drawings/Drawing_CylindricalPipes.h"
#include "drawings/Drawing_ShapedPipes.h"
#include "drawings/Drawing_Taps.h"
#include "drawings/Drawing_Tees.h"
#include "drawings/Drawing_TransitionalPipes.h"
#include "fragments/Fragment_ConicalPipes.h"
#include "fragments/Fragment_CylindricalPipes.h"
#include "fragments/Fragment_ShapedPipes.h"
#include "fragments/Fragment_Taps.h"
#include "fragments/Fragment_Tees.h"
#include "fragments/Fragment_TransitionalPipes.h"
#include "models/Model_ConicalPipes.h"
#include "models/Model_CylindricalPipes.h"
#include "models/Model_ShapedPipes.h"
#include "models/Model_Taps.h"
#include "models/Model_Tees.h"
#include "models/Model_TransitionalPipes.h"

// Three accessors each fill one table of callables from the library's builder functions and return
// it by const reference. Each table is a function-local static: it is built on the first call,
// once even if several threads arrive together, and then shared by all callers. Entries are
// matched to struct members by position alone, so their order must follow the declarations in
// OutputBuilders.h. Many members share one signature, so two swapped names can compile and run the
// wrong builder.
const FlatBuilders& libraryDrawingBuilders() {
    // Dropping the last entry would still compile and leave the last member empty; calling an
    // empty std::function throws std::bad_function_call.
    static const FlatBuilders builders{
        Drawing_CylindricalPipes_Type1, Drawing_CylindricalPipes_Type2, Drawing_CylindricalPipes_Type3,
        Drawing_CylindricalPipes_Type4, Drawing_CylindricalPipes_Type5,
        Drawing_ConicalPipes_Type1, Drawing_ConicalPipes_Type2, Drawing_ConicalPipes_Type3,
        Drawing_ConicalPipes_Type4, Drawing_ConicalPipes_Type5, Drawing_ConicalPipes_Type6,
        Drawing_TransitionalPipes_Type1, Drawing_TransitionalPipes_Type12,
        Drawing_ShapedPipes_Rect, Drawing_ShapedPipes_Polygon, Drawing_ShapedPipes_FlatOval,
        Drawing_Tee_Type2_Pipe,
        Drawing_Tee_Type3_BranchPipe, Drawing_Tee_Type3_Pipe,
        Drawing_Tee_Type4_Pipe,
        Drawing_Tee_Type5_Trunk, Drawing_Tee_Type5_Branch,
        Drawing_Taps_Type4_Sector,
    };
    return builders;
}

// Uses the same struct and the same entry order as the drawings table, so a member added to
// FlatBuilders needs an entry at the same place in both.
const FlatBuilders& libraryFragmentBuilders() {
    // The signatures catch some misplacements: a builder that needs an int or a string besides the
    // document and the record does not fit a BuildFn slot, so a shift across Tee_Type2_Pipe,
    // Tee_Type4_Pipe or Taps_Type4_Sector fails to compile.
    static const FlatBuilders builders{
        Fragment_CylindricalPipes_Type1, Fragment_CylindricalPipes_Type2, Fragment_CylindricalPipes_Type3,
        Fragment_CylindricalPipes_Type4, Fragment_CylindricalPipes_Type5,
        Fragment_ConicalPipes_Type1, Fragment_ConicalPipes_Type2, Fragment_ConicalPipes_Type3,
        Fragment_ConicalPipes_Type4, Fragment_ConicalPipes_Type5, Fragment_ConicalPipes_Type6,
        Fragment_TransitionalPipes_Type1, Fragment_TransitionalPipes_Type12,
        Fragment_ShapedPipes_Rect, Fragment_ShapedPipes_Polygon, Fragment_ShapedPipes_FlatOval,
        Fragment_Tee_Type2_Pipe,
        Fragment_Tee_Type3_BranchPipe, Fragment_Tee_Type3_Pipe,
        Fragment_Tee_Type4_Pipe,
        Fragment_Tee_Type5_Trunk, Fragment_Tee_Type5_Branch,
        Fragment_Taps_Type4_Sector,
    };
    return builders;
}

// The first sixteen entries are builders that stand alone. After them each kind lists its
// component builders first and then the assembly that takes file paths.
const ModelBuilders& libraryModelBuilders() {
    // A slot returning void also accepts a builder that returns a path and silently drops the
    // result, so a component builder placed in a BuildFn or assembly slot of matching arguments is
    // not reported by the compiler.
    static const ModelBuilders builders{
        Model_CylindricalPipes_Type1, Model_CylindricalPipes_Type2, Model_CylindricalPipes_Type3,
        Model_CylindricalPipes_Type4, Model_CylindricalPipes_Type5,
        Model_ConicalPipes_Type1, Model_ConicalPipes_Type2, Model_ConicalPipes_Type3,
        Model_ConicalPipes_Type4, Model_ConicalPipes_Type5, Model_ConicalPipes_Type6,
        Model_TransitionalPipes_Type1, Model_TransitionalPipes_Type12,
        Model_ShapedPipes_Rect, Model_ShapedPipes_Polygon, Model_ShapedPipes_FlatOval,
        Model_TransitionalPipes_Type2_LeftPipe, Model_TransitionalPipes_Type2_TransitionPipe,
        Model_TransitionalPipes_Type2_RightPipe,
        Model_TransitionalPipes_Type2,
        Model_Tees_Type1_Central_Pipe, Model_Tees_Type1_Left_Pipe, Model_Tees_Type1_Right_Pipe,
        Model_Tees_Type1,
        Model_Tees_Type2_Pipe_1, Model_Tees_Type2_Pipe_2, Model_Tees_Type2_Pipe_3,
        Model_Tees_Type2,
        Model_Tees_Type3_BranchPipe, Model_Tees_Type3_Pipe,
        Model_Tees_Type3,
        Model_Tees_Type4_Left_Pipe, Model_Tees_Type4_Right_Pipe,
        Model_Tees_Type4,
        Model_Tees_Type5_Trunk, Model_Tees_Type5_Branch,
        Model_Tees_Type5,
        Model_Taps_Type1_HalfSector_1, Model_Taps_Type1_HalfSector_2, Model_Taps_Type1_Sector,
        Model_Taps_Type1,
        Model_Taps_Type2_HalfSector_1, Model_Taps_Type2_HalfSector_2, Model_Taps_Type2_Sector,
        Model_Taps_Type2,
        Model_Taps_Type3_HalfSector_1, Model_Taps_Type3_HalfSector_2, Model_Taps_Type3_Sector,
        Model_Taps_Type3,
        Model_Taps_Type4_HalfSector_1, Model_Taps_Type4_HalfSector_2,
        Model_Taps_Type4_Sector,
        Model_Taps_Type4,
    };
    return builders;
}
