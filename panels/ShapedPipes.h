// The property panel of the shaped pipes (commands 231-233: rectangular, polygonal and flat-oval
// section, each with two end cuts): run in the active document, it fills the parameter record on
// OK. The rules, the bend radius and the picture names are free functions beside it.
#pragma once

#include <string>

#include "core/TesmarBuilder.h"
#include "host/vtapi.h"
#include "panels/ErrorList.h"
#include "panels/ShellPanel.h"
#include "panels/SinglePartShell.h"

// What the rules of a shaped pipe look at. `method` is the position of the polygon's construction
// method in its list (-1: none of them): 0 the inscribed radius Rm given, 1 the circumscribed Rb.
struct ShapedEntries {
    int command = 231;
    int method = 0;
    double s = 0.0;
    double A = 0.0;
    double B = 0.0;
    double H = 0.0;
    double Rv = 0.0;
    double C1 = 0.0;
    double C2 = 0.0;
    double Z = 0.0;
    double Rm = 0.0;
    double Rb = 0.0;
    int n = 0;
};

// The polygon's two radii, the given one and the other worked out from it (both 0 without a method).
struct PolygonRadii {
    double Rm = 0.0;
    double Rb = 0.0;
};
PolygonRadii polygonRadii(const ShapedEntries& entries);

// The rules of a section every duct of it keeps (the shaped pipes' and the shaped elbows'), added to
// `errors` in list order: a rectangle's sides room for both corner bends and a gap narrower than
// the straight run left; a polygon's inscribed radius above the corner radius, and above the corner
// radius and the sheet together and twice the sheet. Where the sizes leave no straight run, the
// sheet's line follows: the thickness that would still leave one (none where no sheet would).
void checkRectSection(ErrorList& errors, double A, double B, double Rv, double Z, double s);
void checkPolygonSection(ErrorList& errors, const PolygonRadii& radii, double Rv, double s);

// Every failed rule of the entries' type, in the order the list shows them. A flat oval whose B is
// not the larger size is told so, and not also about its gap.
ErrorList checkShaped(const ShapedEntries& entries);

// The radius the sheet is bent to at a corner (231, 232) or round the oval's ends (233), which the
// automatic neutral-layer coefficient follows; 0 for a command that is no shaped pipe.
double shapedBendRadius(const ShapedEntries& entries);

// Picture of a type; the polygon's by its method (as above).
std::wstring shapedTypePicture(const std::wstring& libraryFolder, int command, int method, vtapi::vtThemeEnum theme);

class ShapedPipes
    : public ShellPanel<ShapedPipes, SinglePartShell<ShapedPipes, stParams_ShapedPipes_Rect,
        stParams_ShapedPipes_Polygon, stParams_ShapedPipes_FlatOval>> {
public:
    // Keeps the three; holds no host object yet and makes no host call. CreatePropertyPanel then
    // builds and runs the panel; the record's result is PPR_OK only after OK, with Command the type
    // shown at that moment and only that type's block written.
    ShapedPipes(bool isEditMode, int command, TesmarBuilder* record);

    // ---- Helpers reading the panel's controls.
    std::wstring GetPathSlideParams(int command, vtapi::vtThemeEnum theme);
    bool IsValidParams();
    std::wstring GetErrorText();
    // The radius the automatic neutral-layer coefficient follows, for a type as the panel shows it.
    double bendRadius(int command) const;

private:
    ShapedEntries readEntries(int command) const;
};
