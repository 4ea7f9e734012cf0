// The GLSL that lets a fragment shader draw a 2D path without tessellation: the contour and
// segment records as the shader reads them (from storage buffers, or from unsigned-integer
// textures where the device has no storage buffers), and the functions giving a point's stroke
// distance to the path and whether it lies inside the fill. The generated shaders read the path
// push constants (pathSegmentsCount, pathStrokeRadius, pathLineCap, pathLineJoin) of their
// PushConsts block, which must be declared before this text.
#pragma once

#include <cstdint>

#include "zor_common/text/string.h"

// Appends the path records, their bindings (uniform buffers count + 1 for the contours, + 2 for
// the segments) and the path functions. Nothing is written with fewer than three storage buffers:
// the path bindings do not exist then. A non-zero p_storageBuffersAsTextures reads the records
// from textures through the storage texel reader, which this text then declares itself.
void zor_writeGLSLGPUPathLibrary(zor::String& p_text, int32_t p_uniformBuffersCount, int32_t p_storageBuffersCount,
                                 int32_t p_storageBuffersAsTextures);

// Appends zorReadStorageTexel, the reader of texel i of a storage texture read row by row, for
// shaders that read other storage (bone matrices) from textures.
void zor_writeGLSLStorageTexelReader(zor::String& p_text);
