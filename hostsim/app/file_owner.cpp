// Whose is a file that stands where a run saves: told from what the file is, read as it stands.
#include "file_owner.h"

#include <algorithm>
#include <system_error>

#include "model/model_document.h"
#include "paths.h"
#include "sim_application.h"

namespace hostsim {

namespace fs = std::filesystem;

namespace {

// The document type a saved file's name says it is; 0 for any other name.
int typeNamed(const fs::path& file) {
    const fs::path extension = file.extension();
    if (extension == ".zdr") return vtapi::vtDocumentTypeDrawing;
    if (extension == ".zfg") return vtapi::vtDocumentTypeFragment;
    if (extension == ".zpd") return vtapi::vtDocumentTypePart;
    if (extension == ".zad") return vtapi::vtDocumentTypeAssembly;
    return 0;
}

std::string kindNamed(int type) {
    switch (type) {
    case vtapi::vtDocumentTypeDrawing: return "drawing";
    case vtapi::vtDocumentTypeFragment: return "fragment";
    case vtapi::vtDocumentTypePart: return "part";
    case vtapi::vtDocumentTypeAssembly: return "assembly";
    }
    return "document";
}

// A fitting as the user knows it: its name on the panel, and its command.
std::string fittingNamed(int command, const std::wstring& name) {
    const std::string of = "command " + std::to_string(command);
    return name.empty() ? "a fitting of " + of : "«" + toUtf8(name) + "» (" + of + ")";
}

// The documents a picture or an outline is the output of, by its name: "X.zdr.svg" is the
// picture of "X.zdr", "X.dxf" the outline of the fragment "X.zfg" (or of the drawing "X.zdr").
std::vector<fs::path> outputOf(const fs::path& file) {
    if (file.extension() == ".svg") return {fs::path(file).replace_extension()};
    if (file.extension() == ".dxf") return {fs::path(file).replace_extension(".zfg"), fs::path(file).replace_extension(".zdr")};
    return {};
}

bool stands(const fs::path& file) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(file, ec));
}

}  // namespace

const FileOwners::Standing& FileOwners::read(const fs::path& file) {
    auto [it, fresh] = read_.try_emplace(file);
    Standing& standing = it->second;
    if (!fresh) return standing;
    // As it stands, not as the run holds it: the file the run would replace.
    const vtapi::SmartPtr<SimDocument> document = app_.readDocument(file, file.string());
    if (!document) return standing;
    standing.type = document->type();
    if (const auto* model = dynamic_cast<const SimModelDocument*>(document.get())) {
        for (const auto& macro : model->topPart().macroElements())
            standing.fittings.emplace_back(macro->binding().commandId, macro->GetName());
        for (const auto& component : model->topPart().components())
            if (!component->GetFileName().empty()) standing.components.push_back(pathOf(component->GetFileName()).filename());
    }
    return standing;
}

FileOwner FileOwners::ownerOf(const fs::path& target) {
    const std::vector<fs::path> documents = outputOf(target);
    if (documents.empty()) return documentOwner(target);
    const bool picture = target.extension() == ".svg";
    for (const fs::path& document : documents) {
        if (!stands(document)) continue;
        FileOwner owner = documentOwner(document);
        if (owner.ownership == Ownership::NoDocument) break;
        if (owner.ownership != Ownership::Own) owner.what = (picture ? "the picture of " : "the outline of ") + owner.what;
        return owner;
    }
    // A picture or an outline with no saved document of its name beside it may be the shop's own.
    return {Ownership::NoDocument, picture ? "not the picture of a saved drawing or fragment"
                                           : "not the outline of a saved fragment or drawing"};
}

FileOwner FileOwners::documentOwner(const fs::path& file) {
    if (std::find(run_.opened.begin(), run_.opened.end(), file) != run_.opened.end()) return {Ownership::Own, {}};
    const int type = typeNamed(file);
    const Standing& standing = read(file);
    const std::string kind = kindNamed(type);
    if (type == 0 || standing.type != type) return {Ownership::NoDocument, "not a saved " + kind};
    if (type == vtapi::vtDocumentTypePart || type == vtapi::vtDocumentTypeAssembly) return modelOwner(file, standing);

    // A drawing or a fragment is the output of the part or assembly of its name: the run's own
    // drawing of a type switched on the panel is the same file as the direct run's, so the drawing
    // itself cannot say which command it is of.
    for (const char* extension : {".zpd", ".zad"}) {
        const fs::path model = fs::path(file).replace_extension(extension);
        if (!stands(model)) continue;
        FileOwner owner = documentOwner(model);
        if (owner.ownership == Ownership::Own) return owner;
        if (owner.ownership == Ownership::Another) return {Ownership::Another, "the " + kind + " of " + owner.what};
        break;
    }
    return {Ownership::Unknown, "a " + kind + " that no part or assembly of its name beside it claims"};
}

