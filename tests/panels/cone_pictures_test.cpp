// Pictures of the conical pipe panel: the path for each type, method and theme, and loading only
// picture files that lie on disk.
#include <gtest/gtest.h>

#include <filesystem>

#include "panels/ConicalPipes.h"
#include "panels/support/panel_session.h"

namespace {

using paneltest::PanelSession;

// Checks which bitmap the panel picks for the construction method and for the dimensioning. The
// first two tests compare path text built from command, method and theme. The others put real
// files into a session's library folder, queue the user's actions, run the panel and read which
// file each picture control ended with. Files and actions must be in place before runCone, because
// that call opens the panel and plays the script to its end. The session opens with the light
// theme unless a test changes it.
struct PathCase {
    int command;
    // Zero-based position in the method list, with -1 for no choice. In the dimensioning cases it
    // is the position in the dimensioning list instead.
    int method;
    // Held as a plain number and cast at the call. In these cases 2 gives the dark picture, and 0,
    // 1 and 3 give the light one.
    int theme;
    std::wstring tail;  // after the library folder
};

// The folder number is the command less 210 and the file number is the method plus one: command
// 211 with method 2 and theme 2 gives Type1, var3, Dark. A method outside the type's list leaves
// just the type's folder, and a command outside the six types leaves the folder above it. Neither
// ends in a file name, so neither can name a picture.
const PathCase kTypePictures[] = {
    {211, 0, 1, L"/Images/Params/Cone/Type1/96/Cone_type_1_var1_Light.bmp"},
    {211, 2, 2, L"/Images/Params/Cone/Type1/96/Cone_type_1_var3_Dark.bmp"},
    {212, 3, 0, L"/Images/Params/Cone/Type2/96/Cone_type_2_var4_Light.bmp"},
    {213, 1, 3, L"/Images/Params/Cone/Type3/96/Cone_type_3_var2_Light.bmp"},
    {214, 3, 2, L"/Images/Params/Cone/Type4/96/Cone_type_4_var4_Dark.bmp"},
    {215, 0, 1, L"/Images/Params/Cone/Type5/96/Cone_type_5_var1_Light.bmp"},
    {216, 1, 1, L"/Images/Params/Cone/Type6/96/Cone_type_6_var2_Light.bmp"},
    {215, 2, 1, L"/Images/Params/Cone/Type5/96/"},  // type 5 has two methods
    {216, -1, 2, L"/Images/Params/Cone/Type6/96/"},
    {217, 0, 1, L"/Images/Params/Cone/"},
};

TEST(ConePictures, TypePicturePathByTypeMethodAndTheme) {
    for (const auto& c : kTypePictures)
        EXPECT_EQ(coneTypePicture(L"/opt/lib", c.command, c.method, static_cast<vtapi::vtThemeEnum>(c.theme)),
                  L"/opt/lib" + c.tail)
            << c.command << " " << c.method << " " << c.theme;
}

TEST(ConePictures, DimensioningPicturePath) {
    // Types 1 and 2 share one picture with no theme in its name. For the other types method 0
    // gives Table and method 1 gives Not_dim, while -1 stops at the folder.
    const PathCase cases[] = {
        {211, 0, 2, L"/Images/Dim_Params/Not_Image/96/Not_Image.bmp"},
        {212, 1, 1, L"/Images/Dim_Params/Not_Image/96/Not_Image.bmp"},
        {213, 0, 1, L"/Images/Dim_Params/Cone/Type3/96/Table_Light.bmp"},
        {214, 0, 2, L"/Images/Dim_Params/Cone/Type4/96/Table_Dark.bmp"},
        {215, 1, 0, L"/Images/Dim_Params/Cone/Type5/96/Not_dim_Light.bmp"},
        {216, 1, 2, L"/Images/Dim_Params/Cone/Type6/96/Not_dim_Dark.bmp"},
        {214, -1, 1, L"/Images/Dim_Params/Cone/Type4/96/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(coneDimPicture(L"/opt/lib", c.command, c.method, static_cast<vtapi::vtThemeEnum>(c.theme)),
                  L"/opt/lib" + c.tail)
            << c.command << " " << c.method;
}

// ---- In a session, with a picture tree in the library folder.

TEST(ConePictures, LoadsOnlyPictureFilesThatLieOnDisk) {
    PanelSession s;
    // Relative to the library folder and without a leading slash, unlike the tails in the tables
    // above. The slash is added where the loaded path is compared.
    const std::wstring chosen = L"Images/Params/Cone/Type4/96/Cone_type_4_var4_Dark.bmp";
    s.addLibraryFile(chosen);
    s.app().settings().theme = vtapi::vtThemeDark;
    // The fourth method, index 3, hence var4 in the file name. Only that file is on disk, so the
    // picture can have come from this choice alone.
    s.set(L"345", L"По диаметрам и высотам");
    s.runCone(214);
    auto* type = s.controlAs<hostsim::SimPicture>(311);
    auto* dims = s.controlAs<hostsim::SimPicture>(344);
    ASSERT_TRUE(type && dims);
    EXPECT_EQ(type->file(), s.folderText() + L"/" + chosen);
    EXPECT_EQ(dims->file(), L"") << "no dimensioning picture on disk";
    // The control is still redrawn when there is nothing to load.
    EXPECT_GE(dims->refreshes(), 1);
}

TEST(ConePictures, AFolderWhereThePictureShouldBeIsNotLoaded) {
    PanelSession s;
    const std::wstring first = L"Images/Params/Cone/Type1/96/Cone_type_1_var1_Light.bmp";
    s.addLibraryFile(first);
    // Creates a directory whose name is exactly that of the second method's picture. A bare test
    // for existence would accept it, so the panel has to ask for a regular file.
    std::filesystem::create_directories(s.libraryFolder() / "Images/Params/Cone/Type1/96/Cone_type_1_var2_Light.bmp");
    s.set(L"307", L"По H и A");
    s.runCone(211);
    auto* type = s.controlAs<hostsim::SimPicture>(311);
    EXPECT_EQ(type->file(), s.folderText() + L"/" + first) << "the folder is passed over, the last picture stays";
    // Once for the opening picture and at least once more for the method change, even though that
    // change loaded nothing.
    EXPECT_GE(type->refreshes(), 2);
}

TEST(ConePictures, TypeButtonsAndThemeChangeReloadBothPictures) {
    PanelSession s;
    const std::wstring typeDark = L"Images/Params/Cone/Type6/96/Cone_type_6_var1_Dark.bmp";
    const std::wstring dimDark = L"Images/Dim_Params/Cone/Type6/96/Table_Dark.bmp";
    s.addLibraryFile(L"Images/Params/Cone/Type6/96/Cone_type_6_var1_Light.bmp");
    s.addLibraryFile(L"Images/Dim_Params/Cone/Type6/96/Table_Light.bmp");
    s.addLibraryFile(typeDark);
    s.addLibraryFile(dimDark);
    // The button comes first, so the panel is showing type 6 in the light theme when the theme
    // changes. The light files are there to be loaded and then replaced, which a panel that read
    // the theme just once would not do.
    s.press(364).switchTheme(L"dark");
    s.runCone(211);
    EXPECT_EQ(s.controlAs<hostsim::SimPicture>(311)->file(), s.folderText() + L"/" + typeDark);
    EXPECT_EQ(s.controlAs<hostsim::SimPicture>(344)->file(), s.folderText() + L"/" + dimDark);
}

TEST(ConePictures, DimensioningMethodChangesItsPicture) {
    PanelSession s;
    const std::wstring none = L"Images/Dim_Params/Cone/Type3/96/Not_dim_Light.bmp";
    // The picture for the opening choice exists too, so the test sees one file replaced by
    // another.
    s.addLibraryFile(L"Images/Dim_Params/Cone/Type3/96/Table_Light.bmp");
    s.addLibraryFile(none);
    s.set(L"342", L"Не образмеривать кривую");
    s.runCone(213);
    EXPECT_EQ(s.controlAs<hostsim::SimPicture>(344)->file(), s.folderText() + L"/" + none);
}

TEST(ConePictures, WholeConeHasNoDimensioningPictureOfItsOwn) {
    PanelSession s;
    const std::wstring none = L"Images/Dim_Params/Not_Image/96/Not_Image.bmp";
    s.addLibraryFile(none);
    s.runCone(212);
    EXPECT_EQ(s.controlAs<hostsim::SimPicture>(344)->file(), s.folderText() + L"/" + none);
    // The shared picture is loaded even though its control is hidden for this type.
    EXPECT_FALSE(s.control(344)->visible());
}

TEST(ConePictures, MethodChangeFollowsTranslatedItems) {
    PanelSession s;
    const std::wstring second = L"Images/Params/Cone/Type6/96/Cone_type_6_var2_Light.bmp";
    s.addLibraryFile(second);
    // The list then shows the translated item, and that is what the user picks. The method must
    // still come out as the second one, giving var2; a comparison with the untranslated text would
    // find no match.
    s.writeDictionary({{L"По смещению X", L"By offset X"}});
    s.set(L"365", L"By offset X");
    s.runCone(216);
    EXPECT_EQ(s.controlAs<hostsim::SimPicture>(311)->file(), s.folderText() + L"/" + second);
}

}  // namespace
