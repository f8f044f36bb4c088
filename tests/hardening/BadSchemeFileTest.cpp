// Scheme files that go bad while the program runs: between two loads, the file the
// next load reads is replaced by each kind of bad file. The load that meets it reports
// once, or not at all where the file still loads, and the trial ends as usual.

#include "CostlyPictures.h"
#include "HardeningFixture.h"
#include "ModalBoxes.h"
#include "PictureFixtures.h"
#include "shell/HandlerGuard.h"
#include "windows/SpeedButton.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTimer>

#include <sys/stat.h>

namespace {

const QColor PaleGreen(192, 220, 192);

enum class BadKind {
    Missing,
    Empty,
    Png,
    CutBeforeFirstScan,
    CutInItsData,
    Directory,
    Fifo,
    DevZero,
    SymlinkLoop,
    TwelveBit,
    Lossless,
    Cmyk,
    ArithmeticWithRestarts,
    Photograph24Megapixels,
    Declared65500Square,
    ThousandScans,
    TooLargeForDecoderMemory
};

// What the scheme box shows once the bad file's load is over.
enum class Shows { PictureBefore, BadFile, Background };

struct BadFile {
    const char* name;
    BadKind kind;
    const char* message; // %1 is the file's full path; empty where no box opens
    Shows shows;
};

const BadFile BadFiles[] = {
    {"Missing", BadKind::Missing, "Cannot open file \"%1\". No such file or directory.",
     Shows::PictureBefore},
    // An empty file passes its load and fails at the first paint.
    {"Empty", BadKind::Empty, "JPEG error #42.", Shows::Background},
    {"Png", BadKind::Png, "JPEG error #53.", Shows::PictureBefore},
    // libjpeg's "missing SOS marker": the header has its frame but no scan after it.
    {"CutBeforeFirstScan", BadKind::CutBeforeFirstScan, "JPEG error #59.", Shows::PictureBefore},
    // The decoder completes a picture cut off in its data without a word.
    {"CutInItsData", BadKind::CutInItsData, "", Shows::BadFile},
    {"Directory", BadKind::Directory, "Cannot open file \"%1\". Is a directory.",
     Shows::PictureBefore},
    {"Fifo", BadKind::Fifo, "Cannot open file \"%1\". Illegal seek.", Shows::PictureBefore},
    {"DevZero", BadKind::DevZero, "Cannot open file \"%1\". Illegal seek.", Shows::PictureBefore},
    {"SymlinkLoop", BadKind::SymlinkLoop,
     "Cannot open file \"%1\". Too many levels of symbolic links.", Shows::PictureBefore},
    // libjpeg's "unsupported precision", "unsupported process" and "unsupported colour
    // conversion".
    {"TwelveBit", BadKind::TwelveBit, "JPEG error #15.", Shows::PictureBefore},
    {"Lossless", BadKind::Lossless, "JPEG error #60.", Shows::PictureBefore},
    {"Cmyk", BadKind::Cmyk, "JPEG error #27.", Shows::Background},
    {"ArithmeticWithRestarts", BadKind::ArithmeticWithRestarts, "", Shows::BadFile},
    {"Photograph24Megapixels", BadKind::Photograph24Megapixels, "", Shows::BadFile},
    // The data of its top 16 rows, the rest cut off.
    {"Declared65500Square", BadKind::Declared65500Square, "", Shows::BadFile},
    {"ThousandScans", BadKind::ThousandScans,
     "JPEG picture too costly to decode: too many scans for its size.", Shows::PictureBefore},
    // libjpeg's "backing store not supported": its memory limit is reached.
    {"TooLargeForDecoderMemory", BadKind::TooLargeForDecoderMemory, "JPEG error #49.",
     Shows::Background},
};

struct BadSchemeCase {
    int schemeNumber; // 2, loaded at tick 30, or 3, loaded at tick 60
    BadFile file;
};

class BadSchemeFileTest : public HardeningFixture,
                          public testing::WithParamInterface<BadSchemeCase> {
protected:
    void putInPlace(const char* fileName, BadKind kind, const QColor& colour)
    {
        const QString path = schemePath(fileName);
        const QByteArray picture = schemeBytes(fileName);
        // A scan starts with the marker FF DA; everything before it is the header.
        const qsizetype firstScan = picture.indexOf("\xFF\xDA");
        ASSERT_GT(firstScan, 0);
        removeScheme(fileName);
        switch (kind) {
        case BadKind::Missing:
            break;
        case BadKind::Empty:
            writeSchemeBytes(fileName, {});
            break;
        case BadKind::Png: {
            QImage png(100, 50, QImage::Format_RGB32);
            png.fill(Qt::yellow);
            ASSERT_TRUE(png.save(path, "PNG"));
            break;
        }
        case BadKind::CutBeforeFirstScan:
            writeSchemeBytes(fileName, picture.left(firstScan));
            break;
        case BadKind::CutInItsData:
            writeSchemeBytes(fileName, picture.left(firstScan + (picture.size() - firstScan) / 2));
            break;
        case BadKind::Directory:
            ASSERT_TRUE(QDir().mkdir(path));
            break;
        case BadKind::Fifo:
            ASSERT_EQ(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
            break;
        case BadKind::DevZero:
            ASSERT_TRUE(QFile::link("/dev/zero", path));
            break;
        case BadKind::SymlinkLoop:
            ASSERT_TRUE(QFile::link(path, path));
            break;
        case BadKind::TwelveBit:
            WriteFile(path, WithPrecision(EncodeJpeg(Filled(100, 50, colour)), 12));
            break;
        case BadKind::Lossless: {
            Bytes jpeg = EncodeJpeg(Filled(100, 50, colour));
            jpeg[MarkerOffset(jpeg, 0xC0) + 1] = 0xC3;
            WriteFile(path, jpeg);
            break;
        }
        case BadKind::Cmyk:
            WriteFile(path, EncodeJpeg(Filled(100, 50, colour), JpegKind::Cmyk));
            break;
        case BadKind::ArithmeticWithRestarts:
            WriteFile(path,
                      EncodeJpeg(Filled(1000, 300, colour), JpegKind::ArithmeticWithRestarts));
            break;
        case BadKind::Photograph24Megapixels:
            WriteFile(path, EncodeJpeg(Filled(6000, 4000, colour), JpegKind::Baseline,
                                       Chroma::Quarter420));
            break;
        case BadKind::Declared65500Square:
            WriteFile(path, WithFrameSize(EncodeJpeg(Filled(65500, 16, colour)), 65500, 65500));
            break;
        case BadKind::ThousandScans:
            WriteFile(path, WithScanRepeated(WithFrameSize(EncodeJpeg(Filled(16, 16, colour),
                                                                      JpegKind::Progressive),
                                                           4096, 4096),
                                             1, 1000, ScanData::Dropped));
            break;
        case BadKind::TooLargeForDecoderMemory:
            WriteFile(path, WithFrameSize(EncodeJpeg(Filled(16, 16, colour), JpegKind::Progressive,
                                                     Chroma::Quarter420),
                                          8000, 8000));
            break;
        }
    }

    // Ticks as the timer would, each followed by the events it leaves, paints included.
    void runTicksTo(int tickCount)
    {
        while (trialState.TickCount < tickCount) {
            Guarded([this] { form2->Timer1Timer(); });
            QApplication::processEvents();
        }
    }
};

TEST_P(BadSchemeFileTest, ReportsOnceAtItsLoadAndTheTrialEndsAsUsual)
{
    const auto [schemeNumber, bad] = GetParam();
    const std::string fileName = "схема-" + std::to_string(schemeNumber) + ".jpg";
    const QColor before = schemeNumber == 2 ? QColor(Qt::red) : QColor(Qt::green);
    const QColor badPicture = schemeNumber == 2 ? QColor(Qt::green) : QColor(Qt::blue);
    const QColor shown = bad.shows == Shows::PictureBefore ? before
                         : bad.shows == Shows::BadFile     ? badPicture
                                                           : PaleGreen;
    const int loadingTick = schemeNumber == 2 ? 30 : 60;

    chooseMaterial(1);
    startLoading();
    clickStart();
    form2->Timer1.start();
    QColor shownAfterTheLoad;
    const auto boxes = AnswerModalBoxes([&] {
        runTicksTo(loadingTick - 15);
        putInPlace(fileName.c_str(), bad.kind, badPicture);
        runTicksTo(loadingTick);
        shownAfterTheLoad = schemeColour();
        runTicksTo(60);
    });

    QString message = QString::fromUtf8(bad.message);
    message.replace("%1", schemePath(fileName.c_str()));
    ASSERT_EQ(boxes.size(), message.isEmpty() ? 0u : 1u);
    if (!message.isEmpty()) {
        EXPECT_EQ(boxes[0].text, message);
    }
    EXPECT_EQ(shownAfterTheLoad, shown);
    EXPECT_EQ(trialState.TickCount, 60);
    EXPECT_FALSE(trialState.Loading);
    EXPECT_FALSE(form2->Timer1.isActive());
    EXPECT_TRUE(form2->SpeedButton2->isVisible());
    EXPECT_EQ(schemeColour(), schemeNumber == 2 ? QColor(Qt::blue) : shown);
}

std::vector<BadSchemeCase> AllCases()
{
    std::vector<BadSchemeCase> cases;
    for (const int schemeNumber : {2, 3}) {
        for (const BadFile& file : BadFiles)
            cases.push_back({schemeNumber, file});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadSchemeFileTest, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<BadSchemeCase>& info) {
                             return "Scheme" + std::to_string(info.param.schemeNumber) +
                                    info.param.file.name;
                         });

using EmptyFirstSchemeTest = HardeningFixture;

TEST_F(EmptyFirstSchemeTest, StartsTheTrialAndReportsOnceAtTheFirstPaint)
{
    writeSchemeBytes("схема-1.jpg", {});
    chooseMaterial(1);
    startLoading();
    clickStart();
    EXPECT_TRUE(trialState.Loading);
    EXPECT_FALSE(form2->SpeedButton1->isVisible());

    QColor shown;
    const auto firstPaint = AnswerModalBoxes([&] { shown = schemeColour(); });
    ASSERT_EQ(firstPaint.size(), 1u);
    EXPECT_EQ(firstPaint[0].text, "JPEG error #42.");
    EXPECT_EQ(shown, PaleGreen);

    const auto laterPaints = AnswerModalBoxes([&] {
        for (int tick = 1; tick <= 10; ++tick) {
            tickTo(tick);
            shown = schemeColour();
        }
    });
    EXPECT_TRUE(laterPaints.empty());
    EXPECT_EQ(shown, PaleGreen);

    tickTo(60);
    EXPECT_EQ(schemeColour(), QColor(Qt::blue));
}

// First scheme files made to hold the decoder for seconds of processor time: START
// loads the file, the box reports it once, and the window's event loop runs on.
struct HostileFile {
    const char* name;
    Bytes (*make)();
};

void PrintTo(const HostileFile& file, std::ostream* out)
{
    *out << file.name;
}

class HostileFirstSchemeTest : public HardeningFixture,
                               public testing::WithParamInterface<HostileFile> {};

TEST_P(HostileFirstSchemeTest, IsReportedAndTheWindowAnswers)
{
    WriteFile(schemePath("схема-1.jpg"), GetParam().make());
    chooseMaterial(1);
    startLoading();
    bool eventLoopRan = false;
    const auto boxes = AnswerModalBoxes([&] {
        clickStart();
        schemeColour();
        QTimer::singleShot(0, [&] { eventLoopRan = true; });
        QApplication::processEvents();
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "JPEG picture too costly to decode: too many scans for its size.");
    EXPECT_TRUE(eventLoopRan);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, HostileFirstSchemeTest,
    testing::Values(
        // One scan whose rows shown hold 780 000 blocks of the largest arithmetic-coded
        // coefficients: seconds of decoding.
        HostileFile{"ArithmeticSequential65000x256",
                    [] {
                        return WithFrameSize(
                            CostlyCoefficients(CostlyCoding::ArithmeticSequential, 16, 16), 65000,
                            256);
                    }},
        HostileFile{"ArithmeticProgressiveBehindAStuffedZero",
                    [] {
                        return WithBytesPassedOver(WithFrameSize(
                            CostlyCoefficients(CostlyCoding::ArithmeticProgressive, 16, 16), 4096,
                            4560));
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
