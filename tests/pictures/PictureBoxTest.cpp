/*
 * Tests how a PictureBox paints the pictures it is given, in a 1000 × 400 window with a pale green
 * background and the box's top left corner at (10, 10). Pictures reach the box in two ways:
 * LoadFromFile takes a bare name and throws ProgramError when it cannot load, while
 * setBuiltInPicture defers reading to the first paint. Each test writes JPEG bytes with the
 * fixtures, grabs the window, and checks device-scaled pixels against expected colours;
 * AnswerModalBoxes captures the messages opened while painting. The tests cover clipping,
 * stretching without blending, one-time reporting of decode faults, and keeping the old picture
 * when a load fails, including from lack of memory.
 */
#include "pictures/PictureBox.h"
#include "ModalBoxes.h"
#include "PictureFixtures.h"
#include "TemporaryFolder.h"
#include "model/ProgramError.h"
#include "shell/HandlerGuard.h"

#include <QFile>
#include <QPixmap>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <jerror.h>
#include <jpeglib.h>
#include <malloc.h>

#include <sys/resource.h>

namespace {

const QColor PaleGreen(192, 220, 192);
const QColor Red(220, 30, 30);
const QColor Blue(30, 30, 200);
const QColor Yellow(230, 230, 40);

// The window's pixel under a point given in the window's own coordinates, whatever
// the screen's device pixel ratio.
QColor Seen(const QImage& shot, int x, int y)
{
    // With a ratio of 2, window point (15, 20) reads the grabbed pixel at (30, 40). The int
    // conversion truncates fractional ratios.
    const qreal ratio = shot.devicePixelRatio();
    return shot.pixelColor(int(x * ratio), int(y * ratio));
}

// A window of the program's background holding one box at (10, 10).
class PictureBoxTest : public TemporaryFolder {
protected:
    // Every box is placed at this corner. inBox adds the same offset, so tests can use the box's
    // own coordinates.
    static constexpr int Left = 10;
    static constexpr int Top = 10;

    void SetUp() override
    {
        // The base class must set up first, since its setup prepares the folder that pathOf and
        // workingDirectory refer to.
        TemporaryFolder::SetUp();
        m_window.resize(1000, 400);
        QPalette palette = m_window.palette();
        palette.setColor(QPalette::Window, PaleGreen);
        m_window.setPalette(palette);
        // Without auto fill the window would not paint its palette, and uncovered parts of a box
        // could not be told apart from the background.
        m_window.setAutoFillBackground(true);
    }

    PictureBox* makeBox(int width, int height,
                        PictureBox::Fitting fitting = PictureBox::Fitting::NaturalSize)
    {
        // The box is parented to m_window, so boxes the test never deletes go away with the
        // fixture's window.
        auto* box = new PictureBox(&m_window, ReportFailure, fitting);
        box->setGeometry(Left, Top, width, height);
        return box;
    }

    // A scheme box that has loaded a file of these bytes.
    PictureBox* schemeBoxLoading(const Bytes& jpeg)
    {
        // WriteFile gets pathOf's full path while LoadFromFile below gets only the bare name. The
        // failure texts in AFailedLoadKeepsTheOldPictureOnShow expect such names to resolve
        // against workingDirectory().
        WriteFile(pathOf("схема.jpg"), jpeg);
        // 873 × 249 is the natural-size box that the clipping tests measure against.
        PictureBox* box = makeBox(873, 249);
        box->LoadFromFile("схема.jpg");
        return box;
    }

    // A scheme box that shows a 300 × 200 picture of one colour, painted once.
    PictureBox* boxShowing(const QColor& colour)
    {
        PictureBox* box = schemeBoxLoading(EncodeJpeg(Filled(300, 200, colour)));
        // This grab makes the box paint once, so that a later load has an old picture to keep or
        // replace.
        shot();
        return box;
    }

    // The grab paints the whole window, which is where boxes decode deferred pictures and report
    // failures.
    QImage shot() { return m_window.grab().toImage(); }

