#include "zor_common/compression/compression.h"

#include <lz4.h>
#include <zlib.h>

#include <climits>
#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/containers/try_size_array.h"
#include "zor_common/memory/heap.h"

namespace {

// zlib's state goes through the framework heap like every other allocation of the process.
voidpf allocateZlibMemory(voidpf, uInt p_items, uInt p_size) {
  const uint64_t bytes = static_cast<uint64_t>(p_items) * p_size;
  return zor_tryMalloc(static_cast<size_t>(bytes));
}

void freeZlibMemory(voidpf, voidpf p_block) { zor_free(p_block); }

void prepareZlibStream(z_stream& p_stream, const void* p_src) {
  p_stream = z_stream();
  p_stream.zalloc = &allocateZlibMemory;
  p_stream.zfree = &freeZlibMemory;
  p_stream.opaque = Z_NULL;
  p_stream.next_in = static_cast<Bytef*>(const_cast<void*>(p_src));
}

// zlib counts the bytes of one call in 32 bits: hand over at most that much at a time.
uInt takeChunk(size_t& p_left) {
  const size_t chunk = p_left > UINT_MAX ? UINT_MAX : p_left;
  p_left -= chunk;
  return static_cast<uInt>(chunk);
}

// Runs a whole deflate or inflate over a stream prepared for the input, handing both sides over
// in chunks zlib can count, until zlib stops answering Z_OK. p_finalFlush is the flush mode once
// the last input chunk is handed over (deflate has to be told to finish; inflate finds the end in
// the data). Gives the last status.
int driveZlibStream(z_stream& p_stream, Bytef* p_out, size_t p_inputSize, size_t p_outputSize,
                    int (*p_step)(z_streamp, int), int p_finalFlush) {
  p_stream.next_out = p_out;
  size_t inputLeft = p_inputSize;
  size_t outputLeft = p_outputSize;
  int status = Z_OK;
  do {
    if (p_stream.avail_out == 0) {
      p_stream.avail_out = takeChunk(outputLeft);
    }
    if (p_stream.avail_in == 0) {
      p_stream.avail_in = takeChunk(inputLeft);
    }
    status = p_step(&p_stream, inputLeft != 0 ? Z_NO_FLUSH : p_finalFlush);
  } while (status == Z_OK);
  return status;
}

// Each thread keeps one inflate state (about 7 KB, and the 32 KB window once a stream needed it)
// and resets it for every stream, so a frame's decompression takes nothing from the heap once the
// thread has decompressed one. Per thread rather than per caller: every caller reaches the
// decompressor by name through the compression registry with nothing of its own to hold it, one
// call runs to its end before the thread can start another, and no lock is needed. The state is
// ended with its thread (for the main thread, at exit before the leak checks run).
class KeptInflater {
 public:
  KeptInflater() = default;
  KeptInflater(const KeptInflater&) = delete;
  KeptInflater& operator=(const KeptInflater&) = delete;
  ~KeptInflater() {
    if (m_ready) {
      inflateEnd(&m_stream);
    }
  }

  // The thread's state, reset and ready for a new stream; null when it cannot be started (no
  // memory), in which case the next call tries again.
  z_stream* take() {
    if (!m_ready) {
      prepareZlibStream(m_stream, nullptr);
      if (inflateInit(&m_stream) != Z_OK) {
        return nullptr;
      }
      m_ready = true;
    }
    return &m_stream;
  }

 private:
  z_stream m_stream = z_stream();
  bool m_ready = false;
};

thread_local KeptInflater t_inflater;

// Sizes p_out to p_bound bytes; false with a WARN line when the array cannot take that size. The
// bound follows the input's size, so a buffer the memory left cannot give fails this compression
// alone; what the array held is written over anyway.
bool resizeOutput(zor::Array<unsigned char>& p_out, size_t p_bound, const char* p_format) {
  if (zor::zor_trySizeArray(p_out, p_bound)) {
    return true;
  }
  ZOR_LOG_WARN("Unable to size the output buffer to %zu bytes for %s compression", p_bound, p_format);
  return false;
}

}  // namespace

size_t zor_compressLZ4(const void* p_src, size_t p_size, zor::Array<unsigned char>& p_out, zor::bool_t p_shrink) {
  if (p_src == nullptr || p_size == 0) {
    return 0;
  }
  if (p_size > static_cast<size_t>(LZ4_MAX_INPUT_SIZE)) {
    ZOR_LOG_WARN("Unable to compress %zu bytes with lz4: a block holds at most %d bytes", p_size, LZ4_MAX_INPUT_SIZE);
    return 0;
  }
  const int bound = LZ4_compressBound(static_cast<int>(p_size));
  if (!resizeOutput(p_out, static_cast<size_t>(bound), "lz4")) {
    return 0;
  }
  const int written = LZ4_compress_default(static_cast<const char*>(p_src), reinterpret_cast<char*>(p_out.getData()),
                                           static_cast<int>(p_size), bound);
  if (written <= 0) {
    ZOR_LOG_WARN("Unable to compress %zu bytes with lz4", p_size);
    return 0;
  }
  if (p_shrink) {
    p_out.resize(static_cast<size_t>(written));
  }
  return static_cast<size_t>(written);
}

