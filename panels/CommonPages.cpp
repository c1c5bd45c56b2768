// The pages every panel carries alike.
#include "panels/CommonPages.h"

#include <cmath>

#include <fmt/xchar.h>

#include "core/NumericHelpers.h"
#include "core/ParamFields.h"
#include "core/TesmarSystemSettings.h"
#include "core/TextHelpers.h"
#include "rendering/DocumentSaving.h"

// Builds the controls the panels share, keeps dependent ones in step and copies their state into
// the builder record. Start values are read first, since the add functions put them into the
// controls as they create them; the apply, show and reset functions then read the controls again
// and adjust what depends on them. On hand-over writeCommonFields gathers material, documents,
// names and sheet. PanelMaterial is the state shared between these steps: it holds what the text
// box cannot, the reference flag and location, so choosing, clearing and typing a material each
// have to update it.
void readMaterialStart(const StoredParams& stored, MaterialStart& start, PanelMaterial& material,
                       const MaterialIds& ids, const std::wstring& keyPrefix) {
    // Returns a temporary string, so its c_str() is valid only within the read call it is passed
    // to; don't keep the pointer.
    auto key = [&](const wchar_t* name) { return keyPrefix + name; };
    // Whether the material came from the reference, and where, is the material box's as much as its name.
    stored.read(key(fields::kKeyUseBQT).c_str(), material.UseBQT, ids.material);
    stored.read(key(fields::kKeyMaterial).c_str(), material.Material, ids.material);
    stored.read(key(fields::kKeyLocation).c_str(), material.Location, ids.material);
    stored.read(key(fields::kKeyDensity).c_str(), start.density, ids.density);
    stored.read(key(fields::kKeyThickness).c_str(), start.thickness, ids.thickness);
    // The list's size is the bound, because start.kMode later selects an item of kKModeKeys.
    stored.readIndex(key(fields::kKeyKMode).c_str(), start.kMode, static_cast<int>(kKModeKeys.size()), ids.kMode);
    stored.read(key(fields::kKeyK).c_str(), start.k, ids.k);
    // Copied after the reads: the page fills its box and picture from start, while material
    // remains the panel's working copy.
    start.material = material.Material;
}

void addMaterialPage(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page,
                     const MaterialStart& start, const MaterialIds& ids, bool visible) {
    if (auto box = controls.add<vtapi::ITextEditControl>(page, vtapi::vtControlTextEdit, ids.material)) {
        box->SetCaption(tr(L"Материал"));
        box->SetStyleFlagA(false);
        box->SetStyleFlag(false);
        box->AddButton(ids.button, 60201, tr(L"Выбрать материал из списка"), L"");
        box->SetText(start.material);
        box->SetVisible(visible);
    }
    if (auto picture = addPicture(controls, page, ids.picture, 75, visible)) {
        picture->SetMaterial(start.material);
        picture->Refresh();
    }
    // The superscript stays out of the dictionary key.
    addNumberBox(controls, page, {ids.density, L"Плотность, г/см", 0, 100000, 1, false, L"³"}, start.density,
                 visible);
    addNumberBox(controls, page, {ids.thickness, L"Толщина листа s, мм", 0.1, 100000, 1}, start.thickness, visible);
    addTextList(controls, page, ids.kMode, L"Коэффициент положения нейтрального слоя", kKModeKeys, start.kMode,
                visible);
    // k can be typed only in the third mode, index 2; in the other two applyKMode writes it.
    if (auto k = addNumberBox(controls, page, {ids.k, L"Коэффициент k", 0.001, 1, 0.1}, start.k, visible))
        k->SetEnabled(start.kMode == 2);
}

void addDocumentsPage(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page,
                      const DocumentIds& ids) {
    const std::pair<int, const wchar_t*> boxes[] = {
        {ids.model, L"Модель"}, {ids.drawing, L"Чертеж"}, {ids.dxf, L"Контур DXF"}};
    for (const auto& [id, caption] : boxes) {
        auto box = controls.add<vtapi::ICheckBoxControl>(page, vtapi::vtControlCheckBox, id);
        // A box that could not be added is passed over and the remaining ones are still made.
        if (!box) continue;
        box->SetVisible(true);
        box->SetCaption(tr(caption));
        box->SetStyle(0);
        // Each output starts ticked, also when a part is being edited: no stored choice is passed
        // in.
        box->SetChecked(true);
    }
}

