// libFuzzer target over the JPEG layer: any bytes are loaded as a scheme file's copy
// in memory and, when the load takes them, decoded as the scheme box shows them, and
// whole where that fits in a few megapixels, as a stretching box would. A load may
// refuse them with ProgramError and a decoding may end in a fault; a crash, a leak,
// undefined behaviour, a hang or memory beyond the limits is a finding.

#include "model/ProgramError.h"
#include "pictures/JpegPicture.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr int SchemeBoxWidth = 873;
constexpr int SchemeBoxHeight = 249;
constexpr std::int64_t MaxWholePixels = std::int64_t{1} << 22;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const JpegPicture picture(std::vector<unsigned char>(data, data + size));
        DecodedPicture shown = picture.roomForTopLeft(SchemeBoxWidth, SchemeBoxHeight);
        picture.decodeInto(shown);
        if (std::int64_t{picture.header().width} * picture.header().height <= MaxWholePixels)
            picture.decode();
    } catch (const ProgramError&) {
    }
    return 0;
}
