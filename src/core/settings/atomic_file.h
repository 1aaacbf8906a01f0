#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace zelvan {

/// The outcome of a file operation whose failure the caller decides about: empty `error` means
/// it worked, otherwise `error` holds the file and the system's reason.
struct FileResult {
    std::string error;
    bool ok() const { return error.empty(); }
};

/// A file's whole content. A missing file reads as empty and is not an error.
struct FileContent {
    std::string bytes;
    bool exists = false;
    std::string error; // set when the file exists but cannot be read
    bool ok() const { return error.empty(); }
};

FileContent readWholeFile(const std::filesystem::path &file);

/// Writes bytes to an open descriptor, with the contract of POSIX write(). Tests hand in one that
/// fails on demand; an empty function means the system's write().
using WriteFunction = std::function<ssize_t(int fd, const void *data, std::size_t size)>;

/// Replaces the file's whole content so that the file is either all old or all new: the bytes go
/// to a new file in the same folder, are flushed to disk, and that file is renamed over the old
/// one (which keeps its permissions). A file without write permission is refused, as is any
/// failure along the way; the old file then stays as it was and no temporary file is left.
FileResult writeFileAtomically(
    const std::filesystem::path &file, std::string_view bytes, const WriteFunction &write = {});

/// Removes from `folder` the temporary files that a write killed halfway left behind: the
/// "NAME.tmp-PID-N" files of writeFileAtomically whose process is gone, and every "NAME.part"
/// (a copy in progress), for each of `names`. Called at start-up, once this copy is the only
/// one running on the folder. Failures are ignored: the files are only clutter.
void removeStaleTemporaryFiles(
    const std::filesystem::path &folder, std::initializer_list<std::string_view> names);

} // namespace zelvan
