// Read before every C++ source of the shipped programs (cmake/Lean.cmake forces it in).
#pragma once
#include <bits/c++config.h>

// The library's strings and containers as ordinary inline templates in our own objects,
// not the library's prebuilt instantiations: the linker then keeps only the members the
// programs call, without the prebuilt objects' exception handling.
#undef _GLIBCXX_EXTERN_TEMPLATE
#define _GLIBCXX_EXTERN_TEMPLATE 0

// The printf family of the system's C run-time rather than MinGW's own formatter and its
// floating-point conversion; the programs format only integers and strings this way.
#undef __USE_MINGW_ANSI_STDIO
#define __USE_MINGW_ANSI_STDIO 0
