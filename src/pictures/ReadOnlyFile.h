#pragma once

// A file opened for reading alone, by its name in UTF-8, through the system's own
// calls: what kind of file it is, its size and its bytes. Failures are C error
// numbers (errno's values), which the caller words; opening never waits, not even on
// a FIFO, and opening a directory fails with EISDIR on every system.

#include <cstddef>
#include <cstdint>
#include <string>

class ReadOnlyFile {
public:
    enum class Kind { Regular, Other };

    explicit ReadOnlyFile(const std::string& name);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // The error number that kept the file from opening, 0 when it is open.
    int openError() const { return m_openError; }

    // Whether the open file is a regular one (a FIFO or a device is not), and its size;
    // or the error number that hid them.
    int status(Kind& kind, std::int64_t& size) const;

    // Reads up to count bytes into the buffer: the number read, 0 at the end, or -1 with
    // errno set. An interrupted read is repeated.
    std::int64_t read(unsigned char* into, std::size_t count);

private:
    int m_descriptor = -1;
    int m_openError = 0;
};
