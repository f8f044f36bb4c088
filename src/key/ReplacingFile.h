#pragma once

// A file written whole or not at all: the bytes go to a temporary file beside the
// target, which takes the target's name only once every byte is written and the file
// closed. A failure names the target and the system's reason and leaves the target as
// it was. A target that is no regular file (a device such as /dev/stdout, a pipe) is
// written directly, as it cannot be replaced; a link has the file it names replaced.
// Does not create folders.

#include <string>
#include <string_view>

class ReplacingFile {
public:
    // Reserves a temporary file beside the target; throws std::runtime_error when the
    // folder cannot take one.
    explicit ReplacingFile(std::string target);
    ~ReplacingFile(); // removes the temporary file unless committed
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // For a writer that opens the file by its name itself.
    const std::string& temporaryPath() const { return m_temporary; }

    // Writes these bytes to the temporary file and closes it.
    void write(std::string_view bytes);

    // Gives the temporary file the target's name.
    void commit();

    // Throws std::runtime_error: "cannot write 'target': reason".
    [[noreturn]] void fail(const std::string& reason) const;

private:
    std::string m_target;    // as it was asked for, for messages
    std::string m_replaced;  // the file a link names, or the target
    std::string m_temporary; // the target itself when it is written directly
    bool m_direct = false;
    bool m_committed = false;
};

// The whole of these bytes under this name, or a failure and the name untouched.
void WriteWholeFile(const std::string& target, std::string_view bytes);
