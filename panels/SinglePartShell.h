// The panel of a single-part kind (cylindrical, conical, transitional, shaped pipes), written once:
// a type switch, each type's value boxes from its field rows, the common pages (picture, material,
// documents, designation and sheet, dimensioning, error link), edit-mode reading of "PARAMS", the
// dependent values every such panel keeps, and the hand-over of the type shown on OK. The panel
// class supplies its rules, pictures and bend radius through its own methods (`IsValidParams`,
// `GetErrorText`, `GetPathSlideParams`, `bendRadius`, and `GetPathDimSlide` where the kind's curves
// are dimensioned by a chosen method), which the shell calls, and forwards its handlers here.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "core/ParamFields.h"
#include "core/TesmarBuilder.h"
#include "core/TesmarSystemSettings.h"
#include "core/TextHelpers.h"
#include "host/vtapi.h"
#include "panels/CommonPages.h"
#include "panels/FieldBoxes.h"
#include "panels/PanelFrame.h"
#include "panels/PanelShell.h"
#include "panels/StoredParams.h"

// What a single-part kind shows besides its value boxes.
struct SinglePartKind {
    const wchar_t* family = L"";              // caption of the type switch
    int typeGroupId = 0;
    // The i-th switches to the kind's i-th command: the types' in order, a type's twin after it.
    std::span<const IconButton> typeButtons;
    std::span<const wchar_t* const> typeNames{};  // each command's own name, which its button gives anew
    const wchar_t* newName = L"";                 // a new part's name, where the commands share one
    SinglePartIds ids;                            // of the common pages' controls; no dimensioning
                                                  // method list where `ids.dims.method` is 0
    const wchar_t* drawingPage = L"Параметры размеров";  // the drawing's settings page
};

template <class Panel, class... Blocks>
class SinglePartShell {
public:
    using Types = std::tuple<FieldType<Blocks>...>;

    // The pages, in order.
    enum Page { kParameters, kPicture, kMaterial, kDocuments, kDesign, kDimensions, kErrors };

    SinglePartShell(Panel& panel, const SinglePartKind& kind, const Types& types, bool isEditMode, int command,
                    TesmarBuilder* record)
        : panel_(panel), kind_(kind), types_(types),
          boxes_(std::apply([](const auto&... type) { return std::make_tuple(boxRows(type.rows)...); }, types)),
          shell_(isEditMode, command, record) {}

