// Whose is a file that stands where a run saves, and may the run replace it: the one answer the
// stand-in's save gives (a host's save dialog asks there), told from what the file is, as it
// stands. A fitting is its command and the names its files compose: a part or an assembly holds
// the fitting's macro element, bound to its command; a component part is the part of the assembly
// beside it that lists it; a drawing or a fragment is the output of the part or assembly of its
// name beside it (or of the part an edit saves anew in its job); a picture or an outline the
// output of the document it is named after.
#pragma once

#include <filesystem>
#include <map>
#include <string>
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

// The run the owners are told for.
struct RunFiles {
    std::vector<int> commands;                  // the fitting's command (a type switched: the one built)
    std::vector<std::filesystem::path> opened;  // the documents opened, saved back in place
    std::filesystem::path edited;               // in an edit, the document edited: its folder is the job
    std::map<std::filesystem::path, WrittenDocument> written;  // every target, whole
};

// Reads each standing file once; the files are read as they stand, never as the run holds them.
class FileOwners {
public:
    FileOwners(SimApplication& app, RunFiles run) : app_(app), run_(std::move(run)) {}

    FileOwner ownerOf(const std::filesystem::path& target);
    Replacing replacing(const std::filesystem::path& target, const FileOwner& owner) const;
    // What to do instead, for a file never replaced: another folder, or another name.
    std::string whatToDo(const std::filesystem::path& target) const;

private:
    // What a file standing at a path is.
    struct Standing {
        int type = 0;                                        // 0: no saved document
        std::vector<std::pair<int, std::wstring>> fittings;  // each macro element's command and its fitting's name
        std::vector<std::filesystem::path> components;       // an assembly's components' file names
    };
    const Standing& read(const std::filesystem::path& file);
    FileOwner documentOwner(const std::filesystem::path& file);
    FileOwner modelOwner(const std::filesystem::path& file, const Standing& standing);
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
};

}  // namespace hostsim
