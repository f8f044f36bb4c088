/*
 * Implements ReplacingFile. The constructor reserves an empty temporary file beside the resolved
 * target, write fills it, commit renames it over the target, and the destructor removes it unless
 * commit succeeded. A target that exists but is not a regular file skips all of this and is
 * written in place.
 */
#include "key/ReplacingFile.h"

#include "key/KeyMessage.h"
#include "key/SeededDraw.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string SystemReason()
{
    return std::strerror(errno);
}

} // namespace

ReplacingFile::ReplacingFile(std::string target) : m_target(std::move(target))
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(m_target, error);
    // The status error is ignored: a target that does not exist simply takes the temporary-file
    // path.
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        m_temporary = m_target;
        m_direct = true;
        return;
    }
    m_replaced = fs::is_symlink(fs::symlink_status(m_target, error))
                     ? fs::weakly_canonical(m_target, error).string()
                     : m_target;
    // "x" opens only a file that does not exist yet, so no other file is overwritten.
    for (int attempt = 0; attempt < 10; ++attempt) {
        // Up to ten random names are tried. Any error other than an existing name stops the loop
        // at once, and the last errno becomes the reason.
        const std::string name = m_replaced + ".part-" + RandomSeed();
        if (std::FILE* file = std::fopen(name.c_str(), "wbx")) {
            std::fclose(file);
            m_temporary = name;
            return;
        }
        if (errno != EEXIST)
            break;
    }
    fail(SystemReason());
}

ReplacingFile::~ReplacingFile()
{
    if (!m_committed && !m_direct)
        std::remove(m_temporary.c_str());
}

void ReplacingFile::write(std::string_view bytes)
{
    // Each write reopens the file with "wb", which truncates it, so a second call replaces the
    // first call's bytes.
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(m_temporary.c_str(), "wb"));
    if (!file)
        fail(SystemReason());
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
        std::fflush(file.get()) != 0)
        fail(SystemReason());
    // release hands the handle to fclose so the closer does not close it a second time. A failed
    // close is reported because buffered bytes can be lost there.
    if (std::fclose(file.release()) != 0)
        fail(SystemReason());
}

void ReplacingFile::commit()
{
    if (m_direct)
        return;
    std::error_code error;
    std::filesystem::rename(m_temporary, m_replaced, error);
    if (error)
        fail(error.message());
    m_committed = true;
}

void ReplacingFile::fail(const std::string& reason) const
{
    throw std::runtime_error(Message("cannot write '%1': %2", {m_target, reason}));
}

void WriteWholeFile(const std::string& target, std::string_view bytes)
{
    ReplacingFile file(target);
    file.write(bytes);
    file.commit();
}
