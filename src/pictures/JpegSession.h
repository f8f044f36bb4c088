#pragma once

// One libjpeg decompression of a picture held in memory. A fatal error of the library
// ends the step that met it and comes back as libjpeg's message code; warnings and
// trace messages are dropped, so damaged or cut-off data decodes as far as it goes.
// The decompressor's memory, the work of its scans and the processor time it takes
// are bounded (see DecodingWork.h).
// It neither reads files nor keeps pixels: the steps do that.

#include "pictures/DecodingWork.h"
#include "pictures/JpegErrors.h"

#include <chrono>
#include <csetjmp>
#include <cstdint>
#include <span>
#include <string>

class JpegSession {
public:
    // The code a step ends with when the scans have cost more than the work budget or
    // the decoding more than its processor time.
    static constexpr int TooMuchWork = -1;

    // libjpeg's own memory, the whole coefficient buffer of a progressive picture
    // included. A 24-megapixel progressive picture in 4:4:4 needs 144 MB; one that
    // needs more fails with libjpeg's "backing store not supported" (49).
    static constexpr long MaxDecoderMemory = 160L << 20;

    // The data must outlive the session, which stops decoding once it has taken the
    // processor time given.
    explicit JpegSession(std::span<const unsigned char> data,
                         std::chrono::nanoseconds maxCpuTime = DecodingWork::MaxDecodingTime);
    ~JpegSession();
    JpegSession(const JpegSession&) = delete;
    JpegSession& operator=(const JpegSession&) = delete;

    // Points the decompressor at the data and reads the header up to the first scan,
    // then runs the step. Returns 0, or the code of the fault that ended them.
    //
    // A fault leaves by longjmp from inside libjpeg, which is C and cannot pass a C++
    // exception on safely, back to the setjmp here. Neither this function nor the
    // step may hold an object with a destructor while they call libjpeg, since the
    // jump would skip it; what the step writes must go to memory its caller owns.
    template <typename Step> int run(Step&& step)
    {
        if (setjmp(m_errors.escape))
            return m_errors.code;
        jpeg_mem_src(&m_decompressor, m_data.data(), m_data.size());
        jpeg_read_header(&m_decompressor, TRUE);
        step(m_decompressor);
        return 0;
    }

    // The rows that the last step has read out of the decompressor.
    JDIMENSION rowsDelivered() const { return m_decompressor.output_scanline; }

    // "JPEG error #53", or the text of one of this session's own codes.
    static std::string FaultMessage(int code);

private:
    std::int64_t bytesRead() const;
    static void progress(j_common_ptr common);

    // libjpeg's callbacks find the session through the decompressor's client_data.
    jpeg_decompress_struct m_decompressor{};
    JpegErrors m_errors;
    jpeg_progress_mgr m_progress{};
    std::span<const unsigned char> m_data;
    std::chrono::nanoseconds m_cpuTimeAtStart;
    std::chrono::nanoseconds m_maxCpuTime;
    // The work of the blocks, scans and data read so far, in DecodingWork's units.
    std::int64_t m_work = 0;
    std::int64_t m_bytesRead = 0;
    int m_scan = 0;
    JDIMENSION m_scanRows = 0; // iMCU rows of m_scan counted
};
