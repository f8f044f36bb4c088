/*
 * Builds the pictures and bytes the picture tests need. EncodeJpeg encodes a QImage with libjpeg
 * into memory in one of several kinds (baseline, progressive, greyscale, arithmetic, CMYK or YCCK)
 * with a chosen luma sampling, and EncodeCoefficients writes DCT coefficients directly. Helpers
 * that take encoded bytes find marker offsets and damage or rearrange them: a changed frame size
 * or precision, a bad second scan, or repeated scans. MemoryCompressor owns the libjpeg compressor
 * and its output buffer for each encoding. WriteFile and Near are the shared file writer and
 * colour comparison.
 */
#include "PictureFixtures.h"

#include "pictures/JpegMarkers.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <stdexcept>

namespace {

// These are the frame header codes FrameOffset searches for, in this order.
constexpr unsigned char StartOfFrame0 = 0xC0;
constexpr unsigned char StartOfFrame1 = 0xC1;
constexpr unsigned char StartOfFrame2 = 0xC2;
constexpr unsigned char StartOfFrame9 = 0xC9;
constexpr unsigned char StartOfFrame10 = 0xCA;

// Inks as Adobe's programs store them, each inverted: red is no cyan, full magenta
// and yellow, no black, stored 255, 0, 0, 255.
std::vector<unsigned char> AdobeCmykRow(const QImage& picture, int y)
{
    std::vector<unsigned char> row;
    for (int x = 0; x < picture.width(); ++x) {
        const QColor colour = picture.pixelColor(x, y);
        const int white = std::max({colour.red(), colour.green(), colour.blue()});
        for (int channel : {colour.red(), colour.green(), colour.blue()})
            row.push_back(static_cast<unsigned char>(white == 0 ? 0 : channel * 255 / white));
        row.push_back(static_cast<unsigned char>(white));
    }
    return row;
}

std::vector<unsigned char> Row(const QImage& picture, int y, JpegKind kind)
{
    // CMYK and YCCK take the same four-byte rows. For YCCK the conversion happens inside libjpeg,
    // because EncodeJpeg sets its colour space.
    if (kind == JpegKind::Cmyk || kind == JpegKind::Ycck)
        return AdobeCmykRow(picture, y);
    std::vector<unsigned char> row;
    for (int x = 0; x < picture.width(); ++x) {
        const QColor colour = picture.pixelColor(x, y);
        if (kind == JpegKind::Greyscale) {
            row.push_back(static_cast<unsigned char>(qGray(colour.rgb())));
        } else {
            row.push_back(static_cast<unsigned char>(colour.red()));
            row.push_back(static_cast<unsigned char>(colour.green()));
            row.push_back(static_cast<unsigned char>(colour.blue()));
        }
    }
    return row;
}

std::size_t FrameOffset(const Bytes& jpeg)
{
    // The codes are tried in list order, not by their position in the file. The first code that
    // appears anywhere wins, so a file with more than one kind of frame header gives the offset
    // for the earlier code in the list.
    for (unsigned char code :
         {StartOfFrame0, StartOfFrame1, StartOfFrame2, StartOfFrame9, StartOfFrame10}) {
        if (const std::size_t at = MarkerOffset(jpeg, code); at != jpeg.size())
            return at;
    }
    throw std::logic_error("no frame header");
}

} // namespace

MemoryCompressor::MemoryCompressor()
{
    // The error manager is set before jpeg_create_compress, as libjpeg requires. jpeg_mem_dest
    // then makes libjpeg allocate m_buffer and record its size in m_size.
    compressor.err = jpeg_std_error(&m_errors);
    jpeg_create_compress(&compressor);
    jpeg_mem_dest(&compressor, &m_buffer, &m_size);
}

MemoryCompressor::~MemoryCompressor()
{
    jpeg_destroy_compress(&compressor);
    // The buffer comes from libjpeg's memory destination, so it is released with free and not
    // delete.
    std::free(m_buffer);
}

Bytes MemoryCompressor::finish()
{
    jpeg_finish_compress(&compressor);
    // The bytes are copied out, so the returned Bytes remain valid after the compressor and its
    // buffer are destroyed.
    return Bytes(m_buffer, m_buffer + m_size);
}

