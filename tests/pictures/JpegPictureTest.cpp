/*
 * Tests JpegPicture from load to pixels. The load reads the header and may refuse a file with a
 * libjpeg error number or the too-costly message. After a load, decode and decodeInto report
 * faults in DecodedPicture.failure with the rows they reached, not by throwing. roomForTopLeft
 * sizes a buffer no larger than the box or the picture, and decodeInto fills it with exactly the
 * top-left part a whole decoding gives. Files come from PictureFixtures helpers that encode Qt
 * images or patch headers. The last test drives JpegSession alone to show its own work limit.
 */
#include "pictures/JpegPicture.h"
#include "PictureFixtures.h"
#include "model/ProgramError.h"
#include "pictures/JpegSession.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <jerror.h>
#include <jpeglib.h>
#include <string>

namespace {

const QColor Rose(200, 40, 90);

// As the scheme box loads a file.
std::string LoadFailure(const Bytes& bytes)
{
    try {
        const JpegPicture picture(bytes);
        picture.roomForTopLeft(873, 249);
    } catch (const ProgramError& failure) {
        return failure.what();
    }
    return "";
}

// Rows are width pixels wide with no padding, and each pixel stores blue, green, red in its first
// three bytes; the rest is ignored.
QColor PixelOf(const DecodedPicture& picture, int x, int y)
{
    const unsigned char* bgra =
        &picture.pixels[(std::size_t(y) * picture.width + x) * DecodedPicture::BytesPerPixel];
    return {bgra[2], bgra[1], bgra[0]};
}

struct KindRow {
    const char* name;
    JpegKind kind;
    bool greyscale;
    bool progressive;
    QColor decoded;
};

class EveryKind : public testing::TestWithParam<KindRow> {};

// Lossy coding moves colours slightly, so corners are compared with a tolerance of 4.
TEST_P(EveryKind, HeaderTellsItsKindAndThePixelsComeBackInRgb)
{
    const KindRow& row = GetParam();
    const JpegPicture picture(EncodeJpeg(Filled(24, 16, Rose), row.kind));
    EXPECT_EQ(picture.header().width, 24);
    EXPECT_EQ(picture.header().height, 16);
    EXPECT_EQ(picture.header().greyscale, row.greyscale);
    EXPECT_EQ(picture.header().progressive, row.progressive);

    const DecodedPicture decoded = picture.decode();
    EXPECT_EQ(decoded.failure, "");
    ASSERT_EQ(decoded.decodedRows, 16);
    EXPECT_TRUE(Near(PixelOf(decoded, 0, 0), row.decoded, 4));
    EXPECT_TRUE(Near(PixelOf(decoded, 23, 15), row.decoded, 4));
}

// A greyscale encoding keeps only this luminance, so it decodes to equal channels of it.
const int RoseGrey = qGray(Rose.rgb());

INSTANTIATE_TEST_SUITE_P(
    JpegPicture, EveryKind,
    testing::Values(KindRow{"Baseline", JpegKind::Baseline, false, false, Rose},
                    KindRow{"Progressive", JpegKind::Progressive, false, true, Rose},
                    KindRow{"Greyscale", JpegKind::Greyscale, true, false,
                            QColor(RoseGrey, RoseGrey, RoseGrey)},
                    KindRow{"ArithmeticCoded", JpegKind::Arithmetic, false, false, Rose},
                    KindRow{"ArithmeticProgressive", JpegKind::ArithmeticProgressive, false, true,
                            Rose}),
    [](const auto& info) { return std::string(info.param.name); });

struct FaultRow {
    const char* name;
    Bytes bytes;
    std::string message;
};

void PrintTo(const FaultRow& row, std::ostream* out)
{
    *out << row.name;
}

class RefusedAtLoad : public testing::TestWithParam<FaultRow> {};

TEST_P(RefusedAtLoad, WithTheMessage)
{
    EXPECT_EQ(LoadFailure(GetParam().bytes), GetParam().message);
}

std::vector<FaultRow> LoadFaults()
{
    const Bytes baseline = EncodeJpeg(Filled(16, 16, Rose));
    // Everything up to the first start-of-scan: frame and tables, no scans.
    const Bytes headerOnly(baseline.begin(),
                           baseline.begin() + std::ptrdiff_t(MarkerOffset(baseline, 0xDA)));
    const Bytes progressive = EncodeJpeg(Filled(16, 16, Rose), JpegKind::Progressive);
    const Bytes lossless = [&] {
        Bytes jpeg = baseline;
        // MarkerOffset gives the FF, so +1 is the frame code, turned from baseline C0 to lossless
        // C3.
        jpeg[MarkerOffset(jpeg, 0xC0) + 1] = 0xC3;
        return jpeg;
    }();
    const std::string tooCostly = "JPEG picture too costly to decode: too many scans for its size";
    return {
        {"Png", EncodePng(Filled(8, 8, Rose)), "JPEG error #53"},
        {"Text", {'h', 'e', 'l', 'l', 'o', '\n'}, "JPEG error #53"},
        {"OneByte", {0xFF}, "JPEG error #53"},
        {"CutBeforeTheFirstScan", headerOnly, "JPEG error #" + std::to_string(JERR_SOF_NO_SOS)},
        {"TwelveBitSamples", WithPrecision(baseline, 12),
         "JPEG error #" + std::to_string(JERR_BAD_PRECISION)},
        {"Lossless", lossless, "JPEG error #" + std::to_string(JERR_SOF_UNSUPPORTED)},
        {"Over65500Pixels", WithFrameSize(baseline, 65501, 16),
         "JPEG error #" + std::to_string(JERR_IMAGE_TOO_BIG)},
        // 4096 × 4096 in 3 components is 786 432 blocks a scan.
        {"ThousandScansWithoutData",
         WithScanRepeated(WithFrameSize(progressive, 4096, 4096), 0, 1000, ScanData::Dropped),
         tooCostly},
        {"FiftyArithmeticScans",
         WithScanRepeated(
             WithFrameSize(EncodeJpeg(Filled(16, 16, Rose), JpegKind::ArithmeticProgressive), 4096,
                           4096),
             0, 50, ScanData::Dropped),
         tooCostly},
    };
}

INSTANTIATE_TEST_SUITE_P(JpegPicture, RefusedAtLoad, testing::ValuesIn(LoadFaults()),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty file is not refused at load; the header reads as zero-sized and the fault only appears
// when decoding.
TEST(JpegPicture, AnEmptyFileLoadsAndFailsWhenDecodedWithError42)
{
    const JpegPicture picture(Bytes{});
    EXPECT_EQ(picture.header().width, 0);
    const DecodedPicture decoded = picture.decode();
    EXPECT_EQ(decoded.failure, "JPEG error #42");
    EXPECT_EQ(decoded.decodedRows, 0);
}

TEST(JpegPicture, DataCutOffInTheMiddleDecodeWholeWithoutFault)
{
    Bytes jpeg = EncodeJpeg(Filled(64, 64, Rose));
    // Leaves 40 bytes past the scan marker; libjpeg fills the missing data, so every row comes
    // back with no failure.
    jpeg.resize(MarkerOffset(jpeg, 0xDA) + 40);
    const DecodedPicture decoded = JpegPicture(jpeg).decode();
    EXPECT_EQ(decoded.failure, "");
    EXPECT_EQ(decoded.decodedRows, 64);
    EXPECT_TRUE(Near(PixelOf(decoded, 0, 0), Rose, 4));
}

TEST(JpegPicture, ThePictureOfTheLargestSizeShowsItsTopLeftFromTheDataItHas)
{
    // The header claims 65 500 × 65 500 over 16 × 16 of data; the room is only the scheme box's
    // 873 × 249.
    const JpegPicture picture(WithFrameSize(EncodeJpeg(Filled(16, 16, Rose)), 65500, 65500));
    EXPECT_EQ(picture.header().width, 65500);
    DecodedPicture room = picture.roomForTopLeft(873, 249);
    picture.decodeInto(room);
    EXPECT_EQ(room.failure, "");
    EXPECT_EQ(room.width, 873);
    EXPECT_EQ(room.decodedRows, 249);
    EXPECT_TRUE(Near(PixelOf(room, 0, 0), Rose, 4));
}

// The costliest layout a camera or an editor writes at 24 megapixels: progressive in
// libjpeg's standard progression, colour not subsampled, 144 MB of coefficients.
TEST(JpegPicture, AProgressivePictureOf24MegapixelsInFullColourIsDecoded)
{
    // Full colour gives the most coefficients; 4:2:0 is checked alongside at the same size.
    for (const Chroma chroma : {Chroma::Full, Chroma::Quarter420}) {
        const JpegPicture picture(WithFrameSize(
            EncodeJpeg(Filled(16, 16, Rose), JpegKind::Progressive, chroma), 6000, 4000));
        DecodedPicture room = picture.roomForTopLeft(873, 249);
        picture.decodeInto(room);
        EXPECT_EQ(room.failure, "") << int(chroma);
        EXPECT_EQ(room.decodedRows, 249) << int(chroma);
        EXPECT_TRUE(Near(PixelOf(room, 0, 0), Rose, 4)) << int(chroma);
    }
}

TEST(JpegPicture, ASmallerPictureGivesRoomForItselfOnly)
{
    // A picture smaller than the box gets a buffer of its own 40 × 30, not the box's.
    const JpegPicture picture(EncodeJpeg(Filled(40, 30, Rose)));
    const DecodedPicture room = picture.roomForTopLeft(873, 249);
    EXPECT_EQ(room.width, 40);
    EXPECT_EQ(room.height, 30);
}

// Colours that change from pixel to pixel, so that any difference in the upsampling
// of the colour components at a crop's edge shows.
QImage Colourful(int width, int height)
{
    // Each channel mixes x and y differently, so neighbouring pixels differ in all three.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.setPixel(
                x, y,
                qRgb((x * 37 + y * 11) % 256, (x * x + y * 7) % 256, (x * y * 13 + 90) % 256));
    }
    return picture;
}

