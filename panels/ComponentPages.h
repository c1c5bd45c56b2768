// The pages of a fitting made of several parts (the offset pipe, the tees, the elbows), written
// once. A "current part" list switches the panel between the whole fitting and each of its parts.
// The whole fitting has the documents to produce and the assembly's designation and name; each
// part has its own designation and name, the sheet of its drawing, the dimensioning of its
// development and, where it is cut from a sheet of its own, its material. In edit mode each part
// of the edited assembly is found by its part-type variable, which gives its file, designation
// and name. A part that repeats (the reducing elbow's conical sectors) is listed as often as the
// assembly holds it, in the assembly's order.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <fmt/xchar.h>

#include "core/TesmarBuilder.h"
#include "host/vtapi.h"
#include "panels/CommonPages.h"
#include "panels/PanelFrame.h"
#include "panels/StoredParams.h"

// One part of a fitting, as its pages show it. `Part` is the part's block in the kind's record;
// a part without one (the reducing elbow's sectors, whose block keeps lists) and without
// designation and name boxes is handed over by the kind's panel itself.
template <class Record, class Part>
struct PartPage {
    Part Record::*block = nullptr;
    const wchar_t* item = L"";     // its entry in the current-part list
    const wchar_t* newName = L"";  // a new part's name
    double subPartType = 0.0;      // the part-type variable of its part file
    int designation = 0;
    int name = 0;
    SheetIds sheet;
    int formatIndex = 3;  // A3
    DimensioningIds dims{0, 0};                // none: the part has no curve to dimension
    std::span<const std::wstring> dimMethods{};
    double dimCountMin = 3;
    std::optional<MaterialIds> material{};     // a part cut from a sheet of its own
    // Where that sheet is stored: its material keys carry this prefix ("BranchPipe_" gives
    // "BranchPipe_Material", "BranchPipe_s"...).
    const wchar_t* materialKeyPrefix = L"";
    // The box whose diameter sizes the part's shell, which its automatic k follows; 0: the
    // fitting's shell diameter.
    int diameter = 0;
    // Where the part's one file stands once per sector (a segmented elbow's sectors), the key of
    // the stored count of them: the assembly's element lists the part that many times.
    const wchar_t* countKey = nullptr;
};

// A part that repeats, each copy a file of its own: in an edited assembly every part whose
// part-type variable lies above `typesAbove` is the next copy; a new fitting starts with
// `newCount`, the i-th named by `newName` and i.
template <class Record>
struct RepeatedPart {
    double typesAbove = 0.0;
    int newCount = 0;
    const wchar_t* newName = L"";
    std::vector<std::wstring>& (*files)(Record&) = nullptr;  // where their files go in the record
    const wchar_t* countKey = nullptr;  // the stored count of copies the assembly was built with
};

template <class Record, class Part>
struct ComponentKind {
    int partList = 0;
    const wchar_t* wholeItem = L"";  // the whole fitting's entry in the list, and its new name
    int designation = 0;
    int name = 0;
    std::span<const PartPage<Record, Part>> parts;
    DocumentIds documents;
    int dimPicture = 0;
    std::optional<RepeatedPart<Record>> repeated{};
    // The parts' files carry their number after the name ("Патрубок_2"): parts named alike keep
    // apart, as long as no name ends in another part's number.
    bool numberedFiles = false;
};

struct FoundParts {
    std::vector<stParamsMacroPart> parts;     // one per part-type value asked for
    std::vector<int> listed;                  // how many of the element's parts carry each value
    std::vector<stParamsMacroPart> repeated;  // in the assembly's order
};

// The file, designation and name of each part of the assembly edited in `document`, found by the
// part-type variable; a part the assembly lacks keeps empty texts, and a later part with the same
// type replaces an earlier one. With `repeatedAbove`, every part whose variable lies above it is
// listed as a copy of the repeated part. Nothing when the document edits no macro element holding
// parts.
std::optional<FoundParts> findParts(const vtapi::SmartPtr<vtapi::IVortanDocument>& document,
                                    const std::vector<double>& subPartTypes,
                                    std::optional<double> repeatedAbove = std::nullopt);

template <class Record, class Part>
class ComponentPages {
public:
    explicit ComponentPages(const ComponentKind<Record, Part>& kind)
        : kind_(kind), found_(kind.parts.size()), materials_(kind.parts.size()) {
        if (kind.repeated)
            for (int i = 1; i <= kind.repeated->newCount; ++i)
                repeated_.push_back({L"", L"", fmt::format(L"{} {}", tr(kind.repeated->newName), i)});
    }

    const ComponentKind<Record, Part>& kind() const { return kind_; }

