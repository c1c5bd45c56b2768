// The ranges of the boxes, taken from the same field rows the panels lay out; see BoxRanges.h.
#include "core/BoxRanges.h"

#include <span>
#include <type_traits>

#include "core/ParamFields_ConicalPipes.h"
#include "core/ParamFields_CylindricalPipes.h"
#include "core/ParamFields_ShapedPipes.h"
#include "core/ParamFields_Taps.h"
#include "core/ParamFields_Tees.h"
#include "core/ParamFields_TransitionalPipes.h"

namespace {

// The material page's boxes: density (g/cm³) and sheet thickness (mm).
constexpr double kDensityMin = 0.0;
constexpr double kThicknessMin = 0.1;

// Both ends belong to the range, and a NaN fails because its comparisons are false.
bool within(double value, double min, double max) { return value >= min && value <= max; }

bool sheetWithin(double s, double ro) {
    return within(s, kThicknessMin, fields::kBig) && within(ro, kDensityMin, fields::kBig);
}

// The rows of the fitting's own page that a box enters, as shown with the block's construction
// method. A drawing's settings and the values the panel only shows or works out are left out.
template <class Block>
bool rowsWithin(const Block& block, std::span<const fields::FieldRow<std::type_identity_t<Block>>> rows) {
    using fields::Entry;
    // Stays 0 when the block has no stored method row.
    int method = 0;
    // A separate first pass, because the method decides which rows count and its row may stand
    // after the sizes it governs.
    for (const auto& row : rows)
        if (row.entry == Entry::Method && fields::isStored(row))
            method = fields::visitValue(row.member, block, [](const auto& v) {
                // A method is taken only from an int member; another type counts as method 0. The
                // branch is chosen at compile time because the visitor is instantiated for each
                // member type.
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, int>) return v;
                else return 0;
            });
    for (const auto& row : rows) {
        if (row.entry != Entry::Length && row.entry != Entry::Count && row.entry != Entry::Angle) continue;
        // A row whose min is not below its max states no range, so its value is not judged.
        if (row.page != fields::Page::Values || !fields::isStored(row) || !(row.min < row.max)) continue;
        // The field is a bit mask with one bit per method, and 0 means shown with every method.
        // With a mask of 6 (binary 110), method 1 gives 6 >> 1 = 3, whose low bit is set, so the
        // row is judged; method 0 leaves the low bit 0 and the row is skipped.
        if (row.shownWith != 0 && (row.shownWith >> method & 1u) == 0) continue;
        const double value = fields::visitValue(row.member, block, [](const auto& v) -> double {
            if constexpr (std::is_arithmetic_v<std::decay_t<decltype(v)>>) return static_cast<double>(v);
            else return 0.0;
        });
        // Integers were widened to double above, so counts and lengths share one test. A stored
        // -2147483648 against a row from 1 to 5000 ends the check here.
        if (!within(value, row.min, row.max)) return false;
    }
    return true;
}

// Block is deduced from the first argument alone; type_identity_t keeps the rows out of deduction
// so that a plain field array can convert to the span.
template <class Block>
bool kindWithin(const Block& block, std::span<const fields::FieldRow<std::type_identity_t<Block>>> rows,
                const TesmarBuilder& record) {
    // Suits a block with a single sheet thickness s; the density comes from the record, not from
    // the block.
    return rowsWithin(block, rows) && sheetWithin(block.s, record.GetRo());
}

}  // namespace

// Only the block that belongs to the record's command is examined; damaged values in the other
// blocks do not matter. A command added to the table needs its own case here, or its values pass
// unchecked.
bool valuesWithinBoxes(const TesmarBuilder& r) {
    switch (r.GetCommand()) {
    case 201: return kindWithin(r.Params_CylindricalPipes_Type1, fields::kCylinder1Fields, r);
    case 202: return kindWithin(r.Params_CylindricalPipes_Type2, fields::kCylinder2Fields, r);
    case 203: return kindWithin(r.Params_CylindricalPipes_Type3, fields::kCylinder3Fields, r);
    case 204: return kindWithin(r.Params_CylindricalPipes_Type4, fields::kCylinder4Fields, r);
    case 205: return kindWithin(r.Params_CylindricalPipes_Type5, fields::kCylinder5Fields, r);
    case 211: return kindWithin(r.Params_ConicalPipes_Type1, fields::kCone1Fields, r);
    case 212: return kindWithin(r.Params_ConicalPipes_Type2, fields::kCone2Fields, r);
    case 213: return kindWithin(r.Params_ConicalPipes_Type3, fields::kCone3Fields, r);
    case 214: return kindWithin(r.Params_ConicalPipes_Type4, fields::kCone4Fields, r);
    case 215: return kindWithin(r.Params_ConicalPipes_Type5, fields::kCone5Fields, r);
    case 216: return kindWithin(r.Params_ConicalPipes_Type6, fields::kCone6Fields, r);
    // These two commands share one parameter block and one set of field rows.
    case 221:
    case 223: return kindWithin(r.Params_TransitionalPipes_Type1, fields::kTransitionFields, r);
    case 222: return kindWithin(r.Params_TransitionalPipes_Type2, fields::kOffsetFields, r);
    case 231: return kindWithin(r.Params_ShapedPipes_Rect, fields::kRectFields, r);
    case 232: return kindWithin(r.Params_ShapedPipes_Polygon, fields::kPolygonFields, r);
    case 233: return kindWithin(r.Params_ShapedPipes_FlatOval, fields::kFlatOvalFields, r);
    case 251: return kindWithin(r.Params_Tee_Type1, fields::kTee1Fields, r);
    case 252: return kindWithin(r.Params_Tee_Type2, fields::kTee2Fields, r);
    case 253: {
        // Each pipe of this tee has its own sheet and density.
        const auto& t = r.Params_Tee_Type3;
        // The sizes of both pipes are judged in one pass over the block's rows, then each sheet on
        // its own; the first failure settles the answer.
        return rowsWithin(t, std::span<const fields::FieldRow<stParams_Tee_Type3>>(fields::kTee3Fields)) &&
               sheetWithin(t.BranchPipe.s, t.BranchPipe.Ro) && sheetWithin(t.Pipe.s, t.Pipe.Ro);
    }
    case 254: return kindWithin(r.Params_Tee_Type4, fields::kTee4Fields, r);
    case 255: return kindWithin(r.Params_Tee_Type5, fields::kTee5Fields, r);
    case 271: return kindWithin(r.Params_Taps_Type1, fields::kElbow1Fields, r);
    case 272: return kindWithin(r.Params_Taps_Type2, fields::kElbow2Fields, r);
    case 273: return kindWithin(r.Params_Taps_Type3, fields::kElbow3Fields, r);
    case 274: return kindWithin(r.Params_Taps_Type4, fields::kElbow4Fields, r);
    // A command with no case has no ranges to hold, so it passes.
    default: return true;
    }
}
