/*
 * Reads, writes and fills one channel across a row of pixels, either as a bit field or as a byte
 * or word sample. Each public row function first offers the row to an AVX2 loop when the level,
 * the sizes and the byte order allow it and, where there are two buffers, when they do not
 * overlap. That loop returns how many pixels it did in whole steps, and the scalar loop carries on
 * from there, or does the whole row when the count is 0. Both forms must give the same bytes, so a
 * change to the rescaling or masking rule has to be made in both. No state is kept between calls.
 */
#include "zor_picture/image/image_channel_kernels.h"

#include <cstring>

#include "zor_picture/cpu/processor_features.h"

namespace zor {

namespace {

// GCC and Clang vector types, on which operators work lane by lane. The 8- and 16-byte ones hold
// just the source bytes that widen into one 32-byte register of 32-bit or 16-bit lanes.
typedef uint8_t U8x8 __attribute__((vector_size(8)));
typedef uint8_t U8x16 __attribute__((vector_size(16)));
typedef uint8_t U8x32 __attribute__((vector_size(32)));
typedef uint16_t U16x16 __attribute__((vector_size(32)));
typedef uint32_t U32x8 __attribute__((vector_size(32)));

// Builds the value byte by byte, so it depends neither on alignment nor on the processor's byte
// order. The bytes 12 34 (hex) give 0x3412, or 0x1234 with p_swap. p_bytes may be at most 4, as
// the shift would otherwise pass the width of the value.
uint32_t readPixel(const uint8_t* p_pixel, uint32_t p_bytes, bool_t p_swap) {
  uint32_t value = 0;
  for (uint32_t i = 0; i < p_bytes; ++i) {
    value |= uint32_t{p_pixel[p_swap ? p_bytes - 1 - i : i]} << (8 * i);
  }
  return value;
}

// The inverse of readPixel for the same p_bytes and p_swap, which lets the scalar loops read a
// pixel, change a field and write it back with the other bits in place.
void writePixel(uint8_t* p_pixel, uint32_t p_bytes, bool_t p_swap, uint32_t p_value) {
  for (uint32_t i = 0; i < p_bytes; ++i) {
    p_pixel[p_swap ? p_bytes - 1 - i : i] = static_cast<uint8_t>(p_value >> (8 * i));
  }
}

// Both ranges are half-open, so buffers that merely touch do not overlap. The vector loops load a
// full step of source before storing any of it, while a scalar loop sees what it wrote for earlier
// pixels; on shared bytes the two could give different results.
bool overlaps(const uint8_t* p_a, uint64_t p_aSize, const uint8_t* p_b, uint64_t p_bSize) {
  return p_a < p_b + p_bSize && p_b < p_a + p_aSize;
}

// A field that does not lie inside the pixel is absent: nothing to read or write.
bool isFieldInside(const ChannelField& p_field, uint32_t p_pixelBytes) {
  return p_field.m_bits != 0 && p_field.m_shift + p_field.m_bits <= p_pixelBytes * 8;
}

// The mask of the pixel bits outside the field. For a 2-byte pixel with shift 5 and 6 bits, 0x3F
// << 5 is 0x07E0, so 0xF81F is kept. Four bytes are a case of their own because shifting a 32-bit
// 1 by 32 is undefined.
uint32_t getKeptBits(const ChannelField& p_field, uint32_t p_pixelBytes) {
  const uint32_t pixelMask = p_pixelBytes >= 4 ? 0xFFFFFFFFu : (1u << (8 * p_pixelBytes)) - 1;
  return ~(p_field.m_mask << p_field.m_shift) & pixelMask;
}

// An absent field still writes the destination: each sample becomes 0. The insert and fill loops
// differ here, as they leave the row untouched.
void extractScalar(const uint8_t* p_src, uint8_t* p_dst, uint32_t p_count, uint32_t p_pixelBytes, bool_t p_swap,
                   const ChannelField& p_field) {
  const bool inside = isFieldInside(p_field, p_pixelBytes);
  for (uint32_t i = 0; i < p_count; ++i) {
    const uint32_t value = inside ? (readPixel(p_src + i * p_pixelBytes, p_pixelBytes, p_swap) >> p_field.m_shift) &
                                        p_field.m_mask
                                  : 0;
    p_dst[i] = static_cast<uint8_t>(zor_rescaleChannelValue(value, p_field.m_bits, 8));
  }
}

void insertScalar(const uint8_t* p_src, uint8_t* p_dst, uint32_t p_count, uint32_t p_pixelBytes, bool_t p_swap,
                  const ChannelField& p_field) {
  if (!isFieldInside(p_field, p_pixelBytes)) {
    return;
  }
  const uint32_t kept = getKeptBits(p_field, p_pixelBytes);
  for (uint32_t i = 0; i < p_count; ++i) {
    uint8_t* pixel = p_dst + i * p_pixelBytes;
    // The source byte is read before the pixel is written, one pixel at a time, which defines the
    // result when the rows overlap.
    const uint32_t sample = zor_rescaleChannelValue(p_src[i], 8, p_field.m_bits) & p_field.m_mask;
    writePixel(pixel, p_pixelBytes, p_swap,
               (readPixel(pixel, p_pixelBytes, p_swap) & kept) | (sample << p_field.m_shift));
  }
}

void fillScalar(uint8_t* p_dst, uint32_t p_count, uint32_t p_pixelBytes, bool_t p_swap, const ChannelField& p_field,
                uint32_t p_value) {
  if (!isFieldInside(p_field, p_pixelBytes)) {
    return;
  }
  const uint32_t kept = getKeptBits(p_field, p_pixelBytes);
  // Masking first keeps the excess high bits of p_value from spilling into the neighbouring
  // channel.
  const uint32_t put = (p_value & p_field.m_mask) << p_field.m_shift;
  for (uint32_t i = 0; i < p_count; ++i) {
    uint8_t* pixel = p_dst + i * p_pixelBytes;
    writePixel(pixel, p_pixelBytes, p_swap, (readPixel(pixel, p_pixelBytes, p_swap) & kept) | put);
  }
}

// Reversing bytes is its own inverse, so gathering and scattering share this copy with the same
// p_swap.
void copySample(const uint8_t* p_from, uint8_t* p_to, uint32_t p_sampleBytes, bool_t p_swap) {
  for (uint32_t b = 0; b < p_sampleBytes; ++b) {
    p_to[b] = p_from[p_swap ? p_sampleBytes - 1 - b : b];
  }
}

void gatherScalar(const uint8_t* p_src, uint8_t* p_dst, uint32_t p_count, uint32_t p_pixelBytes,
                  uint32_t p_sampleBytes, uint32_t p_sampleIndex, bool_t p_swap) {
  for (uint32_t i = 0; i < p_count; ++i) {
    copySample(p_src + i * p_pixelBytes + p_sampleIndex * p_sampleBytes, p_dst + i * p_sampleBytes, p_sampleBytes,
               p_swap);
  }
}

void scatterScalar(const uint8_t* p_src, uint8_t* p_dst, uint32_t p_count, uint32_t p_pixelBytes,
                   uint32_t p_sampleBytes, uint32_t p_sampleIndex, bool_t p_swap) {
  for (uint32_t i = 0; i < p_count; ++i) {
    copySample(p_src + i * p_sampleBytes, p_dst + i * p_pixelBytes + p_sampleIndex * p_sampleBytes, p_sampleBytes,
               p_swap);
  }
}

// The vector loops work in steps of one 256-bit register of output and return how many pixels
// they did; the caller's scalar loop finishes the row.

__attribute__((target("avx2"))) uint32_t extract8Avx2(const uint8_t* p_src, uint8_t* p_dst, uint32_t p_count,
                                                      const ChannelField& p_field) {
  // The casts to a byte lose nothing, because the caller has checked that the field lies inside a
  // 1-byte pixel: the shift is at most 7 and the mask at most 0xFF.
  const uint8_t shift = static_cast<uint8_t>(p_field.m_shift);
  const uint8_t mask = static_cast<uint8_t>(p_field.m_mask);
  const uint32_t added = 8 - p_field.m_bits;
  const uint8_t low = static_cast<uint8_t>((1u << added) - 1);
  uint32_t done = 0;
  for (; done + 32 <= p_count; done += 32) {
    U8x32 pixels;
    memcpy(&pixels, p_src + done, 32);
    const U8x32 value = (pixels >> shift) & mask;
    // A comparison gives all ones where true: converted to unsigned lanes it selects the low bits.
    const U8x32 filled = __builtin_convertvector((value & low) != 0, U8x32) & low;
    // The widening rule of zor_rescaleChannelValue on 32 pixels at once. With shift 2 and 3 bits,
    // pixel 0xB4 gives value 5; added is 5 and low is 0x1F, and 5 has a bit in low, so the result
    // is 0xA0 | 0x1F = 0xBF. For an 8-bit field added and low are 0 and the value passes
    // unchanged.
    const U8x32 out = (value << static_cast<uint8_t>(added)) | filled;
    memcpy(p_dst + done, &out, 32);
  }
  return done;
}

// Lane is the pixel's integer type, Samples the matching vector of source bytes.
template <typename Lane, typename Vector, typename Samples>
__attribute__((target("avx2"))) inline Vector scaleSamples(const Samples& p_samples, const ChannelField& p_field) {
  // Bytes are widened to full lanes before any shift, so that bits moved above bit 7 are not lost.
  Vector wide = __builtin_convertvector(p_samples, Vector);
  if (p_field.m_bits <= 8) {
    return wide >> static_cast<Lane>(8 - p_field.m_bits);
  }
  // Reached only for fields wider than a byte. For 10 bits, added is 2 and low is 3: sample 0x81
  // has a low bit set and becomes 0x204 | 3 = 0x207, while 0x80 becomes 0x200.
  const uint32_t added = p_field.m_bits - 8;
  const Lane low = static_cast<Lane>((uint64_t{1} << added) - 1);
  const Vector filled = __builtin_convertvector((wide & low) != 0, Vector) & low;
  return (wide << static_cast<Lane>(added)) | filled;
}

// Handles 32, 16 or 8 pixels a step for lanes of 1, 2 or 4 bytes. Lanes are loaded in the
// processor's own byte order, so the caller sends swapped pixels to the scalar loop. The field
// must already be known to lie inside the lane.
template <typename Lane, typename Vector, typename Samples>
__attribute__((target("avx2"))) uint32_t insertAvx2(const uint8_t* p_src, uint8_t* p_dst, uint32_t p_count,
                                                    const ChannelField& p_field) {
  constexpr uint32_t LANES = 32 / sizeof(Lane);
  const Lane kept = static_cast<Lane>(getKeptBits(p_field, sizeof(Lane)));
  const Lane mask = static_cast<Lane>(p_field.m_mask);
  const Lane shift = static_cast<Lane>(p_field.m_shift);
  uint32_t done = 0;
  for (; done + LANES <= p_count; done += LANES) {
    Samples samples;
    memcpy(&samples, p_src + done, LANES);
    Vector pixels;
    // The destination is loaded too, since the other channels have to survive the full 32-byte
    // store. memcpy makes both accesses valid at any alignment.
    memcpy(&pixels, p_dst + done * sizeof(Lane), 32);
    const Vector scaled = scaleSamples<Lane, Vector, Samples>(samples, p_field);
    const Vector out = (pixels & kept) | ((scaled & mask) << shift);
    memcpy(p_dst + done * sizeof(Lane), &out, 32);
  }
  return done;
}

// Same read, mask and store as insertAvx2, but the shifted field value is worked out once, as it
// is the same for the whole row.
template <typename Lane, typename Vector>
__attribute__((target("avx2"))) uint32_t fillAvx2(uint8_t* p_dst, uint32_t p_count, const ChannelField& p_field,
                                                  uint32_t p_value) {
  constexpr uint32_t LANES = 32 / sizeof(Lane);
  const Lane kept = static_cast<Lane>(getKeptBits(p_field, sizeof(Lane)));
  const Lane put = static_cast<Lane>((p_value & p_field.m_mask) << p_field.m_shift);
  uint32_t done = 0;
  for (; done + LANES <= p_count; done += LANES) {
    Vector pixels;
    memcpy(&pixels, p_dst + done * sizeof(Lane), 32);
    const Vector out = (pixels & kept) | put;
    memcpy(p_dst + done * sizeof(Lane), &out, 32);
  }
  return done;
}

// Fixed strides let the compiler turn each step into shuffles and blends of whole registers.
template <uint32_t PIXEL, uint32_t SAMPLE>
__attribute__((target("avx2"))) uint32_t gatherAvx2(const uint8_t* p_src, uint8_t* p_dst, uint32_t p_count,
                                                    uint32_t p_sampleIndex, bool_t p_swap) {
  constexpr uint32_t STEP = 32 / SAMPLE;
  // With the start moved to the wanted sample, the loop needs only the pixel stride. For 3-byte
  // pixels and index 2 it reads bytes 2, 5, 8 and so on.
  const uint8_t* src = p_src + p_sampleIndex * SAMPLE;
  uint32_t done = 0;
  for (; done + STEP <= p_count; done += STEP) {
    uint8_t out[32];
    for (uint32_t i = 0; i < STEP; ++i) {
      for (uint32_t b = 0; b < SAMPLE; ++b) {
        out[i * SAMPLE + b] = src[(done + i) * PIXEL + (p_swap ? SAMPLE - 1 - b : b)];
      }
    }
    memcpy(p_dst + done * SAMPLE, out, 32);
  }
  return done;
}

// The mirror of gatherAvx2: here a step is 32 bytes of input, spread over STEP pixels.
template <uint32_t PIXEL, uint32_t SAMPLE>
__attribute__((target("avx2"))) uint32_t scatterAvx2(const uint8_t* p_src, uint8_t* p_dst, uint32_t p_count,
                                                     uint32_t p_sampleIndex, bool_t p_swap) {
  constexpr uint32_t STEP = 32 / SAMPLE;
  uint8_t* dst = p_dst + p_sampleIndex * SAMPLE;
  uint32_t done = 0;
  for (; done + STEP <= p_count; done += STEP) {
    uint8_t in[32];
    memcpy(in, p_src + done * SAMPLE, 32);
    for (uint32_t i = 0; i < STEP; ++i) {
      for (uint32_t b = 0; b < SAMPLE; ++b) {
        // Stores just the sample's own bytes, so the pixel's other samples are never rewritten.
        dst[(done + i) * PIXEL + b] = in[i * SAMPLE + (p_swap ? SAMPLE - 1 - b : b)];
      }
    }
  }
  return done;
}

// The signature shared by the gather and scatter loops: source, destination, pixel count, sample
// index and swap. Pixel and sample sizes are missing because they are fixed in each instance.
typedef uint32_t (*SampleLoop)(const uint8_t*, uint8_t*, uint32_t, uint32_t, bool_t);

// The pixel and sample sizes of the byte and word arms; other pairs have no vector loop.
template <template <uint32_t, uint32_t> class Pick>
SampleLoop pickSampleLoop(uint32_t p_pixelBytes, uint32_t p_sampleBytes) {
  // Packs both sizes into one switch key, which is unique while the sample size is below 8. Pixels
  // of 4 bytes with 2-byte samples give 34; with 1-byte samples they give 33, which has no case
  // and leaves the row to the scalar loop.
  switch (p_pixelBytes * 8 + p_sampleBytes) {
    case 3 * 8 + 1: return Pick<3, 1>::LOOP;
    case 4 * 8 + 2: return Pick<4, 2>::LOOP;
    case 6 * 8 + 2: return Pick<6, 2>::LOOP;
    case 8 * 8 + 2: return Pick<8, 2>::LOOP;
    case 8 * 8 + 4: return Pick<8, 4>::LOOP;
    case 12 * 8 + 4: return Pick<12, 4>::LOOP;
    case 16 * 8 + 4: return Pick<16, 4>::LOOP;
    default: return nullptr;
  }
}

// A function template cannot be passed as a template argument, so this struct carries the loop's
// address and lets pickSampleLoop serve both directions.
template <uint32_t PIXEL, uint32_t SAMPLE>
struct GatherLoop {
  static constexpr SampleLoop LOOP = gatherAvx2<PIXEL, SAMPLE>;
};

template <uint32_t PIXEL, uint32_t SAMPLE>
struct ScatterLoop {
  static constexpr SampleLoop LOOP = scatterAvx2<PIXEL, SAMPLE>;
};

}  // namespace

// The AVX2 loops are compiled for that instruction set whatever the processor, so a caller should
// pass AVX2 only where this function returns it.
ChannelKernelLevelEnum zor_getChannelKernelLevel() {
  return zor_isAVX2Available() ? ChannelKernelLevelEnum::AVX2 : ChannelKernelLevelEnum::SCALAR;
}

// Five bits give the mask 31. A width of 32 or more takes the full mask directly, as the shift
// would be undefined.
ChannelField zor_makeChannelField(uint32_t p_shift, uint32_t p_bits) {
  ChannelField field;
  field.m_shift = p_shift;
  field.m_bits = p_bits;
  field.m_mask = p_bits >= 32 ? 0xFFFFFFFFu : (1u << p_bits) - 1;
  return field;
}

uint32_t zor_rescaleChannelValue(uint32_t p_value, uint32_t p_from, uint32_t p_to) {
  if (p_from == 0 || p_to == 0) {
    return 0;
  }
  // Equal widths also come here, shift by 0 and return the value unchanged.
  if (p_to <= p_from) {
    return static_cast<uint32_t>(static_cast<uint64_t>(p_value) >> (p_from - p_to));
  }
  const uint32_t added = p_to - p_from;
  const uint64_t addedMask = (uint64_t{1} << added) - 1;
  uint64_t widened = static_cast<uint64_t>(p_value) << added;
  // The new bits are all ones if any of the value's lowest added bits is set, else all zeros. From
  // 5 to 8 bits, 4 becomes 32 | 7 = 39, 8 becomes 64 and 31 becomes 255. Narrowing a widened value
  // gives back the original.
  if ((p_value & addedMask) != 0) {
    widened |= addedMask;
  }
  return static_cast<uint32_t>(widened);
}

void zor_extractChannelField(ChannelKernelLevelEnum p_level, const uint8_t* p_src, uint8_t* p_dst, uint32_t p_count,
                             uint32_t p_pixelBytes, bool_t p_swap, const ChannelField& p_field) {
  uint32_t done = 0;
  // The wider pixels need their byte order applied per pixel and run the scalar loop.
  if (p_level == ChannelKernelLevelEnum::AVX2 && p_pixelBytes == 1 && isFieldInside(p_field, 1) &&
      !overlaps(p_src, p_count, p_dst, p_count)) {
    done = extract8Avx2(p_src, p_dst, p_count, p_field);
  }
  extractScalar(p_src + done * p_pixelBytes, p_dst + done, p_count - done, p_pixelBytes, p_swap, p_field);
}

void zor_insertChannelField(ChannelKernelLevelEnum p_level, const uint8_t* p_src, uint8_t* p_dst, uint32_t p_count,
                            uint32_t p_pixelBytes, bool_t p_swap, const ChannelField& p_field) {
  uint32_t done = 0;
  // The vector loop does not check the field itself, so that has to happen here. Pixels of another
  // size match no branch, leave done at 0 and go wholly to the scalar loop.
  if (p_level == ChannelKernelLevelEnum::AVX2 && !p_swap && isFieldInside(p_field, p_pixelBytes) &&
      !overlaps(p_src, p_count, p_dst, uint64_t{p_count} * p_pixelBytes)) {
    if (p_pixelBytes == 1) {
      done = insertAvx2<uint8_t, U8x32, U8x32>(p_src, p_dst, p_count, p_field);
    } else if (p_pixelBytes == 2) {
      done = insertAvx2<uint16_t, U16x16, U8x16>(p_src, p_dst, p_count, p_field);
    } else if (p_pixelBytes == 4) {
      done = insertAvx2<uint32_t, U32x8, U8x8>(p_src, p_dst, p_count, p_field);
    }
  }
  insertScalar(p_src + done, p_dst + done * p_pixelBytes, p_count - done, p_pixelBytes, p_swap, p_field);
}

void zor_fillChannelField(ChannelKernelLevelEnum p_level, uint8_t* p_dst, uint32_t p_count, uint32_t p_pixelBytes,
                          bool_t p_swap, const ChannelField& p_field, uint32_t p_value) {
  uint32_t done = 0;
  // There is one buffer, so no overlap test is needed. Pixels of 4 bytes have no branch and are
  // filled by the scalar loop.
  if (p_level == ChannelKernelLevelEnum::AVX2 && !p_swap && isFieldInside(p_field, p_pixelBytes)) {
    if (p_pixelBytes == 1) {
      done = fillAvx2<uint8_t, U8x32>(p_dst, p_count, p_field, p_value);
    } else if (p_pixelBytes == 2) {
      done = fillAvx2<uint16_t, U16x16>(p_dst, p_count, p_field, p_value);
    }
  }
  fillScalar(p_dst + done * p_pixelBytes, p_count - done, p_pixelBytes, p_swap, p_field, p_value);
}

// The loops use p_sampleIndex as given: the caller must keep (p_sampleIndex + 1) * p_sampleBytes
// within p_pixelBytes.
void zor_gatherChannelSamples(ChannelKernelLevelEnum p_level, const uint8_t* p_src, uint8_t* p_dst, uint32_t p_count,
                              uint32_t p_pixelBytes, uint32_t p_sampleBytes, uint32_t p_sampleIndex, bool_t p_swap) {
  uint32_t done = 0;
  const SampleLoop loop = pickSampleLoop<GatherLoop>(p_pixelBytes, p_sampleBytes);
  if (p_level == ChannelKernelLevelEnum::AVX2 && loop != nullptr &&
      !overlaps(p_src, uint64_t{p_count} * p_pixelBytes, p_dst, uint64_t{p_count} * p_sampleBytes)) {
    done = loop(p_src, p_dst, p_count, p_sampleIndex, p_swap);
  }
  gatherScalar(p_src + uint64_t{done} * p_pixelBytes, p_dst + uint64_t{done} * p_sampleBytes, p_count - done,
               p_pixelBytes, p_sampleBytes, p_sampleIndex, p_swap);
}

void zor_scatterChannelSamples(ChannelKernelLevelEnum p_level, const uint8_t* p_src, uint8_t* p_dst, uint32_t p_count,
                               uint32_t p_pixelBytes, uint32_t p_sampleBytes, uint32_t p_sampleIndex, bool_t p_swap) {
  uint32_t done = 0;
  const SampleLoop loop = pickSampleLoop<ScatterLoop>(p_pixelBytes, p_sampleBytes);
  if (p_level == ChannelKernelLevelEnum::AVX2 && loop != nullptr &&
      !overlaps(p_src, uint64_t{p_count} * p_sampleBytes, p_dst, uint64_t{p_count} * p_pixelBytes)) {
    done = loop(p_src, p_dst, p_count, p_sampleIndex, p_swap);
  }
  // The source advances by samples and the destination by pixels, the reverse of gathering; the
  // 64-bit products keep the offsets exact on long rows.
  scatterScalar(p_src + uint64_t{done} * p_sampleBytes, p_dst + uint64_t{done} * p_pixelBytes, p_count - done,
                p_pixelBytes, p_sampleBytes, p_sampleIndex, p_swap);
}

}  // namespace zor