void addDesignation(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page, int id,
                    bool editing, const std::wstring& designation, bool visible) {
    if (auto marking = controls.add<vtapi::IMarkingControl>(page, vtapi::vtControlMarking, id)) {
        marking->SetVisible(visible);
        marking->SetCaption(tr(L"Обозначение"));
        marking->SetStyle(-1, true);
        if (editing) marking->SetText(-1, designation);
    }
}

void addNameBox(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page, int id,
                const std::wstring& name, bool visible) {
    if (auto box = controls.add<vtapi::ITextEditControl>(page, vtapi::vtControlTextEdit, id)) {
        box->SetStyleFlagA(false);
        box->SetVisible(visible);
        box->SetCaption(tr(L"Наименование"));
        box->SetText(name);
    }
}

void addSheetGroup(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page,
                   const SheetIds& ids, int formatIndex, bool visible) {
    // The group opens here and closes with the end control below, so the sheet's controls have to
    // be added between the two.
    if (auto group = controls.add<vtapi::IGroupBeginControl>(page, vtapi::vtControlGroupBegin, ids.group)) {
        group->SetCaption(tr(L"Формат"));
        group->SetVisible(visible);
    }
    // The standard formats are written the same in every language.
    if (auto format = controls.add<vtapi::IComboListControl>(page, vtapi::vtControlTextList, ids.format)) {
        format->SetListOnly(true);
        format->SetVisible(visible);
        format->SetStyleFlagA(false);
        format->SetCaption(tr(L"Формат"));
        // formatIndex counts in this order, so 0 is A0 and 6 the user size. documentFormatOf and
        // applyFormat recognise the items by their text, so a changed item has to be changed there
        // too.
        format->SetTextItems({L"A0", L"A1", L"A2", L"A3", L"A4", L"A5", tr(L"Пользовательский")});
        format->SetCurrentIndex(formatIndex);
    }
    if (auto multiplicity = controls.add<vtapi::IComboListControl>(page, vtapi::vtControlIntList, ids.multiplicity)) {
        multiplicity->SetListOnly(true);
        multiplicity->SetVisible(visible);
        multiplicity->SetStyleFlagA(false);
        multiplicity->SetCaption(tr(L"Кратность"));
        multiplicity->SetIntItems({1, 2, 3, 4, 5, 6, 7, 8, 9});
        multiplicity->SetCurrentIndex(0);
    }
    // Width and height start hidden whatever `visible` says, holding the A3 landscape size;
    // applyFormat shows them once the user size is selected.
    addNumberBox(controls, page, {ids.width, L"Ширина, мм", 90, 10000, 1}, 420, false);
    addNumberBox(controls, page, {ids.height, L"Высота, мм", 50, 10000, 1}, 297, false);
    if (auto orientation = controls.add<vtapi::IRadioGroupControl>(page, vtapi::vtControlRadioGroup, ids.orientation)) {
        orientation->SetButtonStyle(2);
        orientation->SetCaption(tr(L"Ориентация"));
        const std::tuple<int, int, const wchar_t*> buttons[] = {{ids.landscape, 59467, L"горизонтальная"},
                                                                {ids.portrait, 59468, L"вертикальная"}};
        for (const auto& [id, icon, hint] : buttons) {
            orientation->AddButton(id, icon, -1);
            orientation->SetButtonHint(id, tr(hint));
            orientation->SetButtonIconSource(id, L"");
        }
        // readSheet asks only whether the portrait button is checked, so landscape is the meaning
        // of everything else.
        orientation->SetButtonChecked(ids.landscape, true);
        orientation->SetVisible(visible);
    }
    if (auto end = controls.add<vtapi::IGroupEndControl>(page, vtapi::vtControlGroupEnd, ids.groupEnd))
        end->SetVisible(visible);
}

