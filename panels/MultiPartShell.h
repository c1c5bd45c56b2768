// The panel of a fitting made of several parts (the offset pipe, the tees, the elbows), written
// once: the current-part switch, the value boxes of the whole fitting and of each part from the
// kind's field rows, the material, documents, design, dimensioning and error pages, edit-mode
// reading of "PARAMS" and of the assembly's parts, the dependent values every such panel keeps,
// and the hand-over into the kind's record on OK. As with the single-part shell, the panel class
// supplies its rules and pictures through its own methods and forwards its handlers here; values
// only its kind computes it keeps current in its own ChangeControlValue before forwarding. A control
// only one kind has (the reducing elbow's sector grid) the panel lays out itself where its row
// stands (`addOwnControl`) and hands over itself after the rest (`handOverOwn`); what it works
// out from the starting values it writes before the user sees the panel (`opened`).
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/ParamFields.h"
#include "core/TesmarBuilder.h"
#include "core/TesmarSystemSettings.h"
#include "core/TextHelpers.h"
#include "host/vtapi.h"
#include "panels/CommonPages.h"
#include "panels/ComponentPages.h"
#include "panels/FieldBoxes.h"
#include "panels/PanelFrame.h"
#include "panels/PanelShell.h"
#include "panels/StoredParams.h"

template <class Record, class Part>
struct MultiPartKind {
    int command = 0;
    Record TesmarBuilder::*record = nullptr;      // where OK hands the fitting over
    std::span<const fields::FieldRow<Record>> rows;  // the whole fitting's values and each part's
    ComponentKind<Record, Part> components;
    std::optional<MaterialIds> material{};        // the whole fitting's sheet; none when each part has its own
    int typePicture = 0;
    ErrorLinkIds errorLink;
    const wchar_t* drawingPage = L"Параметры размеров";  // the parts' drawing settings
};

// What an edit of an assembly says when its element lists none of the parts its panel reads back,
// or not all of them: nothing is opened and nothing written. Stored values that are missing start
// at a new fitting's instead.
inline constexpr const wchar_t* kEditNotPossible =
    L"В редактируемой сборке не найдены её детали или параметры. Редактирование невозможно.";

template <class Panel, class Record, class Part>
class MultiPartShell {
public:
    enum Page { kParameters, kPicture, kMaterial, kDocuments, kDesign, kDimensions, kErrors };

    MultiPartShell(Panel& panel, const MultiPartKind<Record, Part>& kind, bool isEditMode, int command,
                   TesmarBuilder* record)
        : panel_(panel), kind_(kind), type_{kind.command, kind.record, kind.rows, {}}, boxes_(boxRows(type_.rows)),
          parts_(kind.components), shell_(isEditMode, command, record), builder_(record) {}

    // Builds and runs the panel in the active document; returns when it has ended.
    void createPropertyPanel() {
        if (!vortanAppl) return;
        vtapi::SmartPtr<vtapi::IVortanDocument> document = vortanAppl->GetActiveDocument();
        const vtapi::vtThemeEnum theme = currentTheme();
        const bool editing = shell_.isEditMode();

        // Starting values: a new fitting's, or in edit mode those stored with the assembly.
        MaterialStart start;
        start.material = tr(L"Сталь 45 ГОСТ 1050-2013");
        material_ = PanelMaterial{false, L"", start.material};
        std::vector<FieldStart> starts;
        {
            Record spare{};
            Record& record = builder_ ? builder_->*(kind_.record) : spare;
            std::optional<StoredParams> stored;
            if (editing) {
                stored.emplace(document);
                if (!parts_.readParts(document, true, record, &*stored)) {
                    showMessage(tr(kEditNotPossible), tr(L"Сообщение"), 0);
                    return;
                }
                if (kind_.material) readMaterialStart(*stored, start, material_, *kind_.material);
            } else {
                parts_.readParts(document, false, record);
            }
            parts_.readPartMaterials(stored ? &*stored : nullptr);
            for (const auto* row : boxes_) starts.push_back(startOf(*row, stored ? &*stored : nullptr));
        }

        if (!shell_.open(document, {L"Параметры", L"", L"Материал", L"Документы", L"Оформление", kind_.drawingPage,
                                    L""}))
            return;

        // The part switch, then the whole fitting's boxes and each part's; the fitting shows first.
        PanelControls& controls = shell_.controls();
        auto parameters = shell_.page(kParameters);
        parts_.addPartList(controls, parameters);
        const auto& rows = boxes_;
        int method = 0;
        for (size_t k = 0; k < rows.size(); ++k)
            if (rows[k]->entry == fields::Entry::Method && rows[k]->part == 0) method = static_cast<int>(starts[k].value);
        for (size_t k = 0; k < rows.size(); ++k) {
            if (rows[k]->page != fields::Page::Values) continue;
            if (rows[k]->entry == fields::Entry::Own) {
                if constexpr (requires { panel_.addOwnControl(controls, parameters, *rows[k]); })
                    panel_.addOwnControl(controls, parameters, *rows[k]);
                continue;
            }
            addFieldBox(controls, parameters, *rows[k], starts[k], rows[k]->part == 0 && shownWithMethod(*rows[k], method));
        }

        showPicture(addPicture(controls, shell_.page(kPicture), kind_.typePicture, 180, true),
                    panel_.GetPathSlideParams(shell_.command(), theme));
        auto materialPage = shell_.page(kMaterial);
        if (kind_.material) addMaterialPage(controls, materialPage, start, *kind_.material);
        parts_.addPartMaterials(controls, materialPage);
        shell_.showPage(kMaterial, static_cast<bool>(kind_.material));
        addDocumentsPage(controls, shell_.page(kDocuments), kind_.components.documents);
        const FittingTitle title = editing ? editedFittingTitle(document) : FittingTitle{{}, tr(kind_.components.wholeItem)};
        parts_.addDesignPage(controls, shell_.page(kDesign), editing, title.marking, title.name);
        // The parts' drawing settings: their own rows (the bend lines), then their dimensioning.
        auto drawingPage = shell_.page(kDimensions);
        for (size_t k = 0; k < rows.size(); ++k)
            if (rows[k]->page == fields::Page::Drawing)
                addFieldBox(controls, drawingPage, *rows[k], starts[k], rows[k]->part == 0);
        parts_.addDimensioningPage(controls, drawingPage);
        shell_.showPage(kDimensions, false);
        addErrorLink(controls, shell_.page(kErrors), kind_.errorLink);
        if constexpr (requires { panel_.opened(editing); }) panel_.opened(editing);

        shell_.run(panel_, document, vtapi::vtDocumentTypeAssembly);
    }

