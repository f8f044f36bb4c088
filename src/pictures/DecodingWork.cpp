#include "pictures/DecodingWork.h"

#include "pictures/JpegMarkers.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

constexpr int DefineHuffmanTables = 0xC4;

struct Component {
    int id = 0;
    int horizontal = 1; // sampling factors
    int vertical = 1;
};

struct Frame {
    int width = 0;
    int height = 0;
    bool arithmetic = false;
    bool progressive = false;
    int componentCount = 0;
    std::array<Component, 10> components{}; // libjpeg takes at most 10
    int maxHorizontal = 1;
    int maxVertical = 1;
};

std::int64_t CeilDiv(std::int64_t value, std::int64_t divisor)
{
    return (value + divisor - 1) / divisor;
}

// Precision, height, width, component count, then 3 bytes a component.
Frame ReadFrame(int code, std::span<const unsigned char> segment)
{
    Frame frame;
    if (segment.size() < 6)
        return frame;
    frame.height = segment[1] << 8 | segment[2];
    frame.width = segment[3] << 8 | segment[4];
    frame.arithmetic = code >= 0xC9;
    frame.progressive = code == 0xC2 || code == 0xC6 || code == 0xCA || code == 0xCE;
    frame.componentCount = std::min<int>(segment[5], int(frame.components.size()));
    for (int c = 0; c < frame.componentCount && std::size_t(8 + 3 * c) < segment.size(); ++c) {
        Component& component = frame.components[std::size_t(c)];
        component.id = segment[std::size_t(6 + 3 * c)];
        component.horizontal = std::max(1, segment[std::size_t(7 + 3 * c)] >> 4);
        component.vertical = std::max(1, segment[std::size_t(7 + 3 * c)] & 15);
        frame.maxHorizontal = std::max(frame.maxHorizontal, component.horizontal);
        frame.maxVertical = std::max(frame.maxVertical, component.vertical);
    }
    return frame;
}

// Reads a file's frame, tables and scans and adds up their work: of all scans, or of
// the rows shown where the decoder reads the scan as it gives them out.
class WorkCount {
public:
    explicit WorkCount(int rows) : m_rows(rows) {}

    // False where libjpeg would stop: at a second frame header.
    bool take(const JpegMarker& marker)
    {
        m_markers += DecodingWork::MarkerWeight;
        if (JpegMarkers::IsFrameHeader(marker.code)) {
            if (m_haveFrame)
                return false;
            m_frame = ReadFrame(marker.code, marker.segment);
            m_haveFrame = true;
        } else if (marker.code == DefineHuffmanTables) {
            readTables(marker.segment);
        } else if (marker.code == JpegMarkers::StartOfScan) {
            ++m_scans;
            m_allScans += scanWork(marker, AllRows);
            if (m_scans == 1) {
                m_firstScanShown = scanWork(marker, m_rows);
                m_firstScanHasEveryComponent =
                    !marker.segment.empty() && marker.segment[0] >= m_frame.componentCount;
            }
        }
        return true;
    }

    // libjpeg decodes a picture whole before its first row when it is progressive or
    // its first scan leaves out a component, as more scans must then follow.
    std::int64_t total() const
    {
        return m_markers + (m_scans > 1 || m_frame.progressive || !m_firstScanHasEveryComponent
                                ? m_allScans
                                : m_firstScanShown);
    }

private:
    static constexpr int AllRows = 1 << 30;

    // Each table: class and number, 16 counts of codes by length, then the symbols.
    void readTables(std::span<const unsigned char> segment)
    {
        while (segment.size() >= 17) {
            const int table = (segment[0] >> 4 & 1) * 4 + (segment[0] & 3);
            int symbols = 0;
            for (std::size_t length = 1; length <= 16; ++length)
                symbols += segment[length];
            m_tableSymbols[std::size_t(table)] = symbols;
            segment = segment.subspan(std::min(segment.size(), std::size_t(17 + symbols)));
        }
    }