FileOwner FileOwners::modelOwner(const fs::path& file, const Standing& standing) {
    if (file == run_.edited) return {Ownership::Own, {}};
    const std::string kind = kindNamed(standing.type);
    const Listing listing = standing.type == vtapi::vtDocumentTypePart ? listingOf(file) : Listing{};
    if (!listing.foreign.empty()) return {Ownership::Another, "a part of " + listing.foreign.filename().string()};
    // A component saved over a part that carries a fitting: the user's fitting, edited on its own.
    const auto written = run_.written.find(file);
    const bool component = written != run_.written.end() && written->second.type == vtapi::vtDocumentTypePart &&
                           !written->second.fitting;
    for (const auto& [command, name] : standing.fittings) {
        if (component) return {Ownership::Another, "a part carrying a fitting of its own, " + fittingNamed(command, name)};
        if (!ours(command)) return {Ownership::Another, "the " + kind + " of " + fittingNamed(command, name)};
    }
    // Saved over whole, a second fitting built into the part would go with the first.
    if (standing.fittings.size() > 1) {
        std::string names;
        for (const auto& [command, name] : standing.fittings) names += (names.empty() ? "«" : ", «") + toUtf8(name) + "»";
        return {Ownership::Another, "a " + kind + " holding " + std::to_string(standing.fittings.size()) + " fittings (" + names + ")"};
    }
    // A component is its assembly's; a part or an assembly no fitting and no assembly claims may
    // be one the user made.
    if (standing.fittings.empty() && !listing.own)
        return {Ownership::Unknown, "a " + kind + " of no fitting" + (standing.type == vtapi::vtDocumentTypePart ? " and no assembly" : "")};
    return {Ownership::Own, {}};
}

bool FileOwners::ours(int command) const {
    return std::find(run_.commands.begin(), run_.commands.end(), command) != run_.commands.end();
}

FileOwners::Listing FileOwners::listingOf(const fs::path& part) {
    std::vector<fs::path> assemblies;
    std::error_code ec;
    for (auto it = fs::directory_iterator(part.parent_path(), ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".zad") assemblies.push_back(it->path());
    std::sort(assemblies.begin(), assemblies.end());
    Listing listing;
    for (const fs::path& assembly : assemblies) {
        const Standing& standing = read(assembly);
        if (standing.type != vtapi::vtDocumentTypeAssembly ||
            std::find(standing.components.begin(), standing.components.end(), part.filename()) == standing.components.end())
            continue;
        // The assembly edited, or the run's own saved again with it, lists the run's own parts.
        bool own = assembly == run_.edited;
        if (!own && run_.written.count(assembly)) {
            const Ownership ownership = documentOwner(assembly).ownership;
            own = ownership == Ownership::Own || ownership == Ownership::Unknown;
        }
        if (!own) {
            listing.foreign = assembly;
            return listing;
        }
        listing.own = true;
    }
    return listing;
}

Replacing FileOwners::replacing(const fs::path& target, const FileOwner& owner) const {
    switch (owner.ownership) {
    case Ownership::Another:
    case Ownership::NoDocument: return Replacing::Never;
    case Ownership::Unknown: return Replacing::WhenTold;
    case Ownership::Own: break;
    }
    // The document opened is put back where it came from, and its picture and outline with it.
    std::vector<fs::path> documents = outputOf(target);
    documents.push_back(target);
    for (const fs::path& document : documents)
        if (std::find(run_.opened.begin(), run_.opened.end(), document) != run_.opened.end()) return Replacing::Silently;
    // An edit rebuilds its fitting's files in its own job; elsewhere a file of the same name may be
    // another job's fitting of the same command.
    if (!run_.edited.empty() && target.parent_path() == run_.edited.parent_path()) return Replacing::Silently;
    return Replacing::WhenTold;
}

std::string FileOwners::whatToDo(const fs::path& target) const {
    // An edit saves its parts and its assembly in its job, wherever --out points.
    const int type = typeNamed(target);
    if (!run_.edited.empty() && (type == vtapi::vtDocumentTypePart || type == vtapi::vtDocumentTypeAssembly))
        return "give it another name on the panel, or move that file out of the job's folder";
    return "save into another folder (--out) or under another name";
}

}  // namespace hostsim
