// Decimal digits of whole numbers, two at a time: the saved files' writers put hundreds of
// thousands of numbers into text, and a division by a hundred does the work of two by ten.
#pragma once

#include <cstddef>
#include <cstdint>

namespace hostsim {

// "00", "01", ... "99", one after the other.
inline constexpr char kDigitPairs[] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
    "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";

// Writes the digits of `value` so that they end just before `end`; answers where they start. A
// value known to fit 32 bits is worked in 32 bits, where a division is cheaper.
template <class Whole>
char* digitsBefore(char* end, Whole value) {
    for (; value >= 10; value /= 100) {
        const std::size_t pair = static_cast<std::size_t>(value % 100) * 2;
        *--end = kDigitPairs[pair + 1], *--end = kDigitPairs[pair];
    }
    if (value != 0) *--end = static_cast<char>('0' + value);
    return end;
}

// Writes `value` (below 10^8) as exactly eight digits, leading zeros kept, ending just before
// `end`; answers where they start. A longer number's lower part, or sixteen decimals in two halves.
inline char* eightDigitsBefore(char* end, std::uint32_t value) {
    for (int i = 0; i < 4; ++i, value /= 100) {
        const std::size_t pair = value % 100 * 2;
        *--end = kDigitPairs[pair + 1], *--end = kDigitPairs[pair];
    }
    return end;
}

}  // namespace hostsim
