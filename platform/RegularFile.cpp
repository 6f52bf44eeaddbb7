// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegularFile.h"

#include <cerrno>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tvx {

// Opens a path read-only and keeps the descriptor only if it belongs to a regular file of at most
// maxSize bytes. Refusals, here or later in Read, go through Fail, which records the cause and
// leaves fd_ at -1. Read and the destructor both go by that state, so a failure stays in force for
// later reads.
RegularFile::RegularFile(const std::string& path, std::int64_t maxSize) : maxSize_(maxSize)
{
#ifdef _WIN32
    // Windows has no FIFO a plain open could wait on.
    const int fd = ::_open(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0) {
        Fail(ReadFailure::System, errno);
        return;
    }
    struct _stat64 info { };
    if (::_fstat64(fd, &info) != 0 || (info.st_mode & _S_IFMT) != _S_IFREG) {
        const int reason = (info.st_mode & _S_IFMT) == _S_IFDIR ? EISDIR : 0;
        ::_close(fd);
        Fail(ReadFailure::NotRegularFile, reason);
        return;
    }
#else
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        Fail(ReadFailure::System, errno);
        return;
    }
    // Zeroed, so that the S_ISDIR test below has a defined mode to look at even when fstat fails.
    struct stat info { };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int reason = S_ISDIR(info.st_mode) ? EISDIR : 0;
        ::close(fd);
        Fail(ReadFailure::NotRegularFile, reason);
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
#endif
    size_ = static_cast<std::int64_t>(info.st_size);
    // Stored before the size check, because Fail closes the descriptor through fd_.
    fd_ = fd;
    if (size_ > maxSize_) {
        Fail(ReadFailure::TooLarge, 0);
    }
}

RegularFile::~RegularFile()
{
    Close();
}

void RegularFile::Close()
{
    if (fd_ >= 0) {
#ifdef _WIN32
        ::_close(fd_);
#else
        ::close(fd_);
#endif
        fd_ = -1;
    }
}

void RegularFile::Fail(ReadFailure failure, int error)
{
    failure_ = failure;
    error_ = error;
    Close();
}

std::int64_t RegularFile::Read(char* into, std::int64_t capacity)
{
    // After Release this reads as an end of file (0); after a failure it gives -1 again.
    if (fd_ < 0) {
        return failure_ == ReadFailure::None ? 0 : -1;
    }
    for (;;) {
#ifdef _WIN32
        const auto got = static_cast<std::int64_t>(::_read(fd_, into, static_cast<unsigned>(capacity)));
#else
        const auto got = static_cast<std::int64_t>(::read(fd_, into, static_cast<std::size_t>(capacity)));
#endif
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            Fail(ReadFailure::System, errno);
            return -1;
        }
        // With maxSize_ 10, reads of 8 and then 3 bytes make 11: the second returns -1, though its
        // bytes are already in into.
        taken_ += got;
        if (taken_ > maxSize_) {
            // The file grew after it was opened.
            Fail(ReadFailure::TooLarge, 0);
            return -1;
        }
        return got;
    }
}

int RegularFile::Release()
{
    // The destructor then finds -1 and closes nothing: closing falls to the caller.
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

}  // namespace tvx
