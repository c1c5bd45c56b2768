// The pages every panel carries alike: the type picture, material and neutral layer, documents,
// designation and sheet format, dimensioning of the development, and the error link. Each block
// takes the ids of its controls; the defaults are those of the single-part panels, and a
// multi-part panel passes one set per part (panels/ComponentPages.h).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/TesmarBuilder.h"
#include "panels/ErrorList.h"
#include "panels/PanelFrame.h"
#include "panels/StoredParams.h"

// Ids of the cylinder panel's common controls: the defaults of the blocks below.
enum CommonControlId : int {
    idTypePicture = 329,
    idMaterial = 330,
    idMaterialButton = 331,
    idMaterialPicture = 333,
    idDensity = 334,
    idThickness = 335,
    idKMode = 336,
    idK = 337,
    idMakeModel = 338,
    idMakeDrawing = 339,
    idMakeDxf = 341,
    idDesignation = 342,
    idPartName = 343,
    idDimMethod = 351,
    idDimPicture = 353,
    idErrorLink = 356,
    idErrorButton = 357,
    idDimCount = 359,
    idFormat = 391,
    idMultiplicity = 392,
    idSheetWidth = 393,
    idSheetHeight = 394,
    idOrientation = 395,
    idLandscape = 396,
    idPortrait = 397,
    idFormatGroup = 398,
    idFormatGroupEnd = 399,
};

// The controls of each block.
struct MaterialIds {
    int material = idMaterial;
    int button = idMaterialButton;
    int picture = idMaterialPicture;
    int density = idDensity;
    int thickness = idThickness;
    int kMode = idKMode;
    int k = idK;
};
struct DocumentIds {
    int model = idMakeModel;
    int drawing = idMakeDrawing;
    int dxf = idMakeDxf;
};
struct SheetIds {
    int group = idFormatGroup;
    int format = idFormat;
    int multiplicity = idMultiplicity;
    int width = idSheetWidth;
    int height = idSheetHeight;
    int orientation = idOrientation;
    int landscape = idLandscape;
    int portrait = idPortrait;
    int groupEnd = idFormatGroupEnd;
};
struct DimensioningIds {
    int method = idDimMethod;
    int count = idDimCount;
};
struct ErrorLinkIds {
    int row = idErrorLink;
    int button = idErrorButton;
};
// Every common control of a single-part panel; a kind writes its own once.
struct SinglePartIds {
    int typePicture = idTypePicture;
    MaterialIds material;
    DocumentIds documents;
    int designation = idDesignation;
    int name = idPartName;
    SheetIds sheet;
    DimensioningIds dims;
    int dimPicture = idDimPicture;
    ErrorLinkIds errorLink;
};

// The host's own command of the material box: its text was cleared.
inline constexpr int kMaterialClearedCommand = 2;

// How the neutral-layer coefficient is chosen, in list order.
inline const std::vector<std::wstring> kKModeKeys = {L"Расчет по средней линии", L"Автоматический",
                                                     L"Пользовательский"};
// The full list of ways to dimension a development curve, in list order.
inline const std::vector<std::wstring> kDimMethodsFull = {L"Между линиями контура", L"От вспомогательной линии",
                                                          L"Таблица", L"Не образмеривать кривую"};
inline const std::vector<std::wstring> kDimMethodsNoAuxLine = {L"Между линиями контура", L"Таблица",
                                                               L"Не образмеривать кривую"};
// A curve only a coordinate table can describe (a cone's cut seen in its development).
inline const std::vector<std::wstring> kDimMethodsTableOnly = {L"Таблица", L"Не образмеривать кривую"};
inline constexpr const wchar_t* kNoCurveDimensions = L"Не образмеривать кривую";
inline constexpr int kDefaultDimCount = 12;

// Starting values of the material page: a new part's, or those stored with the edited one.
struct MaterialStart {
    std::wstring material;
    double density = 7.81;
    double thickness = 1.0;
    int kMode = 0;
    double k = 0.5;
};

// The panel's own copy of the material and its place in the materials reference.
struct PanelMaterial {
    bool UseBQT = false;
    std::wstring Location;
    std::wstring Material;
};

// In edit mode: the material, density, thickness and coefficient stored with the part; a key
// missing from the store keeps the new part's value, a mode outside the list the first mode. A
// part of a fitting cut from a sheet of its own stores them under its own prefix.
void readMaterialStart(const StoredParams& stored, MaterialStart& start, PanelMaterial& material,
                       const MaterialIds& ids, const std::wstring& keyPrefix = L"");

void addMaterialPage(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page,
                     const MaterialStart& start, const MaterialIds& ids = {}, bool visible = true);
void addDocumentsPage(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page,
                      const DocumentIds& ids = {});
// `designation` is set only when editing; a new part leaves the box empty.
void addDesignation(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page, int id,
                    bool editing, const std::wstring& designation, bool visible);
void addNameBox(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page, int id,
                const std::wstring& name, bool visible);
// A drawing's sheet: format (item `formatIndex`, A3 = 3), multiplicity, user size and orientation
// in a group; a hidden group shows nothing until its part is chosen.
void addSheetGroup(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page,
                   const SheetIds& ids, int formatIndex, bool visible);
// Designation, name and sheet of a single part; the sheet starts on item `formatIndex`.
void addFormatPage(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page, bool editing,
                   const std::wstring& designation, const std::wstring& name, const SinglePartIds& ids = {},
                   int formatIndex = 3);
