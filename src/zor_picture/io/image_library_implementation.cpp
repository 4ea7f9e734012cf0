// The one translation unit of the whole build that compiles the bodies of stb_image,
// stb_image_write and the QOI codec. Their allocations go to the framework heap like every other
// allocation of the process. The frame decoders' JPEG reading lives here too: it sets one of the
// decoder's kernels, which only this unit can reach.
#include <cstddef>
#include <cstring>

#include "zor_common/containers/typed_buffer.h"
#include "zor_common/memory/heap.h"
#include "zor_picture/io/stb_block_cache.h"

namespace zor_image_libraries {

// The framework heap answers null for 0 bytes; the libraries read null as exhaustion.
inline void* allocate(size_t p_size) { return zor_tryMalloc(p_size == 0 ? 1 : p_size); }
inline void* reallocate(void* p_block, size_t p_size) { return zor_tryRealloc(p_block, p_size == 0 ? 1 : p_size); }

// The cache a frame decoder routes stb_image's blocks through on this thread, or null.
thread_local zor::StbBlockCache* t_stbCache = nullptr;

// The decoders' blocks start zeroed, and so do their grown parts. The JPEG decoder does not clear
// its own state block: a Huffman or quantisation table that a file uses without defining it would
// hold what an earlier decode left in that memory, so one decode's outcome (an assertion in the
// Huffman decoder among them) would hang on the decodes before it, on any thread.
inline void* allocateZeroed(size_t p_size) {
  if (t_stbCache != nullptr) {
    return t_stbCache->take(p_size == 0 ? 1 : p_size);
  }
  return zor_tryMalloc0(p_size == 0 ? 1 : p_size);
}
inline void* reallocateZeroed(void* p_block, size_t p_size) {
  if (t_stbCache != nullptr && p_block != nullptr && !t_stbCache->forget(p_block)) {
    // The caller's pixels are not the library's to resize: the request fails as exhaustion does.
    return nullptr;
  }
  return zor_tryRealloc0(p_block, p_size == 0 ? 1 : p_size);
}
inline void releaseStbBlock(void* p_block) {
  if (t_stbCache == nullptr || !t_stbCache->giveBack(p_block)) {
    zor_free(p_block);
  }
}

// Where the QOI decoder's one block, its output, is to go on this thread while a caller decodes
// into pixels of its own (zor_decodeQoiInto); null the rest of the time.
thread_local unsigned char* t_qoiTarget = nullptr;
thread_local size_t t_qoiTargetSize = 0;

// The decoder asks for exactly the picture's bytes, the encoder for its bound on the output.
thread_local bool t_qoiTargetMayBeLarger = false;

inline void* allocateQoi(size_t p_size) {
  if (t_qoiTarget != nullptr && (p_size == t_qoiTargetSize || (t_qoiTargetMayBeLarger && p_size <= t_qoiTargetSize))) {
    void* block = t_qoiTarget;
    t_qoiTarget = nullptr;
    return block;
  }
  return allocate(p_size);
}

}  // namespace zor_image_libraries

#define STBI_MALLOC(p_size) zor_image_libraries::allocateZeroed(p_size)
#define STBI_REALLOC(p_block, p_size) zor_image_libraries::reallocateZeroed((p_block), (p_size))
#define STBI_FREE(p_block) zor_image_libraries::releaseStbBlock(p_block)
#define STBIW_MALLOC(p_size) zor_image_libraries::allocate(p_size)
#define STBIW_REALLOC(p_block, p_size) zor_image_libraries::reallocate((p_block), (p_size))
#define STBIW_FREE(p_block) zor_free(p_block)
// The QOI codec's blocks come from the framework heap, which the default allocator frees, so a
// decoded picture can become an image's pixel array, which frees it as its own (decoded_image.h),
// and an encoded one a byte array. A block that cannot be had is the codec's null: a frame too
// large for the memory left fails on its own.
#define QOI_MALLOC(p_size) zor_image_libraries::allocateQoi(p_size)
#define QOI_FREE(p_block) zor::freeArray(zor::getAllocator(), (p_block))

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define QOI_IMPLEMENTATION
#include "zor_picture/io/image_libraries.h"

namespace {

// The 4:2:0 chroma kernel of frame pictures: each chroma sample covers its own 2 x 2 pixels, the
// cell the encoders average it over (of the two chroma rows the library hands in, the nearer one
// is the output row's own). The library's own kernel smooths with the neighbouring samples, which
// in a frame lie across colour edges of the screen and, with packed blocks, in unrelated blocks.
stbi_uc* replicateChromaRow(stbi_uc* p_out, stbi_uc* p_near, stbi_uc*, int p_width, int) {
  for (int i = 0; i < p_width; ++i) {
    p_out[2 * i] = p_near[i];
    p_out[2 * i + 1] = p_near[i];
  }
  return p_out;
}

}  // namespace

