// The integer encoding of the binary object streams: 7 value bits a byte, lowest group first,
// 0x80 on every byte but the last (unsigned LEB128). Signed values are first mapped with the
// sign in bit 0 (s >= 0 becomes 2s, s < 0 becomes 2|s| + 1; not ZigZag). A writer asks the size
// function first and then writes exactly that many bytes; a reader is told how many bytes it
// may look at.
#pragma once

#include <cstddef>
#include <cstdint>

// 1 to 5 bytes.
uint8_t zor_getUInt32Base128SizeInBytes(uint32_t p_value);
// Writes exactly p_sizeInBytes bytes (at most 5; asserted, as is a non-null destination). A
// larger size than needed pads with zero groups, a smaller one drops the high groups.
void zor_writeUInt32Base128Bytes(uint8_t* p_dstBytes, uint8_t p_sizeInBytes, uint32_t p_value);
// Reads at most 5 bytes and never more than p_availableBytes. Stores the number of bytes
// consumed through p_sizeInBytes when it is not null; truncated input, a fifth byte that still
// asks for more, and a last byte with bits beyond the type's width (FF FF FF FF 7F) are malformed:
// the count is 0 and the result 0.
uint32_t zor_readUInt32Base128Bytes(const uint8_t* p_srcBytes, size_t p_availableBytes, uint8_t* p_sizeInBytes);

// The size of the mapped value, 1 to 5 (the most negative value maps to 2^32 + 1 and takes 5).
uint8_t zor_getInt32Base128SizeInBytes(int32_t p_value);
void zor_writeInt32Base128Bytes(uint8_t* p_dstBytes, uint8_t p_sizeInBytes, int32_t p_value);
// Also malformed: a mapped value that names no int32_t (2^32, which would be +2^31, or beyond
// 2^32 + 1).
int32_t zor_readInt32Base128Bytes(const uint8_t* p_srcBytes, size_t p_availableBytes, uint8_t* p_sizeInBytes);

// 1 to 10 bytes.
uint8_t zor_getUInt64Base128SizeInBytes(uint64_t p_value);
void zor_writeUInt64Base128Bytes(uint8_t* p_dstBytes, uint8_t p_sizeInBytes, uint64_t p_value);
// Reads at most 10 bytes, with the same rules as the 32-bit reader.
uint64_t zor_readUInt64Base128Bytes(const uint8_t* p_srcBytes, size_t p_availableBytes, uint8_t* p_sizeInBytes);

// The size of the mapped value, 1 to 10 (the most negative value maps to 2^64 + 1 and takes 10).
uint8_t zor_getInt64Base128SizeInBytes(int64_t p_value);
void zor_writeInt64Base128Bytes(uint8_t* p_dstBytes, uint8_t p_sizeInBytes, int64_t p_value);
// Also malformed, as for the 32-bit form: a mapped value that names no int64_t.
int64_t zor_readInt64Base128Bytes(const uint8_t* p_srcBytes, size_t p_availableBytes, uint8_t* p_sizeInBytes);
