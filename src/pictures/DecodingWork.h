#pragma once

// How much work the decoder has to show a JPEG picture's top rows, in units of about
// 40 ns of decoding at the costliest on these machines (see bench/README.md): an
// 8 × 8 block of one component through the entropy decoding of one scan weighs one,
// a byte of a scan's entropy-coded data one, each marker read one, and each scan a
// fixed amount for setting up, with its Huffman tables. Arithmetic coding can draw
// some 2 000 binary decisions out of a block of 8 bytes, so its blocks weigh what they
// can cost at worst, by the coefficients their scan carries. The bytes of metadata
// (APPn and comment segments) are passed over at no cost. A picture of many scans has
// every scan decoded into its coefficient buffer before its first row; a picture of
// one scan decodes only the rows shown.
//
// The budget refuses at load what the count tells is too costly. The count is a
// model: the decoder's progress monitor also stops a decoding that has used
// MaxDecodingTime of its thread's processor time, whatever the file.

#include <chrono>
#include <cstdint>
#include <span>

namespace DecodingWork {

inline constexpr std::int64_t MarkerWeight = 1;
inline constexpr std::int64_t ScanOverhead = 64;
inline constexpr std::int64_t TableSymbolWeight = 1;
// A block's coefficient in an arithmetic scan, at worst: in the first scan that
// carries it (or the only scan of a sequential picture), and in a refining scan.
inline constexpr std::int64_t ArithmeticCoefficientWeight = 3;
inline constexpr std::int64_t ArithmeticRefinementWeight = 1;
// At most about 0.6 s of processor time here (bench/README.md).
inline constexpr std::int64_t Budget = std::int64_t{16} << 20;
inline constexpr std::chrono::milliseconds MaxDecodingTime{1000};

// How a scan codes its blocks: which coefficients of each, from first to last in
// zig-zag order (0 and 63 in a sequential picture), and whether it refines them.
struct ScanCoding {
    bool arithmetic = false;
    bool progressive = false;
    int first = 0;
    int last = 63;
    bool refinement = false;
};

std::int64_t OfBlocks(std::int64_t blocks, const ScanCoding& scan);

// The Huffman tables a scan sets up for each of its components: both in a sequential
// scan; in a progressive one the DC table for a first DC scan, none to refine DC, the
// AC table for an AC band.
bool SetsUpDcTables(const ScanCoding& scan);
bool SetsUpAcTables(const ScanCoding& scan);

// A scan's setting up, with the symbols of the Huffman tables it sets up.
constexpr std::int64_t OfScanSetUp(std::int64_t tableSymbols)
{
    return ScanOverhead + tableSymbols * TableSymbolWeight;
}

// The work of decoding the picture's top rows, found by walking its markers (as
// JpegMarkers reads them) without decoding: every scan of a multi-scan picture, the
// rows' part of a single scan. 0 for data that is not JPEG, which the decoder
// refuses on its own.
std::int64_t ToShow(std::span<const unsigned char> jpeg, int rows);

} // namespace DecodingWork