void addFormatPage(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page, bool editing,
                   const std::wstring& designation, const std::wstring& name, const SinglePartIds& ids,
                   int formatIndex) {
    addDesignation(controls, page, ids.designation, editing, designation, true);
    addNameBox(controls, page, ids.name, name, true);
    addSheetGroup(controls, page, ids.sheet, formatIndex, true);
}

void addDimensioningControls(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page,
                             std::span<const std::wstring> methods, bool visible, const DimensioningIds& ids,
                             double countMin) {
    addTextList(controls, page, ids.method, L"Способ построения размеров", {methods.begin(), methods.end()}, 0,
                visible);
    if (auto count = addNumberBox(controls, page, {ids.count, L"Количество размеров", countMin, 1000, 1, true},
                                  kDefaultDimCount, visible))
        count->SetEnabled(true);
}

void addErrorLink(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page,
                  const ErrorLinkIds& ids) {
    auto row = controls.add<vtapi::IButtonsControl>(page, vtapi::vtControlButtons, ids.row);
    if (!row) return;
    row->SetCaption(L"");
    row->AddButton(ids.button, tr(L"Что неверно?"));
    row->SetButtonChecked(ids.button, false);
    // The row is made hidden; showing it is left to the caller.
    row->SetVisible(false);
}

bool isAutomaticK(const PanelControls& controls, const MaterialIds& ids) {
    // The mode is recognised by its translated text, not its index, so the list must have been
    // filled through the same tr() keys.
    return controls.listText(ids.kMode) == tr(kKModeKeys[1]);
}

double shellBendRadius(const PanelControls& controls, double diameter, const MaterialIds& ids) {
    // A diameter of 100 with a 2 mm sheet gives (100 - 4) / 2 = 48. A sheet as thick as half the
    // diameter gives 0.
    return (diameter - 2 * controls.value(ids.thickness)) / 2;
}

// Writes k whatever the mode is. A caller reacting to a new thickness or diameter has to ask
// isAutomaticK first, or a coefficient typed by the user is overwritten.
void setAutomaticK(const PanelControls& controls, double bendRadius, const MaterialIds& ids) {
    if (auto k = controls.get<vtapi::INumericEditControl>(ids.k))
        k->SetValue(getK_Rudman(bendRadius, controls.value(ids.thickness)));
}

void applyKMode(const PanelControls& controls, double bendRadius, const MaterialIds& ids) {
    const std::wstring mode = controls.listText(ids.kMode);
    if (mode == tr(kKModeKeys[0])) {
        // On the mean line the neutral layer lies at half the thickness, hence the fixed 0.5 and
        // the locked box.
        if (auto k = controls.get<vtapi::INumericEditControl>(ids.k)) k->SetValue(0.5);
        controls.enable(ids.k, false);
    }
    if (mode == tr(kKModeKeys[1])) {
        setAutomaticK(controls, bendRadius, ids);
        controls.enable(ids.k, false);
    }
    // Only unlocks the box: the value left by the former mode stays as the starting point for
    // typing.
    if (mode == tr(kKModeKeys[2])) controls.enable(ids.k, true);
}

void showMaterialPicture(const PanelControls& controls, const MaterialIds& ids) {
    auto box = controls.get<vtapi::ITextEditControl>(ids.material);
    auto picture = controls.get<vtapi::IPictureControl>(ids.picture);
    if (!box || !picture) return;
    const std::wstring text = box->GetText();
    // An empty box is passed on as one space, the same value clearMaterial sends, so both ways of
    // emptying the material give the same picture.
    picture->SetMaterial(text.empty() ? L" " : text);
    picture->Refresh();
}

void applyDimMethod(const PanelControls& controls, const DimensioningIds& ids) {
    const bool none = controls.listText(ids.method) == tr(kNoCurveDimensions);
    if (auto count = controls.get<vtapi::INumericEditControl>(ids.count)) {
        // Every call rewrites the count, so a typed number is lost even when going from one
        // dimensioned method to another. Call this only when the method has really changed.
        count->SetIntValue(none ? 0 : kDefaultDimCount);
        count->SetEnabled(!none);
    }
}