    // Component count, then 2 bytes a component naming it and its tables, then the
    // band's first and last coefficient and the successive approximation.
    std::int64_t scanWork(const JpegMarker& scan, int rows) const
    {
        const std::span<const unsigned char> segment = scan.segment;
        if (segment.empty())
            return 0;
        const std::size_t count = segment[0];
        DecodingWork::ScanCoding coding;
        coding.arithmetic = m_frame.arithmetic;
        coding.progressive = m_frame.progressive;
        const std::size_t band = 1 + 2 * count;
        if (m_frame.progressive && band + 2 < segment.size()) {
            coding.first = segment[band];
            coding.last = segment[band + 1];
            coding.refinement = (segment[band + 2] >> 4) != 0;
        }
        std::int64_t blocks = 0;
        std::int64_t allBlocks = 0;
        std::int64_t symbols = 0;
        for (std::size_t s = 0; s < count && 2 + 2 * s < segment.size(); ++s) {
            const Component* component = componentNamed(segment[1 + 2 * s]);
            if (component == nullptr)
                continue;
            blocks +=
                count == 1 ? ownBlocks(*component, rows) : interleavedBlocks(*component, rows);
            allBlocks += count == 1 ? ownBlocks(*component, AllRows)
                                    : interleavedBlocks(*component, AllRows);
            const int tables = segment[2 + 2 * s];
            if (DecodingWork::SetsUpDcTables(coding))
                symbols += m_tableSymbols[std::size_t(tables >> 4 & 3)];
            if (DecodingWork::SetsUpAcTables(coding))
                symbols += m_tableSymbols[std::size_t(4 + (tables & 3))];
        }
        // The rows' share of the data: the decoder reads no further. A file that
        // crowds its data into them is left to the time bound.
        const std::int64_t bytes =
            allBlocks == 0 ? 0 : std::int64_t(scan.entropyCodedData.size()) * blocks / allBlocks;
        return DecodingWork::OfScanSetUp(symbols) + DecodingWork::OfBlocks(blocks, coding) + bytes;
    }

    // The picture's rows that the decoder reads to give the top rows: one row of
    // MCUs more than they cover, which upsampling looks ahead to.
    std::int64_t rowsRead(int rows) const
    {
        const std::int64_t mcuHeight = 8 * m_frame.maxVertical;
        return std::min<std::int64_t>(m_frame.height, (CeilDiv(rows, mcuHeight) + 1) * mcuHeight);
    }

    std::int64_t ownBlocks(const Component& component, int rows) const
    {
        const std::int64_t width =
            CeilDiv(std::int64_t{m_frame.width} * component.horizontal, m_frame.maxHorizontal);
        const std::int64_t height =
            CeilDiv(rowsRead(rows) * component.vertical, m_frame.maxVertical);
        return CeilDiv(width, 8) * CeilDiv(height, 8);
    }

    std::int64_t interleavedBlocks(const Component& component, int rows) const
    {
        const std::int64_t mcus = CeilDiv(m_frame.width, 8 * m_frame.maxHorizontal) *
                                  CeilDiv(rowsRead(rows), 8 * m_frame.maxVertical);
        return mcus * component.horizontal * component.vertical;
    }

    const Component* componentNamed(int id) const
    {
        for (int c = 0; c < m_frame.componentCount; ++c) {
            if (m_frame.components[std::size_t(c)].id == id)
                return &m_frame.components[std::size_t(c)];
        }
        return nullptr;
    }

    int m_rows;
    Frame m_frame;
    bool m_haveFrame = false;
    // DC tables 0 to 3, then AC tables 0 to 3; a table not yet defined counts as
    // the largest, as libjpeg may put its standard one in its place.
    std::array<int, 8> m_tableSymbols{256, 256, 256, 256, 256, 256, 256, 256};
    int m_scans = 0;
    std::int64_t m_allScans = 0;
    std::int64_t m_firstScanShown = 0;
    bool m_firstScanHasEveryComponent = false;
    std::int64_t m_markers = 0;
};

} // namespace

std::int64_t DecodingWork::OfBlocks(std::int64_t blocks, const ScanCoding& scan)
{
    if (!scan.arithmetic)
        return blocks;
    const std::int64_t coefficients = std::clamp(scan.last - scan.first + 1, 1, 64);
    const std::int64_t weight =
        scan.refinement ? ArithmeticRefinementWeight : ArithmeticCoefficientWeight;
    return blocks * (1 + coefficients * weight);
}

bool DecodingWork::SetsUpDcTables(const ScanCoding& scan)
{
    return !scan.arithmetic && (!scan.progressive || (scan.first == 0 && !scan.refinement));
}

bool DecodingWork::SetsUpAcTables(const ScanCoding& scan)
{
    return !scan.arithmetic && (!scan.progressive || scan.first > 0);
}

std::int64_t DecodingWork::ToShow(std::span<const unsigned char> jpeg, int rows)
{
    WorkCount count(rows);
    JpegMarkers markers(jpeg);
    for (JpegMarker marker; markers.next(marker) && count.take(marker);) {
    }
    return count.total();
}
