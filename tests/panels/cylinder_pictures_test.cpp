// Pictures of the cylindrical pipe panel: the path for each type, method, rotation and theme, and
// loading only what lies on disk.
#include <gtest/gtest.h>

#include "panels/CylindricalPipes.h"
#include "panels/support/panel_session.h"

namespace {

using paneltest::PanelSession;

// Inputs of one cylinderTypePicture call and the end of the path it must return. The test puts the
// library folder in front.
struct PathCase {
    int command;
    // Counts from 0 while the file name counts from 1, so method 2 expects var3.
    int method;
    // In degrees. 0 adds nothing to the name; 90, 180 and 270 stand in it before the theme.
    double rotation;
    // Cast to vtThemeEnum by the test. In these rows 2 gives Dark, while 0, 1 and 3 give Light.
    int theme;
    std::wstring tail;  // after the library folder
};

// Two rows pin the fallbacks: type 2 with method -1 stops at the folder of its type, and command
// 206, which has no type, stops at the Cylinder folder. Neither yields a file name.
const PathCase kTypePictures[] = {
    {201, 0, 0, 1, L"/Images/Params/Cylinder/Type1/96/Cylinder_type_1_Light.bmp"},
    {201, 0, 0, 0, L"/Images/Params/Cylinder/Type1/96/Cylinder_type_1_Light.bmp"},
    {201, 0, 0, 3, L"/Images/Params/Cylinder/Type1/96/Cylinder_type_1_Light.bmp"},
    {202, 2, 0, 2, L"/Images/Params/Cylinder/Type2/96/Cylinder_type_2_var3_Dark.bmp"},
    {202, -1, 0, 1, L"/Images/Params/Cylinder/Type2/96/"},
    {203, 0, 0, 2, L"/Images/Params/Cylinder/Type3/96/Cylinder_type_3_var1_Dark.bmp"},
    {203, 0, 90, 1, L"/Images/Params/Cylinder/Type3/96/Cylinder_type_3_var1_90_Light.bmp"},
    {203, 0, 180, 2, L"/Images/Params/Cylinder/Type3/96/Cylinder_type_3_var1_180_Dark.bmp"},
    {203, 0, 270, 1, L"/Images/Params/Cylinder/Type3/96/Cylinder_type_3_var1_270_Light.bmp"},
    {204, 3, 0, 1, L"/Images/Params/Cylinder/Type4/96/Cylinder_type_4_var4_Light.bmp"},
    {205, 1, 0, 2, L"/Images/Params/Cylinder/Type5/96/Cylinder_type_5_var2_Dark.bmp"},
    {206, 0, 0, 1, L"/Images/Params/Cylinder/"},
};

TEST(CylinderPictures, TypePicturePathByTypeMethodRotationAndTheme) {
    for (const auto& c : kTypePictures)
        EXPECT_EQ(cylinderTypePicture(L"/lib", c.command, c.method, c.rotation, static_cast<vtapi::vtThemeEnum>(c.theme)),
                  L"/lib" + c.tail)
            << c.command << " " << c.method << " " << c.rotation;
}

TEST(CylinderPictures, DimensioningPicturePath) {
    // Each key is command, method, theme. The method counts in the four-choice order even for type
    // 4, so Table is 2 here, although the record stores 1 for the same choice of type 4.
    const std::pair<std::tuple<int, int, int>, std::wstring> cases[] = {
        {{201, 0, 2}, L"/Images/Dim_Params/Not_Image/96/Not_Image.bmp"},
        {{204, 2, 1}, L"/Images/Dim_Params/Cylinder/Type4/96/Table_Light.bmp"},
        {{204, 1, 1}, L"/Images/Dim_Params/Cylinder/Type4/96/"},  // type 4 offers no auxiliary line
        {{202, 1, 2}, L"/Images/Dim_Params/Cylinder/Type2/96/From_auxiliary_line_Dark.bmp"},
        {{205, 0, 1}, L"/Images/Dim_Params/Cylinder/Type5/96/Between_contour_lines_Light.bmp"},
        {{203, 3, 2}, L"/Images/Dim_Params/Cylinder/Type3/96/Not_dim_Dark.bmp"},
    };
    for (const auto& [args, tail] : cases) {
        const auto [command, method, theme] = args;
        EXPECT_EQ(cylinderDimPicture(L"/lib", command, method, static_cast<vtapi::vtThemeEnum>(theme)), L"/lib" + tail);
    }
}

// The rotated type picture is put on disk and the dimensioning picture is not, so one control must
// get a file and the other must stay empty.
TEST(CylinderPictures, LoadsOnlyPicturesThatLieOnDisk) {
    PanelSession s;
    const std::wstring rotated = L"Images/Params/Cylinder/Type3/96/Cylinder_type_3_var1_180_Dark.bmp";
    s.addLibraryFile(rotated);
    s.app().settings().theme = vtapi::vtThemeDark;
    s.set(L"366", L"180");
    s.runCylinder(203);
    auto* type = s.controlAs<hostsim::SimPicture>(329);
    auto* dims = s.controlAs<hostsim::SimPicture>(353);
    ASSERT_TRUE(type && dims);
    EXPECT_EQ(type->file(), s.folderText() + L"/" + rotated);
    EXPECT_EQ(type->height(), 180);
    EXPECT_EQ(dims->file(), L"") << "no dimensioning picture on disk";
    // The control is redrawn even when it ends up without a file, otherwise an earlier picture
    // could stay on the screen.
    EXPECT_GE(dims->refreshes(), 1);
}

TEST(CylinderPictures, ThemeChangeReloadsBothPictures) {
    PanelSession s;
    const std::wstring dark = L"Images/Params/Cylinder/Type2/96/Cylinder_type_2_var1_Dark.bmp";
    const std::wstring dimDark = L"Images/Dim_Params/Cylinder/Type2/96/Between_contour_lines_Dark.bmp";
    // The light picture exists too, so a panel that ignored the theme change would still find a
    // file and fail the comparison below.
    s.addLibraryFile(L"Images/Params/Cylinder/Type2/96/Cylinder_type_2_var1_Light.bmp");
    s.addLibraryFile(dark);
    s.addLibraryFile(dimDark);
    // Scripted before the run, like the other user actions, and played once the panel is open.
    s.switchTheme(L"dark");
    s.runCylinder(202);
    EXPECT_EQ(s.controlAs<hostsim::SimPicture>(329)->file(), s.folderText() + L"/" + dark);
    EXPECT_EQ(s.controlAs<hostsim::SimPicture>(353)->file(), s.folderText() + L"/" + dimDark);
}

TEST(CylinderPictures, MethodChangeFollowsTranslatedItems) {
    PanelSession s;
    const std::wstring second = L"Images/Params/Cylinder/Type5/96/Cylinder_type_5_var2_Light.bmp";
    s.addLibraryFile(second);
    s.writeDictionary({{L"По смещению X", L"By offset X"}});
    // The choice is given in its translated wording. The panel must still find it as the second
    // method, index 1, which leads to the var2 picture.
    s.set(L"381", L"By offset X");
    s.runCylinder(205);
    EXPECT_EQ(s.controlAs<hostsim::SimPicture>(329)->file(), s.folderText() + L"/" + second);
}

}  // namespace
