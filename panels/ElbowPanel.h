// The panel of a segmented elbow (commands 271-274), written once for the four kinds: the whole
// elbow and its three pieces (half-sector pos.1, half-sector pos.2, the sectors) on the multi-part
// shell, each piece showing what the elbow's dimensions make of it when it is chosen. A kind gives
// its table: the shell's ids and rows, its rules, what a piece shows, its pictures, and, for the
// reducing elbow, what it keeps current beyond that (its sizes and its sector grid).
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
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

// The three pieces of an elbow whose pieces are each one part file carrying its type variable, in
// the order of the part list; the sector's file stands once per sector. Their designation and name boxes run on from the first piece's;
// `dims` are each piece's dimensioning boxes, none where the pieces' curves are not dimensioned.
template <class Record, class Part>
std::array<PartPage<Record, Part>, 3> elbowPieces(
    int designation, int name, const std::array<DimensioningIds, 3>& dims = {{{0, 0}, {0, 0}, {0, 0}}},
    std::span<const std::wstring> dimMethods = {}) {
    return {{
        {.block = &Record::Half_Sector_1, .item = L"Полусектор поз.1", .newName = L"Полусектор 1", .subPartType = 1,
         .designation = designation, .name = name, .sheet = {470, 471, 472, 473, 474, 475, 476, 477, 478},
         .dims = dims[0], .dimMethods = dimMethods},
        {.block = &Record::Half_Sector_2, .item = L"Полусектор поз.2", .newName = L"Полусектор 2", .subPartType = 2,
         .designation = designation + 1, .name = name + 1, .sheet = {479, 480, 481, 482, 483, 484, 485, 486, 487},
         .dims = dims[1], .dimMethods = dimMethods},
        {.block = &Record::Sector, .item = L"Сектор поз.3", .newName = L"Сектор", .subPartType = 3,
         .designation = designation + 2, .name = name + 2, .sheet = {488, 489, 490, 491, 492, 493, 494, 495, 496},
         .dims = dims[2], .dimMethods = dimMethods, .countKey = L"CountSectors"},
    }};
}

// A value a piece shows: to 0.01, halves away from zero.
inline double shownValue(double value) { return std::round(value * 100.0) / 100.0; }

// Writes a read-only box of a piece's view.
inline void showBox(const PanelControls& controls, int id, double value) {
    if (auto box = controls.get<vtapi::INumericEditControl>(id)) box->SetValue(value);
}

// The segment of the completed elbow a piece is cut as.
template <class Elbow>
const auto& pieceSegment(const Elbow& elbow, ElbowPiece piece) {
    return piece == ElbowPiece::HalfSector1 ? elbow.halfSector1
           : piece == ElbowPiece::HalfSector2 ? elbow.halfSector2
                                              : elbow.sector;
}

// What a piece of a shaped elbow shows of its cut, whatever the section: its height along the
// outer side, the corner radius and its cut angles (the sector's two).
template <class Boxes, class Segment>
void showShapedCut(const PanelControls& controls, const Boxes& boxes, const Segment& segment, double Rv) {
    showBox(controls, boxes.H, shownValue(segment.height));
    showBox(controls, boxes.Rv, Rv);
    showBox(controls, boxes.C1, segment.cut1);
    if (boxes.C2) showBox(controls, boxes.C2, segment.cut2);
}

// The pictures of a segmented elbow's parts, in its type's folder below "Images/Params/Taps".
struct ElbowPictures {
    const wchar_t* type;  // "Type2"
    const wchar_t* whole;
    const wchar_t* halfSector;
    const wchar_t* sector;
};
// The picture of the part shown (-1 the whole elbow, else the piece) with that ending (the theme's,
// after a variant where the elbow has them); the type's folder itself for any other part.
inline std::wstring elbowPartPicture(const std::wstring& libraryFolder, const ElbowPictures& pictures, int part,
                                     const std::wstring& ending) {
    const std::wstring path = libraryFolder + L"/Images/Params/Taps/" + pictures.type + L"/96/";
    switch (part) {
    case -1: return path + pictures.whole + ending;
    case 0:
    case 1: return path + pictures.halfSector + ending;
    case 2: return path + pictures.sector + ending;
    default: return path;
    }
}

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
    // After the shell's own reaction to a change of one of the boxes `changedBy` names.
    void (*changed)(const PanelControls& controls, int id, const Record& entries) = nullptr;
    std::span<const int> changedBy{};
    // Once every box holds its starting value, before the user sees the panel.
    void (*opened)(const PanelControls& controls, const Record& entries, bool editing) = nullptr;
    // Lays out the kind's own control of an `Own` row, with the repeated part's copies.
    void (*addOwn)(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page,
                   const fields::FieldRow<Record>& row, const std::vector<stParamsMacroPart>& copies) = nullptr;
    // On OK, after the rest: what the kind's own controls hold.
    void (*handOverOwn)(const PanelControls& controls, Record& record) = nullptr;
    // The names the kind's own controls give the files of their parts, checked as the shell
    // checks its boxes.
    // The files it names join `files`, kept apart from the other parts' too.
    void (*checkOwnNames)(const PanelControls& controls, const Record& entries, ErrorList& errors,
                          std::vector<PartFile>& files) = nullptr;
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
        if (kind_.changed && std::find(kind_.changedBy.begin(), kind_.changedBy.end(), id) != kind_.changedBy.end())
            kind_.changed(Shell.controls(), id, entries());
    }

    // ---- What the shell asks of the kind.
    std::wstring GetPathSlideParams(int, vtapi::vtThemeEnum theme) {
        if (!kind_.typePicture) return {};
        return kind_.typePicture(libraryFolder(), Shell.currentPart(), Shell.method(), theme);
    }
    std::wstring GetPathDimSlide(int, vtapi::vtThemeEnum theme) {
        if (!kind_.dimPicture) return {};
        return kind_.dimPicture(libraryFolder(), Shell.currentPart(), Shell.dimMethod(), theme);
    }
    bool IsValidParams() { return Shell.command() == kind_.shell.command && holds(entries()); }
    // IsValidParams on entries already read. The rules are a function of the entries alone, and
    // the host asks after every change, most of which (a part chosen, a sheet, an output ticked)
    // leave every box of the entries as it was: entries equal bit for bit to those judged last
    // get the answer those got.
    bool holds(const Record& e) const {
        if (Shell.command() != kind_.shell.command) return false;
        if (!judged_ || !sameEntries(judged_->entries, e)) judged_ = Judged{e, kind_.check(e).empty()};
        return judged_->holds;
    }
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
    void checkOwnNames(ErrorList& errors, std::vector<PartFile>& files, const Record& e) const {
        if (kind_.checkOwnNames) kind_.checkOwnNames(Shell.controls(), e, errors, files);
    }

    // Every value of the elbow as its boxes hold them now, with the sheet's thickness.
    Record entries() const {
        Record e = Shell.read();
        if (kind_.shell.material) e.s = Shell.controls().value(kind_.shell.material->thickness);
        return e;
    }

private:
    static std::wstring libraryFolder() {
        return tesmarSystemSettings ? tesmarSystemSettings->LibraryFolder : std::wstring();
    }

    // Entries read alike: every box and the sheet's thickness, bit for bit.
    bool sameEntries(const Record& a, const Record& b) const {
        return Shell.sameReading(a, b) && std::memcmp(&a.s, &b.s, sizeof a.s) == 0;
    }

    using Frame::Shell;

    const ElbowKind<Record, Part>& kind_;
    // The entries the rules judged last, and whether they held.
    struct Judged {
        Record entries;
        bool holds = false;
    };
    mutable std::optional<Judged> judged_;
};
