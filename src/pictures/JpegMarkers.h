#pragma once

// The markers of a JPEG file held in memory, read as libjpeg reads them: the file
// opens with the start of image; between segments any byte but 0xFF, 0xFF fill bytes
// and a stuffed zero (0xFF 0x00) are passed over; a scan's entropy-coded data run from
// its header to the next 0xFF that is followed by neither a zero, a fill byte nor a
// restart marker. It decodes nothing and checks no segment's contents.

#include <cstddef>
#include <span>

struct JpegMarker {
    int code = 0;                                    // 0xC0 for SOF0, 0xDA for a scan, …
    std::span<const unsigned char> segment;          // after the length; empty if it has none
    std::span<const unsigned char> entropyCodedData; // a scan's; empty for other markers
};

class JpegMarkers {
public:
    static constexpr int StartOfScan = 0xDA;
    static constexpr int EndOfImage = 0xD9;

    explicit JpegMarkers(std::span<const unsigned char> jpeg);

    // False at the end of image, at the end of the data, or at once for data that does
    // not open with the start of image.
    bool next(JpegMarker& marker);

    // A start of frame: SOF0 to SOF15 but DHT (0xC4), JPG (0xC8) and DAC (0xCC).
    static bool IsFrameHeader(int code);

private:
    int nextCode();
    static bool HasSegment(int code);
    std::span<const unsigned char> entropyCodedData();

    std::span<const unsigned char> m_jpeg;
    std::size_t m_at = 0;
};
