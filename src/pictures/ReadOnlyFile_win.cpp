#include "pictures/ReadOnlyFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

ReadOnlyFile::ReadOnlyFile(const std::string& name)
{
    // The name goes in UTF-16: the narrow calls would read it in the ANSI code page.
    const std::filesystem::path path(std::u8string(name.begin(), name.end()));
    // Without _O_BINARY the bytes would be read as text, CR LF pairs and all.
    m_descriptor = ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (m_descriptor >= 0)
        return;
    m_openError = errno;
    // Windows refuses to open a directory, but calls it a lack of access.
    std::error_code unknown;
    if (m_openError == EACCES && std::filesystem::is_directory(path, unknown))
        m_openError = EISDIR;
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (m_descriptor >= 0)
        ::_close(m_descriptor);
}

int ReadOnlyFile::status(Kind& kind, std::int64_t& size) const
{
    struct _stat64 status {};
    if (::_fstat64(m_descriptor, &status) != 0)
        return errno;
    kind = (status.st_mode & _S_IFMT) == _S_IFREG ? Kind::Regular : Kind::Other;
    size = status.st_size;
    return 0;
}

std::int64_t ReadOnlyFile::read(unsigned char* into, std::size_t count)
{
    const auto chunk = static_cast<unsigned>(std::min<std::size_t>(count, INT_MAX));
    return ::_read(m_descriptor, into, chunk);
}
