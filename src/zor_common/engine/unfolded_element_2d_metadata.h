// The 2D geometry engine's record of one element it unfolded in a 2D scene, kept in the scene's
// unfolded area. The scene knows only the record's two counted object references, which it
// releases when it empties the area; the engine owns what the references point to and adds the
// rest of its record here.
#pragma once

#include <cstdint>

#include "zor_common/object/i_object.h"

namespace zor {

template <typename T>
struct UnfoldedElement2DMetadata {
  static constexpr uint32_t REFERENCE_COUNT = 2;

  // Each non-null entry holds one reference, given back by the scene that holds the record.
  IObject* m_references[REFERENCE_COUNT] = {nullptr, nullptr};
};

}  // namespace zor
