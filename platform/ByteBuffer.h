// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

#include <cstddef>

namespace tvx {

// Room for a large read whose bytes are parsed where they lie (a whole game
// playlist): what ReadRegularFile fills, alive for as long as the views into
// it. On Linux its whole 2 MiB stretches are in huge pages where the kernel
// has them: read into fresh small pages, a list of 32767 tracks took a fault
// every 4 KiB, more time than the parse of the first megabytes. The stretch
// after the last whole one stays in small pages, so it takes no more memory
// than the bytes; elsewhere, and for a small read, it is plain memory.
class ByteBuffer {
public:
    ByteBuffer() = default;
    ~ByteBuffer();
    ByteBuffer(const ByteBuffer&) = delete;
    ByteBuffer& operator=(const ByteBuffer&) = delete;
    ByteBuffer(ByteBuffer&& other) noexcept;
    ByteBuffer& operator=(ByteBuffer&& other) noexcept;

    std::size_t size() const { return size_; }
    char* data() { return data_; }
    const char* data() const { return data_; }
    QByteArrayView view() const { return {data_, static_cast<qsizetype>(size_)}; }

    // Keeps the bytes up to the new size; those beyond the old one are unset.
    // Throws std::bad_alloc when there is no room.
    void resize(std::size_t size);

private:
    void Release();

    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::size_t mapped_ = 0;  // the length mapped for it, 0 for memory of the C library's
};

}  // namespace tvx
