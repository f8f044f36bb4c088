/*
 * Builds JPEG byte streams meant to cost the decoder the most for their size. Coefficient-based
 * ones come from EncodeCoefficients. ManyScansWithTables splices a progressive file's second scan
 * after a Huffman table segment many times. Three helpers copy a file and insert passed-over bytes
 * or comment segments right after its first two bytes, the start-of-image marker. AppendSegment
 * writes every segment these build.
 */
#include "CostlyPictures.h"

#include <algorithm>

namespace {

constexpr unsigned char Marker = 0xFF;
constexpr unsigned char DefineHuffmanTables = 0xC4;
constexpr unsigned char Comment = 0xFE;

// The length field is big-endian and counts its own two bytes. An empty comment is FF FE 00 02,
// and 65 533 content bytes give the largest length, 65 535; the casts keep only the low 16 bits.
void AppendSegment(Bytes& out, unsigned char code, const Bytes& contents)
{
    const std::size_t length = contents.size() + 2;
    out.insert(out.end(), {Marker, code, static_cast<unsigned char>(length >> 8),
                           static_cast<unsigned char>(length)});
    out.insert(out.end(), contents.begin(), contents.end());
}

// Class (0 DC, 1 AC) and number, 16 counts of codes by length, the symbols: 16 DC
// symbols or 256 AC ones all of 9 bits, or a single one of 1 bit.
Bytes HuffmanTable(int tableClass, int number, TableSize size)
{
    // Class in the high nibble, table number in the low: class 1, number 1 gives 0x11.
    Bytes table{static_cast<unsigned char>(tableClass << 4 | number)};
    const int symbols = size == TableSize::OneSymbol ? 1 : tableClass == 0 ? 16 : 256;
    const std::size_t length = size == TableSize::OneSymbol ? 1 : 9;
    Bytes counts(16, 0);
    // A count is one byte: 256 codes of 9 bits are 255 and one of 10.
    counts[length - 1] = static_cast<unsigned char>(std::min(symbols, 255));
    // With 256 AC symbols the 9-bit count holds 255, so the 256th is counted at 10 bits.
    if (symbols > 255)
        counts[length] = 1;
    table.insert(table.end(), counts.begin(), counts.end());
    for (int symbol = 0; symbol < symbols; ++symbol)
        table.push_back(static_cast<unsigned char>(tableClass == 0 ? symbol % 12 : symbol));
    return table;
}

} // namespace

Bytes CostlyCoefficients(CostlyCoding coding, int width, int height)
{
    switch (coding) {
    case CostlyCoding::HuffmanProgressive:
        return EncodeCoefficients({width, height, 3, JpegKind::Progressive, 1023});
    case CostlyCoding::ArithmeticSequential:
        return EncodeCoefficients({width, height, 3, JpegKind::Arithmetic, 0x4000});
    case CostlyCoding::ArithmeticProgressive:
        // Leaves the switch so that the return below covers this case and every path returns.
        break;
    }
    return EncodeCoefficients({width, height, 3, JpegKind::ArithmeticProgressive, 0x4000});
}

Bytes ManyScansWithTables(int scans, TableSize tables)
{
    // Coefficients of 1 keep each scan's data short, so the file's size is mostly the repeated
    // table segments.
    const Bytes progressive = EncodeCoefficients({16, 16, 3, JpegKind::Progressive, 1});
    Bytes definitions;
    for (int tableClass : {0, 1}) {
        for (int number : {0, 1}) {
            const Bytes table = HuffmanTable(tableClass, number, tables);
            definitions.insert(definitions.end(), table.begin(), table.end());
        }
    }
    Bytes segment;
    AppendSegment(segment, DefineHuffmanTables, definitions);
    // The second scan, the first AC band of the brightness, with its data.
    const std::size_t first = MarkerOffset(progressive, 0xDA, 1);
    const std::size_t second = MarkerOffset(progressive, 0xDA, 2);
    // Keeps everything before the second scan, the first scan included.
    Bytes jpeg(progressive.begin(), progressive.begin() + std::ptrdiff_t(first));
    for (int scan = 0; scan < scans; ++scan) {
        jpeg.insert(jpeg.end(), segment.begin(), segment.end());
        jpeg.insert(jpeg.end(), progressive.begin() + std::ptrdiff_t(first),
                    progressive.begin() + std::ptrdiff_t(second));
    }
    // Ends with FF D9, end of image; the source's later scans are dropped.
    jpeg.insert(jpeg.end(), {Marker, 0xD9});
    return jpeg;
}

Bytes WithBytesPassedOver(const Bytes& jpeg)
{
    Bytes passedOver(jpeg.begin(), jpeg.begin() + 2);
    // Taken in order: FF 00, 'x', FF FF, FF 00, 'y', then FF.
    passedOver.insert(passedOver.end(), {Marker, 0x00, 'x', Marker, Marker, 0x00, 'y', Marker});
    passedOver.insert(passedOver.end(), jpeg.begin() + 2, jpeg.end());
    return passedOver;
}

Bytes WithEmptyComments(const Bytes& jpeg, int count)
{
    Bytes commented(jpeg.begin(), jpeg.begin() + 2);
    for (int segment = 0; segment < count; ++segment)
        AppendSegment(commented, Comment, {});
    commented.insert(commented.end(), jpeg.begin() + 2, jpeg.end());
    return commented;
}

Bytes WithComments(const Bytes& jpeg, std::size_t bytes)
{
    Bytes commented(jpeg.begin(), jpeg.begin() + 2);
    const Bytes text(65533, 'c');
    // Each segment adds 65 537 bytes (contents plus marker and length), so 21 << 20 bytes make 336
    // segments, the last one overshooting; zero bytes adds none.
    for (std::size_t written = 0; written < bytes; written += text.size() + 4)
        AppendSegment(commented, Comment, text);
    commented.insert(commented.end(), jpeg.begin() + 2, jpeg.end());
    return commented;
}
