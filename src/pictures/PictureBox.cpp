#include "pictures/PictureBox.h"

#include "model/ProgramError.h"
#include "pictures/PictureFile.h"
#include "pictures/ProportionalFit.h"
#include "shell/HandlerGuard.h"
#include "view/DevicePixels.h"

#include <QFile>
#include <QPainter>

#include <utility>

namespace {

std::vector<unsigned char> ReadBuiltInPicture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ProgramError("Cannot read built-in picture \"" + path.toStdString() + "\". " +
                           file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

void DeletePixels(void* pixels)
{
    delete[] static_cast<unsigned char*>(pixels);
}

// The decoded pixels as an image that takes them over without a copy: opaque where
// decoded, transparent (all zero) in the rows a fault left undecoded.
QImage ToImage(DecodedPicture& picture)
{
    if (picture.width == 0 || picture.height == 0)
        return {};
    unsigned char* pixels = picture.pixels.release();
    return QImage(pixels, picture.width, picture.height,
                  qsizetype(picture.width) * DecodedPicture::BytesPerPixel,
                  QImage::Format_ARGB32_Premultiplied, DeletePixels, pixels);
}

} // namespace

PictureBox::PictureBox(QWidget* parent, Fitting fitting) : QWidget(parent), m_fitting(fitting) {}

void PictureBox::setBuiltInPicture(const QString& resourcePath)
{
    dropPicture();
    m_builtInPath = resourcePath;
}

void PictureBox::LoadFromFile(std::string_view bareName)
{
    RequireJpegExtension(bareName);
    JpegPicture picture(ReadPictureFile(bareName));
    dropPicture();
    m_picture.emplace(std::move(picture));
}

void PictureBox::dropPicture()
{
    m_builtInPath.clear();
    m_picture.reset();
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

// A paint must not open a box, so its failures go to the error box queued for later.
void PictureBox::decodeWaitingPicture()
{
    try {
        if (!m_builtInPath.isEmpty())
            m_picture.emplace(ReadBuiltInPicture(std::exchange(m_builtInPath, QString())));
        if (!m_picture)
            return;
        DecodedPicture picture = std::exchange(m_picture, std::nullopt)->decode();
        m_decoded = ToImage(picture);
        m_shown = QImage();
        if (!picture.failure.empty())
            ReportFailure(picture.failure.c_str());
    } catch (const ProgramError& failure) {
        ReportFailure(failure.what());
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
