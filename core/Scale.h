// The standard drawing scales and the choice of the largest one at which the views still fit
// the free area of the sheet (never below 1:1000 nor above 1000:1).
#pragma once

#include <string>
#include <vector>

struct stESKD_Scale {
    std::wstring StrScale;  // as written on a drawing, comma as decimal mark
    double DblScale = 0.0;  // drawing size / real size
};

class Scale {
public:
    Scale(double sheetHeight, double sheetWidth, double viewsWidth, double viewsHeight);

    double getDblScale() const;
    std::wstring getStrScale() const;

    double SheetHeight = 0.0;
    double SheetWidth = 0.0;
    double ViewsWidth = 0.0;
    double ViewsHeight = 0.0;
    int Count = 0;
    std::vector<stESKD_Scale> Scales;

private:
    const stESKD_Scale& chosen() const;
};
