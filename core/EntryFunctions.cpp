// The run of one command kind; see EntryFunctions.h.
#include "core/EntryFunctions.h"

#include <memory>

#include "core/DocumentSetup.h"
#include "core/OutputDispatch.h"
#include "panels/ConicalPipes.h"
#include "panels/CylindricalPipes.h"
#include "panels/ShapedPipes.h"
#include "panels/Tap_1.h"
#include "panels/Tap_2.h"
#include "panels/Tap_3.h"
#include "panels/Tap_4.h"
#include "panels/Tee_1.h"
#include "panels/Tee_2.h"
#include "panels/Tee_3.h"
#include "panels/Tee_4.h"
#include "panels/Tee_5.h"
#include "panels/TransitionalPipes_Type1.h"
#include "panels/TransitionalPipes_Type2.h"
#include "vtapi_application.h"
#include "vtapi_model.h"

namespace {

using Files = std::vector<std::wstring>;

const FormatSheet& headSheet(const TesmarBuilder& r) { return r.Sheet; }
Files noFiles(const TesmarBuilder&) { return {}; }

// The edited macro element goes before the model is built again in its place.
void deleteEditedElement(Document& document) {
    auto model = document.query<vtapi::IModelDocument>();
    if (!model) return;
    auto element = model->GetEditedMacroElement();
    if (!element) return;
    auto object = element.query<vtapi::IVortanAPIObject>();
    if (!object) return;
    model->DeleteObjects({object});
}

void outputsInDrawing(const CommandKind& kind, Document& active, TesmarBuilder& record,
                      const CommandOutputs& outputs) {
    if (record.IsCreateDrawing) {
        prepareDrawingSheet(active, kind.drawingSheet(record));
        outputs.drawing(active, &record);
    }
    if (record.IsCreateModel) {
        Document model = addDocument(kind.modelDocument);
        if (model) outputs.model(model, &record);
    }
    if (record.IsCreateDXF) {
        Document fragment = addDocument(vtapi::vtDocumentTypeFragment);
        if (fragment) outputs.fragment(fragment, &record);
    }
}

void outputsIn3D(const CommandKind& kind, Document& active, TesmarBuilder& record,
                 const CommandOutputs& outputs) {
    if (record.IsCreateModel) {
        if (record.IsEditMode) {
            deleteEditedElement(active);
            // Component parts are rewritten over their files, so their open documents go first.
            for (const std::wstring& file : kind.componentFiles(record)) CloseOpenDocument(file);
        }
        outputs.model(active, &record);
    }
    if (record.IsCreateDrawing) {
        Document drawing = addDocument(vtapi::vtDocumentTypeDrawing);
        if (drawing) {
            prepareDrawingSheet(drawing, kind.drawingSheet(record));
            outputs.drawing(drawing, &record);
        }
    }
    if (record.IsCreateDXF) {
        Document fragment = addDocument(vtapi::vtDocumentTypeFragment);
        if (fragment) outputs.fragment(fragment, &record);
    }
}

template <class Panel>
PanelRun panelOf(int command, bool isEditMode) {
    return [command, isEditMode](TesmarBuilder& record) {
        auto panel = std::make_unique<Panel>(isEditMode, command, &record);
        panel->CreatePropertyPanel();
    };
}

template <class Panel>
void entry(const CommandKind& kind, int command, Document& document, bool isEditMode) {
    runCommandKind(kind, document, isEditMode, panelOf<Panel>(command, isEditMode), libraryOutputs());
}

}  // namespace

const CommandKind kSinglePartKind{vtapi::vtDocumentTypePart, headSheet, noFiles};

const CommandKind kOffsetPipeKind{
    vtapi::vtDocumentTypeAssembly,
    [](const TesmarBuilder& r) -> const FormatSheet& { return r.Params_TransitionalPipes_Type2.LeftPipe.Sheet; },
    [](const TesmarBuilder& r) -> Files {
        const auto& k = r.Params_TransitionalPipes_Type2;
        return {k.LeftPipe.FileName, k.TransitionPipe.FileName, k.RightPipe.FileName};
    }};

const CommandKind kTee1Kind{
    vtapi::vtDocumentTypeAssembly,
    [](const TesmarBuilder& r) -> const FormatSheet& { return r.Params_Tee_Type1.Central_Pipe.Sheet; },
    [](const TesmarBuilder& r) -> Files {
        const auto& k = r.Params_Tee_Type1;
        return {k.Central_Pipe.FileName, k.Left_Pipe.FileName, k.Right_Pipe.FileName};
    }};

const CommandKind kTee2Kind{
    vtapi::vtDocumentTypeAssembly,
    [](const TesmarBuilder& r) -> const FormatSheet& { return r.Params_Tee_Type2.Pipe_1.Sheet; },
    [](const TesmarBuilder& r) -> Files {
        const auto& k = r.Params_Tee_Type2;
        return {k.Pipe_1.FileName, k.Pipe_2.FileName, k.Pipe_3.FileName};
    }};

const CommandKind kTee3Kind{
    vtapi::vtDocumentTypeAssembly,
    [](const TesmarBuilder& r) -> const FormatSheet& { return r.Params_Tee_Type3.BranchPipe.Sheet; },
    [](const TesmarBuilder& r) -> Files {
        return {r.Params_Tee_Type3.BranchPipe.FileName, r.Params_Tee_Type3.Pipe.FileName};
    }};

