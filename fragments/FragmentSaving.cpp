// Fragment save and DXF export through the host's converter library.
#include "fragments/FragmentSaving.h"

#include "rendering/DocumentSaving.h"
#include "core/TesmarSystemSettings.h"

namespace {

// Where the host keeps its DWG/DXF converter, below the host folder.
std::wstring converterLibraryPath() {
    return vortanAppl->GetSettings()->GetFolder(1) + L"/" + L"ImpExp" + L"/" + L"libdwgdxfExp.zlb";
}

}  // namespace

void saveFileFragment(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const std::wstring& Obozn,
                      const std::wstring& Name) {
    saveDocumentWithDialog(document, Obozn, Name, L".zfg", translate(L"ВОРТАН-Фрагменты (*.zfg)|*.zfg|"));
}

void saveFileDXF(vtapi::SmartPtr<vtapi::IVortanDocument>& document, const std::wstring& Obozn,
                 const std::wstring& Name) {
    if (!vortanAppl || !document) return;
    const std::wstring converterPath = converterLibraryPath();
    if (!documentHasFile(converterPath)) return;

    const std::wstring proposed = makeDefaultFileName(Obozn, Name) + L".dxf";
    const std::wstring target = vortanAppl->GetDialogs()->AskSaveFileName(
        0, L"*.dxf", translate(L"AutoCAD DXF (*.dxf)|*.dxf|"), proposed, 1);
    if (target.empty()) return;

    vtapi::SmartPtr<vtapi::IFileConverter> converter = vortanAppl->LoadFileConverter(converterPath);
    if (!converter) return;
    // The converter exports whichever document the host holds current; the dialog or another
    // window may have taken that from the fragment just drawn, so hand it back first.
    document->Activate();
    if (!converter->Convert(L"", target, 1, 0)) reportSaveFailure(target);
}
