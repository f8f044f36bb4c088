#pragma once

// The picture box of both windows: one JPEG picture from its top-left corner, at
// natural size clipped to the box or stretched keeping its proportions, and nothing
// painted where it does not reach, so the window's background shows. On a scaled
// display it is enlarged in whole device pixels, its thin lines kept even. Pixels are
// decoded at the first paint and kept; a fault then goes, once, to the failure report
// the window gives the box, since a paint must not open a box of its own.
// A box at natural size decodes only the part of a scheme file its size at the load
// shows, so a file of any size costs no more than one that fills the box.

#include "pictures/JpegPicture.h"
#include "pictures/PictureImage.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string_view>

class PictureBox : public QWidget {
public:
    enum class Fitting { NaturalSize, Proportional };
    // Takes the message (UTF-8) of a fault met at a paint.
    using FailureReport = std::function<void(std::string_view message)>;

    PictureBox(QWidget* parent, FailureReport reportFailure,
               Fitting fitting = Fitting::NaturalSize);

    // A JPEG picture built into the program (":/pictures/tester.jpg", or any path a
    // QFile reads). It is read and decoded at the first paint, so that creating the
    // windows stays quick.
    void setBuiltInPicture(const QString& resourcePath);

    // Loads a scheme file by its bare name, relative to the working directory, and
    // shows it from the next paint. Throws ProgramError on failure, or std::bad_alloc
    // where memory runs out, leaving the box with the picture it had.
    void LoadFromFile(std::string_view bareName);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void dropPicture();
    void decodeWaitingPicture();
    const QImage& shownPicture(qreal ratio);

    FailureReport m_reportFailure;
    Fitting m_fitting;
    QString m_builtInPath;                // until the first paint reads it
    std::optional<JpegPicture> m_picture; // until the first paint decodes it
    DecodedPicture m_room;                // made at the load for the first paint's pixels
    QImage m_decoded;                     // rows that were never decoded are transparent
    QImage m_shown;                       // m_decoded in device pixels, for this ratio and box size
    qreal m_shownRatio = 0;
    QSize m_shownBox;
};