    // Builds and runs the panel in the active document; returns when it has ended.
    void createPropertyPanel() {
        if (!vortanAppl) return;
        vtapi::SmartPtr<vtapi::IVortanDocument> document = vortanAppl->GetActiveDocument();
        const vtapi::vtThemeEnum theme = currentTheme();

        // Starting values: a new part's, or in edit mode those stored with the part.
        MaterialStart start;
        start.material = tr(L"Сталь 45 ГОСТ 1050-2013");
        material_ = PanelMaterial{false, L"", start.material};
        std::array<std::vector<FieldStart>, sizeof...(Blocks)> starts;
        {
            std::optional<StoredParams> stored;
            if (shell_.isEditMode()) {
                stored.emplace(document);
                readMaterialStart(*stored, start, material_, kind_.ids.material);
            }
            forEachType([&](const auto& type, size_t i) {
                const StoredParams* own = stored && serves(type, shell_.command()) ? &*stored : nullptr;
                for (const auto* row : boxRows(startRows(type, shell_.command()))) starts[i].push_back(startOf(*row, own));
            });
        }

        if (!shell_.open(document, {L"Параметры", L"", L"Материал", L"Документы", L"Оформление", kind_.drawingPage,
                                    L""}))
            return;

        // The type switch and the value boxes of every type.
        PanelControls& controls = shell_.controls();
        auto parameters = shell_.page(kParameters);
        addIconGroup(controls, parameters, kind_.typeGroupId, kind_.family, kind_.typeButtons, libraryIconSource(),
                     buttonOf(shell_.command()));
        forEachType([&](const auto& type, size_t i) {
            const auto rows = boxRows(type.rows);
            int method = 0;
            for (size_t k = 0; k < rows.size(); ++k)
                if (rows[k]->entry == fields::Entry::Method) method = static_cast<int>(starts[i][k].value);
            const bool shown = serves(type, shell_.command());
            for (size_t k = 0; k < rows.size(); ++k)
                if (rows[k]->page == fields::Page::Values)
                    addFieldBox(controls, parameters, *rows[k], starts[i][k], shown && shownWithMethod(*rows[k], method));
        });

        // The common pages.
        const SinglePartIds& ids = kind_.ids;
        showPicture(addPicture(controls, shell_.page(kPicture), ids.typePicture, 180, true),
                    panel_.GetPathSlideParams(shell_.command(), theme));
        addMaterialPage(controls, shell_.page(kMaterial), start, ids.material);
        addDocumentsPage(controls, shell_.page(kDocuments), ids.documents);
        const bool editing = shell_.isEditMode();
        const FittingTitle title = editing ? editedFittingTitle(document) : FittingTitle{{}, tr(newNameOf(shell_.command()))};
        addFormatPage(controls, shell_.page(kDesign), editing, title.marking, title.name, ids, formatOf(shell_.command()));

        // The drawing's own settings: boxes every type shares, then the dimensioning method.
        auto dimPage = shell_.page(kDimensions);
        std::vector<int> laidOut;
        forEachType([&](const auto& type, size_t i) {
            const auto rows = boxRows(type.rows);
            for (size_t k = 0; k < rows.size(); ++k) {
                if (rows[k]->page != fields::Page::Drawing) continue;
                if (std::find(laidOut.begin(), laidOut.end(), rows[k]->controlId) != laidOut.end()) continue;
                addFieldBox(controls, dimPage, *rows[k], starts[i][k], true);
                laidOut.push_back(rows[k]->controlId);
            }
        });
        const auto dimMethods = dimMethodsOf(shell_.command());
        const bool dims = !dimMethods.empty();
        if (hasDimMethods()) {
            addDimensioningControls(controls, dimPage, dimMethods, dims, ids.dims);
            addPicture(controls, dimPage, ids.dimPicture, 180, dims);
            reloadDimPicture(theme);
        }
        shell_.showPage(kDimensions, dims || !laidOut.empty());
        addErrorLink(controls, shell_.page(kErrors), ids.errorLink);

        shell_.run(panel_, document, vtapi::vtDocumentTypePart);
    }

    // ---- The host's events.

    bool buttonClick(int button) {
        return shell_.buttonClick(button, [this](TesmarBuilder& record) {
            forEachType([&](const auto& type, size_t) {
                if (serves(type, shell_.command())) handOverType(type, record);
            });
            writeCommonFields(record, shell_.controls(), material_, kind_.ids);
        });
    }

    void changeControlValue(const vtapi::SmartPtr<vtapi::IPropertyControl>& control) {
        if (!control) return;
        const int id = control->GetId();
        const vtapi::vtThemeEnum theme = currentTheme();
        PanelControls& controls = shell_.controls();
        const SinglePartIds& ids = kind_.ids;
        if (id == ids.material.thickness) {
            if (isAutomaticK(controls, ids.material))
                setAutomaticK(controls, panel_.bendRadius(shell_.command()), ids.material);
            return;
        }
        if (id == ids.material.kMode) {
            applyKMode(controls, panel_.bendRadius(shell_.command()), ids.material);
            return;
        }
        if (id == ids.material.material) {
            noteTypedMaterial(controls, material_, ids.material);
            showMaterialPicture(controls, ids.material);
            return;
        }
        if (id == ids.dims.method) {
            reloadDimPicture(theme);
            applyDimMethod(controls, ids.dims);
            return;
        }
        if (id == ids.sheet.format) {
            applyFormat(controls, ids.sheet);
            return;
        }
        forEachType([&](const auto& type, size_t) {
            const auto* row = rowWithId(type.rows, id);
            if (!row) return;
            if (row->entry == fields::Entry::Method) {
                // A text that is none of the methods leaves the boxes as they are.
                const int method = chosenMethod(controls, type);
                if (method >= 0)
                    for (const auto* box : boxRows(type.rows))
                        if (box->shownWith != 0) controls.show(box->controlId, shownWithMethod(*box, method));
            }
            if (row->role != fields::Role::Plain && isAutomaticK(controls, ids.material))
                setAutomaticK(controls, panel_.bendRadius(type.command), ids.material);
            // The construction method and the cut's rotation each have their own picture.
            if (row->entry == fields::Entry::Method || row->entry == fields::Entry::Choice) reloadTypePicture(theme);
        });
    }

