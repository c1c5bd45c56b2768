// The fittings of several parts completed before their first output; see FittingCompletes.h.
#include "core/FittingCompletes.h"

#include "geometry/Elbow.h"
#include "geometry/OffsetPipe.h"
#include "geometry/ReducingElbow.h"
#include "geometry/Tee.h"
#include "geometry/TeeConeJoint.h"

bool offsetPipeCompletes(const TesmarBuilder& r) {
    return geometry::completeOffsetPipe(r.Params_TransitionalPipes_Type2).has_value();
}

bool tee1Completes(const TesmarBuilder& r) { return geometry::completeTee1(r.Params_Tee_Type1).has_value(); }

bool tee2Completes(const TesmarBuilder& r) {
    for (int pipe = 1; pipe <= 3; ++pipe)
        if (!geometry::developTee2Pipe(r.Params_Tee_Type2, pipe, r.GetK())) return false;
    return true;
}

bool tee3Completes(const TesmarBuilder& r) {
    const stParams_Tee_Type3& t = r.Params_Tee_Type3;
    return geometry::completeTee3Parts(t) && geometry::developTee3BranchPipe(t) && geometry::developTee3MainPipe(t);
}

bool tee4Completes(const TesmarBuilder& r) {
    const stParams_Tee_Type4& t = r.Params_Tee_Type4;
    return geometry::completeTee4Cones(t) && geometry::developTee4Pipe(t, 1, r.GetK()) &&
           geometry::developTee4Pipe(t, 2, r.GetK());
}

bool tee5Completes(const TesmarBuilder& r) {
    const stParams_Tee_Type5& t = r.Params_Tee_Type5;
    return geometry::completeTee5ConeJoint(geometry::tee5JointInput(t)) && geometry::developTee5Trunk(t, r.GetK()) &&
           geometry::developTee5Branch(t, r.GetK());
}

bool elbow1Completes(const TesmarBuilder& r) { return geometry::completeElbow1(r.Params_Taps_Type1).has_value(); }
bool elbow2Completes(const TesmarBuilder& r) { return geometry::completeElbow2(r.Params_Taps_Type2).has_value(); }
bool elbow3Completes(const TesmarBuilder& r) { return geometry::completeElbow3(r.Params_Taps_Type3).has_value(); }

// Every sector narrows along a length of its own and develops with the sheet, seam and accuracy the
// sectors share: a sector that would end wider than it starts refuses the elbow.
bool reducingElbowCompletes(const TesmarBuilder& r) {
    const stParams_Taps_Type4& k = r.Params_Taps_Type4;
    const auto sectors = geometry::completeReducingElbowSectors(k);
    if (!geometry::completeElbow4(k) || !sectors) return false;
    for (int i = 1; i <= static_cast<int>(sectors->sectors.size()); ++i)
        if (!geometry::layOutConicalSector(*sectors, i, k.Sector.B, k.Sector.CountPoints, k.s, r.GetK())) return false;
    return true;
}