Bytes EncodeJpeg(const QImage& picture, JpegKind kind, Chroma chroma)
{
    MemoryCompressor memory;
    jpeg_compress_struct& compressor = memory.compressor;
    compressor.image_width = static_cast<JDIMENSION>(picture.width());
    compressor.image_height = static_cast<JDIMENSION>(picture.height());
    const bool cmyk = kind == JpegKind::Cmyk || kind == JpegKind::Ycck;
    compressor.input_components = kind == JpegKind::Greyscale ? 1 : cmyk ? 4 : 3;
    compressor.in_color_space = kind == JpegKind::Greyscale ? JCS_GRAYSCALE
                                : cmyk                      ? JCS_CMYK
                                                            : JCS_RGB;
    // Setting the defaults needs in_color_space and input_components first. Everything set after
    // this line overrides a default.
    jpeg_set_defaults(&compressor);
    if (kind == JpegKind::Ycck)
        jpeg_set_colorspace(&compressor, JCS_YCCK);
    // Quality 100 with baseline forced keeps errors small, so fixtures can compare colours with a
    // tolerance.
    jpeg_set_quality(&compressor, 100, TRUE);
    for (int c = 0; c < compressor.num_components; ++c) {
        compressor.comp_info[c].h_samp_factor = 1;
        compressor.comp_info[c].v_samp_factor = 1;
    }
    // Only component 0 gets a larger factor. With Chroma::Quarter420 that is 2 × 2 against 1 × 1
    // for the others, so the remaining components are stored at a quarter of its resolution.
    compressor.comp_info[0].h_samp_factor = chroma == Chroma::Full ? 1 : 2;
    compressor.comp_info[0].v_samp_factor = chroma == Chroma::Quarter420 ? 2 : 1;
    if (kind == JpegKind::Progressive || kind == JpegKind::ArithmeticProgressive)
        jpeg_simple_progression(&compressor);
    compressor.arith_code = kind == JpegKind::Arithmetic || kind == JpegKind::ArithmeticProgressive;
    // TRUE writes all tables, so the file can be decoded on its own.
    jpeg_start_compress(&compressor, TRUE);
    for (int y = 0; y < picture.height(); ++y) {
        std::vector<unsigned char> row = Row(picture, y, kind);
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&compressor, &pointer, 1);
    }
    return memory.finish();
}

Bytes EncodeCoefficients(const CoefficientPicture& picture)
{
    MemoryCompressor memory;
    jpeg_compress_struct& compressor = memory.compressor;
    compressor.image_width = static_cast<JDIMENSION>(picture.width);
    compressor.image_height = static_cast<JDIMENSION>(picture.height);
    compressor.input_components = picture.components;
    compressor.in_color_space = picture.components == 1 ? JCS_GRAYSCALE : JCS_YCbCr;
    jpeg_set_defaults(&compressor);
    // With every divisor 1 at a scale of 100 and no baseline limit, each coefficient written below
    // is stored as it is.
    const unsigned int ones[DCTSIZE2] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                         1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                         1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                         1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    jpeg_add_quant_table(&compressor, 0, ones, 100, FALSE);
    jpeg_add_quant_table(&compressor, 1, ones, 100, FALSE);
    const bool arithmetic =
        picture.kind == JpegKind::Arithmetic || picture.kind == JpegKind::ArithmeticProgressive;
    compressor.arith_code = arithmetic;
    compressor.optimize_coding = !arithmetic;
    if (picture.kind == JpegKind::Progressive || picture.kind == JpegKind::ArithmeticProgressive)
        jpeg_simple_progression(&compressor);
    const auto common = reinterpret_cast<j_common_ptr>(&compressor);
    // Blocks are rounded up, so a 20 pixel wide picture takes 3 blocks of 8.
    const JDIMENSION blocksWide = JDIMENSION(picture.width + 7) / 8;
    const JDIMENSION blocksHigh = JDIMENSION(picture.height + 7) / 8;
    jvirt_barray_ptr coefficients[MAX_COMPONENTS] = {};
    for (int c = 0; c < compressor.num_components; ++c) {
        compressor.comp_info[c].h_samp_factor = 1;
        compressor.comp_info[c].v_samp_factor = 1;
        // pre_zero is TRUE, so coefficient 0 of every block stays zero because the loop below
        // starts at k = 1.
        coefficients[c] = compressor.mem->request_virt_barray(common, JPOOL_IMAGE, TRUE, blocksWide,
                                                              blocksHigh, 1);
    }
    // The coefficients are read from their arrays when the compression finishes.
    jpeg_write_coefficients(&compressor, coefficients);
    for (int c = 0; c < compressor.num_components; ++c) {
        for (JDIMENSION row = 0; row < blocksHigh; ++row) {
            JBLOCKROW blocks =
                compressor.mem->access_virt_barray(common, coefficients[c], row, 1, TRUE)[0];
            for (JDIMENSION column = 0; column < blocksWide; ++column) {
                // AC coefficients alternate in sign: even positions hold acCoefficient and odd
                // ones its negative.
                for (int k = 1; k < DCTSIZE2; ++k)
                    blocks[column][k] =
                        JCOEF(k % 2 == 0 ? picture.acCoefficient : -picture.acCoefficient);
            }
        }
    }
    return memory.finish();
}