// Shows controls without asking whether their group is visible; for a group that may be hidden go
// through showSheetGroup.
void applyFormat(const PanelControls& controls, const SheetIds& ids) {
    const bool userSize = controls.listText(ids.format) == tr(L"Пользовательский");
    controls.show(ids.multiplicity, !userSize);
    controls.show(ids.width, userSize);
    controls.show(ids.height, userSize);
    controls.show(ids.orientation, !userSize);
}

void showSheetGroup(const PanelControls& controls, const SheetIds& ids, bool visible) {
    for (int id : {ids.group, ids.format}) controls.show(id, visible);
    if (visible) {
        applyFormat(controls, ids);
    } else {
        // Hiding has to name all four, as which pair is showing depends on the format; when
        // showing, applyFormat picks the pair.
        for (int id : {ids.multiplicity, ids.width, ids.height, ids.orientation}) controls.show(id, false);
    }
    controls.show(ids.groupEnd, visible);
}

void resetDimensioning(const PanelControls& controls, std::span<const std::wstring> methods,
                       const DimensioningIds& ids) {
    // With no methods the list is emptied and both controls are hidden, while the count keeps its
    // last value.
    const bool visible = !methods.empty();
    controls.show(ids.method, visible);
    if (auto list = controls.get<vtapi::IComboListControl>(ids.method)) {
        list->ClearItems();
        if (visible) {
            std::vector<std::wstring> items;
            for (const auto& key : methods) items.push_back(tr(key));
            list->SetTextItems(items);
            list->SetCurrentIndex(0);
        }
    }
    controls.show(ids.count, visible);
    // Must follow the refill: applyDimMethod reads the text the list now shows, and run earlier it
    // would set the count by the previous type's method.
    if (visible) applyDimMethod(controls, ids);
}

void chooseMaterial(const PanelControls& controls, PanelMaterial& material, const MaterialIds& ids) {
    if (!vortanAppl) return;
    auto dialogs = vortanAppl->GetDialogs();
    if (!dialogs) return;
    auto parameters = dialogs->CreateDialogParameters(10135);
    auto choice = parameters.query<vtapi::IMaterialChoice>();
    // Without the chooser's parameters no answer could be read back: show nothing.
    if (!choice) return;
    // Leaving here keeps the material, its box and the density as they were, since nothing has
    // been written yet.
    if (!dialogs->ShowDialog(0, choice)) return;
    material.Material = choice->GetName();
    // The flag and location belong to the entry held before; kept, they would tie the new name to
    // the wrong reference entry.
    material.UseBQT = false;
    material.Location.clear();
    // Box and stored name now agree, so a later noteTypedMaterial sees no text typed by hand.
    if (auto box = controls.get<vtapi::ITextEditControl>(ids.material)) box->SetText(material.Material);
    if (auto picture = controls.get<vtapi::IPictureControl>(ids.picture)) {
        picture->SetMaterial(material.Material);
        picture->Refresh();
    }
    const double density = choice->GetDensity();
    // A density of 0 or less counts as not given: the user is told, the chosen material stays, and
    // the density box keeps its former number.
    if (density > 0) {
        if (auto box = controls.get<vtapi::INumericEditControl>(ids.density)) box->SetValue(density);
    } else {
        showMessage(tr(L"Не задана плотность материала."), tr(L"Сообщение"), 0);
    }
}

// Touches only the panel's copy and the picture. The text box is left alone, since this answers
// the command that its text was cleared, and the density keeps its value.
void clearMaterial(const PanelControls& controls, PanelMaterial& material, const MaterialIds& ids) {
    material.Material.clear();
    material.UseBQT = false;
    material.Location.clear();
    if (auto picture = controls.get<vtapi::IPictureControl>(ids.picture)) {
        picture->SetMaterial(L" ");
        picture->Refresh();
    }
}

