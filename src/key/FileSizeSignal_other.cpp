#include "key/FileSizeSignal.h"

// Systems without SIGXFSZ fail the write itself.
void ReportFileSizeLimitAsWriteError() {}