struct CropRow {
    const char* name;
    JpegKind kind;
    Chroma chroma;
};

void PrintTo(const CropRow& row, std::ostream* out)
{
    *out << row.name;
}

class TopLeftPart : public testing::TestWithParam<CropRow> {};

// Boxes whose right edge falls inside an iMCU, one short of its end, on its end and
// one past it, and the scheme box.
TEST_P(TopLeftPart, IsExactlyThatPartOfAWholeDecoding)
{
    // 901 × 263 is just larger than every box tried, so each is a true crop.
    const JpegPicture picture(EncodeJpeg(Colourful(901, 263), GetParam().kind, GetParam().chroma));
    const DecodedPicture whole = picture.decode();
    ASSERT_EQ(whole.failure, "");
    for (const auto& [width, height] :
         {std::pair{873, 249}, std::pair{5, 3}, std::pair{15, 17}, std::pair{16, 16},
          std::pair{17, 31}, std::pair{900, 262}}) {
        DecodedPicture part = picture.roomForTopLeft(width, height);
        picture.decodeInto(part);
        ASSERT_EQ(part.failure, "");
        ASSERT_EQ(part.decodedRows, height);
        int differing = 0;
        for (int y = 0; y < height; ++y) {
            // The part's rows are exactly width pixels, while the whole picture's rows are
            // whole.width apart, hence the two strides.
            const std::size_t rowBytes = std::size_t(width) * DecodedPicture::BytesPerPixel;
            // Counts rows rather than stopping at the first, so the message tells how many differ.
            differing +=
                std::memcmp(
                    &part.pixels[y * rowBytes],
                    &whole.pixels[std::size_t(y) * whole.width * DecodedPicture::BytesPerPixel],
                    rowBytes) != 0;
        }
        EXPECT_EQ(differing, 0) << "rows differ in the top-left " << width << " x " << height;
    }
}

