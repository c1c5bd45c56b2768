// Text and document helpers; see TextHelpers.h.
#include "core/TextHelpers.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cwctype>

#include "vtapi_application.h"
#include "vtapi_model.h"

// Converts text between wide and UTF-8 form, tests and trims wide strings, reads the designation
// and name of a document's top part, and opens a page through the desktop's opener. Both
// converters share one validity test and one replacement character, so bad input changes the text
// instead of stopping the conversion. The path to a page runs from openHtmlPage through
// makeFileUrl, which encodes the UTF-8 bytes that WstringToString yields, to a spawned process.
// The document readers go interface by interface and return an empty text as soon as one is
// missing.
extern char** environ;

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The surrogates D800 to DFFF are reserved for UTF-16 and are no characters of their own.
bool isScalarValue(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// The ranges follow the payload of 1 to 4 bytes: 7, 11, 16 and 21 bits. U+0416 takes two: 0xC0 |
// 0x10 = D0, then 0x80 | 0x16 = 96.
void appendUtf8(std::string& out, char32_t c) {
    if (!isScalarValue(c)) c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Bytes a file URL may carry as they are; every other byte is written as %XX.
bool isUrlSafe(unsigned char b) {
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' ||
           b == '.' || b == '_' || b == '~' || b == '/' || b == ':';
}

}  // namespace

std::string WstringToString(const std::wstring& text) {
    std::string out;
    out.reserve(text.size());
    // Each element counts as one code point; surrogate halves are not joined. The unsigned step
    // prevents sign extension where wchar_t is signed and narrower than char32_t.
    for (wchar_t c : text) appendUtf8(out, static_cast<char32_t>(static_cast<std::make_unsigned_t<wchar_t>>(c)));
    return out;
}

std::wstring StringToWstring(const std::string& text) {
    std::wstring out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        // Smallest value that needs this length. It rejects overlong forms: C0 80 decodes to 0,
        // below 0x80, and becomes U+FFFD.
        char32_t least = 0;
        if (lead < 0x80) { c = lead; }
        else if ((lead & 0xE0) == 0xC0) { c = lead & 0x1F; extra = 1; least = 0x80; }
        else if ((lead & 0xF0) == 0xE0) { c = lead & 0x0F; extra = 2; least = 0x800; }
        else if ((lead & 0xF8) == 0xF0) { c = lead & 0x07; extra = 3; least = 0x10000; }
        else { out += static_cast<wchar_t>(kReplacement); ++i; continue; }
        int taken = 0;
        // Stops at the first byte that is no continuation, so that byte starts the next character:
        // D0 41 gives U+FFFD and then "A".
        while (taken < extra && i + 1 + taken < text.size() &&
               (static_cast<unsigned char>(text[i + 1 + taken]) & 0xC0) == 0x80) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + 1 + taken]) & 0x3F);
            ++taken;
        }
        i += 1 + taken;
        if (taken < extra || c < least || !isScalarValue(c)) c = kReplacement;
        out += static_cast<wchar_t>(c);
    }
    return out;
}

std::wstring trim(const std::wstring& text) {
    std::size_t first = 0;
    while (first < text.size() && std::iswspace(static_cast<wint_t>(text[first]))) ++first;
    std::size_t last = text.size();
    while (last > first && std::iswspace(static_cast<wint_t>(text[last - 1]))) --last;
    // For all-blank text both indexes equal the size, and substr then returns an empty text.
    return text.substr(first, last - first);
}

bool isBlank(const std::wstring& text) {
    // Unicode's White_Space characters; iswspace knows only the ASCII ones in the C locale.
    auto white = [](wchar_t c) {
        return (c >= L'\t' && c <= L'\r') || c == L' ' || c == L'\u0085' || c == L'\u00a0' || c == L'\u1680' ||
               (c >= L'\u2000' && c <= L'\u200a') || c == L'\u2028' || c == L'\u2029' || c == L'\u202f' ||
               c == L'\u205f' || c == L'\u3000';
    };
    // True for an empty text as well, since all_of holds on an empty range.
    return std::all_of(text.begin(), text.end(), white);
}

std::wstring getStrFormat(vtapi::vtDocumentFormatEnum format) {
    // Indexed by the enum's numeric value, so the order of the names must follow the enum.
    static const std::array<const wchar_t*, 6> names{L"A0", L"A1", L"A2", L"A3", L"A4", L"A5"};
    if (format < 0 || format >= static_cast<int>(names.size())) return {};
    return names[format];
}

std::wstring getMarking(vtapi::SmartPtr<vtapi::IVortanDocument>& document) {
    if (!document) return {};
    const int type = document->GetType();
    if (type != vtapi::vtDocumentTypePart && type != vtapi::vtDocumentTypeAssembly) return {};
    auto model = document.query<vtapi::IModelDocument>();
    if (!model) return {};
    auto topPart = model->GetTopPart();
    if (!topPart) return {};
    auto marked = topPart.query<vtapi::IMarkedObject>();
    if (!marked) return {};
    auto marking = marked->GetMarking();
    if (!marking) return {};
    return marking->GetText(-1, true);
}

std::wstring getPartName(vtapi::SmartPtr<vtapi::IVortanDocument>& document) {
    auto model = document.query<vtapi::IModelDocument>();
    if (!model) return {};
    auto topPart = model->GetTopPart();
    if (!topPart) return {};
    return topPart->GetName();
}

bool useAsterisk(std::wstring material) {
    // Case-sensitive match anywhere in the text, not only at its start.
    for (const wchar_t* stock : {L"Лист", L"Полоса", L"Лента"})
        if (material.find(stock) != std::wstring::npos) return true;
    return false;
}

std::string makeFileUrl(const std::wstring& path, const std::wstring& tail) {
    std::wstring slashed = path;
    for (wchar_t& c : slashed)
        if (c == L'\\') c = L'/';
    std::string url = "file:///";
    for (char ch : WstringToString(slashed)) {
        // Unsigned, so that b >> 4 stays within 0 to 15 for bytes above 7F.
        const auto b = static_cast<unsigned char>(ch);
        if (isUrlSafe(b)) {
            url += ch;
        } else {
            static const char* hex = "0123456789ABCDEF";
            url += '%';
            url += hex[b >> 4];
            url += hex[b & 0x0F];
        }
    }
    // The tail is not percent-encoded, so a # or ? in it keeps its meaning in the URL.
    return url + WstringToString(tail);
}

void openHtmlPage(const std::wstring& path, const std::wstring& tail) {
    // The URL goes to the opener as one argument; no shell ever sees it.
    std::string url = makeFileUrl(path, tail);
    std::string program = "xdg-open";
    // The argument list must end with a null pointer; it points into program and url, which
    // therefore have to outlive the spawn call.
    std::array<char*, 3> argv{program.data(), url.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return;
    int status = 0;
    // Reaps the child so that no zombie remains, and waits again when a signal interrupts the
    // call. The exit status is not used.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}