    // A point of the box, in the box's coordinates.
    QColor inBox(const QImage& shot, int x, int y) const { return Seen(shot, Left + x, Top + y); }

private:
    QWidget m_window;
};

// 1000 × 300: red where the scheme box can show it, yellow right of column 873 and
// blue below row 249, so that any of them seen tells how the box cut it.
QImage CutPicture()
{
    // Rows from 249 down are blue even in the yellow columns, because the row test comes first.
    QImage picture = Filled(1000, 300, Red);
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 1000; ++x) {
            if (y >= 249)
                picture.setPixelColor(x, y, Blue);
            else if (x >= 873)
                picture.setPixelColor(x, y, Yellow);
        }
    }
    return picture;
}

TEST_F(PictureBoxTest, ALargerPictureShowsItsTopLeftPartClippedToTheBox)
{
    schemeBoxLoading(EncodeJpeg(CutPicture()));
    const QImage window = shot();
    // (872, 248) is the box's last pixel. One step past it on either axis must be background,
    // neither yellow nor blue, which shows the picture was clipped and not shrunk.
    EXPECT_TRUE(Near(inBox(window, 0, 0), Red));
    EXPECT_TRUE(Near(inBox(window, 870, 246), Red));
    EXPECT_TRUE(Near(inBox(window, 872, 248), Red));
    EXPECT_TRUE(Near(inBox(window, 873, 100), PaleGreen));
    EXPECT_TRUE(Near(inBox(window, 100, 249), PaleGreen));
}

TEST_F(PictureBoxTest, ASmallerPictureLeavesTheRestOfTheBoxToTheWindowBackground)
{
    // The 600 × 200 picture is smaller than the 873 × 249 box, so anything from column 600 or row
    // 200 onward must be background.
    schemeBoxLoading(EncodeJpeg(Filled(600, 200, Blue)));
    const QImage window = shot();
    EXPECT_TRUE(Near(inBox(window, 599, 199), Blue));
    EXPECT_TRUE(Near(inBox(window, 600, 0), PaleGreen));
    EXPECT_TRUE(Near(inBox(window, 0, 200), PaleGreen));
    EXPECT_TRUE(Near(inBox(window, 872, 248), PaleGreen));
}

TEST_F(PictureBoxTest, CoversTheSameWindowPixelsAtAnyDevicePixelRatio)
{
    schemeBoxLoading(EncodeJpeg(Filled(600, 200, Blue)));
    const QImage window = shot();
    // The ratio is truncated to an int, so the arithmetic below counts whole device pixels. At
    // ratio 2 the picture's far corner is at (610 · 2, 210 · 2) = (1220, 420), and (1219, 419)
    // must be its last blue pixel.
    const int ratio = int(window.devicePixelRatio());
    const QPoint end((Left + 600) * ratio, (Top + 200) * ratio);
    EXPECT_TRUE(Near(window.pixelColor(end.x() - 1, end.y() - 1), Blue));
    EXPECT_TRUE(Near(window.pixelColor(end.x(), end.y() - 1), PaleGreen));
    EXPECT_TRUE(Near(window.pixelColor(end.x() - 1, end.y()), PaleGreen));
    EXPECT_TRUE(Near(window.pixelColor(Left * ratio, Top * ratio), Blue));
    EXPECT_TRUE(Near(window.pixelColor(Left * ratio - 1, Top * ratio), PaleGreen));
}

TEST_F(PictureBoxTest, ProgressiveGreyscaleAndArithmeticFilesShowLikeBaselineOnes)
{
    // A greyscale file keeps only qGray of the colour, so that grey is the expected colour.
    const QColor grey(qGray(Red.rgb()), qGray(Red.rgb()), qGray(Red.rgb()));
    for (const auto& [kind, colour] :
         {std::pair{JpegKind::Progressive, Red}, std::pair{JpegKind::Greyscale, grey},
          std::pair{JpegKind::Arithmetic, Red}}) {
        PictureBox* box = schemeBoxLoading(EncodeJpeg(Filled(100, 50, Red), kind));
        const QImage window = shot();
        EXPECT_TRUE(Near(inBox(window, 99, 49), colour)) << int(kind);
        EXPECT_TRUE(Near(inBox(window, 100, 49), PaleGreen)) << int(kind);
        // Each box is deleted before the next one is made at the same place, so the next grab sees
        // only the new picture.
        delete box;
    }
}