size_t zor_decompressLZ4(const void* p_src, size_t p_size, void* p_dst, size_t p_dstSize) {
  if (p_src == nullptr || p_size == 0 || p_dst == nullptr || p_dstSize == 0) {
    return 0;
  }
  // No block of ours is larger: the compressor refuses inputs whose bound would pass INT_MAX.
  if (p_size > static_cast<size_t>(INT_MAX)) {
    ZOR_LOG_WARN("Unable to decompress an lz4 block of %zu bytes: a block holds at most %d bytes", p_size, INT_MAX);
    return 0;
  }
  // A larger buffer is only partly usable: LZ4 addresses at most INT_MAX bytes of output.
  const int capacity = p_dstSize > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(p_dstSize);
  const int written = LZ4_decompress_safe(static_cast<const char*>(p_src), static_cast<char*>(p_dst),
                                          static_cast<int>(p_size), capacity);
  if (written < 0) {
    ZOR_LOG_WARN("Unable to decompress an lz4 block of %zu bytes into %zu bytes: corrupt, truncated or too large (%d)",
                 p_size, p_dstSize, written);
    return 0;
  }
  return static_cast<size_t>(written);
}

size_t zor_compressZIP(const void* p_src, size_t p_size, zor::Array<unsigned char>& p_out, zor::bool_t p_shrink) {
  if (p_src == nullptr || p_size == 0) {
    return 0;
  }
  const uLong bound = compressBound(static_cast<uLong>(p_size));
  if (bound < p_size) {
    ZOR_LOG_WARN("Unable to compress %zu bytes with zip: the compression bound does not fit 64 bits", p_size);
    return 0;
  }
  if (!resizeOutput(p_out, static_cast<size_t>(bound), "zip")) {
    return 0;
  }
  z_stream stream;
  prepareZlibStream(stream, p_src);
  if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK) {
    ZOR_LOG_WARN("Unable to compress %zu bytes with zip: the compressor cannot start", p_size);
    return 0;
  }
  const int status = driveZlibStream(stream, p_out.getData(), p_size, static_cast<size_t>(bound), &deflate, Z_FINISH);
  const size_t written = static_cast<size_t>(stream.total_out);
  deflateEnd(&stream);
  if (status != Z_STREAM_END) {
    ZOR_LOG_WARN("Unable to compress %zu bytes with zip (%d)", p_size, status);
    return 0;
  }
  if (p_shrink) {
    p_out.resize(written);
  }
  return written;
}

size_t zor_decompressZIP(const void* p_src, size_t p_size, void* p_dst, size_t p_dstSize) {
  if (p_src == nullptr || p_size == 0 || p_dst == nullptr || p_dstSize == 0) {
    return 0;
  }
  z_stream* kept = t_inflater.take();
  if (kept == nullptr) {
    ZOR_LOG_WARN("Unable to decompress %zu bytes of zip data: the decompressor cannot start", p_size);
    return 0;
  }
  z_stream& stream = *kept;
  stream.next_in = static_cast<Bytef*>(const_cast<void*>(p_src));
  stream.avail_in = 0;
  stream.avail_out = 0;
  const int status = driveZlibStream(stream, static_cast<Bytef*>(p_dst), p_size, p_dstSize, &inflate, Z_NO_FLUSH);
  const size_t written = static_cast<size_t>(stream.total_out);
  // Without progress zlib answers Z_BUF_ERROR: either the input ran out before the stream's end or
  // the output buffer is full.
  const bool inputExhausted = static_cast<size_t>(stream.total_in) == p_size;
  // Nothing of this input may reach the next one, and no pointer into the caller's buffers stays.
  (void)inflateReset(&stream);
  stream.next_in = Z_NULL;
  stream.next_out = Z_NULL;
  if (status == Z_STREAM_END) {
    return written;
  }
  if (status == Z_BUF_ERROR && inputExhausted) {
    ZOR_LOG_WARN("Unable to decompress %zu bytes of zip data: the data is truncated", p_size);
  } else if (status == Z_BUF_ERROR) {
    ZOR_LOG_WARN("Unable to decompress %zu bytes of zip data: the data is larger than %zu bytes", p_size, p_dstSize);
  } else if (status == Z_MEM_ERROR) {
    ZOR_LOG_WARN("Unable to decompress %zu bytes of zip data: out of memory", p_size);
  } else {
    ZOR_LOG_WARN("Unable to decompress %zu bytes of zip data: the data is corrupt (%d)", p_size, status);
  }
  return 0;
}
