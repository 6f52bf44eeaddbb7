#pragma once

namespace tvx {

// The icons are compiled into this static library; a program that links it must
// register them before the first window asks for one.
void InitUiResources();

}  // namespace tvx
