// Whose is a file that stands where a run saves, and may the run replace it: the one answer the
// stand-in's save gives (a host's save dialog asks there), told from what the file is, as it
// stands. A part or an assembly holds its fittings' macro elements, each bound to its command and
// recording the files its last run wrote: a file a fitting's record lists is that fitting's,
// whatever its name. A file no record lists (one written before fittings kept records) is told
// from the names: a component part is the part of the assembly beside it that lists it; a drawing
// or a fragment is the output of the part or assembly of its name beside it (or of the part an edit
// saves anew in its job); a picture or an outline the output of the document it is named after.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hostsim {

class SimApplication;

enum class Ownership {
    Own,         // this fitting's earlier output
    Unknown,     // a saved document of its name's kind that no fitting's document beside it claims
    Another,     // another fitting's
    NoDocument,  // no saved document of the kind its name says (the shop's own file)
};

struct FileOwner {
    Ownership ownership = Ownership::Own;
    std::string what;  // what the file is, as the user is told: "a part of Утка.zad", "not a saved part"
    bool recorded = false;  // told by a fitting's record of its outputs, not by the file's name
};

// How a run may replace a file that stood before it.
enum class Replacing {
    Silently,  // the document opened, and in an edit its own outputs in its own job
    WhenTold,  // this fitting's earlier output elsewhere, or one whose fitting is unknown
    Never,     // another fitting's, or no saved document: the run is refused whole
};

// What a run writes at a path: the kind of document, and whether it holds a fitting of its own
// (a part built as a fitting, not as a component).
struct WrittenDocument {
    int type = 0;  // 0: a companion file (a picture, an outline)
    bool fitting = false;
};

// The files a run names after a saved document beside it (a part's drawing, fragment, their
// pictures and outline), whose output they are; whether each stands is not asked.
std::vector<std::filesystem::path> filesNamedAfter(const std::filesystem::path& document);

// The kind of a file a run writes, by its name, as a fitting's record and the user are told it:
// "drawing", "fragment", "part", "assembly", "picture" (.svg), "outline" (.dxf); "file" for any other.
std::string outputKind(const std::filesystem::path& file);
// The kind with its article: "a drawing", "an outline".
std::string withArticle(const std::string& kind);

// The run the owners are told for.
struct RunFiles {
    std::vector<int> commands;                  // the fitting's command (a type switched: the one built)
    std::vector<std::filesystem::path> opened;  // the documents opened, saved back in place
    std::filesystem::path edited;               // in an edit, the document edited: its folder is the job
    std::size_t editedFitting = 0;              // and the fitting edited, by its place among the document's
    std::map<std::filesystem::path, WrittenDocument> written;  // every target, whole
};

// Reads each standing file once; the files are read as they stand, never as the run holds them.
class FileOwners {
public:
    FileOwners(SimApplication& app, RunFiles run) : app_(app), run_(std::move(run)) {}

    FileOwner ownerOf(const std::filesystem::path& target);
    Replacing replacing(const std::filesystem::path& target, const FileOwner& owner) const;
    // What to do instead, for a file never replaced: another folder, or another name.
    std::string whatToDo(const std::filesystem::path& target, const FileOwner& owner) const;

private:
    // A fitting a saved part or assembly holds: its macro element's command, its name, and the
    // files its record lists (whole, each with its kind), where it keeps a record.
    struct Fitting {
        int command = 0;
        std::wstring name;
        std::optional<std::vector<std::pair<std::filesystem::path, std::string>>> outputs;
    };
    // What a file standing at a path is.
    struct Standing {
        int type = 0;                                   // 0: no saved document
        std::vector<Fitting> fittings;                  // in the order of their elements
        std::vector<std::filesystem::path> components;  // an assembly's components' file names
    };
    const Standing& read(const std::filesystem::path& file);
    FileOwner documentOwner(const std::filesystem::path& file);
    FileOwner modelOwner(const std::filesystem::path& file, const Standing& standing);
    // The owner a fitting's record tells, read before the names: nothing when no record lists the file.
    std::optional<FileOwner> recordedOwner(const std::filesystem::path& target);
    // Whether the index-th fitting of a saved document is the one the run builds or rebuilds.
    bool isRunFitting(const std::filesystem::path& document, std::size_t index);
    // The document opened, or the picture or outline of one: the user chose that file.
    bool openedOrOfOpened(const std::filesystem::path& target) const;
    // The parts and assemblies in a folder, in the order of their names.
    const std::vector<std::filesystem::path>& modelsIn(const std::filesystem::path& folder);
    bool ours(int command) const;
    // The assemblies beside a part that list it: the first that is not the run's own (the one
    // edited, or one it saves again as its own), and whether one of the run's own does.
    struct Listing {
        std::filesystem::path foreign;
        bool own = false;
    };
    Listing listingOf(const std::filesystem::path& part);

    SimApplication& app_;
    RunFiles run_;
    std::map<std::filesystem::path, Standing> read_;
    std::map<std::filesystem::path, Listing> listings_;
    std::map<std::filesystem::path, std::vector<std::filesystem::path>> models_;
};

}  // namespace hostsim