Bytes EncodePng(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is written into the byte array through the buffer, and the bytes are then copied
    // into Bytes.
    picture.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

QImage Filled(int width, int height, const QColor& colour)
{
    // RGB32 is used for every fixture picture, so setPixelColor and pixelColor act on opaque
    // colours.
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

std::size_t MarkerOffset(const Bytes& jpeg, unsigned char code, int occurrence)
{
    // occurrence counts from zero: 1 returns the second 0xFF-code pair found. Returning size()
    // signals that no such pair was found, which callers test for.
    for (std::size_t at = 0; at + 1 < jpeg.size(); ++at) {
        if (jpeg[at] == 0xFF && jpeg[at + 1] == code && occurrence-- == 0)
            return at;
    }
    return jpeg.size();
}

// A frame header: marker, length (2 bytes), precision, height (2), width (2), …
Bytes WithFrameSize(Bytes jpeg, int width, int height)
{
    const std::size_t frame = FrameOffset(jpeg);
    // Sizes are stored big-endian: 4096 becomes 0x10 then 0x00. The height comes before the width.
    jpeg[frame + 5] = static_cast<unsigned char>(height >> 8);
    jpeg[frame + 6] = static_cast<unsigned char>(height);
    jpeg[frame + 7] = static_cast<unsigned char>(width >> 8);
    jpeg[frame + 8] = static_cast<unsigned char>(width);
    return jpeg;
}

Bytes WithPrecision(Bytes jpeg, int bits)
{
    // The precision byte comes right after the marker and the two length bytes.
    jpeg[FrameOffset(jpeg) + 4] = static_cast<unsigned char>(bits);
    return jpeg;
}

// A scan header: marker, length (2 bytes), component count n, 2 bytes for each
// component, then the first and the last coefficient of the band.
Bytes WithBadSecondScan(Bytes progressive)
{
    // Occurrence 1 selects the file's second scan header.
    const std::size_t scan = MarkerOffset(progressive, 0xDA, 1);
    // This skips the marker, the length, the count byte and 2 bytes per component. For one
    // component the band bytes are at scan + 7.
    const std::size_t band = scan + 5 + 2 * std::size_t{progressive[scan + 4]};
    // The band is set to start at 63 and end at 1, so its first coefficient comes after its last.
    progressive[band] = 63;
    progressive[band + 1] = 1;
    return progressive;
}

Bytes WithScanRepeated(const Bytes& jpeg, int scan, int copies, ScanData data)
{
    // The scan's marker, its header and its data, as the decoder reads them.
    JpegMarkers markers(jpeg);
    JpegMarker found;
    // scan counts from zero, and the loop stops on the marker of the scan with that index. If the
    // markers run out first, a logic_error is thrown.
    for (int scans = 0; scans <= scan;) {
        if (!markers.next(found))
            throw std::logic_error("no such scan");
        scans += found.code == JpegMarkers::StartOfScan;
    }
    const auto offset = [&](const unsigned char* at) { return std::size_t(at - jpeg.data()); };
    // The marker and the length (2 bytes) come before the header's contents.
    const std::size_t start = offset(found.segment.data()) - 4;
    const std::size_t headerEnd = offset(found.entropyCodedData.data());
    const std::size_t end = headerEnd + found.entropyCodedData.size();
    // ScanData::Kept repeats the entropy-coded data too. Otherwise only the scan's marker and
    // header are repeated.
    const std::size_t copiedEnd = data == ScanData::Kept ? end : headerEnd;
    Bytes repeated(jpeg.begin(), jpeg.begin() + std::ptrdiff_t(end));
    // The copies go directly after the chosen scan's data, and the rest of the file follows
    // unchanged.
    for (int copy = 0; copy < copies; ++copy)
        repeated.insert(repeated.end(), jpeg.begin() + std::ptrdiff_t(start),
                        jpeg.begin() + std::ptrdiff_t(copiedEnd));
    repeated.insert(repeated.end(), jpeg.begin() + std::ptrdiff_t(end), jpeg.end());
    return repeated;
}

void WriteFile(const QString& path, const Bytes& bytes)
{
    QFile file(path);
    // Truncate ensures a shorter rewrite of an existing file leaves none of its old bytes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + path.toStdString());
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

testing::AssertionResult Near(const QColor& seen, const QColor& expected, int tolerance)
{
    // Each of red, green and blue must be within the tolerance on its own. Alpha is not compared.
    if (std::abs(seen.red() - expected.red()) <= tolerance &&
        std::abs(seen.green() - expected.green()) <= tolerance &&
        std::abs(seen.blue() - expected.blue()) <= tolerance)
        return testing::AssertionSuccess();
    // The failure message shows both colours as hex names, so failing tests print the actual pixel
    // they saw.
    return testing::AssertionFailure()
           << "saw " << seen.name().toStdString() << ", expected " << expected.name().toStdString();
}
