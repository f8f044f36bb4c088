#include "pictures/JpegPicture.h"

#include "model/ProgramError.h"
#include "pictures/DecodingWork.h"
#include "pictures/JpegSession.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>

namespace {

// A session step: decodes the room's rows, cropped to its columns. It holds nothing
// that needs destroying, as a fault may jump out of any libjpeg call here; the rows
// delivered before a fault are the decompressor's output_scanline.
void DecodeRows(jpeg_decompress_struct& decompressor, DecodedPicture& room)
{
    // libjpeg-turbo writes the 32-bit pixels itself, greyscale ones too. CMYK and
    // YCCK pictures it refuses to turn into them, with its "unsupported colour
    // conversion" (27).
    decompressor.out_color_space = JCS_EXT_BGRA;
    decompressor.scale_num = 1;
    decompressor.scale_denom = 1;
    decompressor.do_fancy_upsampling = TRUE;
    decompressor.dct_method = JDCT_ISLOW;
    decompressor.quantize_colors = FALSE;
    jpeg_start_decompress(&decompressor);
    // The crop widens to whole iMCU columns. Its last column is upsampled as an edge,
    // from itself alone, where a whole decoding blends in the next column's colour,
    // so one column more than shown keeps the shown ones exact.
    if (JDIMENSION(room.width) + 1 < decompressor.output_width) {
        JDIMENSION left = 0;
        JDIMENSION width = JDIMENSION(room.width) + 1;
        jpeg_crop_scanline(&decompressor, &left, &width);
    }
    const std::size_t rowBytes = std::size_t(room.width) * DecodedPicture::BytesPerPixel;
    JSAMPARRAY wideRow = decompressor.output_width != JDIMENSION(room.width)
                             ? (*decompressor.mem->alloc_sarray)(
                                   reinterpret_cast<j_common_ptr>(&decompressor), JPOOL_IMAGE,
                                   decompressor.output_width * DecodedPicture::BytesPerPixel, 1)
                             : nullptr;
    while (decompressor.output_scanline < JDIMENSION(room.height)) {
        unsigned char* target = room.pixels.get() + decompressor.output_scanline * rowBytes;
        JSAMPROW row = wideRow ? wideRow[0] : target;
        if (jpeg_read_scanlines(&decompressor, &row, 1) != 1)
            return;
        if (wideRow)
            std::memcpy(target, row, rowBytes);
    }
}

} // namespace

JpegPicture::JpegPicture(std::vector<unsigned char> data) : m_data(std::move(data))
{
    if (m_data.empty())
        return;
    JpegHeader header;
    JpegSession session(m_data);
    const int fault = session.run([&header](const jpeg_decompress_struct& decompressor) {
        header = {
            static_cast<int>(decompressor.image_width), static_cast<int>(decompressor.image_height),
            decompressor.jpeg_color_space == JCS_GRAYSCALE, decompressor.progressive_mode != 0};
    });
    if (fault)
        throw ProgramError(JpegSession::FaultMessage(fault));
    m_header = header;
}

DecodedPicture JpegPicture::roomForTopLeft(int width, int height) const
{
    DecodedPicture room;
    room.width = std::clamp(width, 0, m_header.width);
    room.height = std::clamp(height, 0, m_header.height);
    if (DecodingWork::ToShow(m_data, room.height) > DecodingWork::Budget)
        throw ProgramError(JpegSession::FaultMessage(JpegSession::TooMuchWork));
    room.pixels.reset(new unsigned char[std::size_t(room.width) * std::size_t(room.height) *
                                        DecodedPicture::BytesPerPixel]);
    return room;
}

void JpegPicture::decodeInto(DecodedPicture& room) const
{
    JpegSession session(m_data);
    const int fault = session.run(
        [&room](jpeg_decompress_struct& decompressor) { DecodeRows(decompressor, room); });
    room.decodedRows = std::min(static_cast<int>(session.rowsDelivered()), room.height);
    // Only the rows a fault left undecoded are cleared; the others were written whole.
    const std::size_t rowBytes = std::size_t(room.width) * DecodedPicture::BytesPerPixel;
    std::memset(room.pixels.get() + rowBytes * std::size_t(room.decodedRows), 0,
                rowBytes * std::size_t(room.height - room.decodedRows));
    if (fault)
        room.failure = JpegSession::FaultMessage(fault);
}

DecodedPicture JpegPicture::decode() const
{
    DecodedPicture picture = roomForTopLeft(m_header.width, m_header.height);
    decodeInto(picture);
    return picture;
}
