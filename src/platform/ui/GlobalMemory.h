#pragma once
// Global memory blocks, the form in which the clipboard takes and gives
// data. A handle names its block until GlobalFree; it is the address of
// the block's bytes, so fixed and movable blocks are used alike, and
// GlobalLock of a handle that names no block answers null. Blocks start
// zero-filled.

#include "platform/core/Types.h"

#include <cstddef>

using HGLOBAL = void*;
using HANDLE = void*;

inline constexpr UINT GMEM_FIXED = 0x0000;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_ZEROINIT = 0x0040;
inline constexpr UINT GMEM_DDESHARE = 0x2000;
inline constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
inline constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;

// Null when the memory cannot be had.
HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);
LPVOID GlobalLock(HGLOBAL block);
// TRUE while the block stays locked by an earlier GlobalLock.
BOOL GlobalUnlock(HGLOBAL block);
// Null once the block is freed; the handle itself when it names no block.
HGLOBAL GlobalFree(HGLOBAL block);
// 0 for a handle that names no block.
std::size_t GlobalSize(HGLOBAL block);
