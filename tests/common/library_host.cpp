// The library run in-process on a stand-in application.
#include "common/library_host.h"

#include <locale>

#include "common/temp_folder.h"

namespace testhost {

LibraryHost::LibraryHost(const std::string& folderPrefix, int fileNameMode, std::wstring separator) {
    // The stand-in turns wide paths into file names through the global locale.
    std::locale::global(std::locale("C.UTF-8"));
    folder = freshFolder(folderPrefix);
    app.session().outDir = folder;
    settings = std::make_unique<TesmarSystemSettings>((folder / "Tesmar.zlb").wstring(),
                                                      static_cast<vtapi::vtFileNameMakeModeEnum>(fileNameMode),
                                                      separator);
    vortanAppl = &app;
    tesmarSystemSettings = settings.get();
}

LibraryHost::~LibraryHost() {
    tesmarSystemSettings = nullptr;
    vortanAppl = nullptr;
    if (keepFolder) return;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

}  // namespace testhost
