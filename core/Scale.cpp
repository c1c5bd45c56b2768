// The standard drawing scales and the choice among them; see Scale.h.
#include "core/Scale.h"

#include <cmath>

namespace {

// Must stay in ascending order, since chosen() stops at the first scale above the ratio and takes
// the two ends as limits.
const std::vector<stESKD_Scale>& standardScales() {
    static const std::vector<stESKD_Scale> table{
        {L"1:1000", 0.001}, {L"1:800", 0.00125}, {L"1:500", 0.002}, {L"1:400", 0.0025},
        {L"1:200", 0.005},  {L"1:100", 0.01},    {L"1:75", 1.0 / 75}, {L"1:50", 0.02},
        {L"1:40", 0.025},   {L"1:25", 0.04},     {L"1:20", 0.05},   {L"1:15", 1.0 / 15},
        {L"1:10", 0.1},     {L"1:5", 0.2},       {L"1:4", 0.25},    {L"1:2,5", 0.4},
        {L"1:2", 0.5},      {L"1:1", 1},         {L"2:1", 2},       {L"2,5:1", 2.5},
        {L"4:1", 4},        {L"5:1", 5},         {L"10:1", 10},     {L"20:1", 20},
        {L"40:1", 40},      {L"50:1", 50},       {L"100:1", 100},   {L"200:1", 200},
        {L"300:1", 300},    {L"400:1", 400},     {L"500:1", 500},   {L"600:1", 600},
        {L"700:1", 700},    {L"800:1", 800},     {L"900:1", 900},   {L"1000:1", 1000},
    };
    return table;
}

}  // namespace

Scale::Scale(double sheetHeight, double sheetWidth, double viewsWidth, double viewsHeight)
    : SheetHeight(sheetHeight), SheetWidth(sheetWidth), ViewsWidth(viewsWidth),
      ViewsHeight(viewsHeight), Scales(standardScales()) {
    Count = static_cast<int>(Scales.size());
}

// Returns the largest standard scale not above the ratio, or the nearest end of the table when the
// ratio lies outside it. A sheet 400 wide and 280 high with views 3000 by 1000 gives 0.133 and
// 0.28; the smaller counts, 1:5 (0.2) is too large, so 1:10 is returned.
const stESKD_Scale& Scale::chosen() const {
    const double byWidth = SheetWidth / ViewsWidth;
    const double byHeight = SheetHeight / ViewsHeight;
    const double ratio = byWidth < byHeight ? byWidth : byHeight;
    // An undefined ratio (no extent at all) gets the smallest scale, so nothing overflows the sheet.
    if (std::isnan(ratio) || Scales.front().DblScale >= ratio) return Scales.front();
    if (ratio >= Scales[Count - 1].DblScale) return Scales[Count - 1];
    // Starts at 1 because entry 0 is already known to lie below the ratio, which also keeps i - 1
    // valid.
    for (int i = 1; i < Count; ++i)
        if (Scales[i].DblScale > ratio) return Scales[i - 1];
    return Scales[Count - 1];
}

double Scale::getDblScale() const { return chosen().DblScale; }
std::wstring Scale::getStrScale() const { return chosen().StrScale; }
