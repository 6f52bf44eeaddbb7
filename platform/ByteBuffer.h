// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

#include <cstddef>
#include <new>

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

// Room for a large array that lives while a file is read (a parse's records):
// at least kLargeRoom bytes, on Linux in huge pages, its size rounded up to
// whole ones (a record a track took a fault every 4 KiB). Throws
// std::bad_alloc when there is none.
inline constexpr std::size_t kLargeRoom = std::size_t{1} << 20;
void* AllocateLargeRoom(std::size_t bytes);
void FreeLargeRoom(void* room, std::size_t bytes) noexcept;

// An allocator that takes large room through AllocateLargeRoom, the rest as new does.
template <typename T>
struct LargeRoomAllocator {
    using value_type = T;
    LargeRoomAllocator() = default;
    template <typename U>
    explicit LargeRoomAllocator(const LargeRoomAllocator<U>& /*other*/)
    { }
    T* allocate(std::size_t count)
    {
        const std::size_t bytes = count * sizeof(T);
        return static_cast<T*>(bytes >= kLargeRoom ? AllocateLargeRoom(bytes) : ::operator new(bytes));
    }
    void deallocate(T* room, std::size_t count) noexcept
    {
        const std::size_t bytes = count * sizeof(T);
        if (bytes >= kLargeRoom) {
            FreeLargeRoom(room, bytes);
        } else {
            ::operator delete(room);
        }
    }
    friend bool operator==(const LargeRoomAllocator& /*a*/, const LargeRoomAllocator& /*b*/) { return true; }
};

}  // namespace tvx
