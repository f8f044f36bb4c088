#include "key/FileSizeSignal.h"

#include <csignal>

// Ignored, SIGXFSZ no longer ends the process: the write returns EFBIG.
void ReportFileSizeLimitAsWriteError()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
