// The builders the output dispatch calls, as tables of callables: the library's own tables name
// the real builders; a test hands the dispatch tables of recording doubles instead.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "vtapi_forward.h"
#include "vtapi_object.h"

using Document = vtapi::SmartPtr<vtapi::IVortanDocument>;

using BuildFn = std::function<void(Document&, TesmarBuilder*)>;
using BuildNumberedFn = std::function<void(Document&, TesmarBuilder*, int)>;
using BuildNamedFn = std::function<void(Document&, TesmarBuilder*, std::wstring)>;
// A component part builder: the saved file's path, empty when nothing was saved.
using ComponentFn = std::function<std::wstring(Document&, TesmarBuilder*)>;
using NumberedComponentFn = std::function<std::wstring(Document&, TesmarBuilder*, int)>;
using Assembly2Fn = std::function<void(Document&, TesmarBuilder*, std::wstring, std::wstring)>;
using Assembly3Fn =
    std::function<void(Document&, TesmarBuilder*, std::wstring, std::wstring, std::wstring)>;
using SectorAssemblyFn = std::function<void(Document&, TesmarBuilder*, std::wstring, std::wstring,
                                            const std::vector<std::wstring>&)>;

// The flat outputs: the same shape serves the drawings and the flat contours.
struct FlatBuilders {
    // A BuildFn gets nothing but the document and the record, so whatever distinguishes one part
    // from another has to reach the builder through those two.
    BuildFn CylindricalPipes_Type1, CylindricalPipes_Type2, CylindricalPipes_Type3,
        CylindricalPipes_Type4, CylindricalPipes_Type5;
    BuildFn ConicalPipes_Type1, ConicalPipes_Type2, ConicalPipes_Type3, ConicalPipes_Type4,
        ConicalPipes_Type5, ConicalPipes_Type6;
    BuildFn TransitionalPipes_Type1, TransitionalPipes_Type12;
    BuildFn ShapedPipes_Rect, ShapedPipes_Polygon, ShapedPipes_FlatOval;
    // One builder called with a number serves here, where ModelBuilders has three separate
    // members, Tees_Type2_Pipe_1 to Tees_Type2_Pipe_3.
    BuildNumberedFn Tee_Type2_Pipe;
    BuildFn Tee_Type3_BranchPipe, Tee_Type3_Pipe;
    // The extra string is passed by value, so the builder owns its copy. The model table has a
    // left and a right member for this kind instead of one.
    BuildNamedFn Tee_Type4_Pipe;
    BuildFn Tee_Type5_Trunk, Tee_Type5_Branch;
    BuildNumberedFn Taps_Type4_Sector;
};

// Unlike the flat table, this one also covers whole fittings: component members return the path of
// the file they saved, and the assembly member after them takes paths. The components therefore
// have to run before their assembly.
struct ModelBuilders {
    BuildFn CylindricalPipes_Type1, CylindricalPipes_Type2, CylindricalPipes_Type3,
        CylindricalPipes_Type4, CylindricalPipes_Type5;
    BuildFn ConicalPipes_Type1, ConicalPipes_Type2, ConicalPipes_Type3, ConicalPipes_Type4,
        ConicalPipes_Type5, ConicalPipes_Type6;
    BuildFn TransitionalPipes_Type1, TransitionalPipes_Type12;
    BuildFn ShapedPipes_Rect, ShapedPipes_Polygon, ShapedPipes_FlatOval;

    ComponentFn TransitionalPipes_Type2_LeftPipe, TransitionalPipes_Type2_TransitionPipe,
        TransitionalPipes_Type2_RightPipe;
    // Takes as many paths as there are component members just above. They are all plain strings,
    // so the compiler cannot notice two paths passed in the wrong order.
    Assembly3Fn TransitionalPipes_Type2;
    ComponentFn Tees_Type1_Central_Pipe, Tees_Type1_Left_Pipe, Tees_Type1_Right_Pipe;
    Assembly3Fn Tees_Type1;
    ComponentFn Tees_Type2_Pipe_1, Tees_Type2_Pipe_2, Tees_Type2_Pipe_3;
    Assembly3Fn Tees_Type2;
    ComponentFn Tees_Type3_BranchPipe, Tees_Type3_Pipe;
    // Two components, hence the two-path form; adding a third component means changing this
    // member's type as well as the table entry.
    Assembly2Fn Tees_Type3;
    ComponentFn Tees_Type4_Left_Pipe, Tees_Type4_Right_Pipe;
    Assembly2Fn Tees_Type4;
    ComponentFn Tees_Type5_Trunk, Tees_Type5_Branch;
    Assembly2Fn Tees_Type5;
    ComponentFn Taps_Type1_HalfSector_1, Taps_Type1_HalfSector_2, Taps_Type1_Sector;
    Assembly3Fn Taps_Type1;
    ComponentFn Taps_Type2_HalfSector_1, Taps_Type2_HalfSector_2, Taps_Type2_Sector;
    Assembly3Fn Taps_Type2;
    ComponentFn Taps_Type3_HalfSector_1, Taps_Type3_HalfSector_2, Taps_Type3_Sector;
    Assembly3Fn Taps_Type3;
    ComponentFn Taps_Type4_HalfSector_1, Taps_Type4_HalfSector_2;
    // Takes a number, so one member can be called repeatedly, each call returning its own path.
    NumberedComponentFn Taps_Type4_Sector;
    // The vector carries any number of further paths, none included, where the other assemblies
    // fix the count at two or three.
    SectorAssemblyFn Taps_Type4;
};

// The tables are const and shared; to replace a single builder, copy the struct and assign that
// member in the copy.
const FlatBuilders& libraryDrawingBuilders();
const FlatBuilders& libraryFragmentBuilders();
const ModelBuilders& libraryModelBuilders();
