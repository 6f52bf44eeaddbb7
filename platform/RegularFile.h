// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Plain C++, so the registry stand-in reads through it too.

#include <cstdint>
#include <string>

namespace tvx {

enum class ReadFailure {
    None,
    System,          // the operating system's error, in error()
    NotRegularFile,  // a FIFO, a device, a socket or (error() EISDIR) a folder
    TooLarge,        // larger than the bound when opened, or grown past it since
};

// A file opened for reading only when it is a regular file. It is opened
// without blocking (a FIFO with no writer stalls a plain open, and a device
// never ends) and looked at through its handle, so a name swapped for a FIFO
// after a check changes nothing. Every byte read counts against the bound: a
// file that grows while it is read fails once it passes it.
class RegularFile {
public:
    RegularFile(const std::string& path, std::int64_t maxSize);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    ReadFailure failure() const { return failure_; }
    int error() const { return error_; }
    // The size when it was opened.
    std::int64_t size() const { return size_; }

    // Up to capacity bytes; 0 at the end, -1 on a failure (see failure()).
    std::int64_t Read(char* into, std::int64_t capacity);
    // Hands the open handle on; the object holds none afterwards.
    int Release();

private:
    void Close();
    void Fail(ReadFailure failure, int error);

    int fd_ = -1;
    std::int64_t maxSize_ = 0;
    std::int64_t size_ = 0;
    std::int64_t taken_ = 0;
    ReadFailure failure_ = ReadFailure::None;
    int error_ = 0;
};

// The whole file appended to bytes (a std::string or a QByteArray), read a chunk
// at a time through RegularFile straight into the room the bytes are given: the
// size the file had when opened and one byte more, which the read that finds
// its end takes, so that a file read whole is copied and grown no further.
// bytes holds what was read so far on a failure.
template <typename Bytes>
ReadFailure ReadRegularFile(const std::string& path, std::int64_t maxSize, Bytes& bytes, int* error = nullptr)
{
    RegularFile file(path, maxSize);
    if (file.isOpen()) {
        using Size = decltype(bytes.size());
        constexpr std::int64_t kChunk = std::int64_t{256} * 1024;
        Size filled = bytes.size();
        bytes.resize(filled + static_cast<Size>(file.size()) + 1);
        for (;;) {
            if (bytes.size() == filled) {
                // A file that grew while it is read.
                bytes.resize(filled + static_cast<Size>(kChunk));
            }
            const std::int64_t got = file.Read(bytes.data() + filled, static_cast<std::int64_t>(bytes.size() - filled));
            if (got <= 0) {
                break;
            }
            filled += static_cast<Size>(got);
        }
        bytes.resize(filled);
    }
    if (error != nullptr) {
        *error = file.error();
    }
    return file.failure();
}

}  // namespace tvx