    // ---- The host's events.

    bool buttonClick(int button) {
        return shell_.buttonClick(button, [this](TesmarBuilder& builder) {
            const PanelControls& controls = shell_.controls();
            Record& record = builder.*(kind_.record);
            handOverFields(controls, type_, record);
            parts_.handOver(controls, record);
            if (kind_.material) {
                const MaterialIds& ids = *kind_.material;
                readMaterial(controls, material_, ids);
                builder.UseBQT = material_.UseBQT;
                builder.Material = material_.Material;
                builder.Location = material_.Location;
                builder.SetRo(controls.value(ids.density));
                builder.SetIdxK(kModeIndex(controls.listText(ids.kMode)));
                builder.SetK(controls.value(ids.k));
                if constexpr (requires { record.s; }) record.s = controls.value(ids.thickness);
            }
            writeDocuments(builder, controls, kind_.components.documents);
            if constexpr (requires { panel_.handOverOwn(builder, record); }) panel_.handOverOwn(builder, record);
        });
    }

    void changeControlValue(const vtapi::SmartPtr<vtapi::IPropertyControl>& control) {
        if (!control) return;
        const int id = control->GetId();
        const vtapi::vtThemeEnum theme = currentTheme();
        PanelControls& controls = shell_.controls();
        if (id == kind_.components.partList) {
            const bool part = parts_.showCurrent(controls);
            showFieldsOfCurrent();
            reloadTypePicture(theme);
            reloadDimPicture(theme);
            const int chosen = parts_.current(controls);
            shell_.showPage(kDocuments, !part);
            shell_.showPage(kDimensions, parts_.hasDimensioning(chosen) || hasDrawingRows(chosen + 1));
            shell_.showPage(kMaterial, kind_.material || (part && kind_.components.parts[chosen].material));
            return;
        }
        if (kind_.material && changeMaterialValue(id, *kind_.material, material_, bendRadiusOf(0))) return;
        if (const int part = parts_.partOfMaterial(id); part >= 0) {
            changeMaterialValue(id, *kind_.components.parts[part].material, parts_.material(part), bendRadiusOf(part + 1));
            return;
        }
        for (size_t i = 0; i < kind_.components.parts.size(); ++i) {
            const PartPage<Record, Part>& page = kind_.components.parts[i];
            if (id == page.sheet.format) {
                applyFormat(controls, page.sheet);
                return;
            }
            if (page.dims.method != 0 && id == page.dims.method) {
                reloadDimPicture(theme);
                applyDimMethod(controls, page.dims);
                return;
            }
            if (page.material) {
                const MaterialIds& ids = *page.material;
                if (id == ids.thickness || id == ids.kMode || id == ids.material) {
                    changeMaterialValue(id, ids, parts_.material(i), bendRadiusOf(static_cast<int>(i) + 1));
                    return;
                }
            }
        }
        const auto* row = rowWithId(type_.rows, id);
        if (!row) return;
        if (row->role != fields::Role::Plain) {
            const MaterialIds* ids = materialOfView(row->part);
            if (ids && isAutomaticK(controls, *ids)) setAutomaticK(controls, bendRadiusOf(row->part), *ids);
        }
        if (row->role == fields::Role::BendRadius && kind_.material && isAutomaticK(controls, *kind_.material))
            setAutomaticK(controls, bendRadiusOf(0), *kind_.material);
        // A part cut from a sheet of its own follows the diameter of its own shell only.
        for (const PartPage<Record, Part>& page : kind_.components.parts)
            if (page.diameter == id && page.material && isAutomaticK(controls, *page.material))
                setAutomaticK(controls, shellBendRadius(controls, controls.value(id), *page.material), *page.material);
        if (row->entry == fields::Entry::Method) {
            showFieldsOfCurrent();
            reloadTypePicture(theme);
        }
        if (row->entry == fields::Entry::Choice) reloadTypePicture(theme);
    }

