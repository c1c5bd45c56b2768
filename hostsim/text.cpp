/*
 * Converts between wide text and UTF-8 one code point at a time, putting U+FFFD where something
 * cannot be encoded or decoded instead of failing. toUtf8 reserves space and hands over to
 * appendUtf8, which holds the encoding; fromUtf8 is a decoder of its own. Neither reports an
 * error, so damaged text comes back changed.
 */
#include "text.h"

namespace hostsim {

std::string toUtf8(const std::wstring& text) {
    std::string out;
    out.reserve(text.size());
    appendUtf8(out, text);
    return out;
}

void appendUtf8(std::string& out, const std::wstring& text) {
    for (wchar_t wc : text) {
        auto c = static_cast<char32_t>(wc);
        // Each wchar_t is taken as a whole code point, so surrogates are replaced one by one and
        // not paired.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // Two bytes for U+0410 (А): 0xC0 | 0x10 gives D0, and 0x80 | 0x10 gives 90.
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
}

std::wstring fromUtf8(const std::string& text) {
    std::wstring out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        // Stays U+FFFD for a byte that can start no sequence, such as a stray continuation byte;
        // one byte is then skipped.
        char32_t c = 0xFFFD;
        size_t len = 1;
        if (b < 0x80) {
            c = b;
        } else if ((b >> 5) == 0x6) {
            len = 2;
            c = b & 0x1F;
        } else if ((b >> 4) == 0xE) {
            len = 3;
            c = b & 0x0F;
        } else if ((b >> 3) == 0x1E) {
            len = 4;
            c = b & 0x07;
        }
        if (len > 1) {
            // A sequence cut off by the end of the text gives up its lead byte alone; the bytes
            // after it are decoded anew.
            if (i + len > text.size()) {
                c = 0xFFFD;
                len = 1;
            } else {
                for (size_t k = 1; k < len; ++k) {
                    auto cont = static_cast<unsigned char>(text[i + k]);
                    if ((cont >> 6) != 0x2) {
                        c = 0xFFFD;
                        // Stops before the byte that broke the sequence, so that byte is read
                        // afresh: E2 41 gives U+FFFD and then "A".
                        len = k;
                        break;
                    }
                    c = (c << 6) | (cont & 0x3F);
                }
            }
        }
        out += static_cast<wchar_t>(c);
        i += len;
    }
    return out;
}

}  // namespace hostsim
