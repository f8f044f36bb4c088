/*
 * Turns decoded pixels into an image that owns them without copying, and reads and decodes a
 * picture built into the program, giving every failure back as message text rather than throwing
 * it.
 */
#include "pictures/PictureImage.h"

#include "model/ProgramError.h"

#include <QFile>

namespace {

void DeletePixels(void* pixels)
{
    // Called by the image when its pixel data is destroyed, freeing the buffer released to it.
    delete[] static_cast<unsigned char*>(pixels);
}

} // namespace

QImage ToImage(DecodedPicture& picture)
{
    // With no pixels the picture keeps its buffer and a null image is returned.
    if (picture.width == 0 || picture.height == 0)
        return {};
    // From here the image owns the buffer, and DeletePixels frees it with delete[].
    unsigned char* pixels = picture.pixels.release();
    return QImage(pixels, picture.width, picture.height,
                  qsizetype(picture.width) * DecodedPicture::BytesPerPixel,
                  QImage::Format_ARGB32_Premultiplied, DeletePixels, pixels);
}

BuiltInPicture DecodeBuiltInPicture(const QString& resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, "Cannot read built-in picture \"" + resourcePath + "\". " + file.errorString()};
    const QByteArray bytes = file.readAll();
    try {
        DecodedPicture decoded = JpegPicture({bytes.begin(), bytes.end()}).decode();
        return {ToImage(decoded), QString::fromStdString(decoded.failure)};
    } catch (const ProgramError& failure) {
        return {{}, QString::fromUtf8(failure.what())};
    }
}
