// The application's helper objects: each is a thin face over the SimApplication that made it.
#pragma once

#include "sim_application.h"

namespace hostsim {

vtapi::SmartPtr<vtapi::IApplicationSettings> makeSettingsObject(SimApplication& app);
vtapi::SmartPtr<vtapi::ILibraryManager> makeLibraryManager(SimApplication& app);
vtapi::SmartPtr<vtapi::IResourcesModule> makeResourcesModule(SimApplication& app);
vtapi::SmartPtr<vtapi::IApplicationEvents> makeApplicationEvents(SimApplication& app);
vtapi::SmartPtr<vtapi::IDocuments> makeDocumentsObject(SimApplication& app);
vtapi::SmartPtr<vtapi::IDialogService> makeDialogService(SimApplication& app);
vtapi::SmartPtr<vtapi::ILibraryCallbacks> makeRegistrar(SimApplication& app);

}  // namespace hostsim
