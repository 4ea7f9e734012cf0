// The declarations of the image libraries the picture module decodes and encodes with: stb_image,
// stb_image_write and the QOI codec. Their bodies are compiled once, in
// image_library_implementation.cpp, where every buffer they hand out is taken from the framework
// heap: release such a buffer with zor_free, never with the C library's free.
#pragma once

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <qoi.h>

// stb_image's JPEG decode of p_length bytes, as stbi_load_from_memory gives it, except that each
// chroma sample of a 4:2:0 picture is spread over its own 2 x 2 pixels instead of being smoothed
// with its neighbours: the reconstruction that matches how frames are encoded (see
// image_library_implementation.cpp). Bytes that are not JPEG fail with the library's reason.
unsigned char* zor_loadJpegReplicatingChroma(const unsigned char* p_bytes, int p_length, int* p_width,
                                             int* p_height, int* p_channels, int p_requestedChannels);

// The QOI codec's decode of p_length bytes written straight into the caller's p_pixelBytes bytes
// at p_pixels (rows packed, p_channels channels, 0 for the header's own), where the codec would
// allocate a block of its own; false when the bytes are not a picture of exactly that many bytes.
// The bytes must have passed the QOI loaders' checks.
bool zor_decodeQoiInto(const unsigned char* p_bytes, int p_length, int p_channels, unsigned char* p_pixels,
                       size_t p_pixelBytes);

// The most bytes the QOI codec's encoder asks for to write a picture of that geometry: every pixel
// a full chunk, the 14-byte header and the 8-byte end marker.
inline unsigned long long zor_getQoiEncodeBound(unsigned int p_width, unsigned int p_height, unsigned int p_channels) {
  return static_cast<unsigned long long>(p_width) * p_height * (p_channels + 1) + 14 + 8;
}

// The QOI codec's encode of p_description's picture written into the caller's p_capacity bytes at
// p_bytes, which must hold zor_getQoiEncodeBound of it, where the codec would allocate a block of
// its own; *p_length is the bytes written. False when the codec refuses the picture.
bool zor_encodeQoiInto(const void* p_pixels, const qoi_desc* p_description, unsigned char* p_bytes,
                       size_t p_capacity, int* p_length);
