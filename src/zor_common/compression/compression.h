// The core module's block compressors: one LZ4 block and one zlib (deflate) stream, the codecs
// behind the "lz4" and "zip" compression names. Callers reach them by name through the
// compression registry; data files and frames store what they return.
//
// Compressed bytes come from files and peers, so the decompressors treat them as untrusted: they
// write only within the caller's buffer, and malformed, truncated or oversized input is refused
// with a WARN line and a result of 0, never a crash.
#pragma once

#include <cstddef>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"

// Sizes p_out to LZ4's worst-case bound for p_size bytes and compresses them into it as one LZ4
// block with the default acceleration. Returns the compressed size, 0 when p_src is null, p_size
// is 0 or the block cannot be made (p_size above LZ4's input limit, p_out not resizable). With
// p_shrink and a result, p_out is cut to the compressed size; otherwise it keeps the bound's size.
size_t zor_compressLZ4(const void* p_src, size_t p_size, zor::Array<unsigned char>& p_out, zor::bool_t p_shrink);

// Decompresses one LZ4 block of p_size bytes into p_dst, which holds p_dstSize bytes. Returns the
// number of bytes written; 0 when an argument is null or 0, and 0 (with a WARN line) when the
// block is malformed, truncated or does not fit p_dst.
size_t zor_decompressLZ4(const void* p_src, size_t p_size, void* p_dst, size_t p_dstSize);

// As zor_compressLZ4, with zlib's default compression level into a zlib stream (header, deflate
// data, Adler-32) and zlib's compression bound.
size_t zor_compressZIP(const void* p_src, size_t p_size, zor::Array<unsigned char>& p_out, zor::bool_t p_shrink);

// Decompresses one zlib stream of p_size bytes into p_dst, which holds p_dstSize bytes. Returns
// the decompressed size; 0 when an argument is null or 0, and 0 (with a WARN line) on any error:
// a corrupt or truncated stream, a wrong checksum, or more data than p_dst holds. Each thread
// keeps its decompressor's state from one stream to the next, so once a thread has decompressed a
// stream the next ones take no heap memory; the state goes with its thread.
size_t zor_decompressZIP(const void* p_src, size_t p_size, void* p_dst, size_t p_dstSize);