    // Edit mode: finds the parts of the edited assembly; false unless its element lists every
    // one, as often as the fitting was built with it (a part missing then has no file,
    // designation or name). An edit rebuilds the element together with the parts it lists, so one
    // it lacks would either come back as a second copy beside the one left in the assembly, or
    // under no name of its own. Both modes: their files go into the record now, so a rebuild saves
    // each part over its own file (a new fitting has none).
    bool readParts(const vtapi::SmartPtr<vtapi::IVortanDocument>& document, bool editing, Record& record,
                   const StoredParams* stored = nullptr) {
        bool held = true;
        if (editing) {
            std::vector<double> types;
            for (const auto& part : kind_.parts) types.push_back(part.subPartType);
            std::optional<double> above;
            if (kind_.repeated) above = kind_.repeated->typesAbove;
            repeated_.clear();
            auto found = findParts(document, types, above);
            held = found && listsEveryPart(*found, stored);
            if (found) {
                found_ = std::move(found->parts);
                repeated_ = std::move(found->repeated);
            }
        }
        for (size_t i = 0; i < kind_.parts.size(); ++i)
            if (kind_.parts[i].block) (record.*(kind_.parts[i].block)).FileName = found_[i].FileName;
        if (kind_.repeated && kind_.repeated->files) {
            auto& files = kind_.repeated->files(record);
            files.clear();
            for (const auto& copy : repeated_) files.push_back(copy.FileName);
        }
        return held;
    }
    const stParamsMacroPart& found(size_t part) const { return found_[part]; }
    // The copies of the repeated part: those of the edited assembly, or a new fitting's.
    const std::vector<stParamsMacroPart>& repeated() const { return repeated_; }

    void addPartList(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page) const {
        std::vector<std::wstring> items = {kind_.wholeItem};
        for (const auto& part : kind_.parts) items.push_back(part.item);
        addTextList(controls, page, kind_.partList, L"Текущая деталь", items, 0, true);
    }

    // The starting material of each part cut from a sheet of its own: a new part's, or in edit
    // mode the one stored under the part's keys (a missing key keeps the new part's value).
    void readPartMaterials(const StoredParams* stored) {
        starts_.assign(kind_.parts.size(), MaterialStart{tr(L"Сталь 45 ГОСТ 1050-2013")});
        for (size_t i = 0; i < kind_.parts.size(); ++i) {
            materials_[i] = PanelMaterial{false, L"", starts_[i].material};
            if (kind_.parts[i].material && stored)
                readMaterialStart(*stored, starts_[i], materials_[i], *kind_.parts[i].material,
                                  kind_.parts[i].materialKeyPrefix);
        }
    }

    // The material blocks of the parts cut from sheets of their own, hidden until chosen.
    void addPartMaterials(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page) {
        if (starts_.empty()) readPartMaterials(nullptr);
        for (size_t i = 0; i < kind_.parts.size(); ++i)
            if (kind_.parts[i].material) addMaterialPage(controls, page, starts_[i], *kind_.parts[i].material, false);
    }

    // The designations (the whole fitting's first), then the names, then each part's sheet; only
    // the whole fitting's are shown at first.
    void addDesignPage(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page, bool editing,
                       const std::wstring& wholeDesignation, const std::wstring& wholeName) const {
        addDesignation(controls, page, kind_.designation, editing, wholeDesignation, true);
        for (size_t i = 0; i < kind_.parts.size(); ++i)
            if (kind_.parts[i].designation)
                addDesignation(controls, page, kind_.parts[i].designation, editing, found_[i].Marking, false);
        addNameBox(controls, page, kind_.name, wholeName, true);
        for (size_t i = 0; i < kind_.parts.size(); ++i)
            if (kind_.parts[i].name)
                addNameBox(controls, page, kind_.parts[i].name, editing ? found_[i].Name : tr(kind_.parts[i].newName),
                           false);
        for (const auto& part : kind_.parts) addSheetGroup(controls, page, part.sheet, part.formatIndex, false);
    }

    // Each part's dimensioning, then the picture, hidden until a part is chosen.
    void addDimensioningPage(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page) const {
        for (const auto& part : kind_.parts)
            if (part.dims.method) addTextList(controls, page, part.dims.method, L"Способ построения размеров",
                                              {part.dimMethods.begin(), part.dimMethods.end()}, 0, false);
        for (const auto& part : kind_.parts)
            if (part.dims.count)
                if (auto count = addNumberBox(controls, page,
                                              {part.dims.count, L"Количество размеров", part.dimCountMin, 1000, 1, true},
                                              kDefaultDimCount, false))
                    count->SetEnabled(true);
        if (kind_.dimPicture) addPicture(controls, page, kind_.dimPicture, 180, false);
    }

    // -1 while the whole fitting is chosen (or the list shows nothing known), else the part's index.
    int current(const PanelControls& controls) const {
        const std::wstring shown = controls.listText(kind_.partList);
        for (size_t i = 0; i < kind_.parts.size(); ++i)
            if (shown == tr(kind_.parts[i].item)) return static_cast<int>(i);
        return -1;
    }

