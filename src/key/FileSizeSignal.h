#pragma once

// Where the system ends a process that writes past its file size limit (ulimit -f),
// lets the write fail instead, so that the key reports the file it could not write.

void ReportFileSizeLimitAsWriteError();