    void controlCommand(const vtapi::SmartPtr<vtapi::IPropertyControl>& control, int command) {
        if (!control) return;
        const int id = control->GetId();
        PanelControls& controls = shell_.controls();
        const SinglePartIds& ids = kind_.ids;
        if (id == kind_.typeGroupId) {
            const vtapi::vtThemeEnum theme = currentTheme();
            const std::vector<int> commands = kindCommands();
            for (size_t i = 0; i < commands.size() && i < kind_.typeButtons.size(); ++i)
                if (kind_.typeButtons[i].id == command) shell_.setCommand(commands[i]);
            forEachType([&](const auto& type, size_t) {
                showFields(controls, type, serves(type, shell_.command()), chosenMethod(controls, type));
            });
            // A type with a name of its own renames the part, whatever was typed or read before.
            if (!kind_.typeNames.empty())
                if (auto box = controls.template get<vtapi::ITextEditControl>(ids.name))
                    box->SetText(tr(newNameOf(shell_.command())));
            reloadTypePicture(theme);
            const auto dimMethods = dimMethodsOf(shell_.command());
            const bool dims = !dimMethods.empty();
            if (hasDimMethods()) {
                resetDimensioning(controls, dimMethods, ids.dims);
                controls.show(ids.dimPicture, dims);
                reloadDimPicture(theme);
            }
            shell_.showPage(kDimensions, dims || hasDrawingRows());
            // k belongs to the shell now shown: a k left from another type's bend would misplace
            // every bend line of the development.
            if (isAutomaticK(controls, ids.material))
                setAutomaticK(controls, panel_.bendRadius(shell_.command()), ids.material);
        } else if (id == ids.material.material) {
            if (command == ids.material.button) chooseMaterial(controls, material_, ids.material);
            if (command == kMaterialClearedCommand) clearMaterial(controls, material_, ids.material);
        } else if (id == ids.errorLink.row) {
            showErrorList(controls, errorListText(panel_.IsValidParams(), panel_.GetErrorText(), nameRules()),
                          ids.errorLink);
        }
    }

    bool buttonUpdate(int button, bool& enable, int&) {
        return shell_.buttonUpdate(button, enable, kind_.ids.errorLink.row,
                                   [this] { return panel_.IsValidParams() && nameRules().empty(); });
    }

    bool changeTheme(vtapi::vtThemeEnum theme) {
        bool known = false;
        forEachType([&](const auto& type, size_t) { known = known || serves(type, shell_.command()); });
        if (known) reloadTypePicture(theme);
        if (hasDimMethods() && !dimMethodsOf(shell_.command()).empty()) reloadDimPicture(theme);
        return true;
    }

    // The life cycle under the pages, which answers the placement processes' events.
    const PanelShell& frame() const { return shell_; }

    // ---- What the panel's rules and pictures read.

    int command() const { return shell_.command(); }
    const PanelControls& controls() const { return shell_.controls(); }
    const SinglePartIds& ids() const { return kind_.ids; }

    // The position of the method a type shows (-1: none of its methods); 0 for a type without methods.
    int methodOf(int command) const {
        int method = 0;
        forEachType([&](const auto& type, size_t) {
            if (serves(type, command)) method = chosenMethod(shell_.controls(), type);
        });
        return method;
    }

    // The diameter of the shell a type shows; 0 for a command of no type.
    double diameterOf(int command) const {
        double diameter = 0.0;
        forEachType([&](const auto& type, size_t) {
            if (!serves(type, command)) return;
            if (const auto* row = rowWithRole(type.rows, fields::Role::ShellDiameter))
                diameter = shell_.controls().value(row->controlId);
        });
        return diameter;
    }

