// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Windows API, without the rarely used parts that slow every build and
// clash with standard names. Plain C++: usable where Qt is not.

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif
