// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ByteBuffer.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace tvx {

namespace {

#if defined(__linux__) && defined(MADV_HUGEPAGE)
constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t RoundUp(std::size_t n, std::size_t to)
{
    return (n + to - 1) / to * to;
}

// Room on a 2 MiB boundary, its whole 2 MiB stretches advised into huge pages;
// nullptr when the mapping fails (the caller then takes plain memory).
char* MapLarge(std::size_t capacity, std::size_t& mapped, std::size_t unit = 4096)
{
    const std::size_t length = RoundUp(capacity, unit);
    void* const raw = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) {
        return nullptr;
    }
    // Counted from the mapping's own address, so the room stays a pointer into it.
    char* const base = static_cast<char*>(raw);
    const std::size_t skip = (kHugePage - reinterpret_cast<std::uintptr_t>(raw) % kHugePage) % kHugePage;
    char* const start = base + skip;
    // What lies before the boundary and after the room goes back at once.
    if (skip > 0) {
        ::munmap(base, skip);
    }
    if (const std::size_t after = kHugePage - skip; after > 0) {
        ::munmap(start + length, after);
    }
    // Only a hint: refused, the room is in small pages and works the same.
    if (const std::size_t whole = length / kHugePage * kHugePage; whole > 0) {
        ::madvise(start, whole, MADV_HUGEPAGE);
    }
    mapped = length;
    return start;
}
#endif

}  // namespace

void* AllocateLargeRoom(std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    std::size_t mapped = 0;
    if (char* room = MapLarge(bytes, mapped, kHugePage)) {
        return room;
    }
    throw std::bad_alloc();
#else
    return ::operator new(bytes);
#endif
}

void FreeLargeRoom(void* room, std::size_t bytes) noexcept
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (room != nullptr) {
        ::munmap(room, RoundUp(bytes, kHugePage));
    }
#else
    (void)bytes;
    ::operator delete(room);
#endif
}

ByteBuffer::~ByteBuffer()
{
    Release();
}

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)), mapped_(std::exchange(other.mapped_, 0))
{ }

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept
{
    if (this != &other) {
        Release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
        mapped_ = std::exchange(other.mapped_, 0);
    }
    return *this;
}

void ByteBuffer::resize(std::size_t size)
{
    if (size <= capacity_) {
        size_ = size;
        return;
    }
    // A file that grew while it is read asks again: room for twice as much.
    const std::size_t capacity = capacity_ == 0 ? size : std::max(size, 2 * capacity_);
    std::size_t mapped = 0;
    char* room = nullptr;
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (capacity >= kHugePage) {
        room = MapLarge(capacity, mapped);
    }
#endif
    if (room == nullptr) {
        room = static_cast<char*>(std::malloc(capacity));
        if (room == nullptr) {
            throw std::bad_alloc();
        }
    }
    if (size_ > 0) {
        std::memcpy(room, data_, size_);
    }
    Release();
    data_ = room;
    size_ = size;
    capacity_ = capacity;
    mapped_ = mapped;
}

void ByteBuffer::Release()
{
    if (data_ == nullptr) {
        return;
    }
#if defined(__linux__)
    if (mapped_ > 0) {
        ::munmap(data_, mapped_);
    } else {
        std::free(data_);
    }
#else
    std::free(data_);
#endif
    data_ = nullptr;
    size_ = 0;
    capacity_ = 0;
    mapped_ = 0;
}

}  // namespace tvx
