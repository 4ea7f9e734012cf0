// Any bytes read as a zbf or XML document holding one shape value (the input's first byte chooses
// the class and instance, the second the format), as GUI pages, scenes, project documents and
// the geometry module hold them: the 2D shapes and path commands, the contours and 2D and 3D
// hulls, and the 3D splines, solids, extrusions and lathes. A value that reads writes a document
// that reads again, and that second value writes the same bytes. The readers allocate only for
// items that are there and leave nothing behind when they fail.
#include <cstddef>
#include <cstdint>

#include "fuzz_core_module.h"
#include "fuzz_value_round_trip.h"
#include "zor_common/shape2d/arc.h"
#include "zor_common/shape2d/circle.h"
#include "zor_common/shape2d/ellipse.h"
#include "zor_common/shape2d/graph2d.h"
#include "zor_common/shape2d/path2d.h"
#include "zor_common/shape2d/polygon2d.h"
#include "zor_common/shape2d/polygon_hull2d.h"
#include "zor_common/shape2d/rectangle.h"
#include "zor_common/shape2d/spline2d.h"
#include "zor_common/shape3d/capsule.h"
#include "zor_common/shape3d/cone.h"
#include "zor_common/shape3d/cuboid.h"
#include "zor_common/shape3d/cylinder.h"
#include "zor_common/shape3d/extrusion.h"
#include "zor_common/shape3d/lathe.h"
#include "zor_common/shape3d/polygon_hull3d.h"
#include "zor_common/shape3d/sphere.h"
#include "zor_common/shape3d/spline3d.h"
#include "zor_common/shape3d/torus.h"
#include "zor_common/shape3d/tube.h"