TEST_F(PictureBoxTest, TheIndenterSketchIsStretchedTo185By268AtTheTopLeft)
{
    // 471 × 683 into a 185 × 273 box: 185 · 683 / 471 = 268.27, so 268 rows are covered (0 to 267)
    // and rows 268 to 272 stay background.
    WriteFile(pathOf("sketch.jpg"), EncodeJpeg(Filled(471, 683, Blue)));
    PictureBox* box = makeBox(185, 273, PictureBox::Fitting::Proportional);
    box->setBuiltInPicture(pathOf("sketch.jpg"));
    const QImage window = shot();
    EXPECT_TRUE(Near(inBox(window, 0, 0), Blue));
    EXPECT_TRUE(Near(inBox(window, 184, 267), Blue));
    EXPECT_TRUE(Near(inBox(window, 184, 268), PaleGreen));
    EXPECT_TRUE(Near(inBox(window, 0, 272), PaleGreen));
    EXPECT_TRUE(Near(inBox(window, 185, 0), PaleGreen));
}

// Squares of 8 × 8, which JPEG keeps flat, stretched 40 → 100: any blending of
// neighbours would show as a grey between black and white.
TEST_F(PictureBoxTest, StretchingRepeatsWholeRowsAndColumnsWithoutBlending)
{
    // A cell is black when (x / 8 + y / 8) is even. Stretching by 2.5 makes the 8 pixel cells 20
    // pixels wide, so column 19 is the last black one and column 20 the first white one.
    QImage board = Filled(40, 40, Qt::white);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            if ((x / 8 + y / 8) % 2 == 0)
                board.setPixelColor(x, y, Qt::black);
        }
    }
    WriteFile(pathOf("board.jpg"), EncodeJpeg(board));
    PictureBox* box = makeBox(100, 100, PictureBox::Fitting::Proportional);
    box->setBuiltInPicture(pathOf("board.jpg"));
    const QImage window = shot();
    int blended = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            // Black and white have equal channels, so green alone is enough to detect a grey. Any
            // value between 24 and 232 counts as blending.
            const int grey = inBox(window, x, y).green();
            blended += grey > 24 && grey < 232;
        }
    }
    EXPECT_EQ(blended, 0);
    EXPECT_TRUE(Near(inBox(window, 19, 19), Qt::black));
    EXPECT_TRUE(Near(inBox(window, 20, 19), Qt::white));
}

TEST_F(PictureBoxTest, AResizedBoxStretchesThePictureToItsNewSize)
{
    WriteFile(pathOf("sketch.jpg"), EncodeJpeg(Filled(471, 683, Blue)));
    PictureBox* box = makeBox(185, 273, PictureBox::Fitting::Proportional);
    box->setBuiltInPicture(pathOf("sketch.jpg"));
    shot();
    // The new width is 100: 100 · 683 / 471 = 145.01 gives 145 rows, so row 144 is the last blue
    // one.
    box->resize(100, 273);
    const QImage window = shot();
    // 100 × 683 / 471 = 145.0
    EXPECT_TRUE(Near(inBox(window, 99, 144), Blue));
    EXPECT_TRUE(Near(inBox(window, 99, 145), PaleGreen));
}

TEST_F(PictureBoxTest, ABuiltInPictureIsReadOnlyAtTheFirstPaint)
{
    // The file is written only after the box is given its path, so a read at this point would
    // fail. Seeing yellow proves the read waited for the paint.
    makeBox(873, 249)->setBuiltInPicture(pathOf("later.jpg"));
    WriteFile(pathOf("later.jpg"), EncodeJpeg(Filled(50, 50, Yellow)));
    QImage window;
    EXPECT_TRUE(AnswerModalBoxes([&] { window = shot(); }).empty());
    EXPECT_TRUE(Near(inBox(window, 49, 49), Yellow));
}

