#include "pictures/ReadOnlyFile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ReadOnlyFile::ReadOnlyFile(const std::string& name)
{
    // Without O_NONBLOCK, opening a FIFO would wait for a writer. Linux opens a
    // directory for reading, so it is refused here as Windows refuses it.
    m_descriptor = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (m_descriptor < 0) {
        m_openError = errno;
        return;
    }
    struct stat status {};
    if (::fstat(m_descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(m_descriptor);
        m_descriptor = -1;
        m_openError = EISDIR;
    }
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

int ReadOnlyFile::status(Kind& kind, std::int64_t& size) const
{
    struct stat status {};
    if (::fstat(m_descriptor, &status) != 0)
        return errno;
    kind = S_ISREG(status.st_mode) ? Kind::Regular : Kind::Other;
    size = status.st_size;
    return 0;
}

std::int64_t ReadOnlyFile::read(unsigned char* into, std::size_t count)
{
    ssize_t got;
    do
        got = ::read(m_descriptor, into, count);
    while (got < 0 && errno == EINTR);
    return got;
}