namespace {

template <typename T>
void exerciseShape2D(unsigned int p_class, bool p_zbf, const uint8_t* p_data, size_t p_size) {
  switch (p_class) {
    case 0:
      zor_fuzzValueRoundTrip<zor::Shape2D<T>>(p_zbf, p_data, p_size);
      break;
    case 1:
      zor_fuzzValueRoundTrip<zor::Rectangle<T>>(p_zbf, p_data, p_size);
      break;
    case 2:
      zor_fuzzValueRoundTrip<zor::RoundedRectangle<T>>(p_zbf, p_data, p_size);
      break;
    case 3:
      zor_fuzzValueRoundTrip<zor::Circle<T>>(p_zbf, p_data, p_size);
      break;
    case 4:
      zor_fuzzValueRoundTrip<zor::Ellipse<T>>(p_zbf, p_data, p_size);
      break;
    case 5:
      zor_fuzzValueRoundTrip<zor::Arc<T>>(p_zbf, p_data, p_size);
      break;
    case 6:
      zor_fuzzValueRoundTrip<zor::Polygon2D<T>>(p_zbf, p_data, p_size);
      break;
    case 7:
      zor_fuzzValueRoundTrip<zor::Spline2D<T>>(p_zbf, p_data, p_size);
      break;
    case 8:
      zor_fuzzValueRoundTrip<zor::ExtSpline2D<T>>(p_zbf, p_data, p_size);
      break;
    case 9:
      zor_fuzzValueRoundTrip<zor::Path2D<T>>(p_zbf, p_data, p_size);
      break;
    case 10:
      zor_fuzzValueRoundTrip<zor::Graph2D<T>>(p_zbf, p_data, p_size);
      break;
    case 11:
      zor_fuzzValueRoundTrip<zor::MoveToPath2DCommand<T>>(p_zbf, p_data, p_size);
      break;
    case 12:
      zor_fuzzValueRoundTrip<zor::LineToPath2DCommand<T>>(p_zbf, p_data, p_size);
      break;
    case 13:
      zor_fuzzValueRoundTrip<zor::CurveToPath2DCommand<T>>(p_zbf, p_data, p_size);
      break;
    case 14:
      zor_fuzzValueRoundTrip<zor::SmoothPath2DCommand<T>>(p_zbf, p_data, p_size);
      break;
    case 15:
      zor_fuzzValueRoundTrip<zor::QuadCurveToPath2DCommand<T>>(p_zbf, p_data, p_size);
      break;
    case 16:
      zor_fuzzValueRoundTrip<zor::QuadSmoothPath2DCommand<T>>(p_zbf, p_data, p_size);
      break;
    case 17:
      zor_fuzzValueRoundTrip<zor::ArcPath2DCommand<T>>(p_zbf, p_data, p_size);
      break;
    case 18:
      zor_fuzzValueRoundTrip<zor::ClosePath2DCommand<T>>(p_zbf, p_data, p_size);
      break;
    default:
      zor_fuzzValueRoundTrip<zor::Path2DCommand<T>>(p_zbf, p_data, p_size);
      break;
  }
}

template <typename T>
void exerciseHullOrShape3D(unsigned int p_class, bool p_zbf, const uint8_t* p_data, size_t p_size) {
  switch (p_class) {
    case 0:
      zor_fuzzValueRoundTrip<zor::Contour2D<T>>(p_zbf, p_data, p_size);
      break;
    case 1:
      zor_fuzzValueRoundTrip<zor::PolygonHull2D<T>>(p_zbf, p_data, p_size);
      break;
    case 2:
      zor_fuzzValueRoundTrip<zor::PolygonHull3D<T>>(p_zbf, p_data, p_size);
      break;
    case 3:
      zor_fuzzValueRoundTrip<zor::Shape3D<T>>(p_zbf, p_data, p_size);
      break;
    case 4:
      zor_fuzzValueRoundTrip<zor::Spline3D<T>>(p_zbf, p_data, p_size);
      break;
    case 5:
      zor_fuzzValueRoundTrip<zor::Cuboid<T>>(p_zbf, p_data, p_size);
      break;
    case 6:
      zor_fuzzValueRoundTrip<zor::RoundedCuboid<T>>(p_zbf, p_data, p_size);
      break;
    case 7:
      zor_fuzzValueRoundTrip<zor::Sphere<T>>(p_zbf, p_data, p_size);
      break;
    case 8:
      zor_fuzzValueRoundTrip<zor::Torus<T>>(p_zbf, p_data, p_size);
      break;
    case 9:
      zor_fuzzValueRoundTrip<zor::Capsule<T>>(p_zbf, p_data, p_size);
      break;
    case 10:
      zor_fuzzValueRoundTrip<zor::Cylinder<T>>(p_zbf, p_data, p_size);
      break;
    case 11:
      zor_fuzzValueRoundTrip<zor::Cone<T>>(p_zbf, p_data, p_size);
      break;
    case 12:
      zor_fuzzValueRoundTrip<zor::Tube<T>>(p_zbf, p_data, p_size);
      break;
    case 13:
      zor_fuzzValueRoundTrip<zor::Extrusion<T>>(p_zbf, p_data, p_size);
      break;
    default:
      zor_fuzzValueRoundTrip<zor::Lathe<T>>(p_zbf, p_data, p_size);
      break;
  }
}

}  // namespace

// Byte 0 below 40: a 2D shape or path command (0 to 19) and, from 20 on, the double instance;
// from 40 on, a contour, hull or 3D shape by (byte - 40) modulo 30, the double instance from 15.
// Byte 1: zbf when even, XML when odd.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  zor_installFuzzCoreModule();
  if (p_size < 2) {
    return 0;
  }
  const bool zbf = zor_fuzzValueFormatIsZbf(p_data[1]);
  if (p_data[0] < 40) {
    const unsigned int choice = p_data[0];
    if (choice < 20) {
      exerciseShape2D<float>(choice, zbf, p_data + 2, p_size - 2);
    } else {
      exerciseShape2D<double>(choice - 20, zbf, p_data + 2, p_size - 2);
    }
    return 0;
  }
  const unsigned int choice = (p_data[0] - 40u) % 30u;
  if (choice < 15) {
    exerciseHullOrShape3D<float>(choice, zbf, p_data + 2, p_size - 2);
  } else {
    exerciseHullOrShape3D<double>(choice - 15, zbf, p_data + 2, p_size - 2);
  }
  return 0;
}