TEST_F(PictureBoxTest, AMissingBuiltInPictureIsReportedOnceAtTheFirstPaint)
{
    makeBox(873, 249)->setBuiltInPicture(pathOf("missing.jpg"));
    const auto boxes = AnswerModalBoxes([&] {
        // Two grabs, but only one message may appear, so the failure must not be reported again on
        // repaint.
        shot();
        shot();
    });
    ASSERT_EQ(boxes.size(), 1u);
    // The reason is Qt's own text, in the language of its translations.
    QFile missing(pathOf("missing.jpg"));
    ASSERT_FALSE(missing.open(QIODevice::ReadOnly));
    EXPECT_EQ(boxes[0].text, "Cannot read built-in picture \"" + pathOf("missing.jpg") + "\". " +
                                 missing.errorString() + ".");
}

TEST_F(PictureBoxTest, AFailedLoadKeepsTheOldPictureOnShow)
{
    const Bytes png = EncodePng(Filled(50, 50, Blue));
    WriteFile(pathOf("png.jpg"), png);
    WriteFile(pathOf("схема-1.png"), png);
    struct Row {
        const char* name;
        std::string failure;
    };
    // Each row fails at a different step: the file is missing, the extension is rejected, or the
    // bytes are PNG under a .jpg name and fail to decode.
    for (const Row& row : {Row{"нет.jpg", "Cannot open file \"" + workingDirectory() +
                                              "/нет.jpg\". No such file or directory"},
                           Row{"схема-1.png", "Unknown picture file extension (.png)"},
                           Row{"png.jpg", "JPEG error #53"}}) {
        // Every row starts from a box already showing red, so the check after the failed load
        // shows whether red survived.
        PictureBox* box = boxShowing(Red);
        try {
            box->LoadFromFile(row.name);
            ADD_FAILURE() << row.name << " loaded";
        } catch (const ProgramError& failure) {
            EXPECT_EQ(failure.what(), row.failure);
        }
        EXPECT_TRUE(Near(inBox(shot(), 299, 199), Red)) << row.name;
        delete box;
    }
}

TEST_F(PictureBoxTest, AnEmptyFileLoadsReportsError42AtItsFirstPaintOnlyAndShowsNothing)
{
    PictureBox* box = boxShowing(Red);
    WriteFile(pathOf("пусто.jpg"), {});
    // An empty file raises no exception at load. Its failure shows up only as a message at the
    // following paint.
    box->LoadFromFile("пусто.jpg");
    QImage window;
    const auto firstPaints = AnswerModalBoxes([&] {
        shot();
        window = shot();
    });
    ASSERT_EQ(firstPaints.size(), 1u);
    EXPECT_EQ(firstPaints[0].text, "JPEG error #42.");
    EXPECT_TRUE(Near(inBox(window, 0, 0), PaleGreen));
    // A later paint opens no further box, so the failure is reported only once for this file.
    EXPECT_TRUE(AnswerModalBoxes([&] { shot(); }).empty());
}

TEST_F(PictureBoxTest, AFileCutOffInItsDataShowsWithoutMessage)
{
    Bytes jpeg = EncodeJpeg(Filled(400, 200, Yellow));
    // Half of the bytes is cut away. The test then requires a picture with no message, and (399,
    // 199) must not be background.
    jpeg.resize(jpeg.size() / 2);
    schemeBoxLoading(jpeg);
    QImage window;
    EXPECT_TRUE(AnswerModalBoxes([&] { window = shot(); }).empty());
    EXPECT_TRUE(Near(inBox(window, 0, 0), Yellow));
    EXPECT_FALSE(Near(inBox(window, 399, 199), PaleGreen)) << "the lower part is decoded too";
}

