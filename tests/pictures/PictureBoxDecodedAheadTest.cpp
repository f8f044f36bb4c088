/*
 * Checks that a picture decoded ahead of time on another thread and handed to a box gives the same
 * first paint as one the box decodes itself when it first paints. The fixture's firstPaint builds
 * a window around one box, optionally decodes on a joined thread and passes the result to
 * takeDecodedPicture, then grabs the window while collecting any modal boxes that open. The first
 * test runs each picture both ways and compares the pixels and messages. The second shows that a
 * decoded picture is ignored by a box waiting for another path, and by a box that has already
 * painted.
 */
#include "ModalBoxes.h"
#include "PictureFixtures.h"
#include "TemporaryFolder.h"
#include "pictures/PictureBox.h"

#include <QFile>
#include <QPixmap>
#include <gtest/gtest.h>

#include <jerror.h>
#include <string>
#include <thread>
#include <vector>

namespace {

// Colours far apart in every channel, so a pixel seen near one of them cannot also be near
// another.
const QColor PaleGreen(192, 220, 192);
const QColor Red(220, 30, 30);
const QColor Yellow(230, 230, 40);

// What a window with one box showed at its first paint, and the boxes that opened.
struct FirstPaint {
    QImage shot;
    std::vector<std::string> messages;
};

// Selects which of the two start-up paths firstPaint follows. Everything else in the window is the
// same for both.
enum class Decoding { AtTheFirstPaint, AheadOnAnotherThread };

// A window of the program's background holding one box with a built-in picture, as
// start-up makes it: decoded at the first paint, or decoded ahead on another thread
// and handed to the box when that succeeded.
class PictureBoxDecodedAheadTest : public TemporaryFolder {
protected:
    // The window is 20 pixels larger than the box each way, so the box at (10, 10) has a 10 pixel
    // margin of background on every side. Both the window and the box live only for this call,
    // because the box is parented to the stack window.
    FirstPaint firstPaint(const QString& path, PictureBox::Fitting fitting, const QSize& size,
                          Decoding decoding)
    {
        QWidget window;
        window.resize(size + QSize(20, 20));
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, PaleGreen);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        auto* box = new PictureBox(&window, fitting);
        box->setGeometry(10, 10, size.width(), size.height());
        // The box must first be told which path it waits for. takeDecodedPicture is only called
        // after that, with the same path.
        box->setBuiltInPicture(path);
        if (decoding == Decoding::AheadOnAnotherThread) {
            BuiltInPicture decoded;
            // join returns before decoded is read, so the lambda's by-reference capture never
            // outlives the local and the handover sees a finished decoding.
            std::thread([&] { decoded = DecodeBuiltInPicture(path); }).join();
            box->takeDecodedPicture(path, std::move(decoded));
        }
        FirstPaint seen;
        // The grab triggers the first paint, where decoding and any failure message happen. The
        // message text is kept in order, so the two paths must also agree on the order of the
        // messages.
        for (const SeenBox& message :
             AnswerModalBoxes([&] { seen.shot = window.grab().toImage(); }))
            seen.messages.push_back(message.text.toStdString());
        return seen;
    }
};

