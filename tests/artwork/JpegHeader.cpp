/*
 * Reads a JPEG's width, height, component count and sample precision with libjpeg's header parser,
 * and on failure keeps the error message. On success it also walks the markers on its own to
 * record the code of the first frame header.
 */
#include "JpegHeader.h"

#include "pictures/JpegErrors.h"
#include "pictures/JpegMarkers.h"

#include <csetjmp>

namespace {

// The marker of the first frame header, as libjpeg reads the markers.
int FirstFrameMarker(const QByteArray& bytes)
{
    JpegMarkers markers(
        {reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(bytes.size())});
    for (JpegMarker marker; markers.next(marker);) {
        if (JpegMarkers::IsFrameHeader(marker.code))
            return marker.code;
    }
    // Zero when no frame-header marker is found.
    return 0;
}

bool readHeader(const QByteArray& bytes, JpegErrors& errors, JpegHeader& header)
{
    jpeg_decompress_struct info;
    // The error manager must be set before jpeg_create_decompress, which uses it.
    errors.attach(info.err);
    // A libjpeg error returns here through errors.escape, where the struct is destroyed and false
    // is returned.
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    // TRUE makes a tables-only stream an error, so success means a frame was read.
    jpeg_read_header(&info, TRUE);
    header.width = int(info.image_width);
    header.height = int(info.image_height);
    header.components = info.num_components;
    header.bitsPerSample = info.data_precision;
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

JpegHeader ReadJpegHeader(const QByteArray& bytes)
{
    JpegHeader header;
    JpegErrors errors;
    header.valid = readHeader(bytes, errors, header);
    if (!header.valid)
        header.error = errors.message;
    else
        header.frameMarker = FirstFrameMarker(bytes);
    return header;
}
