// The "what is wrong?" list of a panel.
#include "panels/ErrorList.h"

#include <cmath>

#include "panels/PanelFrame.h"

// Collects a panel's error text in one wide stream. Adders taking numbers test them before calling
// nextLine, which counts the line and writes its leading break, so a rejected rule leaves neither
// count nor break. The text therefore never ends in a break.
std::wostream& ErrorList::nextLine() {
    if (!out_) out_.emplace();
    if (count_++ > 0) *out_ << L'\n';
    return *out_;
}

void ErrorList::add(const std::wstring& message) {
    nextLine() << tr(message);
}

void ErrorList::add(const std::wstring& message, double bound) {
    if (!std::isfinite(bound)) return;
    nextLine() << tr(message) << L' ' << bound << L'.';
}

void ErrorList::add(const std::wstring& message, double low, double high) {
    if (!std::isfinite(low) || !std::isfinite(high)) return;
    nextLine() << tr(message) << L' ' << low << L' ' << tr(L"и меньше") << L' ' << high << L'.';
}

void ErrorList::add(const std::wstring& message, double bound,
                    std::initializer_list<std::pair<const wchar_t*, double>> setBy) {
    if (!std::isfinite(bound)) return;
    // Checked in a pass of its own, because a line once begun is not taken back.
    for (const auto& [name, value] : setBy)
        if (!std::isfinite(value)) return;
    nextLine() << tr(message) << L' ' << bound << L' ' << tr(L"при");
    size_t i = 0;
    for (const auto& [name, value] : setBy) {
        // Three entries give "A = 1, B = 2 и C = 3"; with two, the second already takes the "и".
        if (i > 0) *out_ << (i + 1 == setBy.size() ? L' ' + tr(L"и") + L' ' : std::wstring(L", "));
        else *out_ << L' ';
        *out_ << name << L" = " << value;
        ++i;
    }
    *out_ << L'.';
}

void ErrorList::addSentence(const std::wstring& message) {
    nextLine() << tr(message) << L'.';
}

void ErrorList::addSentence(const std::wstring& message, const std::wstring& part) {
    nextLine() << tr(message) << L": " << part << L'.';
}

std::wstring ErrorList::text() const {
    // Also guards the dereference below: out_ holds no stream until a line is counted.
    if (count_ == 0) return tr(L"Ошибок не обнаружено.");
    return out_->str();
}
