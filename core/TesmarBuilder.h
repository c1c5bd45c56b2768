// The parameter record of one command: what the panel leaves on OK and every builder reads.
// Only panels and the drawing/contour dispatchers write it; builders only read.
#pragma once

#include <string>
#include <vector>

#include "vtapi_types.h"

using Point2D = vtapi::Point2D;

enum PropertyPanelResult : int {
    PPR_CANCEL = 0,  // no result yet, or the panel was cancelled
    PPR_OK = 1,
};

// The lists "Способ построения размеров" that an idxDimMethod indexes; a reader interprets the
// position by the list of its own kind.
enum class DimModeList {
    Full,       // 0 between contour lines, 1 from an auxiliary line, 2 table, 3 none
    NoAuxLine,  // 0 between contour lines, 1 table, 2 none
    TableOnly,  // 0 table, 1 none
};

// Drawing sheet: a standard format with multiplicity and orientation, or a user size (6).
struct FormatSheet {
    vtapi::vtDocumentFormatEnum Format = vtapi::vtFormatA0;
    int Multiplicity = 0;
    bool IsVerticalOrientation = false;
    double Width = 0.0;
    double Height = 0.0;

    vtapi::vtDocumentFormatEnum GetFormat() const { return Format; }
    void SetFormat(vtapi::vtDocumentFormatEnum v) { Format = v; }
    int GetMultiplicity() const { return Multiplicity; }
    void SetMultiplicity(int v) { Multiplicity = v; }
    bool GetIsVerticalOrientation() const { return IsVerticalOrientation; }
    void SetIsVerticalOrientation(bool v) { IsVerticalOrientation = v; }
    double GetWidth() const { return Width; }
    void SetWidth(double v) { Width = v; }
    double GetHeight() const { return Height; }
    void SetHeight(double v) { Height = v; }

    // A3, single, landscape; the user size stays as it is.
    void InitDefaultValues();
    // "A3", "A3x3" or, for a user size, "420x297".
    std::wstring StrFormat() const;
};

// ---- Single-part blocks: lengths in mm, angles in degrees. A construction method names the
// values the user gave; every reader computes the others from them.

struct stParams_CylindricalPipes_Type1 {
    double D = 0.0;
    double H = 0.0;
    double s = 0.0;
};

struct stParams_CylindricalPipes_Type2 {
    int idxSposobBuild = 0;  // 0 H and A, 1 h and A, 2 H and h
    double A = 0.0;
    double D = 0.0;
    double H = 0.0;
    double h = 0.0;
    double B = 0.0;  // seam angle
    int CountPoints = 0;
    double s = 0.0;
    int idxDimMethod = 0;  // DimModeList::Full
    int CountDims = 0;
};

struct stParams_CylindricalPipes_Type3 {
    double A1 = 0.0;
    double A2 = 0.0;
    double D = 0.0;
    double H = 0.0;
    double AngleRotatePlane = 0.0;  // 0, 90, 180 or 270
    double B = 0.0;
    int CountPoints = 0;
    double s = 0.0;
    int idxDimMethod = 0;  // DimModeList::Full
    int CountDims = 0;
};

struct stParams_CylindricalPipes_Type4 {
    int idxSposobBuild = 0;  // 0 C1 and C2, 1 H1 and H2, 2 C1 and H2, 3 C2 and H1
    double C1 = 0.0;
    double C2 = 0.0;
    double D = 0.0;
    double H = 0.0;
    double H1 = 0.0;
    double H2 = 0.0;
    double B = 0.0;
    int CountPoints = 0;
    double s = 0.0;
    int idxDimMethod = 0;  // DimModeList::NoAuxLine
    int CountDims = 0;
};

struct stParams_CylindricalPipes_Type5 {
    int idxSposobBuild = 0;  // 0 A given, 1 X given
    double C1 = 0.0;
    double C2 = 0.0;
    double D = 0.0;
    double H = 0.0;
    double X = 0.0;
    double A = 0.0;
    double B = 0.0;
    int CountPoints = 0;
    double s = 0.0;
    int idxDimMethod = 0;  // DimModeList::Full
    int CountDims = 0;
};

