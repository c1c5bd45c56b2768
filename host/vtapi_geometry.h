// The plane geometry service: curves, intersections, lengths, walking along curves, areas.
#pragma once

#include <string>
#include <vector>

#include "vtapi_forward.h"
#include "vtapi_object.h"
#include "vtapi_types.h"

namespace vtapi {

struct IPlaneGeometry : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f007-0000-4000-8000-000000000001");
};

struct IAreaMassOptions : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f007-0000-4000-8000-000000000002");
};

struct IAreaMassResult : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f007-0000-4000-8000-000000000003");
};

struct ICurve2D : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f007-0000-4000-8000-000000000004");
};

}  // namespace vtapi

// Every interface of this file, for the stand-in's interface table.
#define VTAPI_GEOMETRY_INTERFACES(X) \
    X(IPlaneGeometry) \
    X(IAreaMassOptions) \
    X(IAreaMassResult) \
    X(ICurve2D)
