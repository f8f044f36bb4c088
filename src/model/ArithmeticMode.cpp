#include "model/ArithmeticMode.h"

#include <cfenv>
#include <cstdint>

void SetArithmeticMode()
{
#if defined(__x86_64__) || defined(__i386__)
    // The x87 control word, loaded directly since only glibc has a header for it:
    // precision control 11 (64-bit significand), rounding control 00 (to nearest) and
    // the six fault masks set. Windows starts threads at 53-bit precision.
    const std::uint16_t controlWord = 0x0300 | 0x003f;
    asm volatile("fldcw %0" : : "m"(controlWord));
#endif
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
}