struct stParams_ConicalPipes_Type1 {
    int idxSposobBuild = 0;  // 0 H and D, 1 H and A, 2 D and A
    double D = 0.0;
    double H = 0.0;
    double A = 0.0;  // full angle at the apex
    double s = 0.0;
};

struct stParams_ConicalPipes_Type2 {
    int idxSposobBuild = 0;  // 0 H, D, d; 1 H, D, A; 2 d, H, A; 3 D, d, A
    double d = 0.0;
    double D = 0.0;
    double H = 0.0;
    double A = 0.0;
    double s = 0.0;
};

struct stParams_ConicalPipes_Type3 {
    int idxSposobBuild = 0;  // 0 H1 and H2, 1 H1 and C, 2 H2 and C
    double A = 0.0;
    double D = 0.0;
    double H1 = 0.0;
    double H2 = 0.0;
    double C = 0.0;
    double B = 0.0;
    int CountPoints = 0;
    double s = 0.0;
    int idxDimMethod = 0;  // DimModeList::TableOnly
    int CountDims = 0;
};

struct stParams_ConicalPipes_Type4 {
    int idxSposobBuild = 0;  // 0 angles, 1 A and heights, 2 diameters and angles, 3 diameters and heights
    double C1 = 0.0;
    double C2 = 0.0;
    double d = 0.0;
    double D = 0.0;
    double A = 0.0;
    double H = 0.0;
    double H1 = 0.0;
    double H2 = 0.0;
    double B = 0.0;
    int CountPoints = 0;
    double s = 0.0;
    int idxDimMethod = 0;  // DimModeList::TableOnly
    int CountDims = 0;
};

struct stParams_ConicalPipes_Type5 {
    int idxSposobBuild = 0;  // 0 X given, 1 C given
    double d = 0.0;
    double D = 0.0;
    double H = 0.0;
    double X = 0.0;
    double C = 0.0;
    double B = 0.0;
    int CountPoints = 0;
    double s = 0.0;
    int idxDimMethod = 0;  // DimModeList::TableOnly
    int CountDims = 0;
};

struct stParams_ConicalPipes_Type6 {
    int idxSposobBuild = 0;  // 0 E given, 1 X given
    double E = 0.0;
    double F = 0.0;
    double d = 0.0;
    double D = 0.0;
    double X = 0.0;
    double H = 0.0;
    double B = 0.0;
    int CountPoints = 0;
    double s = 0.0;
    int idxDimMethod = 0;  // DimModeList::TableOnly
    int CountDims = 0;
};

// Round to rectangle; shared by commands 221 and 223. B is a length here, not a seam angle.
struct stParams_TransitionalPipes_Type1 {
    double A = 0.0;
    double B = 0.0;
    double D = 0.0;
    double H = 0.0;
    double X = 0.0;
    double Y = 0.0;
    int CountPoints = 0;
    double s = 0.0;
    bool IsDimCurves = false;
    int CountDims = 0;
    bool IsBendLineLabel = false;
};

struct stParams_ShapedPipes_Rect {
    double A = 0.0;
    double B = 0.0;
    double H = 0.0;
    double Rv = 0.0;
    double C1 = 0.0;
    double C2 = 0.0;
    double Z = 0.0;
    int CountPoints = 0;
    double s = 0.0;
    int idxBendLinePos = 0;  // 0 centred, 1 not shown
    bool IsLeaderShelfText = false;
};

struct stParams_ShapedPipes_Polygon {
    int idxSposobBuild = 0;  // 0 inscribed Rm given, 1 circumscribed Rb given
    double Rb = 0.0;
    double Rm = 0.0;
    double H = 0.0;
    double Rv = 0.0;
    double C1 = 0.0;
    double C2 = 0.0;
    int n = 0;
    int CountPoints = 0;
    double s = 0.0;
    int idxBendLinePos = 0;
    bool IsLeaderShelfText = false;
};

