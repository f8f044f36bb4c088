#pragma once

// Decoded pixels as the image a picture box draws, and the decoding of the pictures
// built into the program: plain functions that keep no state of their own.

#include "pictures/JpegPicture.h"

#include <QImage>
#include <QString>

// The decoded pixels as an image that takes them over without a copy: opaque where
// decoded, transparent (all zero) in the rows a fault left undecoded. A picture of
// no pixels gives a null image.
QImage ToImage(DecodedPicture& picture);

// A picture built into the program (":/pictures/tester.jpg", or any path a QFile
// reads), read and decoded whole. failure is empty, or the message for the error
// box: the image then holds what was decoded before the fault, if anything.
struct BuiltInPicture {
    QImage image;
    QString failure;
};

// Throws nothing but std::bad_alloc.
BuiltInPicture DecodeBuiltInPicture(const QString& resourcePath);
