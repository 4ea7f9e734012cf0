// The commands of a 2D path (move, line, curves, arc, close) over float and double. The common
// module registers them as variable types, so paths and hulls can recreate their commands by
// type name when they are read back; their geometry comes with the 2D shape values.
#pragma once

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/shape2d/shape_type_names.h"

namespace zor {

template <typename T>
class Path2DCommand : public RefCountedData {
 public:
  Path2DCommand() {}
  ~Path2DCommand() override {}
};

template <typename T>
class MoveToPath2DCommand : public Path2DCommand<T> {};
template <typename T>
class LineToPath2DCommand : public Path2DCommand<T> {};
template <typename T>
class CurveToPath2DCommand : public Path2DCommand<T> {};
template <typename T>
class SmoothPath2DCommand : public Path2DCommand<T> {};
template <typename T>
class QuadCurveToPath2DCommand : public Path2DCommand<T> {};
template <typename T>
class QuadSmoothPath2DCommand : public Path2DCommand<T> {};
template <typename T>
class ArcPath2DCommand : public Path2DCommand<T> {};
template <typename T>
class ClosePath2DCommand : public Path2DCommand<T> {};

}  // namespace zor
