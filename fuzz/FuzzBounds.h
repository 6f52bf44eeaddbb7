// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The bounds the file system puts on every read, for targets that read text
// from memory: input beyond the largest file is not read at all, and the one
// failure a reader may raise is the line bound; any other is a fault.

#include "platform/FileError.h"
#include "platform/TextStreams.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace tvx::fuzz {

inline bool WithinFileBound(std::size_t size)
{
    return size <= static_cast<std::size_t>(kMaxFileSize);
}

inline void ExpectLineBound(const FileError& error)
{
    if (!error.message().endsWith(kLineTooLongMessage)) {
        std::fprintf(stderr, "unexpected failure: %s\n", error.what());
        std::abort();
    }
}

}  // namespace tvx::fuzz
