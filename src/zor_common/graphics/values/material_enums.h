// The modes that material nodes hold as 32-bit enum values: what a pattern or shader-program
// texture does outside [0, 1], and how an operator node combines its inputs. Sampler controls hold
// the same extend codes in 16 bits. The numbers are fixed: data files store them.
#pragma once

#include <cstdint>

namespace zor {

enum class TextureExtendEnum : int32_t { NONE = 0, REPEAT = 1, MIRROR = 2 };

enum class MaterialOperatorEnum : int32_t { ADDITION = 2, SUBTRACTION = 3, PRODUCT = 4, DIVISION = 5 };

}  // namespace zor