TEST_F(PictureBoxTest, AFaultWhileDecodingIsReportedOnceAndTheUndecodedRowsShowTheBackground)
{
    // Only the second scan of a progressive file is damaged. The paint must report that fault
    // once.
    WriteFile(pathOf("bad.jpg"),
              WithBadSecondScan(EncodeJpeg(Filled(100, 100, Red), JpegKind::Progressive)));
    PictureBox* box = boxShowing(Blue);
    box->LoadFromFile("bad.jpg");
    QImage window;
    const auto boxes = AnswerModalBoxes([&] {
        shot();
        window = shot();
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QString("JPEG error #%1.").arg(JERR_BAD_PROGRESSION));
    // The middle of the picture is background, so rows left undecoded after the fault are not
    // drawn with the blue of the old picture.
    EXPECT_TRUE(Near(inBox(window, 50, 50), PaleGreen));
}

TEST_F(PictureBoxTest, ACmykFileIsReportedAsError27AtItsFirstPaintAndShowsNothing)
{
    PictureBox* box = boxShowing(Red);
    // The CMYK file is encoded from a blue picture. Besides the message, nothing of it may be
    // drawn at (50, 50).
    WriteFile(pathOf("cmyk.jpg"), EncodeJpeg(Filled(100, 100, Blue), JpegKind::Cmyk));
    box->LoadFromFile("cmyk.jpg");
    QImage window;
    const auto boxes = AnswerModalBoxes([&] { window = shot(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QString("JPEG error #%1.").arg(JERR_CONVERSION_NOTIMPL));
    EXPECT_TRUE(Near(inBox(window, 50, 50), PaleGreen));
}

// The process may take only a little more address space than it holds, as under a
// lab account's memory limit, until the limit goes out of scope.
class AddressSpaceLimit {
public:
    // Only the soft limit is changed; the hard limit is copied from the previous setting. Because
    // restoring happens in the destructor, the limit is lifted even when the guarded code fails.
    explicit AddressSpaceLimit(rlim_t headroom)
    {
        // Heap that earlier tests freed would otherwise take allocations past the limit.
        malloc_trim(0);
        getrlimit(RLIMIT_AS, &m_previous);
        std::ifstream statm("/proc/self/statm");
        rlim_t pages = 0;
        // The first field of statm is the process's total size in pages. With 50000 pages of 4096
        // bytes and 16 MiB of headroom, the limit becomes about 211 MiB.
        statm >> pages;
        rlimit limit = m_previous;
        limit.rlim_cur = pages * rlim_t(sysconf(_SC_PAGESIZE)) + headroom;
        setrlimit(RLIMIT_AS, &limit);
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &m_previous); }
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

private:
    rlimit m_previous{};
};

// A file's copy that does not fit (a picture followed by 32 MiB of anything), and the
// pixels of a small file declaring 4096 × 4096 that a stretching box would need.
TEST_F(PictureBoxTest, OutOfMemoryAtALoadIsReportedAndTheOldPictureStays)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer ends the program where an allocation fails";
#endif
    Bytes longFile = EncodeJpeg(Filled(50, 50, Blue));
    // This adds 32 MiB (32 << 20 bytes) after the picture's data. Copying the whole file needs
    // more than the 16 MiB of headroom.
    longFile.resize(longFile.size() + (32 << 20));
    WriteFile(pathOf("long.jpg"), longFile);
    // The header declares 4096 × 4096, 16,777,216 pixels. Stretching a picture that size would
    // need more than the headroom even at one byte per pixel.
    WriteFile(pathOf("declared.jpg"), WithFrameSize(EncodeJpeg(Filled(16, 16, Blue)), 4096, 4096));
    for (const auto& [name, fitting] :
         {std::pair{"long.jpg", PictureBox::Fitting::NaturalSize},
          std::pair{"declared.jpg", PictureBox::Fitting::Proportional}}) {
        PictureBox* box = makeBox(300, 200, fitting);
        // red.jpg is written again each round, and loaded and painted before the limit applies, so
        // the box has a good picture to keep.
        WriteFile(pathOf("red.jpg"), EncodeJpeg(Filled(300, 200, Red)));
        box->LoadFromFile("red.jpg");
        shot();
        QImage window;
        const auto boxes = AnswerModalBoxes([&] {
            {
                const AddressSpaceLimit limit(16 << 20);
                Guarded([&] { box->LoadFromFile(name); });
            }
            window = shot();
        });
        // The load is expected to open exactly one box, saying "Out of memory.", while the red
        // picture stays on show.
        ASSERT_EQ(boxes.size(), 1u) << name;
        EXPECT_EQ(boxes[0].text, "Out of memory.");
        EXPECT_TRUE(Near(inBox(window, 299, 199), Red)) << name;
        delete box;
    }
}

} // namespace
