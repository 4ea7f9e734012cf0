// The declarations of the image libraries the picture module decodes and encodes with: stb_image,
// stb_image_write and the QOI codec. Their bodies are compiled once, in
// image_library_implementation.cpp, where every buffer they hand out is taken from the framework
// heap: release such a buffer with zor_free, never with the C library's free.
#pragma once

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <qoi.h>
