// Property panels: the panel, its pages and controls, their events, and the interactive processes.
#pragma once

#include <string>
#include <vector>

#include "vtapi_forward.h"
#include "vtapi_object.h"
#include "vtapi_types.h"

namespace vtapi {

struct IPropertyPanel : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000001");
};

struct IPropertyPanelEvents : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000002");
};

struct IPropertyTabs : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000003");
};

struct IPropertyTab : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000004");
};

struct IPropertyControls : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000005");
};

struct IPropertyControl : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000006");
};

struct INumericEditControl : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000007");
};

struct IComboListControl : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000008");
};

struct ITextEditControl : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000009");
};

struct ICheckBoxControl : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000010");
};

struct IRadioGroupControl : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000011");
};

struct IPictureControl : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000012");
};

struct IButtonsControl : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000013");
};

struct IMarkingControl : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000014");
};

struct IGroupBeginControl : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000015");
};

struct IGroupEndControl : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000016");
};

struct IGridControl : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000017");
};

struct IProcess : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000018");
};

struct IProcess3D : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000019");
};

struct IProcess3DEvents : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000020");
};

struct IProcess2D : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000021");
};

struct IProcess2DEvents : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f005-0000-4000-8000-000000000022");
};

}  // namespace vtapi

// Every interface of this file, for the stand-in's interface table.
#define VTAPI_PANEL_INTERFACES(X) \
    X(IPropertyPanel) \
    X(IPropertyPanelEvents) \
    X(IPropertyTabs) \
    X(IPropertyTab) \
    X(IPropertyControls) \
    X(IPropertyControl) \
    X(INumericEditControl) \
    X(IComboListControl) \
    X(ITextEditControl) \
    X(ICheckBoxControl) \
    X(IRadioGroupControl) \
    X(IPictureControl) \
    X(IButtonsControl) \
    X(IMarkingControl) \
    X(IGroupBeginControl) \
    X(IGroupEndControl) \
    X(IGridControl) \
    X(IProcess) \
    X(IProcess3D) \
    X(IProcess3DEvents) \
    X(IProcess2D) \
    X(IProcess2DEvents)
