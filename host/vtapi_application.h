// The application, its settings, resources, library callbacks, documents, dialogs and the file converter.
#pragma once

#include <string>
#include <vector>

#include "vtapi_forward.h"
#include "vtapi_object.h"
#include "vtapi_types.h"

namespace vtapi {

struct ILibraryCallbacks : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f002-0000-4000-8000-000000000001");
};

struct IApplication : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f002-0000-4000-8000-000000000002");
};

struct IApplicationSettings : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f002-0000-4000-8000-000000000003");
};

struct ILibraryManager : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f002-0000-4000-8000-000000000004");
};

struct IApplicationLibrary : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f002-0000-4000-8000-000000000005");
};

struct IResourcesModule : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f002-0000-4000-8000-000000000006");
};

struct IApplicationEvents : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f002-0000-4000-8000-000000000007");
};

struct IDocuments : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f003-0000-4000-8000-000000000001");
};

struct IVortanDocument : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f003-0000-4000-8000-000000000002");
};

struct IDocumentView : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f003-0000-4000-8000-000000000003");
};

struct IDialogService : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f004-0000-4000-8000-000000000001");
};

struct IMaterialChoice : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f004-0000-4000-8000-000000000002");
};

struct IFileConverter : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f004-0000-4000-8000-000000000003");
};

}  // namespace vtapi

// Every interface of this file, for the stand-in's interface table.
#define VTAPI_APPLICATION_INTERFACES(X) \
    X(ILibraryCallbacks) \
    X(IApplication) \
    X(IApplicationSettings) \
    X(ILibraryManager) \
    X(IApplicationLibrary) \
    X(IResourcesModule) \
    X(IApplicationEvents) \
    X(IDocuments) \
    X(IVortanDocument) \
    X(IDocumentView) \
    X(IDialogService) \
    X(IMaterialChoice) \
    X(IFileConverter)
