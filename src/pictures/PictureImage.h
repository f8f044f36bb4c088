#pragma once

// Decoded pixels as the image a picture box draws, and the decoding of the pictures
// built into the program. Both are plain functions that share no state, so that any
// caller that prepares a box's picture ahead of its first paint, on whatever thread,
// gets exactly what the box would make.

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