    // Shows what belongs to the current choice: the documents and the whole fitting's texts, or
    // the chosen part's texts, sheet, dimensioning and material. Answers whether a part is chosen.
    bool showCurrent(const PanelControls& controls) const {
        const int chosen = current(controls);
        const bool whole = chosen < 0;
        for (int id : {kind_.documents.model, kind_.documents.drawing, kind_.documents.dxf}) controls.show(id, whole);
        controls.show(kind_.designation, whole);
        controls.show(kind_.name, whole);
        for (size_t i = 0; i < kind_.parts.size(); ++i) {
            const PartPage<Record, Part>& part = kind_.parts[i];
            const bool shown = static_cast<int>(i) == chosen;
            controls.show(part.designation, shown);
            controls.show(part.name, shown);
            showSheetGroup(controls, part.sheet, shown);
            if (part.dims.method) controls.show(part.dims.method, shown);
            if (part.dims.count) controls.show(part.dims.count, shown);
            if (part.material)
                for (int id : materialBoxes(*part.material)) controls.show(id, shown);
        }
        controls.show(kind_.dimPicture, !whole && hasDimensioning(chosen));
        return !whole;
    }

    bool hasDimensioning(int part) const {
        return part >= 0 && part < static_cast<int>(kind_.parts.size()) && kind_.parts[part].dims.method != 0;
    }

    // The part whose sheet format, dimensioning method or material box `id` is; -1 for none.
    int partOfFormat(int id) const {
        for (size_t i = 0; i < kind_.parts.size(); ++i)
            if (kind_.parts[i].sheet.format == id) return static_cast<int>(i);
        return -1;
    }
    int partOfDimMethod(int id) const {
        for (size_t i = 0; i < kind_.parts.size(); ++i)
            if (kind_.parts[i].dims.method != 0 && kind_.parts[i].dims.method == id) return static_cast<int>(i);
        return -1;
    }
    int partOfMaterial(int id) const {
        for (size_t i = 0; i < kind_.parts.size(); ++i)
            if (kind_.parts[i].material && kind_.parts[i].material->material == id) return static_cast<int>(i);
        return -1;
    }
    PanelMaterial& material(size_t part) { return materials_[part]; }

    // OK: the whole fitting's texts into the record, each part's into its block. Every part is
    // written from its controls whether shown or not.
    void handOver(const PanelControls& controls, Record& record) {
        readDesignation(controls, kind_.designation, record.Marking, record.Obozn);
        if (auto box = controls.get<vtapi::ITextEditControl>(kind_.name)) record.Name = box->GetText();
        for (size_t i = 0; i < kind_.parts.size(); ++i) {
            const PartPage<Record, Part>& page = kind_.parts[i];
            if (!page.block) continue;
            Part& part = record.*(page.block);
            readDesignation(controls, page.designation, part.Marking, part.Obozn);
            if (auto box = controls.get<vtapi::ITextEditControl>(page.name)) part.Name = box->GetText();
            part.Sheet = readSheet(controls, page.sheet);
            if constexpr (requires { part.idxDimMethod; }) {
                if (page.dims.method) {
                    part.idxDimMethod = dimMethodIndex(controls, page.dims);
                    part.CountDims = controls.intValue(page.dims.count);
                }
            }
            if constexpr (requires { part.Material; }) {
                if (page.material) {
                    const MaterialIds& ids = *page.material;
                    readMaterial(controls, materials_[i], ids);
                    part.UseBQT = materials_[i].UseBQT;
                    part.Material = materials_[i].Material;
                    part.Location = materials_[i].Location;
                    part.Ro = controls.value(ids.density);
                    part.s = controls.value(ids.thickness);
                    part.idxK = kModeIndex(controls.listText(ids.kMode));
                    part.k = controls.value(ids.k);
                }
            }
        }
    }

private:
    // How often the assembly was built with a part: once, or the stored count where it stands once
    // per sector. A count the section lacks asks for one.
    static int builtCount(const wchar_t* countKey, const StoredParams* stored) {
        int count = 1;
        // The count's box reads it again as the panel lays it out.
        if (countKey && stored) stored->read(countKey, count, 0);
        return std::max(count, 1);
    }

    bool listsEveryPart(const FoundParts& found, const StoredParams* stored) const {
        for (size_t i = 0; i < kind_.parts.size(); ++i)
            if (kind_.parts[i].subPartType > 0 && found.listed[i] < builtCount(kind_.parts[i].countKey, stored))
                return false;
        return !kind_.repeated ||
               static_cast<int>(found.repeated.size()) >= builtCount(kind_.repeated->countKey, stored);
    }

    static std::vector<int> materialBoxes(const MaterialIds& ids) {
        return {ids.material, ids.picture, ids.density, ids.thickness, ids.kMode, ids.k};
    }

    const ComponentKind<Record, Part>& kind_;
    std::vector<stParamsMacroPart> found_;
    std::vector<stParamsMacroPart> repeated_;
    std::vector<MaterialStart> starts_;
    std::vector<PanelMaterial> materials_;
};
