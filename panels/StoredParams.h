// The "PARAMS" section a model builder stored with the macro element now being edited. Every
// read keeps the caller's starting value when the key is missing or stored in a kind the key
// cannot have, so a section written by an older or damaged file opens with sensible values
// instead of borrowed or made-up ones.
#pragma once

#include <string>

#include "host/vtapi.h"

// Each read answers whether the key was there, and notes the box on the panel the value starts
// (core/StoredValueBoxes.h; 0: a value read for no box of its own, as a count checked before the
// panel opens).
class StoredParams {
public:
    // The section of the macro element being edited in `document`; closed when there is none.
    // The panel opened on it begins its stored values' boxes anew.
    explicit StoredParams(const vtapi::SmartPtr<vtapi::IVortanDocument>& document);

    bool isOpen() const { return static_cast<bool>(section_); }

    bool read(const wchar_t* key, double& value, int box) const;
    bool read(const wchar_t* key, int& value, int box) const;
    bool read(const wchar_t* key, bool& value, int box) const;
    bool read(const wchar_t* key, std::wstring& value, int box) const;
    // A stored list position counts only when it names one of the list's `count` items.
    void readIndex(const wchar_t* key, int& index, int count, int box) const;

private:
    bool find(const wchar_t* key, vtapi::StorageValue& value, int box) const;

    vtapi::SmartPtr<vtapi::IStorageSection> section_;
};

// The designation and name an edit opens with: those the fitting keeps with its element, else the
// part's own, as parts saved before a fitting kept them hold them (their only fitting's, or the last
// one built in them). A part may hold a second fitting, which gives the part its own names.
struct FittingTitle {
    std::wstring marking;
    std::wstring name;
};
FittingTitle editedFittingTitle(vtapi::SmartPtr<vtapi::IVortanDocument>& document);
