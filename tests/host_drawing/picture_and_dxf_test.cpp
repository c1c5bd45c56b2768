// The SVG picture written beside a saved drawing or fragment, and the DXF the converter writes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host_drawing/support/drawing_fixture.h"

namespace {

using drawing_test::runTool;
using drawing_test::TempFolder;

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The Debian package installs ezdxf for the system's Python, which a personal one may hide.
std::string ezdxfPython() {
    for (const char* python : {"python3", "/usr/bin/python3"})
        if (runTool({python, "-c", "import importlib.util as u, sys; sys.exit(u.find_spec('ezdxf') is None)"}) == 0) return python;
    return "";
}

// Audits the DXF with ezdxf and compares its entity types and layers with the expected lists.
int auditDxf(const std::string& python, const std::filesystem::path& folder, const std::filesystem::path& dxf,
             const std::string& types, const std::string& layers) {
    const auto script = folder / "audit.py";
    std::ofstream(script) << R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
if auditor.has_errors:
    auditor.print_error_report()
    sys.exit(1)
msp = doc.modelspace()
types = ",".join(sorted({e.dxftype() for e in msp}))
layers = ",".join(sorted({e.dxf.layer for e in msp}))
if doc.header.get("$INSUNITS") != 4 or types != sys.argv[2] or layers != sys.argv[3]:
    print(doc.header.get("$INSUNITS"), types, layers)
    sys.exit(2)
)";
    return runTool({python, script.string(), dxf.string(), types, layers});
}

TEST(DrawingPicture, SavedDrawingAndFragmentHaveWellFormedPicturesBesideThem) {
    hostsim::SimApplication app;
    TempFolder folder;
    struct Case {
        const char* file;
        vtapi::SmartPtr<hostsim::SimDocument> doc;
        std::vector<std::string> mustShow;
    };
    const Case cases[] = {
        {"sample.zdr", drawing_test::makeSampleDrawing(app),
         {"ТСМ.01.001", "Сталь 20 ГОСТ 1050-2013", "Развертка", "Rz 200", "*Размеры для справок.", "x, мм", "s2*",
          "100*", "R25", "\u2300160", "60\u00b0", "stroke-dasharray"}},
        {"sample.zfg", drawing_test::makeSampleFragment(app), {"<polyline"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto file = folder.path / c.file;
        ASSERT_TRUE(c.doc->SaveAs(file.wstring()));
        auto picture = file;
        picture += ".svg";
        ASSERT_TRUE(std::filesystem::exists(picture));
        EXPECT_EQ(runTool({"xmllint", "--noout", picture.string()}), 0);
        const std::string svg = readFile(picture);
        for (const std::string& text : c.mustShow) EXPECT_NE(svg.find(text), std::string::npos) << text;
        const auto& written = app.filesWritten();
        EXPECT_NE(std::find(written.begin(), written.end(), picture), written.end());
        if (const char* keep = std::getenv("TESMAR_KEEP_PICTURES"))
            std::filesystem::copy_file(picture, std::filesystem::path(keep) / picture.filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    }
}

// The drawing's own file is what was asked for: a picture that cannot be written beside it leaves
// the save as it was, and is neither listed as written nor left behind in part. The picture's
// place is taken by a folder (it cannot be opened) or by a link to /dev/full (it opens, and
// every write fails as on a full disk).
TEST(DrawingPicture, APictureThatCannotBeWrittenIsNotListedNorLeftHalfWritten) {
    hostsim::SimApplication app;
    TempFolder folder;
    const bool full = std::filesystem::exists("/dev/full");
    for (const char* taken : {"folder", "full disk"}) {
        SCOPED_TRACE(taken);
        const auto file = folder.path / (std::string(taken) + ".zdr");
        auto picture = file;
        picture += ".svg";
        if (std::string(taken) == "folder") {
            std::filesystem::create_directory(picture);
        } else {
            if (!full) continue;
            std::filesystem::create_symlink("/dev/full", picture);
        }
        ASSERT_TRUE(drawing_test::makeSampleDrawing(app)->SaveAs(file.wstring()));
        EXPECT_TRUE(std::filesystem::is_regular_file(file));
        const auto& written = app.filesWritten();
        EXPECT_NE(std::find(written.begin(), written.end(), file), written.end());
        EXPECT_EQ(std::find(written.begin(), written.end(), picture), written.end());
        if (std::string(taken) == "full disk") {
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(picture)));
        }
    }
}

TEST(DxfConverter, WritesTheActiveFragmentOrTheNamedFile) {
    const std::string python = ezdxfPython();
    if (python.empty()) GTEST_SKIP() << "python3-ezdxf is not installed";
    hostsim::SimApplication app;
    TempFolder folder;
    auto fragment = drawing_test::makeSampleFragment(app);
    const auto saved = folder.path / "plate.zfg";
    ASSERT_TRUE(fragment->SaveAs(saved.wstring()));
    auto converter = hostsim::createFileConverter(app);
    ASSERT_TRUE(converter);

    const auto active = folder.path / "active.dxf";
    EXPECT_TRUE(converter->Convert(L"", active.wstring(), 1, 0));
    EXPECT_EQ(auditDxf(python, folder.path, active, "ARC,CIRCLE,ELLIPSE,LINE,SPLINE", "BEND,CONTOUR"), 0);

    // Another document in front: the named file is converted all the same.
    app.addDocument(vtapi::vtDocumentTypeDrawing);
    const auto named = folder.path / "named.dxf";
    EXPECT_TRUE(converter->Convert(saved.wstring(), named.wstring(), 1, 0));
    EXPECT_EQ(readFile(named), readFile(active));

    // A file that cannot be written whole (a full disk) is reported as not written, is not listed
    // among the files written, and is not left behind in part.
    if (std::filesystem::exists("/dev/full")) {
        const auto full = folder.path / "full.dxf";
        std::filesystem::create_symlink("/dev/full", full);
        EXPECT_FALSE(converter->Convert(saved.wstring(), full.wstring(), 1, 0));
        const auto& written = app.filesWritten();
        EXPECT_EQ(std::find(written.begin(), written.end(), full), written.end());
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(full)));
    }

    // A part in front has no outline to write.
    app.addDocument(vtapi::vtDocumentTypePart);
    const auto none = folder.path / "none.dxf";
    EXPECT_FALSE(converter->Convert(L"", none.wstring(), 1, 0));
    EXPECT_FALSE(std::filesystem::exists(none));
}

}  // namespace