void noteTypedMaterial(const PanelControls& controls, PanelMaterial& material, const MaterialIds& ids) {
    auto box = controls.get<vtapi::ITextEditControl>(ids.material);
    // A text equal to the stored name keeps the reference. When it differs only the reference data
    // is dropped here; the stored name stays old until readMaterial replaces it.
    if (box && box->GetText() != material.Material) {
        material.UseBQT = false;
        material.Location.clear();
    }
}

bool leavesFileUnnamed(const std::wstring& designation, const std::wstring& name) {
    return namesNothing(designation) && namesNothing(name);
}

void checkFileName(ErrorList& errors, const PanelControls& controls, int designation, int name,
                   const std::wstring& part) {
    // The returned names are dropped: this form serves panels that need only the error line.
    checkedPartFile(errors, controls, designation, name, part);
}

PartFile checkedPartFile(ErrorList& errors, const PanelControls& controls, int designation, int name,
                         const std::wstring& part) {
    // The number stays 0; a caller that numbers its parts sets it before savedFileName or
    // checkDistinctFiles is called.
    PartFile file{part, {}, {}};
    auto box = controls.get<vtapi::ITextEditControl>(name);
    auto marking = controls.get<vtapi::IMarkingControl>(designation);
    // false asks for the file-name form of the designation, the one readDesignation hands out as
    // obozn, because the file is named from it.
    if (marking) file.designation = marking->GetText(-1, false);
    if (box) file.name = box->GetText();
    // Where neither box stands there is nothing to name.
    if ((box || marking) && leavesFileUnnamed(file.designation, file.name)) {
        if (part.empty()) errors.addSentence(kNoFileName);
        else errors.addSentence(kNoFileName, part);
    }
    return file;
}

std::wstring savedFileName(const PartFile& file) {
    // The number joins the name before the file name is composed, so parts alike in name and
    // designation but numbered 1 and 2 enter makeDefaultFileName with different names.
    const std::wstring name = file.number > 0 ? fmt::format(L"{}_{}", file.name, file.number) : file.name;
    return makeDefaultFileName(file.designation, name);
}

void checkDistinctFiles(ErrorList& errors, const std::vector<PartFile>& files) {
    std::vector<std::wstring> names;
    // Composed once for all files and in their order, so names[i] belongs to files[i] in the loops
    // below.
    for (const PartFile& file : files) names.push_back(savedFileName(file));
    for (size_t i = 0; i < files.size(); ++i) {
        // A file left unnamed has its own line.
        if (leavesFileUnnamed(files[i].designation, files[i].name)) continue;
        // Starting at i + 1 compares each pair once and no file with itself. Three parts under one
        // name give three lines: first and second, first and third, second and third.
        for (size_t j = i + 1; j < files.size(); ++j)
            if (names[i] == names[j]) errors.addSentence(kOneFileForTwoParts, files[i].part + L", " + files[j].part);
    }
}

std::wstring errorListText(bool valuesHold, const std::wstring& valuesText, const ErrorList& names) {
    // With no name lines the panel's text goes out unchanged, even when its values hold. Otherwise
    // failing values come first and the names follow on a new line.
    if (names.empty()) return valuesText;
    return valuesHold ? names.text() : valuesText + L'\n' + names.text();
}

void showErrorList(const PanelControls& controls, const std::wstring& text, const ErrorLinkIds& ids) {
    showMessage(text, tr(L"ЧТО НЕВЕРНО?"), 1);
    // The button stays checked after a click, so it is released once the message call returns.
    if (auto row = controls.get<vtapi::IButtonsControl>(ids.row)) row->SetButtonChecked(ids.button, false);
}

int kModeIndex(const std::wstring& text) {
    if (text == tr(kKModeKeys[1])) return 1;
    if (text == tr(kKModeKeys[2])) return 2;
    // Text that matches no mode, including an empty one, counts as the first mode.
    return 0;
}

vtapi::vtDocumentFormatEnum documentFormatOf(const std::wstring& text) {
    // The cast relies on the enum numbering A0 to A5 as 0 to 5: "A4" gives 4. The size test keeps
    // longer texts that merely begin this way from passing as a format.
    if (text.size() == 2 && text[0] == L'A' && text[1] >= L'0' && text[1] <= L'5')
        return static_cast<vtapi::vtDocumentFormatEnum>(text[1] - L'0');
    if (text == tr(L"Пользовательский")) return vtapi::vtFormatUser;
    // Unknown text falls back to A3, which is also the default starting item of addFormatPage.
    return vtapi::vtFormatA3;
}

