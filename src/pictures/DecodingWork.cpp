#include "pictures/DecodingWork.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

struct Component {
    int id = 0;
    int horizontal = 1; // sampling factors
    int vertical = 1;
};

struct Frame {
    int width = 0;
    int height = 0;
    bool arithmetic = false;
    int componentCount = 0;
    std::array<Component, 10> components{}; // libjpeg takes at most 10
    int maxHorizontal = 1;
    int maxVertical = 1;
};

std::int64_t CeilDiv(std::int64_t value, std::int64_t divisor)
{
    return (value + divisor - 1) / divisor;
}

// Reads the markers of a JPEG file held in memory, segment by segment, skipping the
// entropy-coded data of each scan as the decoder does: up to the next 0xFF that is
// neither a stuffed zero, a restart marker nor a fill byte.
class MarkerWalk {
public:
    explicit MarkerWalk(std::span<const unsigned char> jpeg) : m_jpeg(jpeg) {}

    std::int64_t work()
    {
        if (m_jpeg.size() < 2 || m_jpeg[0] != 0xFF || m_jpeg[1] != 0xD8)
            return 0;
        m_at = 2;
        std::int64_t total = 0;
        int scans = 0;
        while (const int code = nextMarker()) {
            if (code == 0xD9)
                break;
            if (code == 0x01 || (code >= 0xD0 && code <= 0xD8))
                continue; // markers without a segment
            if (m_at + 2 > m_jpeg.size())
                break;
            // The length counts its own 2 bytes.
            const std::size_t length = std::size_t{m_jpeg[m_at]} << 8 | m_jpeg[m_at + 1];
            const std::size_t end =
                std::min(m_at + std::max<std::size_t>(length, 2), m_jpeg.size());
            const std::span<const unsigned char> segment = m_jpeg.subspan(m_at + 2, end - m_at - 2);
            m_at = end;
            if (IsFrameHeader(code))
                readFrame(code, segment);
            else if (code == 0xDA) {
                ++scans;
                total += DecodingWork::ScanOverhead + scanWork(segment);
                skipEntropyData();
            }
        }
        return scans > 1
                   ? total + DecodingWork::OfBytes(std::int64_t(m_jpeg.size()), m_frame.arithmetic)
                   : 0;
    }

private:
    static bool IsFrameHeader(int code)
    {
        return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
    }

    // 0 at the end of the data.
    int nextMarker()
    {
        while (m_at < m_jpeg.size() && m_jpeg[m_at] != 0xFF)
            ++m_at;
        while (m_at < m_jpeg.size() && m_jpeg[m_at] == 0xFF)
            ++m_at;
        return m_at < m_jpeg.size() ? m_jpeg[m_at++] : 0;
    }

    void skipEntropyData()
    {
        for (; m_at + 1 < m_jpeg.size(); ++m_at) {
            const int next = m_jpeg[m_at + 1];
            if (m_jpeg[m_at] == 0xFF && next != 0x00 && next != 0xFF &&
                (next < 0xD0 || next > 0xD7))
                return;
        }
        m_at = m_jpeg.size();
    }

    // Precision, height, width, component count, then 3 bytes a component.
    void readFrame(int code, std::span<const unsigned char> segment)
    {
        if (segment.size() < 6)
            return;
        Frame frame;
        frame.height = segment[1] << 8 | segment[2];
        frame.width = segment[3] << 8 | segment[4];
        frame.arithmetic = code >= 0xC9;
        frame.componentCount = std::min<int>(segment[5], int(frame.components.size()));
        for (int c = 0; c < frame.componentCount && std::size_t(8 + 3 * c) < segment.size(); ++c) {
            Component& component = frame.components[std::size_t(c)];
            component.id = segment[std::size_t(6 + 3 * c)];
            component.horizontal = std::max(1, segment[std::size_t(7 + 3 * c)] >> 4);
            component.vertical = std::max(1, segment[std::size_t(7 + 3 * c)] & 15);
            frame.maxHorizontal = std::max(frame.maxHorizontal, component.horizontal);
            frame.maxVertical = std::max(frame.maxVertical, component.vertical);
        }
        m_frame = frame;
    }

    // Component count, then 2 bytes a component naming it.
    std::int64_t scanWork(std::span<const unsigned char> segment) const
    {
        if (segment.empty())
            return 0;
        const int count = segment[0];
        std::int64_t blocks = 0;
        for (int s = 0; s < count && std::size_t(1 + 2 * s) < segment.size(); ++s) {
            const Component* component = componentNamed(segment[std::size_t(1 + 2 * s)]);
            if (component == nullptr)
                continue;
            if (count == 1) {
                const std::int64_t width = CeilDiv(
                    std::int64_t{m_frame.width} * component->horizontal, m_frame.maxHorizontal);
                const std::int64_t height = CeilDiv(
                    std::int64_t{m_frame.height} * component->vertical, m_frame.maxVertical);
                blocks += CeilDiv(width, 8) * CeilDiv(height, 8);
            } else {
                const std::int64_t mcus = CeilDiv(m_frame.width, 8 * m_frame.maxHorizontal) *
                                          CeilDiv(m_frame.height, 8 * m_frame.maxVertical);
                blocks += mcus * component->horizontal * component->vertical;
            }
        }
        return DecodingWork::OfBlocks(blocks, m_frame.arithmetic);
    }

    const Component* componentNamed(int id) const
    {
        for (int c = 0; c < m_frame.componentCount; ++c) {
            if (m_frame.components[std::size_t(c)].id == id)
                return &m_frame.components[std::size_t(c)];
        }
        return nullptr;
    }

    std::span<const unsigned char> m_jpeg;
    std::size_t m_at = 0;
    Frame m_frame;
};

} // namespace

std::int64_t DecodingWork::BeforeFirstRow(std::span<const unsigned char> jpeg)
{
    return MarkerWalk(jpeg).work();
}