    // Every box of the type of that block, as the panel shows it now.
    template <class Block>
    Block read() const {
        return readBoxes<Block>(shell_.controls(), std::get<std::vector<const fields::FieldRow<Block>*>>(boxes_));
    }

private:
    template <class F>
    void forEachType(F&& f) const {
        size_t i = 0;
        std::apply([&](const auto&... type) { (f(type, i++), ...); }, types_);
    }

    // The kind's commands in the order of its type buttons.
    std::vector<int> kindCommands() const {
        std::vector<int> commands;
        forEachType([&](const auto& type, size_t) {
            commands.push_back(type.command);
            if (type.twinCommand != 0) commands.push_back(type.twinCommand);
        });
        return commands;
    }

    int buttonOf(int command) const {
        const std::vector<int> commands = kindCommands();
        for (size_t i = 0; i < commands.size() && i < kind_.typeButtons.size(); ++i)
            if (commands[i] == command) return kind_.typeButtons[i].id;
        return 0;
    }

    const wchar_t* newNameOf(int command) const {
        const std::vector<int> commands = kindCommands();
        for (size_t i = 0; i < commands.size() && i < kind_.typeNames.size(); ++i)
            if (commands[i] == command) return kind_.typeNames[i];
        return kind_.newName;
    }

    bool hasDimMethods() const { return kind_.ids.dims.method != 0; }

    // Every output of the part is saved under its designation and name.
    ErrorList nameRules() const {
        ErrorList errors;
        checkFileName(errors, shell_.controls(), kind_.ids.designation, kind_.ids.name);
        return errors;
    }

    bool hasDrawingRows() const {
        bool found = false;
        forEachType([&](const auto& type, size_t) {
            found = found || !boxRowsOn(type.rows, fields::Page::Drawing).empty();
        });
        return found;
    }

    vtapi::vtDocumentFormatEnum formatOf(int command) const {
        vtapi::vtDocumentFormatEnum format = vtapi::vtFormatA3;
        forEachType([&](const auto& type, size_t) {
            if (serves(type, command)) format = type.format;
        });
        return format;
    }

    std::span<const std::wstring> dimMethodsOf(int command) const {
        std::span<const std::wstring> methods;
        forEachType([&](const auto& type, size_t) {
            if (serves(type, command)) methods = type.dimMethods;
        });
        return methods;
    }

    template <class Block>
    void handOverType(const FieldType<Block>& type, TesmarBuilder& record) {
        const PanelControls& controls = shell_.controls();
        Block& block = record.*(type.block);
        handOverFields(controls, type, block);
        block.s = controls.value(kind_.ids.material.thickness);
        if constexpr (requires { block.idxDimMethod; }) {
            block.idxDimMethod = dimMethodIndex(controls, kind_.ids.dims);
            block.CountDims = controls.intValue(kind_.ids.dims.count);
        }
    }

    void reloadTypePicture(vtapi::vtThemeEnum theme) {
        showPicture(shell_.controls().template get<vtapi::IPictureControl>(kind_.ids.typePicture),
                    panel_.GetPathSlideParams(shell_.command(), theme));
    }

    void reloadDimPicture(vtapi::vtThemeEnum theme) {
        if constexpr (requires { panel_.GetPathDimSlide(0, theme); })
            showPicture(shell_.controls().template get<vtapi::IPictureControl>(kind_.ids.dimPicture),
                        panel_.GetPathDimSlide(shell_.command(), theme));
    }

    Panel& panel_;
    const SinglePartKind& kind_;
    const Types& types_;
    // Each type's rows with a box in the order they are laid out, read on every change: the rows
    // are the kind's fixed tables, so the order is worked out once.
    std::tuple<std::vector<const fields::FieldRow<Blocks>*>...> boxes_;
    PanelShell shell_;
    // The material shown, and whether it came from the materials reference (and where).
    PanelMaterial material_;
};
