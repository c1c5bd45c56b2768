// The panel of a segmented elbow (commands 271-274), written once for the four kinds: the whole
// elbow and its three pieces (half-sector pos.1, half-sector pos.2, the sectors) on the multi-part
// shell, each piece showing what the elbow's dimensions make of it when it is chosen. A kind gives
// its table: the shell's ids and rows, its rules, what a piece shows, its pictures, and, for the
// reducing elbow, what it keeps current beyond that (its sizes and its sector grid).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/ParamFields.h"
#include "core/TesmarBuilder.h"
#include "core/TesmarSystemSettings.h"
#include "host/vtapi.h"
#include "panels/ErrorList.h"
#include "panels/MultiPartShell.h"
#include "panels/ShellPanel.h"

// The pieces in the order of the part list.
enum class ElbowPiece { HalfSector1, HalfSector2, Sectors };

template <class Record, class Part>
struct ElbowKind {
    MultiPartKind<Record, Part> shell;
    // Every failed rule of the entries (the elbow's values and its sheet's s), in list order.
    ErrorList (*check)(const Record& entries) = nullptr;
    // Writes what a piece shows of the entries, when it is chosen.
    void (*showPiece)(const PanelControls& controls, const Record& entries, ElbowPiece piece) = nullptr;
    // The picture of the part shown (-1 the whole elbow, else the piece) and the method shown (-1:
    // none of them; 0 for a kind without methods).
    std::wstring (*typePicture)(const std::wstring& folder, int part, int method, vtapi::vtThemeEnum theme) = nullptr;
    // The picture of a piece's dimensioning method, its position in the piece's own list (-1: none
    // of them); for the whole elbow (part -1) the empty picture. None where the pieces' curves are
    // not dimensioned.
    std::wstring (*dimPicture)(const std::wstring& folder, int part, int dimMethod, vtapi::vtThemeEnum theme) = nullptr;

    // ---- What only the reducing elbow needs.
    // After the shell's own reaction to a changed box.
    void (*changed)(const PanelControls& controls, int id, const Record& entries) = nullptr;
    // Once every box holds its starting value, before the user sees the panel.
    void (*opened)(const PanelControls& controls, const Record& entries, bool editing) = nullptr;
    // Lays out the kind's own control of an `Own` row, with the repeated part's copies.
    void (*addOwn)(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page,
                   const fields::FieldRow<Record>& row, const std::vector<stParamsMacroPart>& copies) = nullptr;
    // On OK, after the rest: what the kind's own controls hold.
    void (*handOverOwn)(const PanelControls& controls, Record& record) = nullptr;
};

template <class Record, class Part>
class ElbowPanel
    : public ShellPanel<ElbowPanel<Record, Part>, MultiPartShell<ElbowPanel<Record, Part>, Record, Part>> {
    using Frame = ShellPanel<ElbowPanel, MultiPartShell<ElbowPanel, Record, Part>>;

public:
    // Keeps the kind and the three; holds no host object yet and makes no host call.
    // CreatePropertyPanel builds and runs the panel; the pieces' files reach the record before the
    // panel shows (empty for a new elbow).
    ElbowPanel(const ElbowKind<Record, Part>& kind, bool isEditMode, int command, TesmarBuilder* record)
        : Frame(*this, kind.shell, isEditMode, command, record), kind_(kind) {}

    // After the shell: a piece chosen shows what the elbow makes of it, and the kind keeps its own
    // values current.
    void ChangeControlValue(const vtapi::SmartPtr<vtapi::IPropertyControl>& control) {
        Shell.changeControlValue(control);
        if (!control || Shell.command() != kind_.shell.command) return;
        const int id = control->GetId();
        if (id == kind_.shell.components.partList) {
            const int part = Shell.currentPart();
            if (part >= 0 && kind_.showPiece)
                kind_.showPiece(Shell.controls(), entries(), static_cast<ElbowPiece>(part));
        }
        if (kind_.changed) kind_.changed(Shell.controls(), id, entries());
    }

    // ---- What the shell asks of the kind.
    std::wstring GetPathSlideParams(int, vtapi::vtThemeEnum theme) {
        if (!kind_.typePicture) return {};
        return kind_.typePicture(libraryFolder(), Shell.currentPart(), Shell.method(), theme);
    }
    std::wstring GetPathDimSlide(int, vtapi::vtThemeEnum theme) {
        if (!kind_.dimPicture) return {};
        const int part = Shell.currentPart();
        int dimMethod = -1;
        const auto pieces = kind_.shell.components.parts;
        if (part >= 0 && part < static_cast<int>(pieces.size())) {
            const auto& piece = pieces[static_cast<size_t>(part)];
            dimMethod = indexOfTranslated(Shell.controls().listText(piece.dims.method),
                                          {piece.dimMethods.begin(), piece.dimMethods.end()});
        }
        return kind_.dimPicture(libraryFolder(), part, dimMethod, theme);
    }
    bool IsValidParams() { return Shell.command() == kind_.shell.command && kind_.check(entries()).empty(); }
    std::wstring GetErrorText() { return kind_.check(entries()).text(); }

    void addOwnControl(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page,
                       const fields::FieldRow<Record>& row) {
        if (kind_.addOwn) kind_.addOwn(controls, page, row, Shell.parts().repeated());
    }
    void opened(bool editing) {
        if (kind_.opened) kind_.opened(Shell.controls(), entries(), editing);
    }
    void handOverOwn(TesmarBuilder&, Record& record) {
        if (kind_.handOverOwn) kind_.handOverOwn(Shell.controls(), record);
    }

private:
    static std::wstring libraryFolder() {
        return tesmarSystemSettings ? tesmarSystemSettings->LibraryFolder : std::wstring();
    }

    // Every value of the elbow as its boxes hold them now, with the sheet's thickness.
    Record entries() const {
        Record e = Shell.read();
        if (kind_.shell.material) e.s = Shell.controls().value(kind_.shell.material->thickness);
        return e;
    }

    using Frame::Shell;

    const ElbowKind<Record, Part>& kind_;
};
