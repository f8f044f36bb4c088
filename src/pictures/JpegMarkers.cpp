#include "pictures/JpegMarkers.h"

#include <algorithm>

JpegMarkers::JpegMarkers(std::span<const unsigned char> jpeg) : m_jpeg(jpeg)
{
    // libjpeg takes nothing but the start of image in the first two bytes.
    m_at = m_jpeg.size() >= 2 && m_jpeg[0] == 0xFF && m_jpeg[1] == 0xD8 ? 2 : m_jpeg.size();
}

bool JpegMarkers::IsFrameHeader(int code)
{
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// Restart markers, TEM (0x01) and the start of image stand alone. libjpeg stops at the
// reserved codes 0x02 to 0xBF outside a scan's data and passes over them inside one,
// so they are taken as standing alone too: the walk then goes on where the decoder may.
bool JpegMarkers::HasSegment(int code)
{
    return code >= 0xC0 && !(code >= 0xD0 && code <= 0xD8);
}

// 0 at the end of the data.
int JpegMarkers::nextCode()
{
    for (;;) {
        while (m_at < m_jpeg.size() && m_jpeg[m_at] != 0xFF)
            ++m_at;
        while (m_at < m_jpeg.size() && m_jpeg[m_at] == 0xFF)
            ++m_at;
        if (m_at >= m_jpeg.size())
            return 0;
        const int code = m_jpeg[m_at++];
        if (code != 0x00)
            return code;
    }
}

std::span<const unsigned char> JpegMarkers::entropyCodedData()
{
    std::size_t end = m_at;
    while (end + 1 < m_jpeg.size() &&
           !(m_jpeg[end] == 0xFF && m_jpeg[end + 1] != 0x00 && m_jpeg[end + 1] != 0xFF &&
             (m_jpeg[end + 1] < 0xD0 || m_jpeg[end + 1] > 0xD7)))
        ++end;
    if (end + 1 >= m_jpeg.size())
        end = m_jpeg.size();
    const std::span<const unsigned char> data = m_jpeg.subspan(m_at, end - m_at);
    m_at = end;
    return data;
}

bool JpegMarkers::next(JpegMarker& marker)
{
    marker = {};
    marker.code = nextCode();
    if (marker.code == 0 || marker.code == EndOfImage)
        return false;
    if (!HasSegment(marker.code))
        return true;
    if (m_at + 2 > m_jpeg.size())
        return false;
    // The length counts its own 2 bytes; libjpeg reads on after a shorter one.
    const std::size_t length = std::size_t{m_jpeg[m_at]} << 8 | m_jpeg[m_at + 1];
    const std::size_t end = std::min(m_at + std::max<std::size_t>(length, 2), m_jpeg.size());
    marker.segment = m_jpeg.subspan(m_at + 2, end - m_at - 2);
    m_at = end;
    if (marker.code == StartOfScan)
        marker.entropyCodedData = entropyCodedData();
    return true;
}
