// Everything the library may call on the host.
#pragma once

#include "vtapi_object.h"
#include "vtapi_types.h"
#include "vtapi_forward.h"
#include "vtapi_application.h"
#include "vtapi_panel.h"
#include "vtapi_drawing.h"
#include "vtapi_geometry.h"
#include "vtapi_model.h"

// Applies X to each interface name in the per-header lists, such as X(IDocuments) from the
// application list; an interface missing from its own header's list is silently skipped here, with
// no compile error at this point.
#define VTAPI_ALL_INTERFACES(X)        \
    VTAPI_OBJECT_INTERFACES(X)         \
    VTAPI_APPLICATION_INTERFACES(X)    \
    VTAPI_PANEL_INTERFACES(X)          \
    VTAPI_DRAWING_INTERFACES(X)        \
    VTAPI_GEOMETRY_INTERFACES(X)       \
    VTAPI_MODEL_INTERFACES(X)
