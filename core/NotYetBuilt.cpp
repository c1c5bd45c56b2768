// Placeholders for the builders and panels that are not built yet: each produces nothing, and a
// panel leaves the record at PPR_CANCEL. Later work replaces each entry with the real one and
// deletes it here.
#include "vtapi_forward.h"
#include "vtapi_object.h"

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
#include "panels/CylindricalPipes.h"
#include "panels/ConicalPipes.h"
#include "panels/TransitionalPipes_Type1.h"
#include "panels/TransitionalPipes_Type2.h"
#include "panels/ShapedPipes.h"
#include "panels/Tee_1.h"
#include "panels/Tee_2.h"
#include "panels/Tee_3.h"
#include "panels/Tee_4.h"
#include "panels/Tee_5.h"
#include "panels/Tap_1.h"
#include "panels/Tap_2.h"
#include "panels/Tap_3.h"
#include "panels/Tap_4.h"

using Document = vtapi::SmartPtr<vtapi::IVortanDocument>;

// Gives linkable definitions to drawing, fragment, model and panel functions, so that code calling
// them builds and runs through without effect. The free functions ignore the document and the
// record; those that return a string return an empty one. The panel classes store their
// constructor arguments, and their CreatePropertyPanel returns at once, so a run that relies on
// such a panel reaches runCommandRow's result check with the record as it was created and ends
// before any output. These definitions share no state and need no order of calls.
void Drawing_ConicalPipes_Type1(Document&, TesmarBuilder*) {}
void Drawing_ConicalPipes_Type2(Document&, TesmarBuilder*) {}
void Drawing_ConicalPipes_Type3(Document&, TesmarBuilder*) {}
void Drawing_ConicalPipes_Type4(Document&, TesmarBuilder*) {}
void Drawing_ConicalPipes_Type5(Document&, TesmarBuilder*) {}
void Drawing_ConicalPipes_Type6(Document&, TesmarBuilder*) {}
// The parameter lists have to stay exactly as the headers declare them. A definition with other
// parameters would be a new overload, and the declared function would be left undefined when the
// library is linked.
void Drawing_ShapedPipes_Rect(Document&, TesmarBuilder*) {}
void Drawing_ShapedPipes_Polygon(Document&, TesmarBuilder*) {}
void Drawing_ShapedPipes_FlatOval(Document&, TesmarBuilder*) {}
void Drawing_Taps_Type4_Sector(Document&, TesmarBuilder*, int) {}
void Drawing_Tee_Type2_Pipe(Document&, TesmarBuilder*, int) {}
void Drawing_Tee_Type3_BranchPipe(Document&, TesmarBuilder*) {}
void Drawing_Tee_Type3_Pipe(Document&, TesmarBuilder*) {}
// The last parameter is text here, while Drawing_Tee_Type2_Pipe takes an int, so the two cannot be
// called through one signature.
void Drawing_Tee_Type4_Pipe(Document&, TesmarBuilder*, std::wstring) {}
void Drawing_Tee_Type5_Trunk(Document&, TesmarBuilder*) {}
void Drawing_Tee_Type5_Branch(Document&, TesmarBuilder*) {}
void Drawing_TransitionalPipes_Type1(Document&, TesmarBuilder*) {}
void Drawing_TransitionalPipes_Type12(Document&, TesmarBuilder*) {}
// outputsIn3D and outputsInDrawing add the fragment document before they call the fragment output.
// A call that ends in one of these empty bodies therefore leaves that new document as it was
// opened.
void Fragment_ShapedPipes_Rect(Document&, TesmarBuilder*) {}
void Fragment_ShapedPipes_Polygon(Document&, TesmarBuilder*) {}
void Fragment_ShapedPipes_FlatOval(Document&, TesmarBuilder*) {}
void Fragment_Taps_Type4_Sector(Document&, TesmarBuilder*, int) {}
void Fragment_Tee_Type2_Pipe(Document&, TesmarBuilder*, int) {}
void Fragment_Tee_Type3_BranchPipe(Document&, TesmarBuilder*) {}
void Fragment_Tee_Type3_Pipe(Document&, TesmarBuilder*) {}
void Fragment_Tee_Type4_Pipe(Document&, TesmarBuilder*, std::wstring) {}
void Fragment_Tee_Type5_Trunk(Document&, TesmarBuilder*) {}
void Fragment_Tee_Type5_Branch(Document&, TesmarBuilder*) {}
// The result is an empty string, so a caller has to treat empty as "no part made" and not pass it
// on as a name. The same holds for the other functions here that return std::wstring.
std::wstring Model_Taps_Type1_HalfSector_1(Document&, TesmarBuilder*) { return {}; }
std::wstring Model_Taps_Type1_HalfSector_2(Document&, TesmarBuilder*) { return {}; }
std::wstring Model_Taps_Type1_Sector(Document&, TesmarBuilder*) { return {}; }
std::wstring Model_Taps_Type2_HalfSector_1(Document&, TesmarBuilder*) { return {}; }
std::wstring Model_Taps_Type2_HalfSector_2(Document&, TesmarBuilder*) { return {}; }
std::wstring Model_Taps_Type2_Sector(Document&, TesmarBuilder*) { return {}; }
std::wstring Model_Taps_Type3_HalfSector_1(Document&, TesmarBuilder*) { return {}; }
std::wstring Model_Taps_Type3_HalfSector_2(Document&, TesmarBuilder*) { return {}; }
std::wstring Model_Taps_Type3_Sector(Document&, TesmarBuilder*) { return {}; }
std::wstring Model_Taps_Type4_HalfSector_1(Document&, TesmarBuilder*) { return {}; }
std::wstring Model_Taps_Type4_HalfSector_2(Document&, TesmarBuilder*) { return {}; }
// Takes an int besides the record, so it can be called once for each sector and return one string
// a call, where the first three types have a single sector function without a number.
std::wstring Model_Taps_Type4_Sector(Document&, TesmarBuilder*, int) { return {}; }
// Takes three strings, as many as there are string-returning functions of Type1 above. Type2 and
// Type3 are laid out in the same way.
void Model_Taps_Type1(Document&, TesmarBuilder*, std::wstring, std::wstring, std::wstring) {}
void Model_Taps_Type2(Document&, TesmarBuilder*, std::wstring, std::wstring, std::wstring) {}
void Model_Taps_Type3(Document&, TesmarBuilder*, std::wstring, std::wstring, std::wstring) {}
// The sectors come as a list because their count is known only at run time: reducingElbowCompletes
// walks sectors->sectors.size() of them for the same Params_Taps_Type4. The two half sectors keep
// a string each.
void Model_Taps_Type4(Document&, TesmarBuilder*, std::wstring, std::wstring, const std::vector<std::wstring>&) {}
std::wstring Model_Tees_Type1_Central_Pipe(Document&, TesmarBuilder*) { return {}; }
std::wstring Model_Tees_Type1_Left_Pipe(Document&, TesmarBuilder*) { return {}; }
std::wstring Model_Tees_Type1_Right_Pipe(Document&, TesmarBuilder*) { return {}; }
std::wstring Model_Tees_Type2_Pipe_1(Document&, TesmarBuilder*) { return {}; }
std::wstring Model_Tees_Type2_Pipe_2(Document&, TesmarBuilder*) { return {}; }
std::wstring Model_Tees_Type2_Pipe_3(Document&, TesmarBuilder*) { return {}; }
std::wstring Model_Tees_Type3_BranchPipe(Document&, TesmarBuilder*) { return {}; }
std::wstring Model_Tees_Type3_Pipe(Document&, TesmarBuilder*) { return {}; }
std::wstring Model_Tees_Type4_Left_Pipe(Document&, TesmarBuilder*) { return {}; }
std::wstring Model_Tees_Type4_Right_Pipe(Document&, TesmarBuilder*) { return {}; }
std::wstring Model_Tees_Type5_Trunk(Document&, TesmarBuilder*) { return {}; }
std::wstring Model_Tees_Type5_Branch(Document&, TesmarBuilder*) { return {}; }
// Types 1 and 2 take three strings and types 3, 4 and 5 take two, matching the number of
// string-returning functions each type has above. The strings are all of one type, so the compiler
// cannot notice two of them swapped.
void Model_Tees_Type1(Document&, TesmarBuilder*, std::wstring, std::wstring, std::wstring) {}
void Model_Tees_Type2(Document&, TesmarBuilder*, std::wstring, std::wstring, std::wstring) {}
void Model_Tees_Type3(Document&, TesmarBuilder*, std::wstring, std::wstring) {}
void Model_Tees_Type4(Document&, TesmarBuilder*, std::wstring, std::wstring) {}
void Model_Tees_Type5(Document&, TesmarBuilder*, std::wstring, std::wstring) {}