INSTANTIATE_TEST_SUITE_P(
    JpegPicture, TopLeftPart,
    testing::Values(CropRow{"Baseline444", JpegKind::Baseline, Chroma::Full},
                    CropRow{"Baseline422", JpegKind::Baseline, Chroma::Half422},
                    CropRow{"Baseline420", JpegKind::Baseline, Chroma::Quarter420},
                    CropRow{"Progressive420", JpegKind::Progressive, Chroma::Quarter420},
                    CropRow{"Progressive422", JpegKind::Progressive, Chroma::Half422},
                    CropRow{"Arithmetic420", JpegKind::Arithmetic, Chroma::Quarter420}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JpegPicture, CmykAndYcckPicturesAreRefusedByTheDecoderWithError27)
{
    // CMYK and YCCK files load but fail at decode with no rows written.
    for (const JpegKind kind : {JpegKind::Cmyk, JpegKind::Ycck}) {
        const JpegPicture picture(EncodeJpeg(Filled(24, 16, Rose), kind));
        const DecodedPicture decoded = picture.decode();
        EXPECT_EQ(decoded.failure, "JPEG error #" + std::to_string(JERR_CONVERSION_NOTIMPL));
        EXPECT_EQ(decoded.decodedRows, 0);
    }
}

// 8000 × 8000 in 4:2:0 needs 192 MB of coefficients, in few enough scans to pass the
// work budget; the decoder's memory limit stops it before it takes any.
TEST(JpegPicture, AProgressivePictureTooLargeForTheDecodersMemoryFailsWithItsCode)
{
    const JpegPicture picture(WithFrameSize(
        EncodeJpeg(Filled(16, 16, Rose), JpegKind::Progressive, Chroma::Quarter420), 8000, 8000));
    DecodedPicture room = picture.roomForTopLeft(873, 249);
    picture.decodeInto(room);
    EXPECT_EQ(room.failure, "JPEG error #" + std::to_string(JERR_NO_BACKING_STORE));
}

TEST(JpegPicture, AFaultInALaterScanComesFromTheDecodingNotTheLoad)
{
    // The first scan is sound, so the load takes the file; the bad second scan only fails in
    // decode, before any row is delivered.
    const JpegPicture picture(
        WithBadSecondScan(EncodeJpeg(Filled(16, 16, Rose), JpegKind::Progressive)));
    const DecodedPicture decoded = picture.decode();
    EXPECT_EQ(decoded.failure, "JPEG error #" + std::to_string(JERR_BAD_PROGRESSION));
    EXPECT_EQ(decoded.decodedRows, 0);
}

// The load's count of the work is the first guard; the decoder's progress monitor,
// which this session runs without it, is the second.
TEST(JpegSession, StopsScansThatRunPastTheWorkBudget)
{
    // The same file the load refuses as ThousandScansWithoutData; here no load counts it, so only
    // the session's own limit can stop it.
    const Bytes jpeg = WithScanRepeated(
        WithFrameSize(EncodeJpeg(Filled(16, 16, Rose), JpegKind::Progressive), 4096, 4096), 0, 1000,
        ScanData::Dropped);
    JpegSession session(jpeg);
    const int fault = session.run([](jpeg_decompress_struct& decompressor) {
        decompressor.out_color_space = JCS_EXT_BGRA;
        jpeg_start_decompress(&decompressor);
    });
    // run returns 0 when the step completes and the fault code otherwise.
    EXPECT_EQ(fault, JpegSession::TooMuchWork);
}

} // namespace
