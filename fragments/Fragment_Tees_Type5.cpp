// Flat patterns of the tee-5 cones: the trunk's sector with the joint cut out of its large end,
// and the branch's sector up to the joint and the large end's plane. Each under its own texts.
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_Tees.h"

void Fragment_Tee_Type5_Trunk(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                              const geometry::ConeBranchTee& tee) {
    const auto& part = record.Params_Tee_Type5.Trunk;
    contour::drawFlatContour(document, tee.trunk.development.outline, part.Obozn, part.Name);
}

void Fragment_Tee_Type5_Branch(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                               const geometry::ConeBranchTee& tee) {
    const auto& part = record.Params_Tee_Type5.Branch;
    contour::drawFlatContour(document, tee.branch.development.outline, part.Obozn, part.Name);
}
