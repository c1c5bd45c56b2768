// Flat pattern of the cone with its upper end cut by an inclined plane: the unrolled cut over the
// developed base arc.
#include "fragments/ContourFrame.h"
#include "fragments/Fragment_ConicalPipes.h"
#include "geometry/Cone.h"

void Fragment_ConicalPipes_Type3(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const TesmarBuilder& record,
                                 const geometry::PlaneCutConePipe& pipe) {
    contour::drawFlatContour(document, record, pipe.pattern.development.outline);
}
