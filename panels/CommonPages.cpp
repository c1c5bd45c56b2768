// The pages every single-part panel carries alike.
#include "panels/CommonPages.h"

#include <cmath>

#include "core/NumericHelpers.h"
#include "core/ParamFields.h"
#include "core/TesmarSystemSettings.h"

void readMaterialStart(const StoredParams& stored, MaterialStart& start, PanelMaterial& material) {
    stored.read(fields::kKeyUseBQT, material.UseBQT);
    stored.read(fields::kKeyMaterial, material.Material);
    stored.read(fields::kKeyLocation, material.Location);
    stored.read(fields::kKeyDensity, start.density);
    stored.read(fields::kKeyThickness, start.thickness);
    stored.readIndex(fields::kKeyKMode, start.kMode, static_cast<int>(kKModeKeys.size()));
    stored.read(fields::kKeyK, start.k);
    start.material = material.Material;
}

void addMaterialPage(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page,
                     const MaterialStart& start) {
    if (auto box = controls.add<vtapi::ITextEditControl>(page, vtapi::vtControlTextEdit, idMaterial)) {
        box->SetCaption(tr(L"Материал"));
        box->SetStyleFlagA(false);
        box->SetStyleFlag(false);
        box->AddButton(idMaterialButton, 60201, tr(L"Выбрать материал из списка"), L"");
        box->SetText(start.material);
    }
    if (auto picture = addPicture(controls, page, idMaterialPicture, 75, true)) {
        picture->SetMaterial(start.material);
        picture->Refresh();
    }
    // The superscript stays out of the dictionary key.
    addNumberBox(controls, page, {idDensity, L"Плотность, г/см", 0, 100000, 1, false, L"³"}, start.density, true);
    addNumberBox(controls, page, {idThickness, L"Толщина листа s, мм", 0.1, 100000, 1}, start.thickness, true);
    addTextList(controls, page, idKMode, L"Коэффициент положения нейтрального слоя", kKModeKeys, start.kMode, true);
    if (auto k = addNumberBox(controls, page, {idK, L"Коэффициент k", 0.001, 1, 0.1}, start.k, true))
        k->SetEnabled(start.kMode == 2);
}

void addDocumentsPage(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page) {
    const std::pair<int, const wchar_t*> boxes[] = {
        {idMakeModel, L"Модель"}, {idMakeDrawing, L"Чертеж"}, {idMakeDxf, L"Контур DXF"}};
    for (const auto& [id, caption] : boxes) {
        auto box = controls.add<vtapi::ICheckBoxControl>(page, vtapi::vtControlCheckBox, id);
        if (!box) continue;
        box->SetVisible(true);
        box->SetCaption(tr(caption));
        box->SetStyle(0);
        box->SetChecked(true);
    }
}

void addFormatPage(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page, bool editing,
                   const std::wstring& designation, const std::wstring& name) {
    if (auto marking = controls.add<vtapi::IMarkingControl>(page, vtapi::vtControlMarking, idDesignation)) {
        marking->SetVisible(true);
        marking->SetCaption(tr(L"Обозначение"));
        marking->SetStyle(-1, true);
        if (editing) marking->SetText(-1, designation);
    }
    if (auto box = controls.add<vtapi::ITextEditControl>(page, vtapi::vtControlTextEdit, idPartName)) {
        box->SetStyleFlagA(false);
        box->SetVisible(true);
        box->SetCaption(tr(L"Наименование"));
        box->SetText(name);
    }
    if (auto group = controls.add<vtapi::IGroupBeginControl>(page, vtapi::vtControlGroupBegin, idFormatGroup)) {
        group->SetCaption(tr(L"Формат"));
        group->SetVisible(true);
    }
    // The standard formats are written the same in every language.
    if (auto format = controls.add<vtapi::IComboListControl>(page, vtapi::vtControlTextList, idFormat)) {
        format->SetListOnly(true);
        format->SetVisible(true);
        format->SetStyleFlagA(false);
        format->SetCaption(tr(L"Формат"));
        format->SetTextItems({L"A0", L"A1", L"A2", L"A3", L"A4", L"A5", tr(L"Пользовательский")});
        format->SetCurrentIndex(3);
    }
    if (auto multiplicity = controls.add<vtapi::IComboListControl>(page, vtapi::vtControlIntList, idMultiplicity)) {
        multiplicity->SetListOnly(true);
        multiplicity->SetVisible(true);
        multiplicity->SetStyleFlagA(false);
        multiplicity->SetCaption(tr(L"Кратность"));
        multiplicity->SetIntItems({1, 2, 3, 4, 5, 6, 7, 8, 9});
        multiplicity->SetCurrentIndex(0);
    }
    addNumberBox(controls, page, {idSheetWidth, L"Ширина, мм", 90, 10000, 1}, 420, false);
    addNumberBox(controls, page, {idSheetHeight, L"Высота, мм", 50, 10000, 1}, 297, false);
    if (auto orientation = controls.add<vtapi::IRadioGroupControl>(page, vtapi::vtControlRadioGroup, idOrientation)) {
        orientation->SetButtonStyle(2);
        orientation->SetCaption(tr(L"Ориентация"));
        const std::tuple<int, int, const wchar_t*> buttons[] = {{idLandscape, 59467, L"горизонтальная"},
                                                                {idPortrait, 59468, L"вертикальная"}};
        for (const auto& [id, icon, hint] : buttons) {
            orientation->AddButton(id, icon, -1);
            orientation->SetButtonHint(id, tr(hint));
            orientation->SetButtonIconSource(id, L"");
        }
        orientation->SetButtonChecked(idLandscape, true);
        orientation->SetVisible(true);
    }
    if (auto end = controls.add<vtapi::IGroupEndControl>(page, vtapi::vtControlGroupEnd, idFormatGroupEnd))
        end->SetVisible(true);
}