struct stParams_ShapedPipes_FlatOval {
    double A = 0.0;
    double B = 0.0;
    double H = 0.0;
    double C1 = 0.0;
    double C2 = 0.0;
    double Z = 0.0;
    int CountPoints = 0;
    double s = 0.0;
    int idxBendLinePos = 0;
    bool IsLeaderShelfText = false;
};

// ---- Multi-part records. Components keep Marking (full form) before Obozn (file-name form).

struct stParams_SubPart {
    double B = 0.0;
    int CountPoints = 0;
    std::wstring Marking;
    std::wstring Obozn;
    std::wstring Name;
    FormatSheet Sheet;
    int idxDimMethod = 0;
    int CountDims = 0;
    std::wstring FileName;  // edit mode only: the component's part file
};

// A component of the shaped elbows: bend-line options instead of curve dimensioning.
struct stParams_SubPartShaped {
    int CountPoints = 0;
    std::wstring Marking;
    std::wstring Obozn;
    std::wstring Name;
    FormatSheet Sheet;
    int idxBendLinePos = 0;
    bool IsLeaderShelfText = false;
    std::wstring FileName;
};

// A pipe of tee 3: it carries its own material and sheet-metal data.
struct stParams_Tee_Pipe_Type3 {
    double B = 0.0;
    int CountPoints = 0;
    bool UseBQT = false;
    std::wstring Material;
    std::wstring Location;
    double Ro = 0.0;
    double s = 0.0;
    int idxK = 0;
    double k = 0.0;
    std::wstring Marking;
    std::wstring Obozn;
    std::wstring Name;
    FormatSheet Sheet;
    int idxDimMethod = 0;
    int CountDims = 0;
    std::wstring FileName;
};

// All conical sectors of elbow 4; entry i - 1 of each list belongs to sector i.
struct stParams_Tap_Sectors_Type4 {
    double B = 0.0;
    int CountPoints = 0;
    std::vector<std::wstring> Markings;
    std::vector<std::wstring> Obozns;
    std::vector<std::wstring> Names;
    FormatSheet Sheet;
    int idxDimMethod = 0;  // DimModeList::TableOnly
    int CountDims = 0;
    std::vector<std::wstring> FileNames;  // edit mode only
};

struct stParams_TransitionalPipes_Type2 {
    int idxSposobBuild = 0;  // 0 H given, 1 C given
    double D = 0.0;
    double L1 = 0.0;
    double L2 = 0.0;
    double L3 = 0.0;
    double H = 0.0;
    double C = 0.0;
    std::wstring Marking;
    std::wstring Obozn;
    std::wstring Name;
    double s = 0.0;
    stParams_SubPart LeftPipe;
    stParams_SubPart RightPipe;
    stParams_SubPart TransitionPipe;
};

struct stParams_Tee_Type1 {
    double A = 0.0;
    double D = 0.0;
    double L1 = 0.0;
    double L2 = 0.0;
    double L3 = 0.0;
    std::wstring Marking;
    std::wstring Obozn;
    std::wstring Name;
    double s = 0.0;
    stParams_SubPart Central_Pipe;
    stParams_SubPart Left_Pipe;
    stParams_SubPart Right_Pipe;
};

struct stParams_Tee_Type2 {
    double D = 0.0;
    double L1 = 0.0;
    double L2 = 0.0;
    double L3 = 0.0;
    std::wstring Marking;
    std::wstring Obozn;
    std::wstring Name;
    double s = 0.0;
    stParams_SubPart Pipe_1;
    stParams_SubPart Pipe_2;
    stParams_SubPart Pipe_3;
};

struct stParams_Tee_Type3 {
    int idxIsp = 0;  // 0 version 1, 1 version 2 (L4 = L5 = 0)
    double A = 0.0;
    double d = 0.0;
    double D = 0.0;
    double L1 = 0.0;
    double L2 = 0.0;
    double L3 = 0.0;
    double L4 = 0.0;
    double L5 = 0.0;
    double c = 0.0;
    std::wstring Marking;
    std::wstring Obozn;
    std::wstring Name;
    stParams_Tee_Pipe_Type3 BranchPipe;
    stParams_Tee_Pipe_Type3 Pipe;
};