    void controlCommand(const vtapi::SmartPtr<vtapi::IPropertyControl>& control, int command) {
        if (!control) return;
        const int id = control->GetId();
        PanelControls& controls = shell_.controls();
        if (kind_.material && id == kind_.material->material) {
            if (command == kind_.material->button) chooseMaterial(controls, material_, *kind_.material);
            if (command == kMaterialClearedCommand) clearMaterial(controls, material_, *kind_.material);
        } else if (const int part = parts_.partOfMaterial(id); part >= 0) {
            const MaterialIds& ids = *kind_.components.parts[part].material;
            if (command == ids.button) chooseMaterial(controls, parts_.material(part), ids);
            if (command == kMaterialClearedCommand) clearMaterial(controls, parts_.material(part), ids);
        } else if (id == kind_.errorLink.row) {
            showErrorList(controls, errorListText(panel_.IsValidParams(), panel_.GetErrorText(), nameRules()),
                          kind_.errorLink);
        }
    }

    bool buttonUpdate(int button, bool& enable, int&) {
        return shell_.buttonUpdate(button, enable, kind_.errorLink.row, [this] {
            // A kind whose own names are read from its entries judges the values and the names on
            // one reading of the boxes: nothing between the two rules changes a box.
            if constexpr (requires { panel_.holds(panel_.entries()); }) {
                const Record entries = panel_.entries();
                return panel_.holds(entries) && nameRules(&entries).empty();
            } else {
                return panel_.IsValidParams() && nameRules().empty();
            }
        });
    }

    bool changeTheme(vtapi::vtThemeEnum theme) {
        if (shell_.command() == kind_.command) {
            reloadTypePicture(theme);
            reloadDimPicture(theme);
        }
        return true;
    }

    // The life cycle under the pages, which answers the placement processes' events.
    const PanelShell& frame() const { return shell_; }

    // ---- What the panel's rules, pictures and own dependent values read.

    int command() const { return shell_.command(); }
    const PanelControls& controls() const { return shell_.controls(); }
    // -1 while the whole fitting is chosen, else the chosen part's index.
    int currentPart() const { return parts_.current(shell_.controls()); }
    int method() const { return chosenMethod(shell_.controls(), type_); }
    // The chosen part's dimensioning method, its position in the part's own list; -1 while the
    // whole fitting is chosen or the list shows none of them.
    int dimMethod() const {
        const int part = currentPart();
        const auto pages = kind_.components.parts;
        if (part < 0 || part >= static_cast<int>(pages.size())) return -1;
        const PartPage<Record, Part>& page = pages[static_cast<size_t>(part)];
        return indexOfTranslated(shell_.controls().listText(page.dims.method),
                                 {page.dimMethods.begin(), page.dimMethods.end()});
    }
    const ComponentPages<Record, Part>& parts() const { return parts_; }
    // Every box of the fitting, as the panel shows it now.
    Record read() const { return readBoxes<Record>(shell_.controls(), boxes_); }
    // Whether two readings agree in every box (see sameBoxValues).
    bool sameReading(const Record& a, const Record& b) const { return sameBoxValues<Record>(boxes_, a, b); }

private:
    // The assembly is saved under the whole fitting's designation and name, each part's files
    // under its own; a part the kind keeps in a control of its own is checked by the kind, on the
    // entries given (read anew where none are).
    ErrorList nameRules(const Record* entries = nullptr) const {
        const PanelControls& controls = shell_.controls();
        const ComponentKind<Record, Part>& components = kind_.components;
        ErrorList errors;
        checkFileName(errors, controls, components.designation, components.name, tr(components.wholeItem));
        std::vector<PartFile> files;
        for (size_t i = 0; i < components.parts.size(); ++i) {
            const PartPage<Record, Part>& part = components.parts[i];
            if (!part.name) continue;
            files.push_back(checkedPartFile(errors, controls, part.designation, part.name, tr(part.item)));
            if (components.numberedFiles) files.back().number = static_cast<int>(i) + 1;
        }
        if constexpr (requires { panel_.checkOwnNames(errors, files, *entries); }) {
            if (entries) panel_.checkOwnNames(errors, files, *entries);
            else panel_.checkOwnNames(errors, files, panel_.entries());
        }
        checkDistinctFiles(errors, files);
        return errors;
    }