// Only stores its arguments: no panel is opened and the record is neither read nor changed. In
// kMenuCommands 211 to 216 share one entry function, so the command id is what tells these kinds
// apart after the call.
ConicalPipes::ConicalPipes(bool isEditMode, int command, TesmarBuilder* record)
    : IsEditMode(isEditMode), Command(command), Record(record) {}
// Defaulted here and not in the class, so the members are destroyed from this file and their types
// have to be complete here.
ConicalPipes::~ConicalPipes() = default;
// Returns with the record untouched, so nothing chosen by the user reaches it and its result stays
// what the constructor of the record gave.
void ConicalPipes::CreatePropertyPanel() {}

TransitionalPipes_Type1::TransitionalPipes_Type1(bool isEditMode, int command, TesmarBuilder* record)
    : IsEditMode(isEditMode), Command(command), Record(record) {}
TransitionalPipes_Type1::~TransitionalPipes_Type1() = default;
void TransitionalPipes_Type1::CreatePropertyPanel() {}

TransitionalPipes_Type2::TransitionalPipes_Type2(bool isEditMode, int command, TesmarBuilder* record)
    : IsEditMode(isEditMode), Command(command), Record(record) {}
TransitionalPipes_Type2::~TransitionalPipes_Type2() = default;
void TransitionalPipes_Type2::CreatePropertyPanel() {}

