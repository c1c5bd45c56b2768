// The "what is wrong?" list of a panel: one line per failed rule, lines joined by single line
// breaks, bounds written as a wide stream writes a double (six significant digits). A bound that
// cannot be computed (worked out from sizes no box takes, as a part damaged by hand hands over:
// a cone of height 0) is never shown and its rule adds no line: the library refuses such sizes
// when OK hands them over, and the user is never told to type a diameter above "nan".
#pragma once

#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

class ErrorList {
public:
    // A rule without a bound: its translated message.
    void add(const std::wstring& message);
    // A range rule: its translated message, a blank, the bound and a full stop; nothing when the
    // bound is not a finite number.
    void add(const std::wstring& message, double bound);
    // A rule with two bounds: its translated message, the lower bound, the translated "и меньше"
    // and the upper bound, blanks between, and a full stop; nothing when either is not finite.
    void add(const std::wstring& message, double low, double high);
    // A range rule whose bound other entries set: its translated message, the bound, the
    // translated "при" and each of those entries as "D = 2000" (joined by a comma, the last by the
    // translated "и"), and a full stop; nothing when a number is not finite.
    void add(const std::wstring& message, double bound,
             std::initializer_list<std::pair<const wchar_t*, double>> setBy);
    // A rule stated as a sentence: its translated message and a full stop.
    void addSentence(const std::wstring& message);
    // A rule one part of a fitting breaks: its translated message, a colon, the part as the panel
    // shows it and a full stop.
    void addSentence(const std::wstring& message, const std::wstring& part);

    bool empty() const { return count_ == 0; }
    // The lines, or the translated "no errors" text when every rule held.
    std::wstring text() const;

private:
    // The stream the next line goes into, after the break that parts it from the one before.
    std::wostream& nextLine();

    // Made with the first line: most lists a panel asks for, on every change, stay empty.
    std::optional<std::wostringstream> out_;
    int count_ = 0;
};
