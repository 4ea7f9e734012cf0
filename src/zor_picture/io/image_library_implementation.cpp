// The one translation unit of the whole build that compiles the bodies of stb_image,
// stb_image_write and the QOI codec. Their allocations go to the framework heap like every other
// allocation of the process.
#include <cstddef>

#include "zor_common/containers/typed_buffer.h"
#include "zor_common/memory/heap.h"

namespace zor_image_libraries {

// The framework heap answers null for 0 bytes; the libraries read null as exhaustion.
inline void* allocate(size_t p_size) { return zor_tryMalloc(p_size == 0 ? 1 : p_size); }
inline void* reallocate(void* p_block, size_t p_size) { return zor_tryRealloc(p_block, p_size == 0 ? 1 : p_size); }

// The decoders' blocks start zeroed, and so do their grown parts. The JPEG decoder does not clear
// its own state block: a Huffman or quantisation table that a file uses without defining it would
// hold what an earlier decode left in that memory, so one decode's outcome (an assertion in the
// Huffman decoder among them) would hang on the decodes before it, on any thread.
inline void* allocateZeroed(size_t p_size) { return zor_tryMalloc0(p_size == 0 ? 1 : p_size); }
inline void* reallocateZeroed(void* p_block, size_t p_size) {
  return zor_tryRealloc0(p_block, p_size == 0 ? 1 : p_size);
}

}  // namespace zor_image_libraries

#define STBI_MALLOC(p_size) zor_image_libraries::allocateZeroed(p_size)
#define STBI_REALLOC(p_block, p_size) zor_image_libraries::reallocateZeroed((p_block), (p_size))
#define STBI_FREE(p_block) zor_free(p_block)
#define STBIW_MALLOC(p_size) zor_image_libraries::allocate(p_size)
#define STBIW_REALLOC(p_block, p_size) zor_image_libraries::reallocate((p_block), (p_size))
#define STBIW_FREE(p_block) zor_free(p_block)
// The QOI codec's blocks come from the framework heap, which the default allocator frees, so a
// decoded picture can become an image's pixel array, which frees it as its own (decoded_image.h),
// and an encoded one a byte array. A block that cannot be had is the codec's null: a frame too
// large for the memory left fails on its own.
#define QOI_MALLOC(p_size) zor_image_libraries::allocate(p_size)
#define QOI_FREE(p_block) zor::freeArray(zor::getAllocator(), (p_block))

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define QOI_IMPLEMENTATION
#include "zor_picture/io/image_libraries.h"