void addDimensioningControls(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page,
                             std::span<const std::wstring> methods, bool visible) {
    addTextList(controls, page, idDimMethod, L"Способ построения размеров", {methods.begin(), methods.end()}, 0,
                visible);
    if (auto count = addNumberBox(controls, page, {idDimCount, L"Количество размеров", 3, 1000, 1, true},
                                  kDefaultDimCount, visible))
        count->SetEnabled(true);
}

void addErrorLink(PanelControls& controls, const vtapi::SmartPtr<vtapi::IPropertyControls>& page) {
    auto row = controls.add<vtapi::IButtonsControl>(page, vtapi::vtControlButtons, idErrorLink);
    if (!row) return;
    row->SetCaption(L"");
    row->AddButton(idErrorButton, tr(L"Что неверно?"));
    row->SetButtonChecked(idErrorButton, false);
    row->SetVisible(false);
}

bool isAutomaticK(const PanelControls& controls) {
    return controls.listText(idKMode) == tr(kKModeKeys[1]);
}

void setAutomaticK(const PanelControls& controls, double diameter) {
    const double s = controls.value(idThickness);
    if (auto k = controls.get<vtapi::INumericEditControl>(idK)) k->SetValue(getK_Rudman((diameter - 2 * s) / 2, s));
}

void applyKMode(const PanelControls& controls, double diameter) {
    const std::wstring mode = controls.listText(idKMode);
    if (mode == tr(kKModeKeys[0])) {
        if (auto k = controls.get<vtapi::INumericEditControl>(idK)) k->SetValue(0.5);
        controls.enable(idK, false);
    }
    if (mode == tr(kKModeKeys[1])) {
        setAutomaticK(controls, diameter);
        controls.enable(idK, false);
    }
    if (mode == tr(kKModeKeys[2])) controls.enable(idK, true);
}

void showMaterialPicture(const PanelControls& controls) {
    auto box = controls.get<vtapi::ITextEditControl>(idMaterial);
    auto picture = controls.get<vtapi::IPictureControl>(idMaterialPicture);
    if (!box || !picture) return;
    const std::wstring text = box->GetText();
    picture->SetMaterial(text.empty() ? L" " : text);
    picture->Refresh();
}

void applyDimMethod(const PanelControls& controls) {
    const bool none = controls.listText(idDimMethod) == tr(kNoCurveDimensions);
    if (auto count = controls.get<vtapi::INumericEditControl>(idDimCount)) {
        count->SetIntValue(none ? 0 : kDefaultDimCount);
        count->SetEnabled(!none);
    }
}

void applyFormat(const PanelControls& controls) {
    const bool userSize = controls.listText(idFormat) == tr(L"Пользовательский");
    controls.show(idMultiplicity, !userSize);
    controls.show(idSheetWidth, userSize);
    controls.show(idSheetHeight, userSize);
    controls.show(idOrientation, !userSize);
}

void resetDimensioning(const PanelControls& controls, std::span<const std::wstring> methods) {
    const bool visible = !methods.empty();
    controls.show(idDimMethod, visible);
    if (auto list = controls.get<vtapi::IComboListControl>(idDimMethod)) {
        list->ClearItems();
        if (visible) {
            std::vector<std::wstring> items;
            for (const auto& key : methods) items.push_back(tr(key));
            list->SetTextItems(items);
            list->SetCurrentIndex(0);
        }
    }
    controls.show(idDimCount, visible);
    if (visible) applyDimMethod(controls);
}

