#pragma once

// For the picture tests: JPEG files of each kind the decoder meets, written with
// libjpeg's compressor at full quality without chroma subsampling, so that flat areas
// come back within a step or two of their colour; the surgery on their bytes that
// makes the broken ones; and the comparison of colours that allows for the rest.

#include <QColor>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio> // jpeglib.h needs FILE and size_t declared before it
#include <jpeglib.h>
#include <vector>

using Bytes = std::vector<unsigned char>;

enum class JpegKind {
    Baseline,
    Progressive,
    Greyscale,
    Arithmetic,
    ArithmeticProgressive,
    ArithmeticWithRestarts, // a restart marker after every row of blocks
    Cmyk,
    Ycck
};

// How the picture's colour is sampled; Full unless a test asks.
enum class Chroma { Full, Half422, Quarter420 };

// A libjpeg compressor writing into memory. libjpeg's own error handler ends the run
// with its message: what the fixtures and benchmarks write meets no fault.
class MemoryCompressor {
public:
    MemoryCompressor();
    ~MemoryCompressor();
    MemoryCompressor(const MemoryCompressor&) = delete;
    MemoryCompressor& operator=(const MemoryCompressor&) = delete;

    jpeg_compress_struct compressor{};

    // Finishes the compression and gives the file's bytes.
    Bytes finish();

private:
    jpeg_error_mgr m_errors{};
    unsigned char* m_buffer = nullptr;
    unsigned long m_size = 0;
};

Bytes EncodeJpeg(const QImage& picture, JpegKind kind = JpegKind::Baseline,
                 Chroma chroma = Chroma::Full);
Bytes EncodePng(const QImage& picture);

// A picture written straight from coefficients through libjpeg's
// jpeg_write_coefficients, its quantisation tables all 1, in 4:4:4: every block has
// a DC coefficient of 0 and every AC coefficient of the size given, with signs
// alternating, so that each costs the entropy decoding the most. Huffman coding
// takes at most 1023.
struct CoefficientPicture {
    int width;
    int height;
    int components; // 1 or 3
    JpegKind kind;  // Baseline, Progressive, Arithmetic or ArithmeticProgressive
    int acCoefficient;
};
Bytes EncodeCoefficients(const CoefficientPicture& picture);

// A picture of one colour.
QImage Filled(int width, int height, const QColor& colour);

// The offset of the occurrence-th marker 0xFF code (0 for the first).
std::size_t MarkerOffset(const Bytes& jpeg, unsigned char code, int occurrence = 0);

// The same file with its frame header declaring another size or sample precision;
// the data stay those of the original picture.
Bytes WithFrameSize(Bytes jpeg, int width, int height);
Bytes WithPrecision(Bytes jpeg, int bits);

// A progressive file with the spectral band of its second scan turned round, 63 down
// to 1: the header, read up to the first scan, is sound, and libjpeg stops at that scan.
Bytes WithBadSecondScan(Bytes progressive);

// A multi-scan file with its scan-th scan (0 for the first) repeated, copies times
// over, with its entropy-coded data or with none: the decoder warns and goes on.
enum class ScanData { Kept, Dropped };
Bytes WithScanRepeated(const Bytes& jpeg, int scan, int copies, ScanData data);

void WriteFile(const QString& path, const Bytes& bytes);

// Each channel within the tolerance.
testing::AssertionResult Near(const QColor& seen, const QColor& expected, int tolerance = 8);
