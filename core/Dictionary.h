// The dictionary file's entries from its raw bytes (UTF-16LE, optional FF FE mark): one
// "key"="value" per line, the first occurrence of a key wins, malformed lines are skipped.
#pragma once

#include <map>
#include <string>

std::map<std::wstring, std::wstring> parseDictionary(const std::string& bytes);
