#include "pictures/JpegSession.h"

#include "pictures/DecodingWork.h"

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

} // namespace

JpegSession::JpegSession(std::span<const unsigned char> data) : m_data(data)
{
    m_decompressor.err = jpeg_std_error(&m_errors);
    m_errors.error_exit = &JpegSession::errorExit;
    m_errors.emit_message = &JpegSession::emitMessage;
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

void JpegSession::errorExit(j_common_ptr common)
{
    JpegSession* session = SessionOf(common);
    session->m_faultCode = common->err->msg_code;
    std::longjmp(session->m_escape, 1);
}

void JpegSession::emitMessage(j_common_ptr, int) {}

// Called before each iMCU row the decoder reads and each row it gives out. The rows
// read since the last call are counted at the present scan's cost, a scan met for
// the first time costs its fixed part, and the bytes read so far their own.
void JpegSession::progress(j_common_ptr common)
{
    // Every session is a decompressor, so the common part is the start of one.
    const auto* decompressor = reinterpret_cast<j_decompress_ptr>(common);
    JpegSession* session = SessionOf(common);
    if (decompressor->input_scan_number != session->m_scan) {
        session->m_scan = decompressor->input_scan_number;
        session->m_scanRows = 0;
        session->m_blockWork += DecodingWork::ScanOverhead;
    }
    const JDIMENSION rows = decompressor->input_iMCU_row;
    if (rows > session->m_scanRows && decompressor->comps_in_scan > 0) {
        session->m_blockWork += DecodingWork::OfBlocks(std::int64_t{rows - session->m_scanRows} *
                                                           BlocksPerInputRow(*decompressor),
                                                       decompressor->arith_code != 0);
        session->m_scanRows = rows;
    }
    const std::int64_t bytesRead = session->bytesRead();
    if (session->m_blockWork + DecodingWork::OfBytes(bytesRead, decompressor->arith_code != 0) <=
        DecodingWork::Budget)
        return;
    session->m_faultCode = TooMuchWork;
    std::longjmp(session->m_escape, 1);
}