struct stParams_Tee_Type4 {
    int idxSposobBuild = 0;  // 0 A and L1 given, 1 L and H given
    double A = 0.0;
    double L = 0.0;
    double H = 0.0;
    double d = 0.0;
    double D = 0.0;
    double L1 = 0.0;
    std::wstring Marking;
    std::wstring Obozn;
    std::wstring Name;
    double s = 0.0;
    stParams_SubPart Left_Pipe;
    stParams_SubPart Right_Pipe;
};

struct stParams_Tee_Type5 {
    int idxSposobBuild = 0;  // 0 Ar and Lp given, 1 L and H given
    double Ar = 0.0;
    double L = 0.0;
    double H = 0.0;
    double D = 0.0;
    double dtr = 0.0;
    double dp = 0.0;
    double Ltr = 0.0;
    double Lp = 0.0;
    std::wstring Marking;
    std::wstring Obozn;
    std::wstring Name;
    double s = 0.0;
    stParams_SubPart Trunk;
    stParams_SubPart Branch;
};

struct stParams_Taps_Type1 {
    double A = 0.0;
    double D = 0.0;
    double R = 0.0;
    double L1 = 0.0;
    double L2 = 0.0;
    int CountSectors = 0;
    std::wstring Marking;
    std::wstring Obozn;
    std::wstring Name;
    double s = 0.0;
    stParams_SubPart Half_Sector_1;
    stParams_SubPart Half_Sector_2;
    stParams_SubPart Sector;
};

struct stParams_Taps_Type2 {
    double C = 0.0;
    double A = 0.0;
    double B = 0.0;
    double Rv = 0.0;
    double Z = 0.0;
    double R = 0.0;
    double L1 = 0.0;
    double L2 = 0.0;
    int CountSectors = 0;
    std::wstring Marking;
    std::wstring Obozn;
    std::wstring Name;
    double s = 0.0;
    stParams_SubPartShaped Half_Sector_1;
    stParams_SubPartShaped Half_Sector_2;
    stParams_SubPartShaped Sector;
};

struct stParams_Taps_Type3 {
    int idxSposobBuild = 0;  // 0 inscribed Rm given, 1 circumscribed Rb given
    double C = 0.0;
    double Rb = 0.0;
    double Rm = 0.0;
    double L1 = 0.0;
    double L2 = 0.0;
    double R = 0.0;
    double Rv = 0.0;
    int n = 0;
    int CountSectors = 0;
    std::wstring Marking;
    std::wstring Obozn;
    std::wstring Name;
    double s = 0.0;
    stParams_SubPartShaped Half_Sector_1;
    stParams_SubPartShaped Half_Sector_2;
    stParams_SubPartShaped Sector;
};

// Reducing elbow; l2, l3, L1, l5, l6 and L2 are computed by the panel and read as they stand.
struct stParams_Taps_Type4 {
    double C = 0.0;
    double d = 0.0;
    double D = 0.0;
    double R = 0.0;
    double l1 = 0.0;
    double l2 = 0.0;
    double l3 = 0.0;
    double L1 = 0.0;
    double l4 = 0.0;
    double l5 = 0.0;
    double l6 = 0.0;
    double L2 = 0.0;
    int CountSectors = 0;
    std::wstring Marking;
    std::wstring Obozn;
    std::wstring Name;
    double s = 0.0;
    stParams_SubPart Half_Sector_1;
    stParams_SubPart Half_Sector_2;
    stParams_Tap_Sectors_Type4 Sector;
};

// What a panel reads back from one component part of an edited assembly.
struct stParamsMacroPart {
    std::wstring FileName;
    std::wstring Marking;
    std::wstring Name;
};

class TesmarBuilder {
public:
    explicit TesmarBuilder(bool isEditMode) : IsEditMode(isEditMode) {}

