#include "pictures/PictureBox.h"

#include "model/ProgramError.h"
#include "pictures/PictureFile.h"
#include "pictures/PictureImage.h"
#include "pictures/ProportionalFit.h"
#include "view/DevicePixels.h"

#include <QPainter>

#include <new>
#include <utility>

PictureBox::PictureBox(QWidget* parent, FailureReport reportFailure, Fitting fitting)
    : QWidget(parent), m_reportFailure(std::move(reportFailure)), m_fitting(fitting)
{
}

void PictureBox::setBuiltInPicture(const QString& resourcePath)
{
    dropPicture();
    m_builtInPath = resourcePath;
}

void PictureBox::LoadFromFile(std::string_view bareName)
{
    RequireJpegExtension(bareName);
    JpegPicture picture(ReadPictureFile(bareName));
    // The pixels' memory is taken now, so that a lack of it fails the load and not the
    // first paint, which would have nothing left to show.
    DecodedPicture room =
        m_fitting == Fitting::NaturalSize
            ? picture.roomForTopLeft(width(), height())
            : picture.roomForTopLeft(picture.header().width, picture.header().height);
    dropPicture();
    m_picture.emplace(std::move(picture));
    m_room = std::move(room);
}

void PictureBox::dropPicture()
{
    m_builtInPath.clear();
    m_picture.reset();
    m_room = {};
    m_decoded = QImage();
    m_shown = QImage();
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    decodeWaitingPicture();
    if (m_decoded.isNull())
        return;
    QPainter painter(this);
    DrawOnDevicePixels(painter, shownPicture(DeviceRatio(painter)));
}

// A paint must not open a box, so its failures go to the report, which opens one later.
void PictureBox::decodeWaitingPicture()
{
    try {
        if (!m_builtInPath.isEmpty()) {
            const BuiltInPicture picture =
                DecodeBuiltInPicture(std::exchange(m_builtInPath, QString()));
            m_decoded = picture.image;
            m_shown = QImage();
            if (!picture.failure.isEmpty())
                m_reportFailure(picture.failure.toUtf8().toStdString());
        }
        if (!m_picture)
            return;
        m_picture->decodeInto(m_room);
        m_picture.reset();
        m_decoded = ToImage(m_room);
        m_shown = QImage();
        if (!m_room.failure.empty())
            m_reportFailure(m_room.failure);
        m_room = {};
    } catch (const std::bad_alloc&) {
        m_picture.reset();
        m_room = {};
        m_reportFailure(OutOfMemoryMessage);
    }
}

// Whole rows and columns are dropped or repeated, never blended. A stretched picture
// is fitted to the box's size in device pixels straight from the decoded one.
const QImage& PictureBox::shownPicture(qreal ratio)
{
    const QSize box = (QSizeF(size()) * ratio).toSize();
    if (m_shown.isNull() || m_shownRatio != ratio || m_shownBox != box) {
        m_shown = m_fitting == Fitting::Proportional
                      ? m_decoded.scaled(ProportionalSize(m_decoded.size(), box),
                                         Qt::IgnoreAspectRatio, Qt::FastTransformation)
                      : ScaleSharply(m_decoded, ratio);
        m_shown.setDevicePixelRatio(ratio);
        m_shownRatio = ratio;
        m_shownBox = box;
    }
    return m_shown;
}
