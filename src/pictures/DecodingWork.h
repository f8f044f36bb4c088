#pragma once

// How much work the decoder has before it can give a JPEG picture's first row,
// counted in units of about 40 ns of decoding at the slowest on these machines (see
// bench/README.md): one 8 × 8 block of one component through the entropy decoding of
// one scan is one, a byte of the file read one, arithmetic coding weighs more, and
// each scan costs a fixed amount besides for setting up its tables. A picture of many scans
// (progressive, or a scan for each component) must have every scan decoded into its coefficient
// buffer first; a picture of a single scan decodes row by row as it is shown, so
// only the rows shown cost.
//
// The budget keeps the window answering: a file whose scans would cost more is
// refused at its load, and the decoder's progress monitor stops a decoding that runs
// past it anyway. A 24-megapixel progressive photograph costs about 9 million.

#include <cstdint>
#include <span>

namespace DecodingWork {

inline constexpr std::int64_t ScanOverhead = 64;
inline constexpr std::int64_t ArithmeticBlockWeight = 12;
inline constexpr std::int64_t ArithmeticByteWeight = 6;
// At most about 0.8 s.
inline constexpr std::int64_t Budget = std::int64_t{20} << 20;

constexpr std::int64_t OfBlocks(std::int64_t blocks, bool arithmetic)
{
    return blocks * (arithmetic ? ArithmeticBlockWeight : 1);
}

constexpr std::int64_t OfBytes(std::int64_t bytes, bool arithmetic)
{
    return bytes * (arithmetic ? ArithmeticByteWeight : 1);
}

// The work of the scans of a multi-scan picture, found by walking its markers
// without decoding: 0 for a single-scan picture or for data that is not JPEG, which
// the decoder refuses on its own.
std::int64_t BeforeFirstRow(std::span<const unsigned char> jpeg);

} // namespace DecodingWork
