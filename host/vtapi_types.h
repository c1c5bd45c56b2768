// Value types and enumerations shared by the host interfaces.
#pragma once

#include <string>
#include <variant>

namespace vtapi {

struct Point2D {
    double x = 0.0;
    double y = 0.0;
};

// One typed value of an object's storage section. Default-constructed empty; a holder is
// reused for key after key, so reading keeps whatever type was stored last.
class StorageValue {
public:
    StorageValue() = default;
    StorageValue(bool v) : v_(v) {}
    StorageValue(int v) : v_(v) {}
    StorageValue(double v) : v_(v) {}
    StorageValue(std::wstring v) : v_(std::move(v)) {}
    StorageValue(const wchar_t* v) : v_(std::wstring(v)) {}

    enum class Kind { Empty, Bool, Int32, Double, String };
    Kind kind() const { return static_cast<Kind>(v_.index()); }

    // Each getter converts between the numeric kinds; a text reads as 0 / false, a number as "".
    bool GetBool() const;
    int GetInt32() const;
    double GetDouble() const;
    std::wstring GetString() const;
    void SetString(std::wstring v) { v_ = std::move(v); }

    bool operator==(const StorageValue&) const = default;

private:
    std::variant<std::monostate, bool, int, double, std::wstring> v_;
};

inline bool StorageValue::GetBool() const {
    switch (kind()) {
    case Kind::Bool: return std::get<bool>(v_);
    case Kind::Int32: return std::get<int>(v_) != 0;
    case Kind::Double: return std::get<double>(v_) != 0.0;
    default: return false;
    }
}
inline int StorageValue::GetInt32() const {
    switch (kind()) {
    case Kind::Bool: return std::get<bool>(v_) ? 1 : 0;
    case Kind::Int32: return std::get<int>(v_);
    case Kind::Double: return static_cast<int>(std::get<double>(v_));
    default: return 0;
    }
}
inline double StorageValue::GetDouble() const {
    switch (kind()) {
    case Kind::Bool: return std::get<bool>(v_) ? 1.0 : 0.0;
    case Kind::Int32: return std::get<int>(v_);
    case Kind::Double: return std::get<double>(v_);
    default: return 0.0;
    }
}
inline std::wstring StorageValue::GetString() const {
    return kind() == Kind::String ? std::get<std::wstring>(v_) : std::wstring();
}

// A document or part property value: a text or a number.
class PropertyValue {
public:
    PropertyValue() = default;
    PropertyValue(std::wstring v) : v_(std::move(v)) {}
    PropertyValue(const wchar_t* v) : v_(std::wstring(v)) {}
    PropertyValue(double v) : v_(v) {}

    bool isText() const { return v_.index() == 1; }
    bool isNumber() const { return v_.index() == 2; }
    std::wstring text() const { return isText() ? std::get<std::wstring>(v_) : std::wstring(); }
    double number() const { return isNumber() ? std::get<double>(v_) : 0.0; }

    bool operator==(const PropertyValue&) const = default;

private:
    std::variant<std::monostate, std::wstring, double> v_;
};

// Document types. Any other value is possible and means "no document the library works in".
enum vtDocumentTypeEnum : int {
    vtDocumentTypeUnknown = 0,
    vtDocumentTypeDrawing = 1,
    vtDocumentTypeFragment = 2,
    vtDocumentTypePart = 4,
    vtDocumentTypeAssembly = 5,
};

// Sheet formats: 0-5 = A0-A5, 6 = user size.
enum vtDocumentFormatEnum : int {
    vtFormatA0 = 0,
    vtFormatA1 = 1,
    vtFormatA2 = 2,
    vtFormatA3 = 3,
    vtFormatA4 = 4,
    vtFormatA5 = 5,
    vtFormatUser = 6,
};

enum vtControlKindEnum : int {
    vtControlTextEdit = 4,
    vtControlIntList = 5,
    vtControlRealList = 6,
    vtControlTextList = 7,
    vtControlCheckBox = 8,
    vtControlRadioGroup = 9,
    vtControlGrid = 10,
    vtControlPicture = 11,
    vtControlIntEdit = 14,
    vtControlRealEdit = 15,
    vtControlGroupBegin = 34,
    vtControlGroupEnd = 35,
    vtControlButtons = 42,
    vtControlMarking = 43,
};

enum vtPanelButtonEnum : int {
    vtPanelButtonOk = 1,
    vtPanelButtonCancel = 2,
    vtPanelButtonHelp = 8,
};

// 2 is dark; every other value shows light pictures.
enum vtThemeEnum : int {
    vtThemeDefault = 0,
    vtThemeLight = 1,
    vtThemeDark = 2,
    vtThemeLightBlue = 3,
};

// 3: designation, separator A, name; 4: name, separator B, designation; other: name " _ " designation.
enum vtFileNameMakeModeEnum : int {
    vtFileNameDefault = 0,
    vtFileNameDesignationFirst = 3,
    vtFileNameNameFirst = 4,
};

enum vtRunCommandModeEnum : int {
    vtRunCommandNormal = 0,
};

}  // namespace vtapi
