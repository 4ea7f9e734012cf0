// The private companion of a 3D element that carries geometry (a shape, extrusion, lathe,
// polygon-hull or mesh element) as the interface layer sees it: the level services that their
// wrappers run. Every such level hands out the same services, so the per-level companion names
// are one class; a level that grows run-time values of its own gets a class of its own then. The
// project module implements it; the order of its operations is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/project/element_level_reserved.h"

namespace zor {

class IDeserializer;
class IObject;
class ISerializer;

class GeometryElement3DReserved {
 public:
  virtual ~GeometryElement3DReserved() = 0;

  ZOR_RESERVED_LEVEL_SERVICES
};

inline GeometryElement3DReserved::~GeometryElement3DReserved() {}

static_assert(sizeof(GeometryElement3DReserved) == sizeof(void*), "the companion's interface holds no data");

template <typename T>
using ShapeElement3DReserved = GeometryElement3DReserved;
template <typename T>
using CuboidElement3DReserved = GeometryElement3DReserved;
template <typename T>
using SphereElement3DReserved = GeometryElement3DReserved;
template <typename T>
using TorusElement3DReserved = GeometryElement3DReserved;
template <typename T>
using CapsuleElement3DReserved = GeometryElement3DReserved;
template <typename T>
using CylinderElement3DReserved = GeometryElement3DReserved;
template <typename T>
using ConeElement3DReserved = GeometryElement3DReserved;
template <typename T>
using TubeElement3DReserved = GeometryElement3DReserved;
template <typename T>
using PlaneElement3DReserved = GeometryElement3DReserved;
template <typename T>
using ExtrusionElement3DReserved = GeometryElement3DReserved;
template <typename T>
using LatheElement3DReserved = GeometryElement3DReserved;
template <typename T>
using PolygonHullElement3DReserved = GeometryElement3DReserved;
template <typename T>
using MeshElement3DReserved = GeometryElement3DReserved;

}  // namespace zor
