// The 3D geometry engine's record of one element it unfolded in a 3D scene, kept in the scene's
// unfolded area and walked by the 3D graphics engine to draw the scene. The scene knows only the
// record's three counted object references, which it releases when it resets the area; the
// engine adds the rest of its record here.
#pragma once

#include <cstdint>

#include "zor_common/object/i_object.h"

namespace zor {

template <typename T>
struct UnfoldedElement3DMetadata {
  static constexpr uint32_t REFERENCE_COUNT = 3;

  // Each non-null entry holds one reference, given back by the scene that holds the record.
  IObject* m_references[REFERENCE_COUNT] = {nullptr, nullptr, nullptr};
};

}  // namespace zor
