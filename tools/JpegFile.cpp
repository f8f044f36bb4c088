/*
 * Encodes a picture as a JPEG in memory with libjpeg and writes the bytes to a file, throwing
 * std::runtime_error with libjpeg's message when compression fails.
 */
#include "JpegFile.h"

#include "OutputFile.h"
#include "pictures/JpegErrors.h"

#include <csetjmp>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

constexpr int Quality = 90;

// Compresses rgb (Format_RGB888) into a buffer that libjpeg allocates with malloc;
// returns false with the message in errors on failure. A fault jumps back here, where
// nothing needs a destructor.
bool encode(const QImage& rgb, JpegErrors& errors, unsigned char** buffer, unsigned long* size)
{
    jpeg_compress_struct info;
    // The handler is attached before jpeg_create_compress, so faults during creation also jump
    // back to the setjmp, which returns nonzero only then.
    errors.attach(info.err);
    if (setjmp(errors.escape)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, Quality, TRUE);
    // Sampling factors of 1 turn off chroma subsampling, keeping every colour channel at full
    // resolution.
    for (int component = 0; component < info.num_components; ++component) {
        info.comp_info[component].h_samp_factor = 1;
        info.comp_info[component].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg takes non-const rows but only reads them; rows go in order from next_scanline.
        auto* row = const_cast<JSAMPLE*>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

void WriteJpeg(const QImage& picture, const QString& path)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    JpegErrors errors;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (!encode(rgb, errors, &buffer, &size)) {
        // The buffer is freed on failure too, since libjpeg may have allocated it before the
        // fault; freeing nullptr does nothing.
        std::free(buffer);
        throw std::runtime_error("cannot compress " + path.toStdString() + ": " + errors.message);
    }
    // The bytes are copied before the malloc'd buffer is released.
    const QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    WriteOutputFile(path, bytes);
}
