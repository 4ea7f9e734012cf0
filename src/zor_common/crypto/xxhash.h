// Fast non-cryptographic checksums: transport datagrams carry XXH32, data files XXH64.
#pragma once

#include <cstddef>
#include <cstdint>

uint32_t zor_xxHash32(const void* p_data, size_t p_length, uint32_t p_seed);
uint64_t zor_xxHash64(const void* p_data, size_t p_length, uint64_t p_seed);