ShapedPipes::ShapedPipes(bool isEditMode, int command, TesmarBuilder* record)
    : IsEditMode(isEditMode), Command(command), Record(record) {}
ShapedPipes::~ShapedPipes() = default;
void ShapedPipes::CreatePropertyPanel() {}

// The tee and tap panels are separate classes of one shape. A real panel replaces its constructor,
// destructor and CreatePropertyPanel together: one of them left here beside a second definition
// elsewhere stops the link, and one removed without a replacement leaves the class incomplete for
// the linker.
Tee_1::Tee_1(bool isEditMode, int command, TesmarBuilder* record)
    : IsEditMode(isEditMode), Command(command), Record(record) {}
Tee_1::~Tee_1() = default;
void Tee_1::CreatePropertyPanel() {}

Tee_2::Tee_2(bool isEditMode, int command, TesmarBuilder* record)
    : IsEditMode(isEditMode), Command(command), Record(record) {}
Tee_2::~Tee_2() = default;
void Tee_2::CreatePropertyPanel() {}

Tee_3::Tee_3(bool isEditMode, int command, TesmarBuilder* record)
    : IsEditMode(isEditMode), Command(command), Record(record) {}
Tee_3::~Tee_3() = default;
void Tee_3::CreatePropertyPanel() {}

Tee_4::Tee_4(bool isEditMode, int command, TesmarBuilder* record)
    : IsEditMode(isEditMode), Command(command), Record(record) {}
Tee_4::~Tee_4() = default;
void Tee_4::CreatePropertyPanel() {}

Tee_5::Tee_5(bool isEditMode, int command, TesmarBuilder* record)
    : IsEditMode(isEditMode), Command(command), Record(record) {}
Tee_5::~Tee_5() = default;
void Tee_5::CreatePropertyPanel() {}

// The tap panels follow the same rule as the tees: the constructor stores, and CreatePropertyPanel
// returns without waiting for the user.
Tap_1::Tap_1(bool isEditMode, int command, TesmarBuilder* record)
    : IsEditMode(isEditMode), Command(command), Record(record) {}
Tap_1::~Tap_1() = default;
void Tap_1::CreatePropertyPanel() {}

Tap_2::Tap_2(bool isEditMode, int command, TesmarBuilder* record)
    : IsEditMode(isEditMode), Command(command), Record(record) {}
Tap_2::~Tap_2() = default;
void Tap_2::CreatePropertyPanel() {}

Tap_3::Tap_3(bool isEditMode, int command, TesmarBuilder* record)
    : IsEditMode(isEditMode), Command(command), Record(record) {}
Tap_3::~Tap_3() = default;
void Tap_3::CreatePropertyPanel() {}

Tap_4::Tap_4(bool isEditMode, int command, TesmarBuilder* record)
    : IsEditMode(isEditMode), Command(command), Record(record) {}
Tap_4::~Tap_4() = default;
void Tap_4::CreatePropertyPanel() {}
