// Flat patterns of the tee-5 cones: the trunk's sector with the joint cut out of its large end,
// and the branch's sector up to the joint and the large end's plane. Each under its own texts.
#include "core/Refusal.h"
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_Tees.h"
#include "geometry/Tee.h"

void Fragment_Tee_Type5_Trunk(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const auto& tee = record->Params_Tee_Type5;
    const auto trunk = geometry::developTee5Trunk(tee, record->GetK());
    if (!trunk) {
        tellNotBuildable();
        return;
    }
    contour::drawFlatContour(document, trunk->development.outline, tee.Trunk.Obozn, tee.Trunk.Name);
}

void Fragment_Tee_Type5_Branch(vtapi::SmartPtr<vtapi::IVortanDocument>& document, TesmarBuilder* record) {
    const auto& tee = record->Params_Tee_Type5;
    const auto branch = geometry::developTee5Branch(tee, record->GetK());
    if (!branch) {
        tellNotBuildable();
        return;
    }
    contour::drawFlatContour(document, branch->development.outline, tee.Branch.Obozn, tee.Branch.Name);
}