    // ---- Head. Obozn is the file-name form of the designation, Marking the full form.
    ::PropertyPanelResult PropertyPanelResult = PPR_CANCEL;
    int Command = 0;
    bool IsEditMode = false;
    double Ro = 0.0;  // density, g/cm3
    int IdxK = 0;     // 0 mid-line, 1 automatic, 2 user value
    double K = 0.0;   // neutral-layer coefficient in force
    std::wstring Obozn;
    std::wstring Marking;
    std::wstring Name;
    bool IsCreateModel = false;
    bool IsCreateDrawing = false;
    bool IsCreateDXF = false;
    FormatSheet Sheet;

    // ---- Material, common to the whole fitting (tee 3: per pipe instead).
    bool UseBQT = false;  // Material refers to an entry of the materials reference at Location
    std::wstring Material;
    std::wstring Location;

    // ---- One member per command kind; only the one of the command's kind carries meaning.
    stParams_CylindricalPipes_Type1 Params_CylindricalPipes_Type1;
    stParams_CylindricalPipes_Type2 Params_CylindricalPipes_Type2;
    stParams_CylindricalPipes_Type3 Params_CylindricalPipes_Type3;
    stParams_CylindricalPipes_Type4 Params_CylindricalPipes_Type4;
    stParams_CylindricalPipes_Type5 Params_CylindricalPipes_Type5;
    stParams_ConicalPipes_Type1 Params_ConicalPipes_Type1;
    stParams_ConicalPipes_Type2 Params_ConicalPipes_Type2;
    stParams_ConicalPipes_Type3 Params_ConicalPipes_Type3;
    stParams_ConicalPipes_Type4 Params_ConicalPipes_Type4;
    stParams_ConicalPipes_Type5 Params_ConicalPipes_Type5;
    stParams_ConicalPipes_Type6 Params_ConicalPipes_Type6;
    stParams_TransitionalPipes_Type1 Params_TransitionalPipes_Type1;
    stParams_TransitionalPipes_Type2 Params_TransitionalPipes_Type2;
    stParams_ShapedPipes_Rect Params_ShapedPipes_Rect;
    stParams_ShapedPipes_Polygon Params_ShapedPipes_Polygon;
    stParams_ShapedPipes_FlatOval Params_ShapedPipes_FlatOval;
    stParams_Tee_Type1 Params_Tee_Type1;
    stParams_Tee_Type2 Params_Tee_Type2;
    stParams_Tee_Type3 Params_Tee_Type3;
    stParams_Tee_Type4 Params_Tee_Type4;
    stParams_Tee_Type5 Params_Tee_Type5;
    stParams_Taps_Type1 Params_Taps_Type1;
    stParams_Taps_Type2 Params_Taps_Type2;
    stParams_Taps_Type3 Params_Taps_Type3;
    stParams_Taps_Type4 Params_Taps_Type4;

    ::PropertyPanelResult GetPropertyPanelResult() const { return PropertyPanelResult; }
    void SetPropertyPanelResult(::PropertyPanelResult v) { PropertyPanelResult = v; }
    int GetCommand() const { return Command; }
    void SetCommand(int v) { Command = v; }
    bool GetIsEditMode() const { return IsEditMode; }
    void SetIsEditMode(bool v) { IsEditMode = v; }
    double GetRo() const { return Ro; }
    void SetRo(double v) { Ro = v; }
    int GetIdxK() const { return IdxK; }
    void SetIdxK(int v) { IdxK = v; }
    double GetK() const { return K; }
    void SetK(double v) { K = v; }
    std::wstring GetObozn() const { return Obozn; }
    void SetObozn(const std::wstring& v) { Obozn = v; }
    std::wstring GetMarking() const { return Marking; }
    void SetMarking(const std::wstring& v) { Marking = v; }
    std::wstring GetName() const { return Name; }
    void SetName(const std::wstring& v) { Name = v; }
    bool GetIsCreateModel() const { return IsCreateModel; }
    void SetIsCreateModel(bool v) { IsCreateModel = v; }
    bool GetIsCreateDrawing() const { return IsCreateDrawing; }
    void SetIsCreateDrawing(bool v) { IsCreateDrawing = v; }
    bool GetIsCreateDXF() const { return IsCreateDXF; }
    void SetIsCreateDXF(bool v) { IsCreateDXF = v; }
};