TEST_F(PictureBoxDecodedAheadTest, ShowsTheSamePixelsAndTheSameMessagesAsDecodingAtTheFirstPaint)
{
    // One progressive 400 × 200 picture is the source of the cut-off and bad-scan variants, so
    // those differ from a good file only in how they were damaged.
    const Bytes picture = EncodeJpeg(Filled(400, 200, Red), JpegKind::Progressive);
    WriteFile(pathOf("progressive.jpg"), picture);
    // Only the first half of the bytes is kept, for example 5000 of 10000.
    WriteFile(pathOf("cut-off.jpg"), Bytes(picture.begin(), picture.begin() + picture.size() / 2));
    WriteFile(pathOf("bad-scan.jpg"), WithBadSecondScan(picture));
    WriteFile(pathOf("not-jpeg.jpg"), EncodePng(Filled(50, 50, Red)));
    WriteFile(pathOf("empty.jpg"), {});
    // The reason is Qt's own text, in the language of its translations.
    QFile missing(pathOf("missing.jpg"));
    // The file must really be missing, or errorString would not hold the reason the box is
    // expected to quote.
    ASSERT_FALSE(missing.open(QIODevice::ReadOnly));
    const std::string missingReason = missing.errorString().toStdString();
    struct Row {
        QString path;
        PictureBox::Fitting fitting;
        QSize size;
        std::vector<std::string> messages;
    };
    const auto natural = PictureBox::Fitting::NaturalSize;
    // Each row pairs a path with the box's fitting and size and with the exact messages the first
    // paint must produce. An empty list means the paint must open no box.
    const Row rows[] = {
        {QStringLiteral(":/pictures/tester.jpg"), natural, {537, 657}, {}},
        {QStringLiteral(":/pictures/indenter.jpg"),
         PictureBox::Fitting::Proportional,
         {185, 273},
         {}},
        {QStringLiteral(":/pictures/material-table.jpg"), natural, {569, 657}, {}},
        {pathOf("progressive.jpg"), natural, {300, 300}, {}},
        {pathOf("cut-off.jpg"), natural, {400, 200}, {}},
        {pathOf("bad-scan.jpg"),
         natural,
         {400, 200},
         {"JPEG error #" + std::to_string(JERR_BAD_PROGRESSION) + "."}},
        {pathOf("not-jpeg.jpg"), natural, {50, 50}, {"JPEG error #53."}},
        {pathOf("empty.jpg"), natural, {50, 50}, {"JPEG error #42."}},
        {pathOf("missing.jpg"),
         natural,
         {50, 50},
         {"Cannot read built-in picture \"" + pathOf("missing.jpg").toStdString() + "\". " +
          missingReason + "."}},
    };
    // Each row builds two separate windows, one per decoding path, so nothing decoded on one path
    // can reach the other.
    for (const Row& row : rows) {
        const FirstPaint atPaint =
            firstPaint(row.path, row.fitting, row.size, Decoding::AtTheFirstPaint);
        const FirstPaint ahead =
            firstPaint(row.path, row.fitting, row.size, Decoding::AheadOnAnotherThread);
        EXPECT_EQ(atPaint.messages, row.messages) << row.path.toStdString();
        EXPECT_EQ(ahead.messages, row.messages) << row.path.toStdString();
        // The two whole grabbed images are compared, including the background margin, and not just
        // sample points.
        EXPECT_EQ(ahead.shot, atPaint.shot) << row.path.toStdString();
    }
}

// Both boxes wait for yellow.jpg. Whatever either one shows after the handovers reveals whether
// the red decoding was taken.
TEST_F(PictureBoxDecodedAheadTest, IsOnlyTakenByABoxStillWaitingForThatVeryPicture)
{
    WriteFile(pathOf("red.jpg"), EncodeJpeg(Filled(50, 50, Red)));
    WriteFile(pathOf("yellow.jpg"), EncodeJpeg(Filled(50, 50, Yellow)));
    QWidget window;
    window.resize(200, 100);
    auto* waiting = new PictureBox(&window);
    waiting->setGeometry(0, 0, 50, 50);
    waiting->setBuiltInPicture(pathOf("yellow.jpg"));
    // The box is still waiting, but for a different path, so the red decoding passed under red.jpg
    // has to be refused.
    waiting->takeDecodedPicture(pathOf("red.jpg"), DecodeBuiltInPicture(pathOf("red.jpg")));
    auto* painted = new PictureBox(&window);
    painted->setGeometry(100, 0, 50, 50);
    painted->setBuiltInPicture(pathOf("yellow.jpg"));
    // This first grab paints both boxes, so painted has already decoded yellow.jpg itself before
    // the handover below.
    window.grab();
    // The path matches but the box has already painted. A red result here would mean a late
    // handover replaced the picture on show.
    painted->takeDecodedPicture(pathOf("yellow.jpg"), DecodeBuiltInPicture(pathOf("red.jpg")));
    const QImage shot = window.grab().toImage();
    // The centres of the two 50 × 50 boxes sit at (25, 25) and (125, 25) in window coordinates.
    // They are scaled here to the grabbed image's device pixels.
    const qreal ratio = shot.devicePixelRatio();
    EXPECT_TRUE(Near(shot.pixelColor(int(25 * ratio), int(25 * ratio)), Yellow));
    EXPECT_TRUE(Near(shot.pixelColor(int(125 * ratio), int(25 * ratio)), Yellow));
}

} // namespace
