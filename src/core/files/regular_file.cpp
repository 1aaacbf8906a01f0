/*
 * Opens files for reading only when they are regular files, keeping the descriptor in RegularFile,
 * which closes it on destruction. The constructor records missing() for ENOENT or an error() text
 * for any other failure. The read methods and the two free helpers build on that state.
 */
#include "core/files/regular_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelvan {

std::string describeFileError(const std::filesystem::path &file, int error)
{
    return file.string() + ": " + std::strerror(error);
}

RegularFile::RegularFile(const std::filesystem::path &file)
    : m_file(file)
{
    // O_NONBLOCK: opening a named pipe for reading would otherwise wait for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT)
            m_missing = true;
        else
            m_error = describeFileError(file, errno);
        return;
    }
    struct stat info { };
    if (::fstat(fd, &info) != 0) {
        m_error = describeFileError(file, errno);
        ::close(fd);
        return;
    }
    // A directory, pipe, device or socket is refused here, after the non-blocking open has
    // returned at once.
    if (!S_ISREG(info.st_mode)) {
        m_error = file.string() + ": not a regular file";
        ::close(fd);
        return;
    }
    // Reads of a regular file never wait; blocking mode keeps the usual read() contract.
    const int flags = ::fcntl(fd, F_GETFL);
    // If the flags cannot be read, the descriptor stays non-blocking.
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    m_fd = fd;
    m_size = static_cast<std::uint64_t>(info.st_size);
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool RegularFile::readToEnd(std::string &out)
{
    if (m_fd < 0)
        return false;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
        // On EINTR the read is retried. Any other failure returns false with error() set, and
        // whatever was already read stays appended in out.
        if (got < 0) {
            if (errno == EINTR)
                continue;
            m_error = describeFileError(m_file, errno);
            return false;
        }
        if (got == 0)
            return true;
        out.append(buffer, static_cast<std::size_t>(got));
    }
}

std::string RegularFile::readSome(std::size_t count)
{
    std::string out(count, '\0');
    std::size_t filled = 0;
    while (m_fd >= 0 && filled < count) {
        const ssize_t got = ::read(m_fd, out.data() + filled, count - filled);
        if (got < 0 && errno == EINTR)
            continue;
        // End of file or a read error stops the loop early without setting error(). The string is
        // then cut to the bytes read, so asking for 100 with 40 left returns 40.
        if (got <= 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    out.resize(filled);
    return out;
}

std::string regularFileProblem(const std::filesystem::path &file)
{
    const RegularFile opened(file);
    // A missing file gets the ENOENT text; an open file gives the empty error().
    if (opened.missing())
        return describeFileError(file, ENOENT);
    return opened.error();
}

std::optional<std::uint64_t> readableFileSize(const std::filesystem::path &file)
{
    const RegularFile opened(file);
    if (!opened.isOpen())
        return std::nullopt;
    return opened.size();
}

} // namespace zelvan
