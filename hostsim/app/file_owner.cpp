// Whose is a file that stands where a run saves: told from what the file is, read as it stands.
#include "file_owner.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <system_error>

#include <nlohmann/json.hpp>

#include "model/saved_json.h"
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

// What a run saves named after a saved document beside it, each after the document it is the
// output of: a part's or an assembly's drawing and fragment, their pictures, the outline of the
// fragment (or of the drawing). In order, each document before what is named after it.
struct NamedAfter {
    const char* output;
    const char* document;
};
constexpr NamedAfter kNamedAfter[] = {
    {".zdr", ".zpd"}, {".zdr", ".zad"}, {".zdr.svg", ".zdr"}, {".zfg", ".zpd"},
    {".zfg", ".zad"}, {".zfg.svg", ".zfg"}, {".dxf", ".zfg"}, {".dxf", ".zdr"},
};

// The name's stem before `suffix`, or nothing when the name does not end in it.
std::optional<std::string> stemBefore(const fs::path& file, std::string_view suffix) {
    const std::string name = file.filename().string();
    if (name.size() <= suffix.size() || !name.ends_with(suffix)) return std::nullopt;
    return name.substr(0, name.size() - suffix.size());
}

// The documents a file is the output of, by its name, the nearest first: "X.zdr.svg" is the
// picture of "X.zdr", "X.dxf" the outline of "X.zfg" (or of "X.zdr"), "X.zdr" the drawing of
// "X.zpd" (or of "X.zad").
std::vector<fs::path> outputOf(const fs::path& file) {
    std::vector<fs::path> documents;
    for (const NamedAfter& named : kNamedAfter)
        if (const auto stem = stemBefore(file, named.output)) documents.push_back(file.parent_path() / (*stem + named.document));
    return documents;
}

bool stands(const fs::path& file) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(file, ec));
}

// The "type" of a JSON object, read up to it and no further: a drawing of a thousand table rows
// need not be parsed whole to be known for one. 0 when the file is no JSON object with a whole
// "type" of the int range among its members.
class TypeOnly : public nlohmann::json_sax<nlohmann::json> {
public:
    int type = 0;