    // The boxes of the view chosen in the part list, with the fitting's construction method.
    void showFieldsOfCurrent() {
        const PanelControls& controls = shell_.controls();
        const int view = parts_.current(controls) + 1;
        const int method = chosenMethod(controls, type_);
        for (const auto* row : boxes_)
            controls.show(row->controlId, row->part == view && shownWithMethod(*row, method));
    }

    // The radius the sheet of a view (0 the whole fitting, n its n-th part) is bent to, which the
    // automatic neutral-layer coefficient follows: the box that enters it, else half the shell's
    // diameter less the sheet.
    // A kind whose shells are no round pipes of one diameter (the cone tees) works the whole
    // fitting's radius out itself from the boxes that enter it.
    double bendRadiusOf(int view) const {
        const PanelControls& controls = shell_.controls();
        if constexpr (requires { panel_.bendRadius(); }) {
            if (view == 0) return panel_.bendRadius();
        } else {
            const fields::FieldRow<Record>* radius = nullptr;
            for (const auto& row : type_.rows)
                if (row.controlId != 0 && row.role == fields::Role::BendRadius && (row.part == view || !radius))
                    radius = &row;
            if (radius) return controls.value(radius->controlId);
        }
        const MaterialIds* ids = materialOfView(view);
        return ids ? shellBendRadius(controls, diameterOf(view), *ids) : 0.0;
    }

    // Whether a view has settings of its own on the drawing's page.
    bool hasDrawingRows(int view) const {
        for (const auto* row : boxes_)
            if (row->page == fields::Page::Drawing && row->part == view) return true;
        return false;
    }

    // The shell diameter of a view (0 the whole fitting, n its n-th part), else the fitting's.
    double diameterOf(int view) const {
        if (view > 0 && kind_.components.parts[view - 1].diameter != 0)
            return shell_.controls().value(kind_.components.parts[view - 1].diameter);
        const fields::FieldRow<Record>* found = nullptr;
        for (const auto& row : type_.rows)
            if (row.controlId != 0 && row.role == fields::Role::ShellDiameter && (row.part == view || !found))
                found = &row;
        return found ? shell_.controls().value(found->controlId) : 0.0;
    }

    const MaterialIds* materialOfView(int view) const {
        if (view > 0 && kind_.components.parts[view - 1].material) return &*kind_.components.parts[view - 1].material;
        return kind_.material ? &*kind_.material : nullptr;
    }

    // A change in a material block; false when `id` is none of its boxes that matter. The bend
    // radius is read after the change, the sheet's thickness counting.
    bool changeMaterialValue(int id, const MaterialIds& ids, PanelMaterial& material, double bendRadius) {
        PanelControls& controls = shell_.controls();
        if (id == ids.thickness) {
            if (isAutomaticK(controls, ids)) setAutomaticK(controls, bendRadius, ids);
            return true;
        }
        if (id == ids.kMode) {
            applyKMode(controls, bendRadius, ids);
            return true;
        }
        if (id == ids.material) {
            noteTypedMaterial(controls, material, ids);
            showMaterialPicture(controls, ids);
            return true;
        }
        return false;
    }

    void reloadTypePicture(vtapi::vtThemeEnum theme) {
        showPicture(shell_.controls().template get<vtapi::IPictureControl>(kind_.typePicture),
                    panel_.GetPathSlideParams(shell_.command(), theme));
    }

    void reloadDimPicture(vtapi::vtThemeEnum theme) {
        showPicture(shell_.controls().template get<vtapi::IPictureControl>(kind_.components.dimPicture),
                    panel_.GetPathDimSlide(shell_.command(), theme));
    }

    Panel& panel_;
    const MultiPartKind<Record, Part>& kind_;
    FieldType<Record> type_;
    // The rows with a box in the order they are laid out, read on every change and every question
    // of OK: the rows are the kind's fixed table, so the order is worked out once.
    std::vector<const fields::FieldRow<Record>*> boxes_;
    ComponentPages<Record, Part> parts_;
    PanelShell shell_;
    TesmarBuilder* builder_ = nullptr;
    PanelMaterial material_;
};
