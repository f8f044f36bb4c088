#include "pictures/JpegSession.h"

#include "pictures/DecodingWork.h"
#include "pictures/ThreadCpuTime.h"

namespace {

JpegSession* SessionOf(j_common_ptr common)
{
    return static_cast<JpegSession*>(common->client_data);
}

// The blocks of one iMCU row of the scan being read: one row of MCUs in an
// interleaved scan, a component's vertical sampling factor of block rows in a scan
// of that component alone.
std::int64_t BlocksPerInputRow(const jpeg_decompress_struct& decompressor)
{
    const int blockRows =
        decompressor.comps_in_scan == 1 ? decompressor.cur_comp_info[0]->v_samp_factor : 1;
    return std::int64_t{decompressor.MCUs_per_row} * decompressor.blocks_in_MCU * blockRows;
}

DecodingWork::ScanCoding CodingOf(const jpeg_decompress_struct& decompressor)
{
    DecodingWork::ScanCoding coding;
    coding.arithmetic = decompressor.arith_code != 0;
    coding.progressive = decompressor.progressive_mode != 0;
    if (coding.progressive) {
        coding.first = decompressor.Ss;
        coding.last = decompressor.Se;
        coding.refinement = decompressor.Ah != 0;
    }
    return coding;
}

int SymbolsOf(const JHUFF_TBL* table)
{
    if (table == nullptr)
        return 256; // the largest, as the walk counts it
    int symbols = 0;
    for (int length = 1; length <= 16; ++length)
        symbols += table->bits[length];
    return symbols;
}

// The symbols of the Huffman tables the scan sets up.
std::int64_t TableSymbols(const jpeg_decompress_struct& decompressor)
{
    const DecodingWork::ScanCoding coding = CodingOf(decompressor);
    std::int64_t symbols = 0;
    for (int c = 0; c < decompressor.comps_in_scan; ++c) {
        const jpeg_component_info& component = *decompressor.cur_comp_info[c];
        if (DecodingWork::SetsUpDcTables(coding))
            symbols += SymbolsOf(decompressor.dc_huff_tbl_ptrs[component.dc_tbl_no & 3]);
        if (DecodingWork::SetsUpAcTables(coding))
            symbols += SymbolsOf(decompressor.ac_huff_tbl_ptrs[component.ac_tbl_no & 3]);
    }
    return symbols;
}

} // namespace

JpegSession::JpegSession(std::span<const unsigned char> data, std::chrono::nanoseconds maxCpuTime)
    : m_data(data), m_cpuTimeAtStart(ThreadCpuTime()), m_maxCpuTime(maxCpuTime)
{
    m_errors.attach(m_decompressor.err);
    m_progress.progress_monitor = &JpegSession::progress;
    // jpeg_create_decompress cannot fail here: its only faults are a library of
    // another version, which the build rules out, and running out of memory for
    // its first pool, which ends the program anyway.
    jpeg_create_decompress(&m_decompressor);
    m_decompressor.mem->max_memory_to_use = MaxDecoderMemory;
    m_decompressor.client_data = this;
    m_decompressor.progress = &m_progress;
}

JpegSession::~JpegSession()
{
    jpeg_destroy_decompress(&m_decompressor);
}

std::string JpegSession::FaultMessage(int code)
{
    if (code == TooMuchWork)
        return "JPEG picture too costly to decode: too many scans for its size";
    return "JPEG error #" + std::to_string(code);
}

std::int64_t JpegSession::bytesRead() const
{
    // At the end of the data libjpeg's memory source reads on from an end-of-image
    // marker of its own, outside the data.
    const auto start = reinterpret_cast<std::uintptr_t>(m_data.data());
    const auto next = reinterpret_cast<std::uintptr_t>(m_decompressor.src->next_input_byte);
    if (next < start || next > start + m_data.size())
        return std::int64_t(m_data.size());
    return std::int64_t(next - start);
}

// Called before each iMCU row the decoder reads and each row it gives out. The rows
// read since the last call are counted at the present scan's cost, a scan met for
// the first time costs its setting up, and the bytes of its data read since the last
// call their own; what lies between scans is not counted. Whatever the count, the
// processor time the thread has spent since the session began is the hard bound.
void JpegSession::progress(j_common_ptr common)
{
    // Every session is a decompressor, so the common part is the start of one.
    const auto* decompressor = reinterpret_cast<j_decompress_ptr>(common);
    JpegSession* session = SessionOf(common);
    const std::int64_t bytesRead = session->bytesRead();
    if (decompressor->input_scan_number != session->m_scan) {
        session->m_scan = decompressor->input_scan_number;
        session->m_scanRows = 0;
        session->m_work += DecodingWork::OfScanSetUp(TableSymbols(*decompressor));
    } else {
        session->m_work += bytesRead - session->m_bytesRead;
    }
    session->m_bytesRead = bytesRead;
    const JDIMENSION rows = decompressor->input_iMCU_row;
    if (rows > session->m_scanRows && decompressor->comps_in_scan > 0) {
        session->m_work += DecodingWork::OfBlocks(std::int64_t{rows - session->m_scanRows} *
                                                      BlocksPerInputRow(*decompressor),
                                                  CodingOf(*decompressor));
        session->m_scanRows = rows;
    }
    if (session->m_work <= DecodingWork::Budget &&
        ThreadCpuTime() - session->m_cpuTimeAtStart <= session->m_maxCpuTime)
        return;
    session->m_errors.leave(TooMuchWork);
}
