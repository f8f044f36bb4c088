// The decoding budget: files of each kind just either side of it, refused or taken at
// their load as the scheme box loads them, so that a wrong weight in the count fails
// here; metadata that costs nothing; the hard bound on the decoder's processor time;
// and the marker walk the count is made on, against libjpeg's own reading.

#include "CostlyPictures.h"
#include "PictureFixtures.h"
#include "model/ProgramError.h"
#include "pictures/DecodingWork.h"
#include "pictures/JpegErrors.h"
#include "pictures/JpegMarkers.h"
#include "pictures/JpegPicture.h"
#include "pictures/JpegSession.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <chrono>
#include <csetjmp>
#include <string>
#include <vector>

namespace {

constexpr int SchemeWidth = 873;
constexpr int SchemeHeight = 249;
const QColor Rose(200, 40, 90);
const std::string TooCostly = "JPEG picture too costly to decode: too many scans for its size";

// Empty when the scheme box would take the file.
std::string LoadFailure(const Bytes& bytes)
{
    try {
        const JpegPicture picture(bytes);
        picture.roomForTopLeft(SchemeWidth, SchemeHeight);
    } catch (const ProgramError& failure) {
        return failure.what();
    }
    return "";
}

// A 16 × 16 file of the kind, declared the size given: the count reads the header's
// size, the decoder fills in the data missing.
Bytes Declared(CostlyCoding coding, int width, int height)
{
    return WithFrameSize(CostlyCoefficients(coding, 16, 16), width, height);
}

enum class Outcome { Taken, Refused };

struct BudgetRow {
    const char* name;
    Bytes (*make)();
    Outcome outcome;
};

void PrintTo(const BudgetRow& row, std::ostream* out)
{
    *out << row.name;
}

class EitherSideOfTheBudget : public testing::TestWithParam<BudgetRow> {};

TEST_P(EitherSideOfTheBudget, TheLoadTakesOrRefusesTheFile)
{
    const Bytes jpeg = GetParam().make();
    EXPECT_EQ(LoadFailure(jpeg), GetParam().outcome == Outcome::Refused ? TooCostly : "")
        << "counted " << double(DecodingWork::ToShow(jpeg, SchemeHeight)) / DecodingWork::Budget
        << " of the budget";
}

// Each pair is some 0.9 and 1.1 times the budget. Every scan of a multi-scan picture
// counts; of a single scan only the rows shown, so the arithmetic sequential pair is
// as wide as it is and its height does not matter.
const BudgetRow BudgetRows[] = {
    {"HuffmanProgressive8300Square",
     [] { return Declared(CostlyCoding::HuffmanProgressive, 8300, 8300); }, Outcome::Taken},
    {"HuffmanProgressive9200Square",
     [] { return Declared(CostlyCoding::HuffmanProgressive, 9200, 9200); }, Outcome::Refused},
    {"ArithmeticSequential6500Wide",
     [] { return Declared(CostlyCoding::ArithmeticSequential, 6500, 60000); }, Outcome::Taken},
    {"ArithmeticSequential8000Wide",
     [] { return Declared(CostlyCoding::ArithmeticSequential, 8000, 256); }, Outcome::Refused},
    {"ArithmeticProgressive1072Square",
     [] { return Declared(CostlyCoding::ArithmeticProgressive, 1072, 1072); }, Outcome::Taken},
    {"ArithmeticProgressive1184Square",
     [] { return Declared(CostlyCoding::ArithmeticProgressive, 1184, 1184); }, Outcome::Refused},
    {"HundredAndEightyThousandScans",
     [] {
         return WithScanRepeated(EncodeJpeg(Filled(16, 16, Rose), JpegKind::Progressive), 0, 180000,
                                 ScanData::Dropped);
     },
     Outcome::Taken},
    {"TwoHundredAndTwentyThousandScans",
     [] {
         return WithScanRepeated(EncodeJpeg(Filled(16, 16, Rose), JpegKind::Progressive), 0, 220000,
                                 ScanData::Dropped);
     },
     Outcome::Refused},
    {"ScansSettingUpTheLargestTables45000",
     [] { return ManyScansWithTables(45000, TableSize::Largest); }, Outcome::Taken},
    {"ScansSettingUpTheLargestTables57000",
     [] { return ManyScansWithTables(57000, TableSize::Largest); }, Outcome::Refused},
    {"ScansSettingUpOneSymbolTables57000",
     [] { return ManyScansWithTables(57000, TableSize::OneSymbol); }, Outcome::Taken},
    // libjpeg passes over a stuffed zero after the start of image; the count must too.
    {"ArithmeticProgressive1184SquareAfterBytesPassedOver",
     [] { return WithBytesPassedOver(Declared(CostlyCoding::ArithmeticProgressive, 1184, 1184)); },
     Outcome::Refused},
    // Reading a segment costs, whatever it holds: 3 million empty comments are 0.18
    // of the budget.
    {"HuffmanProgressive8300SquareAfterEmptyComments",
     [] {
         return WithEmptyComments(Declared(CostlyCoding::HuffmanProgressive, 8300, 8300),
                                  3'000'000);
     },
     Outcome::Refused},
    // 21 MiB of comments cost the decoder nothing.
    {"SchemeOfOneScanAfterLargeMetadata",
     [] { return WithComments(EncodeJpeg(Filled(SchemeWidth, SchemeHeight, Rose)), 21 << 20); },
     Outcome::Taken},
};

INSTANTIATE_TEST_SUITE_P(DecodingWork, EitherSideOfTheBudget, testing::ValuesIn(BudgetRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A phone photograph carries its thumbnail and maker's data before its scans.
TEST(DecodingWork, PicturesAfterLargeMetadataAreDecodedWhole)
{
    for (const JpegKind kind : {JpegKind::Baseline, JpegKind::Progressive}) {
        const JpegPicture picture(
            WithComments(EncodeJpeg(Filled(SchemeWidth, SchemeHeight, Rose), kind), 21 << 20));
        DecodedPicture room = picture.roomForTopLeft(SchemeWidth, SchemeHeight);
        picture.decodeInto(room);
        EXPECT_EQ(room.failure, "") << int(kind);
        EXPECT_EQ(room.decodedRows, SchemeHeight) << int(kind);
    }
}

// Whatever the count, the decoder stops at its processor time: here none is allowed.
TEST(JpegSession, StopsADecodingThatRunsPastItsProcessorTime)
{
    const Bytes jpeg = EncodeJpeg(Filled(64, 64, Rose), JpegKind::Progressive);
    const auto startDecoding = [](jpeg_decompress_struct& decompressor) {
        decompressor.out_color_space = JCS_EXT_BGRA;
        jpeg_start_decompress(&decompressor);
    };
    EXPECT_EQ(JpegSession(jpeg).run(startDecoding), 0);
    EXPECT_EQ(JpegSession(jpeg, std::chrono::nanoseconds(0)).run(startDecoding),
              JpegSession::TooMuchWork);
}

// What libjpeg reads of a scan header: its components and its band.
struct ScanRead {
    std::vector<int> components;
    int first = 0;
    int last = 0;
    bool operator==(const ScanRead&) const = default;
};

void PrintTo(const ScanRead& scan, std::ostream* out)
{
    *out << scan.components.size() << " components, band " << scan.first << "-" << scan.last;
}

ScanRead ScanInDecompressor(const jpeg_decompress_struct& decompressor)
{
    ScanRead scan{{}, decompressor.Ss, decompressor.Se};
    for (int c = 0; c < decompressor.comps_in_scan; ++c)
        scan.components.push_back(decompressor.cur_comp_info[c]->component_id);
    return scan;
}

// The scans libjpeg reads up to the end of image, consuming the input without
// decoding it to pixels.
void ReadScans(const Bytes& jpeg, jpeg_decompress_struct& decompressor,
               std::vector<ScanRead>& scans)
{
    jpeg_mem_src(&decompressor, jpeg.data(), jpeg.size());
    jpeg_read_header(&decompressor, TRUE);
    scans.push_back(ScanInDecompressor(decompressor));
    decompressor.buffered_image = TRUE;
    jpeg_start_decompress(&decompressor);
    for (;;) {
        const int reached = jpeg_consume_input(&decompressor);
        if (reached == JPEG_REACHED_SOS)
            scans.push_back(ScanInDecompressor(decompressor));
        else if (reached == JPEG_REACHED_EOI || reached == JPEG_SUSPENDED)
            return;
    }
}

// False when a fault stopped libjpeg; the scans read before it are kept. Nothing here
// needs a destructor, as the fault jumps back into this frame.
bool ReadScansToTheEnd(const Bytes& jpeg, jpeg_decompress_struct& decompressor, JpegErrors& errors,
                       std::vector<ScanRead>& scans)
{
    if (setjmp(errors.escape))
        return false;
    ReadScans(jpeg, decompressor, scans);
    return true;
}

std::vector<ScanRead> ScansLibjpegReads(const Bytes& jpeg, bool& wholeFile)
{
    std::vector<ScanRead> scans;
    jpeg_decompress_struct decompressor{};
    JpegErrors errors;
    errors.attach(decompressor.err);
    jpeg_create_decompress(&decompressor);
    // Buffered, a picture keeps all its coefficients. Those declared far larger than
    // their data stop at their first scan, as they would cost seconds to read on.
    decompressor.mem->max_memory_to_use = 16L << 20;
    wholeFile = ReadScansToTheEnd(jpeg, decompressor, errors, scans);
    jpeg_destroy_decompress(&decompressor);
    return scans;
}

std::vector<ScanRead> ScansWalked(const Bytes& jpeg)
{
    std::vector<ScanRead> scans;
    JpegMarkers markers(jpeg);
    for (JpegMarker marker; markers.next(marker);) {
        if (marker.code != JpegMarkers::StartOfScan)
            continue;
        const std::span<const unsigned char> segment = marker.segment;
        const std::size_t count = segment.empty() ? 0 : segment[0];
        ScanRead scan;
        for (std::size_t c = 0; c < count && 1 + 2 * c < segment.size(); ++c)
            scan.components.push_back(segment[1 + 2 * c]);
        if (2 + 2 * count < segment.size()) {
            scan.first = segment[1 + 2 * count];
            scan.last = segment[2 + 2 * count];
        }
        scans.push_back(scan);
    }
    return scans;
}

TEST(JpegMarkers, FindTheScansLibjpegReadsInEveryCorpusFile)
{
    const QDir corpus(BRINELL_FUZZ_CORPUS);
    const QStringList names = corpus.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const Bytes jpeg(bytes.begin(), bytes.end());
        for (const Bytes& variant : {jpeg, WithBytesPassedOver(jpeg)}) {
            bool wholeFile = false;
            const std::vector<ScanRead> read = ScansLibjpegReads(variant, wholeFile);
            std::vector<ScanRead> walked = ScansWalked(variant);
            // After a fault libjpeg reads no further; the walk may.
            if (!wholeFile && walked.size() > read.size())
                walked.resize(read.size());
            EXPECT_EQ(walked, read) << name.toStdString();
        }
    }
}

} // namespace