    bool null() override { return scalar(); }
    bool boolean(bool) override { return scalar(); }
    bool number_integer(number_integer_t v) override { return whole(v); }
    bool number_unsigned(number_unsigned_t v) override {
        return whole(v <= static_cast<number_unsigned_t>(std::numeric_limits<int>::max()) ? static_cast<number_integer_t>(v) : 0);
    }
    bool number_float(number_float_t, const string_t&) override { return scalar(); }
    bool string(string_t&) override { return scalar(); }
    bool binary(binary_t&) override { return scalar(); }
    bool start_object(std::size_t) override { return open(); }
    bool key(string_t& name) override {
        atType_ = depth_ == 1 && name == "type";
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return depth_ > 0 && open(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    int depth_ = 0;
    bool atType_ = false;
    bool scalar() {
        atType_ = false;
        return depth_ > 0;
    }
    bool open() {
        atType_ = false;
        ++depth_;
        return true;
    }
    bool close() {
        --depth_;
        return true;
    }
    bool whole(number_integer_t v) {
        if (depth_ == 0) return false;
        if (!atType_) return true;
        type = v > 0 && v <= std::numeric_limits<int>::max() ? static_cast<int>(v) : 0;
        return false;
    }
};

int savedTypeOf(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return 0;
    std::ifstream in(file, std::ios::binary);
    TypeOnly sax;
    try {
        nlohmann::json::sax_parse(in, &sax);
    } catch (const std::exception&) {
        return 0;
    }
    return sax.type;
}

}  // namespace

std::vector<fs::path> filesNamedAfter(const fs::path& document) {
    std::vector<std::string> suffixes{document.extension().string()};
    std::vector<fs::path> files;
    const std::string stem = document.stem().string();
    for (const NamedAfter& named : kNamedAfter)
        if (std::find(suffixes.begin(), suffixes.end(), named.document) != suffixes.end() &&
            std::find(suffixes.begin(), suffixes.end(), named.output) == suffixes.end()) {
            suffixes.push_back(named.output);
            files.push_back(document.parent_path() / (stem + named.output));
        }
    return files;
}

std::string outputKind(const fs::path& file) {
    if (const int type = typeNamed(file)) return kindNamed(type);
    const fs::path extension = file.extension();
    if (extension == ".svg") return "picture";
    if (extension == ".dxf") return "outline";
    return "file";
}

std::string withArticle(const std::string& kind) {
    const bool vowel = !kind.empty() && std::string_view("aeiou").find(kind.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + kind;
}

const FileOwners::Standing& FileOwners::read(const fs::path& file) {
    auto [it, fresh] = read_.try_emplace(file);
    Standing& standing = it->second;
    if (!fresh) return standing;
    // As it stands, not as the run holds it: the file the run would replace. A drawing or a
    // fragment is known by its type; a part or an assembly is read whole for its fittings.
    const int named = typeNamed(file);
    if (named == vtapi::vtDocumentTypeDrawing || named == vtapi::vtDocumentTypeFragment) {
        standing.type = savedTypeOf(file);
        return standing;
    }
    std::optional<nlohmann::json> json;
    try {
        json = readJsonFile(file);
    } catch (const std::exception&) {
        return standing;
    }
    if (!json || !json->is_object()) return standing;
    const nlohmann::json& saved = *json;
    if (const auto type = saved.find("type"); type != saved.end() && type->is_number_integer() && type->get<std::int64_t>() == named)
        standing.type = named;
    // A member that is not what its place holds tells nothing of a fitting.
    auto listOf = [&](const char* name) {
        const auto list = saved.find(name);
        return list != saved.end() && list->is_array() ? *list : nlohmann::json::array();
    };
    // The name a fitting keeps with its element, in its storage's "TITLE" section: the first
    // element's storage is the part's own, the others' are kept aside by their owner.
    auto titleOf = [&](const nlohmann::json& macro, bool first) -> std::optional<std::string> {
        nlohmann::json sections;
        if (first) sections = saved.value("storage", nlohmann::json());
        else if (const auto ref = macro.find("ref"); ref != macro.end())
            for (const nlohmann::json& other : listOf("otherStorages"))
                if (other.is_object() && other.value("owner", nlohmann::json()) == *ref) sections = other.value("sections", nlohmann::json());
        const auto title = sections.is_object() ? sections.find("TITLE") : sections.end();
        if (!sections.is_object() || title == sections.end() || !title->is_array()) return std::nullopt;
        for (const nlohmann::json& entry : *title)
            if (entry.is_object() && entry.value("key", nlohmann::json()) == "Name")
                if (const auto text = entry.find("string"); text != entry.end() && text->is_string()) return text->get<std::string>();
        return std::nullopt;
    };
    // The files a fitting's record lists, whole: each taken from the document's own folder. An
    // entry that names no file tells nothing.
    auto outputsOf = [&](const nlohmann::json& macro) -> std::optional<std::vector<std::pair<fs::path, std::string>>> {
        const auto record = macro.find("outputs");
        if (record == macro.end() || !record->is_array()) return std::nullopt;
        std::vector<std::pair<fs::path, std::string>> outputs;
        for (const nlohmann::json& output : *record) {
            const auto named = output.is_object() ? output.find("file") : output.end();
            if (named == output.end() || !named->is_string() || named->get_ref<const std::string&>().empty()) continue;
            const auto kind = output.find("kind");
            outputs.emplace_back((file.parent_path() / named->get<std::string>()).lexically_normal(),
                                 kind != output.end() && kind->is_string() ? kind->get<std::string>() : outputKind(named->get<std::string>()));
        }
        return outputs;
    };
    bool first = true;
    for (const nlohmann::json& macro : listOf("macroElements")) {
        if (!macro.is_object()) continue;
        const std::optional<std::string> title = titleOf(macro, std::exchange(first, false));
        const nlohmann::json binding = macro.value("binding", nlohmann::json::object());
        const auto command = binding.is_object() ? binding.find("commandId") : binding.end();
        const auto name = macro.find("name");
        const bool whole = command != binding.end() && command->is_number_integer() &&
                           command->get<std::int64_t>() > 0 && command->get<std::int64_t>() <= std::numeric_limits<int>::max();
        standing.fittings.push_back({whole ? static_cast<int>(command->get<std::int64_t>()) : 0,
                                     title                                      ? fromUtf8(*title)
                                     : name != macro.end() && name->is_string() ? fromUtf8(name->get<std::string>())
                                                                                : std::wstring(),
                                     outputsOf(macro)});
    }
    for (const nlohmann::json& component : listOf("components"))
        if (component.is_object())
            if (const auto stored = component.find("file"); stored != component.end() && stored->is_string() && !stored->get<std::string>().empty())
                standing.components.push_back(fs::path(stored->get<std::string>()).filename());
    return standing;
}

FileOwner FileOwners::ownerOf(const fs::path& target) {
    std::optional<FileOwner> recorded = recordedOwner(target);
    if (recorded && (recorded->ownership != Ownership::Own || typeNamed(target) == 0)) return std::move(*recorded);
    if (typeNamed(target) != 0) {
        // A record that lists a document still yields to what stands there now: no saved document
        // of its kind, a part carrying a fitting of its own, another fitting's by its name too.
        FileOwner owner = documentOwner(target);
        if (recorded && owner.ownership != Ownership::Another && owner.ownership != Ownership::NoDocument) return std::move(*recorded);
        return owner;
    }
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

std::optional<FileOwner> FileOwners::recordedOwner(const fs::path& target) {
    if (openedOrOfOpened(target)) return std::nullopt;
    // The records that may list it: those of the parts and assemblies beside it, and those of the
    // documents the run opened or edits, wherever its outputs went.
    std::vector<fs::path> documents = modelsIn(target.parent_path());
    std::vector<fs::path> runs = run_.opened;
    if (!run_.edited.empty()) runs.push_back(run_.edited);
    for (const fs::path& document : runs)
        if (typeNamed(document) == vtapi::vtDocumentTypePart || typeNamed(document) == vtapi::vtDocumentTypeAssembly)
            if (std::find(documents.begin(), documents.end(), document) == documents.end()) documents.push_back(document);
    bool own = false;
    for (const fs::path& document : documents) {
        const Standing& standing = read(document);
        if (standing.type != typeNamed(document)) continue;
        for (std::size_t i = 0; i < standing.fittings.size(); ++i) {
            const Fitting& fitting = standing.fittings[i];
            if (!fitting.outputs) continue;
            const auto listed = std::find_if(fitting.outputs->begin(), fitting.outputs->end(),
                                             [&](const auto& output) { return output.first == target; });
            if (listed == fitting.outputs->end()) continue;
            if (isRunFitting(document, i)) {
                own = true;
                continue;
            }
            // A namesake has a record of its own: the first fitting's files are not its to take.
            const std::string in = standing.fittings.size() > 1
                                       ? ", fitting " + std::to_string(i + 1) + " of " + document.filename().string()
                                       : " in " + document.filename().string();
            return FileOwner{Ownership::Another, "the " + listed->second + " of " + fittingNamed(fitting.command, fitting.name) + in, true};
        }
    }
    if (own) return FileOwner{Ownership::Own, {}, true};
    return std::nullopt;
}

bool FileOwners::isRunFitting(const fs::path& document, std::size_t index) {
    if (document == run_.edited) return index == run_.editedFitting;
    // A document opened to build a fitting into keeps the ones it held beside the new one.
    if (std::find(run_.opened.begin(), run_.opened.end(), document) != run_.opened.end()) return false;
    // Saved over whole by the run, it is the run's fitting where the run may replace it; any other
    // document's fitting is another, whatever its name.
    if (!run_.written.count(document)) return false;
    const Ownership ownership = documentOwner(document).ownership;
    return ownership == Ownership::Own || ownership == Ownership::Unknown;
}

bool FileOwners::openedOrOfOpened(const fs::path& target) const {
    std::vector<fs::path> documents = typeNamed(target) ? std::vector<fs::path>{} : outputOf(target);
    documents.push_back(target);
    return std::any_of(documents.begin(), documents.end(), [&](const fs::path& document) {
        return std::find(run_.opened.begin(), run_.opened.end(), document) != run_.opened.end();
    });
}

const std::vector<fs::path>& FileOwners::modelsIn(const fs::path& folder) {
    auto [it, fresh] = models_.try_emplace(folder);
    if (!fresh) return it->second;
    std::error_code ec;
    for (auto entry = fs::directory_iterator(folder, ec); !ec && entry != fs::directory_iterator(); entry.increment(ec))
        if (const int type = typeNamed(entry->path()); type == vtapi::vtDocumentTypePart || type == vtapi::vtDocumentTypeAssembly)
            it->second.push_back(entry->path());
    std::sort(it->second.begin(), it->second.end());
    return it->second;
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
    // Or of a fitting, named after it, in a document the run opened beside it (a second fitting
    // built into a part saves its drawing under its own name).
    std::vector<fs::path> models = outputOf(file);
    std::vector<fs::path> runs = run_.opened;
    if (!run_.edited.empty()) runs.push_back(run_.edited);
    const std::wstring stem = fromUtf8(file.stem().string());
    for (const fs::path& document : runs)
        if (document.parent_path() == file.parent_path() && std::find(models.begin(), models.end(), document) == models.end()) {
            const auto& fittings = read(document).fittings;
            if (std::any_of(fittings.begin(), fittings.end(), [&](const Fitting& f) { return f.name == stem; }))
                models.push_back(document);
        }
    for (const fs::path& model : models) {
        if (!stands(model)) {
            // A part an edit saves anew in its own job (its file gone from a job copied to make a
            // variant): what is named after it there is the fitting's own.
            if (!run_.edited.empty() && model.parent_path() == run_.edited.parent_path() && run_.written.count(model))
                return {Ownership::Own, {}};
            continue;
        }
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
    for (const Fitting& fitting : standing.fittings) {
        if (component) return {Ownership::Another, "a part carrying a fitting of its own, " + fittingNamed(fitting.command, fitting.name)};
        if (!ours(fitting.command)) return {Ownership::Another, "the " + kind + " of " + fittingNamed(fitting.command, fitting.name)};
    }
    // Saved over whole, a second fitting built into the part would go with the first.
    if (standing.fittings.size() > 1) {
        std::string names;
        for (const Fitting& fitting : standing.fittings) names += (names.empty() ? "«" : ", «") + toUtf8(fitting.name) + "»";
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
    if (const auto known = listings_.find(part); known != listings_.end()) return known->second;
    Listing& listing = listings_[part];
    for (const fs::path& assembly : modelsIn(part.parent_path())) {
        if (typeNamed(assembly) != vtapi::vtDocumentTypeAssembly) continue;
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
    if (openedOrOfOpened(target)) return Replacing::Silently;
    // An edit rebuilds its fitting's files in its own job; elsewhere a file of the same name may be
    // another job's fitting of the same command.
    if (!run_.edited.empty() && target.parent_path() == run_.edited.parent_path()) return Replacing::Silently;
    return Replacing::WhenTold;
}

std::string FileOwners::whatToDo(const fs::path& target, const FileOwner& owner) const {
    // An edit saves its parts and its assembly in its job, wherever --out points.
    const int type = typeNamed(target);
    if (!run_.edited.empty() && (type == vtapi::vtDocumentTypePart || type == vtapi::vtDocumentTypeAssembly))
        return "give it another name on the panel, or move that file out of the job's folder";
    // A namesake's files are named as it is: another name or designation names them apart.
    if (owner.recorded) return "give this fitting another name or designation on the panel, or save into another folder (--out)";
    return "save into another folder (--out) or under another name";
}

}  // namespace hostsim
