// Conversions between the host's wide texts and UTF-8 (files, JSON, the command line).
#pragma once

#include <string>

namespace hostsim {

std::string toUtf8(const std::wstring& text);
// The same encoding appended to `out`, with no string of its own.
void appendUtf8(std::string& out, const std::wstring& text);
std::wstring fromUtf8(const std::string& text);

}  // namespace hostsim