// The dimensioning method list and count; an empty method list leaves the list empty.
void addDimensioningControls(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page,
                             std::span<const std::wstring> methods, bool visible, const DimensioningIds& ids = {},
                             double countMin = 3);
void addErrorLink(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page,
                  const ErrorLinkIds& ids = {});

// ---- Dependent values.

bool isAutomaticK(const PanelControls& controls, const MaterialIds& ids = {});
// The radius the sheet of the block's thickness is bent to inside a round shell of diameter D.
double shellBendRadius(const PanelControls& controls, double diameter, const MaterialIds& ids = {});
// k after the radius the sheet is bent to, over its thickness.
void setAutomaticK(const PanelControls& controls, double bendRadius, const MaterialIds& ids = {});
// A change of the coefficient mode; `bendRadius` is the current type's.
void applyKMode(const PanelControls& controls, double bendRadius, const MaterialIds& ids = {});
void showMaterialPicture(const PanelControls& controls, const MaterialIds& ids = {});
// "No curve dimensions" sets the count to 0 and locks it; any other method gives 12 again.
void applyDimMethod(const PanelControls& controls, const DimensioningIds& ids = {});
// A user-size sheet takes width and height; a standard one multiplicity and orientation.
void applyFormat(const PanelControls& controls, const SheetIds& ids = {});
// A sheet group shown (as its format wants) or hidden with its part.
void showSheetGroup(const PanelControls& controls, const SheetIds& ids, bool visible);
// Refills the dimensioning list for another type (empty: no dimensioning) and shows its controls.
void resetDimensioning(const PanelControls& controls, std::span<const std::wstring> methods,
                       const DimensioningIds& ids = {});

// ---- The names files are saved under.

// A saved file is named after the designation and the name; every naming mode of the host puts a
// designation given into it, so either one names the file, and with both showing nothing (or a name
// of dots alone, which is no file of its own) it has no name.
bool leavesFileUnnamed(const std::wstring& designation, const std::wstring& name);
// The line of a file that would have no name.
inline constexpr const wchar_t* kNoFileName = L"Необходимо задать наименование или обозначение";
// The rule on a designation box and a name box (either id 0: none): a line when the file they
// name would have no name, naming `part` (the entry of the part list) where the panel has several.
void checkFileName(ErrorList& errors, const PanelControls& controls, int designation, int name,
                   const std::wstring& part = {});
// A part's files, known by the designation and the name they are saved under, and the entry of
// the part list that names it in a line.
struct PartFile {
    std::wstring part;
    std::wstring designation;
    std::wstring name;
    int number = 0;  // the part's number after its name in its files ("Патрубок_2"); 0: none
};
// checkFileName, answering the part's files as the two boxes name them.
PartFile checkedPartFile(ErrorList& errors, const PanelControls& controls, int designation, int name,
                         const std::wstring& part = {});
// The name (no folder, no extension) the part's files are saved under, as the saves compose it.
std::wstring savedFileName(const PartFile& file);
// The line of two parts saved under one name: each would be written over the other, and the
// assembly would find one of them twice and the other nowhere.
inline constexpr const wchar_t* kOneFileForTwoParts = L"Детали сохраняются под одним именем";
// The rule over the parts' files: a line for each pair of parts whose files would be one, compared
// as the files are named (after the naming mode and the characters a file name cannot hold), case
// kept as the file systems keep it.
void checkDistinctFiles(ErrorList& errors, const std::vector<PartFile>& files);
// The error list the link shows: the lines of the panel's own rules (their text, when they do
// not all hold), then those of the names.
std::wstring errorListText(bool valuesHold, const std::wstring& valuesText, const ErrorList& names);

// ---- Control commands.

// The host's material chooser; a choice replaces the material and leaves the reference.
void chooseMaterial(const PanelControls& controls, PanelMaterial& material, const MaterialIds& ids = {});
void clearMaterial(const PanelControls& controls, PanelMaterial& material, const MaterialIds& ids = {});
// A material typed by hand no longer refers to the reference entry chosen before.
void noteTypedMaterial(const PanelControls& controls, PanelMaterial& material, const MaterialIds& ids = {});
void showErrorList(const PanelControls& controls, const std::wstring& text, const ErrorLinkIds& ids = {});

// ---- Hand-over on OK.

int kModeIndex(const std::wstring& text);
vtapi::vtDocumentFormatEnum documentFormatOf(const std::wstring& text);
// Position of the shown dimensioning method in its own list.
int dimMethodIndex(const PanelControls& controls, const DimensioningIds& ids = {});
// The full and the file-name form of a designation box.
void readDesignation(const PanelControls& controls, int id, std::wstring& marking, std::wstring& obozn);
FormatSheet readSheet(const PanelControls& controls, const SheetIds& ids = {});
// The material as the panel holds it, the box's text winning over a choice made before.
void readMaterial(const PanelControls& controls, PanelMaterial& material, const MaterialIds& ids = {});
// The output flags of the record.
void writeDocuments(TesmarBuilder& builder, const PanelControls& controls, const DocumentIds& ids = {});
// Head, material and sheet fields of the record.
void writeCommonFields(TesmarBuilder& builder, const PanelControls& controls, PanelMaterial& material,
                       const SinglePartIds& ids = {});