int dimMethodIndex(const PanelControls& controls, const DimensioningIds& ids) {
    auto list = controls.get<vtapi::IComboListControl>(ids.method);
    // The index counts in the list as it was filled: the table is item 2 of kDimMethodsFull but
    // item 1 of kDimMethodsNoAuxLine. Read it together with the list given to the current type; -1
    // means the control is absent.
    return list ? list->FindItem(list->GetText()) : -1;
}

void readDesignation(const PanelControls& controls, int id, std::wstring& marking, std::wstring& obozn) {
    // Without the box both strings keep what the caller put into them.
    if (auto box = controls.get<vtapi::IMarkingControl>(id)) {
        marking = box->GetText(-1, true);
        obozn = box->GetText(-1, false);
    }
}

FormatSheet readSheet(const PanelControls& controls, const SheetIds& ids) {
    FormatSheet sheet;
    sheet.SetFormat(documentFormatOf(controls.listText(ids.format)));
    if (auto multiplicity = controls.get<vtapi::IComboListControl>(ids.multiplicity))
        sheet.SetMultiplicity(multiplicity->GetIntValue());
    if (auto orientation = controls.get<vtapi::IRadioGroupControl>(ids.orientation))
        sheet.SetIsVerticalOrientation(orientation->IsButtonChecked(ids.portrait));
    // Read for standard formats too, when the boxes are hidden and hold their starting or last
    // typed numbers. They describe the sheet only when the format is the user size.
    sheet.SetWidth(controls.value(ids.width));
    sheet.SetHeight(controls.value(ids.height));
    return sheet;
}

void readMaterial(const PanelControls& controls, PanelMaterial& material, const MaterialIds& ids) {
    // Has to run before the name is copied: it compares the box with the old name, and after the
    // copy the two would be equal and an outdated reference would survive.
    noteTypedMaterial(controls, material, ids);
    if (auto box = controls.get<vtapi::ITextEditControl>(ids.material)) material.Material = box->GetText();
}

void writeDocuments(TesmarBuilder& builder, const PanelControls& controls, const DocumentIds& ids) {
    auto checked = [&](int id) {
        auto box = controls.get<vtapi::ICheckBoxControl>(id);
        // A panel without one of these boxes hands over false, so that output is not requested.
        return box && box->GetChecked();
    };
    builder.SetIsCreateModel(checked(ids.model));
    builder.SetIsCreateDrawing(checked(ids.drawing));
    builder.SetIsCreateDXF(checked(ids.dxf));
}

void writeCommonFields(TesmarBuilder& builder, const PanelControls& controls, PanelMaterial& material,
                       const SinglePartIds& ids) {
    // Comes first because it may drop the reference flag and location; copied earlier, the builder
    // would get those of a material since replaced by typing.
    readMaterial(controls, material, ids.material);
    builder.UseBQT = material.UseBQT;
    builder.Material = material.Material;
    builder.Location = material.Location;
    // The thickness from the same page is not among the fields written here and is left to the
    // panel.
    builder.SetRo(controls.value(ids.material.density));
    builder.SetIdxK(kModeIndex(controls.listText(ids.material.kMode)));
    builder.SetK(controls.value(ids.material.k));
    writeDocuments(builder, controls, ids.documents);
    // The builder's designation is written only where the panel has the box; otherwise the two
    // empty strings would wipe what it already holds.
    if (controls.get<vtapi::IMarkingControl>(ids.designation)) {
        std::wstring marking;
        std::wstring obozn;
        readDesignation(controls, ids.designation, marking, obozn);
        builder.SetMarking(marking);
        builder.SetObozn(obozn);
    }
    if (auto name = controls.get<vtapi::ITextEditControl>(ids.name)) builder.SetName(name->GetText());
    builder.Sheet = readSheet(controls, ids.sheet);
}