unsigned char* zor_loadJpegReplicatingChroma(const unsigned char* p_bytes, int p_length, int* p_width,
                                             int* p_height, int* p_channels, int p_requestedChannels) {
  stbi__context context;
  stbi__start_mem(&context, p_bytes, p_length);
  if (!stbi__jpeg_test(&context)) {
    return stbi__errpuc("not JPEG", "Image not of any known type, or corrupt");
  }
  // The library's own JPEG load with the chroma kernel swapped. Its generic load adds only the
  // vertical flip, which the loaders never ask for.
  stbi__jpeg* jpeg = static_cast<stbi__jpeg*>(stbi__malloc(sizeof(stbi__jpeg)));
  if (jpeg == nullptr) {
    return stbi__errpuc("outofmem", "Out of memory");
  }
  jpeg->s = &context;
  stbi__setup_jpeg(jpeg);
  jpeg->resample_row_hv_2_kernel = replicateChromaRow;
  unsigned char* pixels = load_jpeg_image(jpeg, p_width, p_height, p_channels, p_requestedChannels);
  STBI_FREE(jpeg);
  return pixels;
}

bool zor_decodeQoiInto(const unsigned char* p_bytes, int p_length, int p_channels, unsigned char* p_pixels,
                       size_t p_pixelBytes) {
  zor_image_libraries::t_qoiTarget = p_pixels;
  zor_image_libraries::t_qoiTargetSize = p_pixelBytes;
  qoi_desc description = {};
  void* decoded = qoi_decode(p_bytes, p_length, &description, p_channels);
  zor_image_libraries::t_qoiTarget = nullptr;
  // A picture of another size than the caller's pixels went to a block of its own.
  if (decoded != nullptr && decoded != p_pixels) {
    QOI_FREE(decoded);
    return false;
  }
  return decoded != nullptr;
}

bool zor_encodeQoiInto(const void* p_pixels, const qoi_desc* p_description, unsigned char* p_bytes,
                       size_t p_capacity, int* p_length) {
  zor_image_libraries::t_qoiTarget = p_bytes;
  zor_image_libraries::t_qoiTargetSize = p_capacity;
  zor_image_libraries::t_qoiTargetMayBeLarger = true;
  void* encoded = qoi_encode(p_pixels, p_description, p_length);
  zor_image_libraries::t_qoiTarget = nullptr;
  zor_image_libraries::t_qoiTargetMayBeLarger = false;
  if (encoded != nullptr && encoded != p_bytes) {
    QOI_FREE(encoded);
    return false;
  }
  return encoded != nullptr && *p_length > 0;
}

namespace zor {

StbBlockCache::~StbBlockCache() {
  for (uint32_t slot = 0; slot < SLOTS; ++slot) {
    zor_free(m_blocks[slot]);
  }
}

void* StbBlockCache::take(size_t p_size) {
  if (m_target != nullptr && p_size == m_targetSize) {
    void* block = m_target;
    m_target = nullptr;
    return block;
  }
  uint32_t empty = SLOTS;
  uint32_t stale = SLOTS;
  for (uint32_t slot = 0; slot < SLOTS; ++slot) {
    if (m_blocks[slot] == nullptr) {
      empty = empty == SLOTS ? slot : empty;
    } else if (!m_inUse[slot] && m_sizes[slot] == p_size) {
      // The library counts on zeroed blocks: a table that a picture uses without defining it must
      // read as it would from fresh memory, never as the last picture left it.
      memset(m_blocks[slot], 0, p_size);
      m_inUse[slot] = true;
      return m_blocks[slot];
    } else if (!m_inUse[slot]) {
      stale = stale == SLOTS ? slot : stale;
    }
  }
  void* block = zor_tryMalloc0(p_size);
  // Pictures change size (a frame's packed blocks do with every count of changed blocks): a free
  // block of another size makes room, so the cache keeps serving the sizes of the pictures now
  // decoded instead of the first ones it saw.
  if (block != nullptr && empty == SLOTS && stale != SLOTS) {
    zor_free(m_blocks[stale]);
    m_blocks[stale] = nullptr;
    empty = stale;
  }
  if (block != nullptr && empty != SLOTS) {
    m_blocks[empty] = block;
    m_sizes[empty] = p_size;
    m_inUse[empty] = true;
  }
  return block;
}

bool StbBlockCache::giveBack(void* p_block) {
  if (p_block == nullptr || p_block == m_givenTarget) {
    return p_block != nullptr;
  }
  for (uint32_t slot = 0; slot < SLOTS; ++slot) {
    if (m_blocks[slot] == p_block) {
      m_inUse[slot] = false;
      return true;
    }
  }
  return false;
}

bool StbBlockCache::forget(void* p_block) {
  if (p_block == m_givenTarget) {
    return false;
  }
  for (uint32_t slot = 0; slot < SLOTS; ++slot) {
    if (m_blocks[slot] == p_block) {
      m_blocks[slot] = nullptr;
      m_sizes[slot] = 0;
      m_inUse[slot] = false;
      return true;
    }
  }
  // Not the cache's: the library's own block, resized as usual.
  return true;
}

void StbBlockCache::setTarget(unsigned char* p_block, size_t p_size) {
  m_target = p_block;
  m_targetSize = p_block != nullptr ? p_size : 0;
  m_givenTarget = p_block;
}

StbBlockCacheScope::StbBlockCacheScope(StbBlockCache* p_cache) { zor_image_libraries::t_stbCache = p_cache; }

StbBlockCacheScope::~StbBlockCacheScope() { zor_image_libraries::t_stbCache = nullptr; }

}  // namespace zor