void chooseMaterial(const PanelControls& controls, PanelMaterial& material) {
    if (!vortanAppl) return;
    auto dialogs = vortanAppl->GetDialogs();
    if (!dialogs) return;
    auto parameters = dialogs->CreateDialogParameters(10135);
    auto choice = parameters.query<vtapi::IMaterialChoice>();
    // Without the chooser's parameters no answer could be read back: show nothing.
    if (!choice) return;
    if (!dialogs->ShowDialog(0, choice)) return;
    material.Material = choice->GetName();
    material.UseBQT = false;
    material.Location.clear();
    if (auto box = controls.get<vtapi::ITextEditControl>(idMaterial)) box->SetText(material.Material);
    if (auto picture = controls.get<vtapi::IPictureControl>(idMaterialPicture)) {
        picture->SetMaterial(material.Material);
        picture->Refresh();
    }
    const double density = choice->GetDensity();
    if (density > 0) {
        if (auto box = controls.get<vtapi::INumericEditControl>(idDensity)) box->SetValue(density);
    } else {
        showMessage(tr(L"Не задана плотность материала."), tr(L"Сообщение"), 0);
    }
}

void clearMaterial(const PanelControls& controls, PanelMaterial& material) {
    material.Material.clear();
    material.UseBQT = false;
    material.Location.clear();
    if (auto picture = controls.get<vtapi::IPictureControl>(idMaterialPicture)) {
        picture->SetMaterial(L" ");
        picture->Refresh();
    }
}

void noteTypedMaterial(const PanelControls& controls, PanelMaterial& material) {
    auto box = controls.get<vtapi::ITextEditControl>(idMaterial);
    if (box && box->GetText() != material.Material) {
        material.UseBQT = false;
        material.Location.clear();
    }
}

void showErrorList(const PanelControls& controls, const std::wstring& text) {
    showMessage(text, tr(L"ЧТО НЕВЕРНО?"), 1);
    if (auto row = controls.get<vtapi::IButtonsControl>(idErrorLink)) row->SetButtonChecked(idErrorButton, false);
}

int kModeIndex(const std::wstring& text) {
    if (text == tr(kKModeKeys[1])) return 1;
    if (text == tr(kKModeKeys[2])) return 2;
    return 0;
}

vtapi::vtDocumentFormatEnum documentFormatOf(const std::wstring& text) {
    if (text.size() == 2 && text[0] == L'A' && text[1] >= L'0' && text[1] <= L'5')
        return static_cast<vtapi::vtDocumentFormatEnum>(text[1] - L'0');
    if (text == tr(L"Пользовательский")) return vtapi::vtFormatUser;
    return vtapi::vtFormatA3;
}

int dimMethodIndex(const PanelControls& controls) {
    auto list = controls.get<vtapi::IComboListControl>(idDimMethod);
    return list ? list->FindItem(list->GetText()) : -1;
}

void writeCommonFields(TesmarBuilder& builder, const PanelControls& controls, PanelMaterial& material) {
    noteTypedMaterial(controls, material);
    if (auto box = controls.get<vtapi::ITextEditControl>(idMaterial)) material.Material = box->GetText();
    builder.UseBQT = material.UseBQT;
    builder.Material = material.Material;
    builder.Location = material.Location;
    builder.SetRo(controls.value(idDensity));
    builder.SetIdxK(kModeIndex(controls.listText(idKMode)));
    builder.SetK(controls.value(idK));
    auto checked = [&](int id) {
        auto box = controls.get<vtapi::ICheckBoxControl>(id);
        return box && box->GetChecked();
    };
    builder.SetIsCreateModel(checked(idMakeModel));
    builder.SetIsCreateDrawing(checked(idMakeDrawing));
    builder.SetIsCreateDXF(checked(idMakeDxf));
    if (auto marking = controls.get<vtapi::IMarkingControl>(idDesignation)) {
        builder.SetMarking(marking->GetText(-1, true));
        builder.SetObozn(marking->GetText(-1, false));
    }
    if (auto name = controls.get<vtapi::ITextEditControl>(idPartName)) builder.SetName(name->GetText());

    builder.Sheet.SetFormat(documentFormatOf(controls.listText(idFormat)));
    if (auto multiplicity = controls.get<vtapi::IComboListControl>(idMultiplicity))
        builder.Sheet.SetMultiplicity(multiplicity->GetIntValue());
    if (auto orientation = controls.get<vtapi::IRadioGroupControl>(idOrientation))
        builder.Sheet.SetIsVerticalOrientation(orientation->IsButtonChecked(idPortrait));
    builder.Sheet.SetWidth(controls.value(idSheetWidth));
    builder.Sheet.SetHeight(controls.value(idSheetHeight));
}
