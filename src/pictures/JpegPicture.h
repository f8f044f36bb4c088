#pragma once

// A JPEG picture as a load leaves it: the file's bytes and what their header says.
// It decodes its pixels when asked, the whole picture or only its top-left part as a
// box shows it, with libjpeg's default settings, and keeps none of them itself;
// boxes, windows and files are not its business.

#include <memory>
#include <string>
#include <vector>

// All zero for an empty file, whose header is never read.
struct JpegHeader {
    int width = 0;
    int height = 0;
    bool greyscale = false;
    bool progressive = false;
};

// Pixels of a picture's top-left width × height, 4 bytes B, G, R, 255 each (a 32-bit
// 0xFFRRGGBB on a little-endian machine, so a window can show them without a copy),
// row after row from the top. Once decoded, the first decodedRows rows hold the
// picture and the others zeros; failure is the message of the fault that stopped the
// decoding, or empty.
struct DecodedPicture {
    static constexpr int BytesPerPixel = 4;

    int width = 0;
    int height = 0;
    int decodedRows = 0;
    std::unique_ptr<unsigned char[]> pixels;
    std::string failure;
};

class JpegPicture {
public:
    // Reads the header of a file's bytes. Throws ProgramError on a fault in the header
    // ("JPEG error #53" for data that is not JPEG). An empty file passes: it fails only
    // when decoded, with "JPEG error #42".
    explicit JpegPicture(std::vector<unsigned char> data);

    const JpegHeader& header() const { return m_header; }

    // Room for the pixels a box of width × height shows from its top-left corner: the
    // picture's top-left part, or the whole picture if it is smaller. Nothing is
    // decoded yet. Throws ProgramError when decoding that part would cost more than the
    // decoding work allows (DecodingWork.h), and std::bad_alloc.
    DecodedPicture roomForTopLeft(int width, int height) const;

    // Decodes the part the room was made for, at full scale to 24-bit colour (in
    // 32-bit pixels), greyscale converted, with fancy upsampling and the accurate
    // integer transform: the same pixels as the same part of a whole decoding. Only
    // the rows and the columns (to the next whole iMCU) that part needs are decoded.
    void decodeInto(DecodedPicture& room) const;

    // The whole picture.
    DecodedPicture decode() const;

private:
    std::vector<unsigned char> m_data;
    JpegHeader m_header;
};
