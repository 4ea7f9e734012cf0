// The modes that material nodes hold as 32-bit enum values: what a pattern or shader-program
// texture does outside [0, 1], how an image texture is filtered and subsampled, and how an operator
// node combines its inputs. Sampler controls hold the same codes in 16 bits. The numbers are fixed:
// data files store them.
#pragma once

#include <cstdint>

namespace zor {

enum class TextureExtendEnum : int32_t { NONE = 0, REPEAT = 1, MIRROR = 2 };

enum class TextureFilteringEnum : int32_t { NEAREST = 0, LINEAR = 1, GAUSSIAN = 2, FAST = 3, GOOD = 4, BEST = 5 };

enum class TextureSubsamplingEnum : int32_t { NONE = 0, AREA = 1 };

// 0 and 1 have no name: an operator node holding them combines nothing.
enum class MaterialOperatorEnum : int32_t { ADDITION = 2, SUBTRACTION = 3, PRODUCT = 4, DIVISION = 5 };

}  // namespace zor