const CommandKind kTee4Kind{
    vtapi::vtDocumentTypeAssembly,
    [](const TesmarBuilder& r) -> const FormatSheet& { return r.Params_Tee_Type4.Left_Pipe.Sheet; },
    [](const TesmarBuilder& r) -> Files {
        return {r.Params_Tee_Type4.Left_Pipe.FileName, r.Params_Tee_Type4.Right_Pipe.FileName};
    }};

const CommandKind kTee5Kind{
    vtapi::vtDocumentTypeAssembly,
    [](const TesmarBuilder& r) -> const FormatSheet& { return r.Params_Tee_Type5.Trunk.Sheet; },
    [](const TesmarBuilder& r) -> Files {
        return {r.Params_Tee_Type5.Trunk.FileName, r.Params_Tee_Type5.Branch.FileName};
    }};

#define TESMAR_ELBOW_KIND(name, member)                                                            \
    const CommandKind name{                                                                        \
        vtapi::vtDocumentTypeAssembly,                                                             \
        [](const TesmarBuilder& r) -> const FormatSheet& { return r.member.Half_Sector_1.Sheet; }, \
        [](const TesmarBuilder& r) -> Files {                                                      \
            const auto& k = r.member;                                                              \
            return {k.Half_Sector_1.FileName, k.Half_Sector_2.FileName, k.Sector.FileName};        \
        }};
TESMAR_ELBOW_KIND(kElbow1Kind, Params_Taps_Type1)
TESMAR_ELBOW_KIND(kElbow2Kind, Params_Taps_Type2)
TESMAR_ELBOW_KIND(kElbow3Kind, Params_Taps_Type3)
#undef TESMAR_ELBOW_KIND

const CommandKind kElbow4Kind{
    vtapi::vtDocumentTypeAssembly,
    [](const TesmarBuilder& r) -> const FormatSheet& { return r.Params_Taps_Type4.Half_Sector_1.Sheet; },
    [](const TesmarBuilder& r) -> Files {
        const auto& k = r.Params_Taps_Type4;
        Files files{k.Half_Sector_1.FileName, k.Half_Sector_2.FileName};
        files.insert(files.end(), k.Sector.FileNames.begin(), k.Sector.FileNames.end());
        return files;
    }};

const CommandOutputs& libraryOutputs() {
    static const CommandOutputs outputs{CreateDrawing, CreateModel, CreateFragment};
    return outputs;
}

void runCommandKind(const CommandKind& kind, Document& active, bool isEditMode, const PanelRun& panel,
                    const CommandOutputs& outputs) {
    auto record = std::make_unique<TesmarBuilder>(isEditMode);
    panel(*record);
    if (record->GetPropertyPanelResult() != PPR_OK || !active) return;
    const int type = active->GetType();
    if (type == vtapi::vtDocumentTypeDrawing) outputsInDrawing(kind, active, *record, outputs);
    else if (type == kind.modelDocument) outputsIn3D(kind, active, *record, outputs);
}

void CreatePropertyPanel_CylindricalPipes(int c, Document& d, bool e) { entry<CylindricalPipes>(kSinglePartKind, c, d, e); }
void CreatePropertyPanel_ConicalPipes(int c, Document& d, bool e) { entry<ConicalPipes>(kSinglePartKind, c, d, e); }
void CreatePropertyPanel_TransitionalPipes_Type1(int c, Document& d, bool e) { entry<TransitionalPipes_Type1>(kSinglePartKind, c, d, e); }
void CreatePropertyPanel_ShapedPipes(int c, Document& d, bool e) { entry<ShapedPipes>(kSinglePartKind, c, d, e); }
void CreatePropertyPanel_TransitionalPipes_Type2(int c, Document& d, bool e) { entry<TransitionalPipes_Type2>(kOffsetPipeKind, c, d, e); }
void CreatePropertyPanel_Tee_1(int c, Document& d, bool e) { entry<Tee_1>(kTee1Kind, c, d, e); }
void CreatePropertyPanel_Tee_2(int c, Document& d, bool e) { entry<Tee_2>(kTee2Kind, c, d, e); }
void CreatePropertyPanel_Tee_3(int c, Document& d, bool e) { entry<Tee_3>(kTee3Kind, c, d, e); }
void CreatePropertyPanel_Tee_4(int c, Document& d, bool e) { entry<Tee_4>(kTee4Kind, c, d, e); }
void CreatePropertyPanel_Tee_5(int c, Document& d, bool e) { entry<Tee_5>(kTee5Kind, c, d, e); }
void CreatePropertyPanel_Tap_1(int c, Document& d, bool e) { entry<Tap_1>(kElbow1Kind, c, d, e); }
void CreatePropertyPanel_Tap_2(int c, Document& d, bool e) { entry<Tap_2>(kElbow2Kind, c, d, e); }
void CreatePropertyPanel_Tap_3(int c, Document& d, bool e) { entry<Tap_3>(kElbow3Kind, c, d, e); }
void CreatePropertyPanel_Tap_4(int c, Document& d, bool e) { entry<Tap_4>(kElbow4Kind, c, d, e); }
