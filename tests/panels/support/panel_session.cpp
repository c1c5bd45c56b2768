// Runs a property panel in-process in the stand-in host with a scripted user.
#include "panels/support/panel_session.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>
#include <fmt/xchar.h>
#include <gtest/gtest.h>

#include "common/temp_folder.h"
#include "core/TesmarSystemSettings.h"
#include "panels/ConicalPipes.h"
#include "panels/CylindricalPipes.h"

namespace paneltest {

// Gives panel tests one session object that owns a temporary library folder, a recording
// application and a document, plus helpers that read back what a finished panel shows and hands
// over. The script calls just queue actions or keep answers; run() then makes fresh settings, a
// record filled with sentinels and the panel, and the host plays the script against it. Lookups
// afterwards go by control id through the last panel the application made, so they need a finished
// run. The settings and application pointers set here are globals, so two sessions must not be
// alive at once.
void expectNothingRegistered(const PanelSession& s) {
    EXPECT_TRUE(s.app().themeHandlers().empty());
    // The host's side of the panel outlives the panel object through lastPanel, which is why its
    // handler lists can still be read here.
    auto& events = s.panel()->events();
    EXPECT_TRUE(events.buttonClick.empty() && events.changeValue.empty() && events.controlCommand.empty() &&
                events.buttonUpdate.empty());
}

// markUnset leaves the head's own fields alone, so the last three checks compare with plain empty
// and zero values and not with the sentinels.
void expectMultiPartHead(const TesmarBuilder& r) {
    EXPECT_EQ(r.Material, L"Сталь 45 ГОСТ 1050-2013");
    EXPECT_DOUBLE_EQ(r.GetRo(), 7.81);
    EXPECT_EQ(r.GetIdxK(), 0);
    EXPECT_DOUBLE_EQ(r.GetK(), 0.5);
    EXPECT_TRUE(r.GetIsCreateModel() && r.GetIsCreateDXF());
    EXPECT_FALSE(r.GetIsCreateDrawing());
    EXPECT_EQ(r.GetMarking(), L"");
    EXPECT_EQ(r.GetName(), L"");
    EXPECT_EQ(r.Sheet.GetWidth(), 0);
}

// An id the panel lacks and an id it hides are both left out, so comparing sets cannot tell the
// two apart.
std::set<int> shownAmong(const PanelSession& s, const std::set<int>& ids) {
    std::set<int> shown;
    for (int id : ids)
        if (s.control(id) && s.control(id)->visible()) shown.insert(id);
    return shown;
}

// The range includes `last`: 302 to 322 looks at 21 ids.
std::set<int> shownAmong(const PanelSession& s, int first, int last) {
    std::set<int> shown;
    for (int id = first; id <= last; ++id)
        if (s.control(id) && s.control(id)->visible()) shown.insert(id);
    return shown;
}

// A missing control is a null pointer, which fails both casts and ends at kUnset, so a wrong id
// gives a failed comparison and not a crash.
double numberOf(const PanelSession& s, int id) {
    if (auto* edit = dynamic_cast<vtapi::INumericEditControl*>(s.control(id))) return edit->GetValue();
    if (auto* list = dynamic_cast<vtapi::IComboListControl*>(s.control(id))) return list->GetRealValue();
    return kUnset;
}

std::wstring layoutLines(const std::wstring& listing) {
    std::wstring out;
    for (size_t at = 0; at < listing.size();) {
        // The last line may lack its line break: find then returns npos, the minimum cuts it to
        // size - 1, and adding 1 ends the line at the end of the text. For "ab" that is 1 + 1 = 2.
        // An empty listing never enters the loop, so size - 1 cannot wrap round.
        const size_t end = std::min(listing.find(L'\n', at), listing.size() - 1) + 1;
        // Four leading spaces mark an entry listed under a control; pages and controls are
        // indented less and are kept with their line breaks.
        if (listing.compare(at, 4, L"    ") != 0) out.append(listing, at, end - at);
        at = end;
    }
    return out;
}

std::wstring textOf(const PanelSession& s, int id) {
    if (auto* marking = dynamic_cast<vtapi::IMarkingControl*>(s.control(id))) return marking->GetText(-1, true);
    if (auto* list = dynamic_cast<vtapi::IComboListControl*>(s.control(id))) return list->GetText();
    if (auto* text = dynamic_cast<vtapi::ITextEditControl*>(s.control(id))) return text->GetText();
    return L"?";
}

// The ids are not consecutive: the icon group is first + 5 and shows the number first + 6 as its
// value, and the group end is first + 8. With first = 352 the icon group is 357, its value 358 and
// the end 360.
std::wstring sheetGroup(int first) {
    return fmt::format(L"  {} | group begin | \"Формат\" | \"\" | hidden\n"
                       L"  {} | text list | \"Формат\" | \"A3\" | hidden\n"
                       L"  {} | integer list | \"Кратность\" | \"1\" | hidden\n"
                       L"  {} | real edit | \"Ширина, мм\" | \"420\" | hidden\n"
                       L"  {} | real edit | \"Высота, мм\" | \"297\" | hidden\n"
                       L"  {} | icon group | \"Ориентация\" | \"{}\" | hidden\n"
                       L"  {} | group end | \"\" | \"\" | hidden\n",
                       first, first + 1, first + 2, first + 3, first + 4, first + 5, first + 6, first + 8);
}

// The whole fitting is page -1 and sits at index 0, hence the shift by one. The index is not
// checked, so the page must exist.
bool pageShown(const PanelSession& s, int page) { return s.panel()->pages()[page + 1]->visible(); }

// Runs on a new record before the panel sees it, so a field that still holds its sentinel after OK
// was not written. The braced lists go by position and must follow the declared field order; a
// field added at the end of a block without a value here would start at zero and look written.
void markUnset(TesmarBuilder& r) {
    r.Params_CylindricalPipes_Type1 = {kUnset, kUnset, kUnset};
    r.Params_CylindricalPipes_Type2 = {kUnsetInt, kUnset, kUnset, kUnset, kUnset, kUnset, kUnsetInt, kUnset, kUnsetInt,
                                       kUnsetInt};
    r.Params_CylindricalPipes_Type3 = {kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnsetInt, kUnset, kUnsetInt,
                                       kUnsetInt};
    r.Params_CylindricalPipes_Type4 = {kUnsetInt, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnsetInt,
                                       kUnset, kUnsetInt, kUnsetInt};
    r.Params_CylindricalPipes_Type5 = {kUnsetInt, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnsetInt,
                                       kUnset, kUnsetInt, kUnsetInt};
    // A flag has no spare value to mean unwritten, so it gets a fixed one, and a test cannot tell
    // from the flag alone whether the panel wrote it.
    r.Params_TransitionalPipes_Type1 = {kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnsetInt, kUnset, true,
                                        kUnsetInt, true};
    r.Params_ShapedPipes_Rect = {kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnsetInt, kUnset, kUnsetInt,
                                 false};
    r.Params_ShapedPipes_Polygon = {kUnsetInt, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnsetInt, kUnsetInt,
                                    kUnset, kUnsetInt, false};
    r.Params_ShapedPipes_FlatOval = {kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnsetInt, kUnset, kUnsetInt,
                                     false};
    auto& offset = r.Params_TransitionalPipes_Type2;
    offset.idxSposobBuild = kUnsetInt;
    offset.D = offset.L1 = offset.L2 = offset.L3 = offset.H = offset.C = offset.s = kUnset;
    offset.Marking = offset.Obozn = offset.Name = kUnsetText;
    for (stParams_SubPart* pipe : {&offset.LeftPipe, &offset.RightPipe, &offset.TransitionPipe}) {
        pipe->B = kUnset;
        pipe->CountPoints = pipe->idxDimMethod = pipe->CountDims = kUnsetInt;
        pipe->Marking = pipe->Obozn = pipe->Name = pipe->FileName = kUnsetText;
    }
    // The pieces have different types. Each requires check drops the assignment at compile time
    // where the type lacks that field, so one lambda serves them all.
    auto unsetPiece = [](auto& piece) {
        if constexpr (requires { piece.B; }) piece.B = kUnset;
        piece.CountPoints = kUnsetInt;
        piece.Marking = piece.Obozn = piece.Name = piece.FileName = kUnsetText;
        // The format is an enumeration and takes a real value, A0; the numbers beside it carry the
        // sentinels that show an untouched sheet.
        piece.Sheet = FormatSheet{vtapi::vtFormatA0, kUnsetInt, true, kUnset, kUnset};
        if constexpr (requires { piece.idxDimMethod; }) piece.idxDimMethod = piece.CountDims = kUnsetInt;
        if constexpr (requires { piece.idxBendLinePos; }) {
            piece.idxBendLinePos = kUnsetInt;
            piece.IsLeaderShelfText = false;
        }
    };
    // Covers what the four elbows share, including both half sectors. Each elbow's own sizes and
    // its full sector are marked separately after the call.
    auto unsetElbow = [&](auto& elbow) {
        elbow.CountSectors = kUnsetInt;
        elbow.Marking = elbow.Obozn = elbow.Name = kUnsetText;
        elbow.s = kUnset;
        unsetPiece(elbow.Half_Sector_1);
        unsetPiece(elbow.Half_Sector_2);
    };
    auto& e1 = r.Params_Taps_Type1;
    unsetElbow(e1);
    e1.A = e1.D = e1.R = e1.L1 = e1.L2 = kUnset;
    unsetPiece(e1.Sector);
    auto& e2 = r.Params_Taps_Type2;
    unsetElbow(e2);
    e2.C = e2.A = e2.B = e2.Rv = e2.Z = e2.R = e2.L1 = e2.L2 = kUnset;
    unsetPiece(e2.Sector);
    auto& e3 = r.Params_Taps_Type3;
    unsetElbow(e3);
    e3.idxSposobBuild = e3.n = kUnsetInt;
    e3.C = e3.Rb = e3.Rm = e3.L1 = e3.L2 = e3.R = e3.Rv = kUnset;
    unsetPiece(e3.Sector);
    auto& e4 = r.Params_Taps_Type4;
    unsetElbow(e4);
    e4.C = e4.d = e4.D = e4.R = e4.l1 = e4.l2 = e4.l3 = e4.L1 = e4.l4 = e4.l5 = e4.l6 = e4.L2 = kUnset;
    // This sector is assigned whole and by position, sheet included, and does not go through
    // unsetPiece.
    e4.Sector = {kUnset, kUnsetInt, {kUnsetText}, {kUnsetText}, {kUnsetText},
                 FormatSheet{vtapi::vtFormatA0, kUnsetInt, true, kUnset, kUnset}, kUnsetInt, kUnsetInt, {kUnsetText}};
    // Unlike unsetPiece, this leaves the pipe's sheet as the record's constructor made it, so a
    // tee's sheet has no sentinel to compare with.
    auto unsetPipe = [](auto& pipe) {
        pipe.B = kUnset;
        pipe.CountPoints = pipe.idxDimMethod = pipe.CountDims = kUnsetInt;
        pipe.Marking = pipe.Obozn = pipe.Name = pipe.FileName = kUnsetText;
    };
    auto& tee1 = r.Params_Tee_Type1;
    tee1.A = tee1.D = tee1.L1 = tee1.L2 = tee1.L3 = tee1.s = kUnset;
    tee1.Marking = tee1.Obozn = tee1.Name = kUnsetText;
    for (auto* pipe : {&tee1.Central_Pipe, &tee1.Left_Pipe, &tee1.Right_Pipe}) unsetPipe(*pipe);
    auto& tee2 = r.Params_Tee_Type2;
    tee2.D = tee2.L1 = tee2.L2 = tee2.L3 = tee2.s = kUnset;
    tee2.Marking = tee2.Obozn = tee2.Name = kUnsetText;
    for (auto* pipe : {&tee2.Pipe_1, &tee2.Pipe_2, &tee2.Pipe_3}) unsetPipe(*pipe);
    auto& tee3 = r.Params_Tee_Type3;
    tee3.idxIsp = kUnsetInt;
    tee3.A = tee3.d = tee3.D = tee3.L1 = tee3.L2 = tee3.L3 = tee3.L4 = tee3.L5 = tee3.c = kUnset;
    tee3.Marking = tee3.Obozn = tee3.Name = kUnsetText;
    // Both pipes of this tee carry their own material fields, which need marking on top of the
    // common ones.
    for (auto* pipe : {&tee3.BranchPipe, &tee3.Pipe}) {
        unsetPipe(*pipe);
        pipe->Material = pipe->Location = kUnsetText;
        pipe->Ro = pipe->s = pipe->k = kUnset;
        pipe->idxK = kUnsetInt;
    }
    auto& tee4 = r.Params_Tee_Type4;
    tee4.idxSposobBuild = kUnsetInt;
    tee4.A = tee4.L = tee4.H = tee4.d = tee4.D = tee4.L1 = tee4.s = kUnset;
    tee4.Marking = tee4.Obozn = tee4.Name = kUnsetText;
    for (auto* pipe : {&tee4.Left_Pipe, &tee4.Right_Pipe}) unsetPipe(*pipe);
    auto& tee5 = r.Params_Tee_Type5;
    tee5.idxSposobBuild = kUnsetInt;
    tee5.Ar = tee5.L = tee5.H = tee5.D = tee5.dtr = tee5.dp = tee5.Ltr = tee5.Lp = tee5.s = kUnset;
    tee5.Marking = tee5.Obozn = tee5.Name = kUnsetText;
    for (auto* pipe : {&tee5.Trunk, &tee5.Branch}) unsetPipe(*pipe);
    r.Params_ConicalPipes_Type1 = {kUnsetInt, kUnset, kUnset, kUnset, kUnset};
    r.Params_ConicalPipes_Type2 = {kUnsetInt, kUnset, kUnset, kUnset, kUnset, kUnset};
    r.Params_ConicalPipes_Type3 = {kUnsetInt, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnsetInt, kUnset,
                                   kUnsetInt, kUnsetInt};
    r.Params_ConicalPipes_Type4 = {kUnsetInt, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset,
                                   kUnsetInt, kUnset, kUnsetInt, kUnsetInt};
    r.Params_ConicalPipes_Type5 = {kUnsetInt, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnsetInt, kUnset,
                                   kUnsetInt, kUnsetInt};
    r.Params_ConicalPipes_Type6 = {kUnsetInt, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnsetInt,
                                   kUnset, kUnsetInt, kUnsetInt};
}

// Commands 211 to 216 stand for conical types 1 to 6; another command gives an empty list.
// Integers are widened to double, so an unwritten integer reads as -777.0 and equals kUnset like
// the real fields.
std::vector<double> blockOf(const TesmarBuilder& r, int command) {
    switch (command) {
    case 211: {
        const auto& p = r.Params_ConicalPipes_Type1;
        return {double(p.idxSposobBuild), p.D, p.H, p.A, p.s};
    }
    case 212: {
        const auto& p = r.Params_ConicalPipes_Type2;
        return {double(p.idxSposobBuild), p.d, p.D, p.H, p.A, p.s};
    }
    case 213: {
        const auto& p = r.Params_ConicalPipes_Type3;
        return {double(p.idxSposobBuild), p.A, p.D, p.H1, p.H2, p.C, p.B, double(p.CountPoints), p.s,
                double(p.idxDimMethod), double(p.CountDims)};
    }
    case 214: {
        const auto& p = r.Params_ConicalPipes_Type4;
        return {double(p.idxSposobBuild), p.C1, p.C2, p.d, p.D, p.A, p.H, p.H1, p.H2, p.B, double(p.CountPoints),
                p.s, double(p.idxDimMethod), double(p.CountDims)};
    }
    case 215: {
        const auto& p = r.Params_ConicalPipes_Type5;
        return {double(p.idxSposobBuild), p.d, p.D, p.H, p.X, p.C, p.B, double(p.CountPoints), p.s,
                double(p.idxDimMethod), double(p.CountDims)};
    }
    case 216: {
        const auto& p = r.Params_ConicalPipes_Type6;
        return {double(p.idxSposobBuild), p.E, p.F, p.d, p.D, p.X, p.H, p.B, double(p.CountPoints), p.s,
                double(p.idxDimMethod), double(p.CountDims)};
    }
    default:
        return {};
    }
}

// The global pointer is set last, once the application has its output folder and document.
PanelSession::PanelSession(int documentType) : folder_(testhost::freshFolder("tesmar-panels")) {
    app_ = hostsim::makeObject<RecordingApp>();
    app_->session().outDir = folder_ / "out";
    document_ = app_->addDocument(documentType);
    vortanAppl = app_.get();
}

// The record and the settings go while the application still exists, since app_ is a member and is
// released after this body. The globals are cleared so that the next session does not start with
// dangling pointers.
PanelSession::~PanelSession() {
    record_.reset();
    delete tesmarSystemSettings;
    tesmarSystemSettings = nullptr;
    vortanAppl = nullptr;
    // With an error code, a file that cannot be removed stays behind; the throwing form would end
    // the test program from inside a destructor.
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
}

// Nothing is applied yet. Actions are queued in call order, so an entry that depends on a method
// or page must be queued after the one that selects it.
PanelSession& PanelSession::set(const std::wstring& key, const std::wstring& value) {
    app_->session().actions.push_back({hostsim::SessionAction::Kind::Set, key, value});
    return *this;
}

PanelSession& PanelSession::press(int id) {
    app_->session().actions.push_back({hostsim::SessionAction::Kind::Press, std::to_wstring(id), L""});
    return *this;
}

// Here the value carries the theme and the key stays empty, the reverse of press.
PanelSession& PanelSession::switchTheme(const std::wstring& theme) {
    app_->session().actions.push_back({hostsim::SessionAction::Kind::SwitchTheme, L"", theme});
    return *this;
}

// This is a standing answer and not a queued action: its place in the chain does not matter, and a
// later call replaces it.
PanelSession& PanelSession::chooseMaterial(const std::wstring& name) {
    app_->session().material = name;
    return *this;
}

// Read by startCommand alone, so it must be called before the run it should affect; it then holds
// for later runs too.
PanelSession& PanelSession::naming(vtapi::vtFileNameMakeModeEnum mode, const std::wstring& separator) {
    namingMode_ = mode;
    separator_ = separator;
    return *this;
}

// Writes just the two letters that open a bitmap file, so the path exists but holds no image. The
// folders come first because a stream does not create them.
void PanelSession::addLibraryFile(const std::filesystem::path& relative) {
    std::filesystem::create_directories((folder_ / relative).parent_path());
    std::ofstream(folder_ / relative) << "BM";
}

// Builds UTF-16 text with a byte order mark, one "key"="value" pair a line. Quotes are not
// escaped, so keys and values must not contain them.
void PanelSession::writeDictionary(const std::vector<std::pair<std::wstring, std::wstring>>& entries) {
    std::u16string text = u"\xFEFF";
    for (const auto& [key, value] : entries) {
        std::wstring line = L"\"" + key + L"\"=\"" + value + L"\"\n";
        for (wchar_t c : line) text.push_back(static_cast<char16_t>(c));
    }
    // Binary mode keeps the line-break byte from being expanded on Windows, which would shift the
    // two-byte units after it.
    std::ofstream out(folder_ / "Tesmar_ru-RU.dic", std::ios::binary);
    for (char16_t unit : text) {
        // The low byte goes first: the mark U+FEFF is stored as FF FE.
        out.put(static_cast<char>(unit & 0xFF));
        out.put(static_cast<char>(unit >> 8));
    }
}

std::wstring PanelSession::folderText() const { return folder_.wstring(); }

// Replaces the settings and the record of an earlier run, so a record reference returned by that
// run is no longer valid. The sentinels go in last, over what the constructor set.
void PanelSession::startCommand(bool edit) {
    delete tesmarSystemSettings;
    tesmarSystemSettings =
        new TesmarSystemSettings((folder_ / "Tesmar.zlb").wstring(), namingMode_, separator_);
    record_ = std::make_unique<TesmarBuilder>(edit);
    markUnset(*record_);
}

TesmarBuilder& PanelSession::runCylinder(int command, bool edit) { return run<CylindricalPipes>(command, edit); }

TesmarBuilder& PanelSession::runCone(int command, bool edit) { return run<ConicalPipes>(command, edit); }

// The latest panel alone is reachable; a second run in the same session hides the first one's
// controls.
hostsim::SimPanel* PanelSession::panel() const { return hostsim::implOf<hostsim::SimPanel>(app_->lastPanel); }

// Returns null both before a run and for an unknown id; the readers above rely on that.
hostsim::SimControl* PanelSession::control(int id) const {
    if (!panel()) return nullptr;
    for (const auto& placed : panel()->allControls())
        if (placed.control->id() == id) return placed.control;
    return nullptr;
}

}  // namespace paneltest
