// The private companion of a scene with an unfolded area as its geometry engine reaches it: the
// area of the engine's run-time records of the elements it unfolded, with the rectangle and the
// transforms it laid them out with, and the level services that the scene wrappers run. The
// project module implements it; the order of its operations is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/project/element_level_reserved.h"

namespace zor {

class IDeserializer;
class IObject;
class ISerializer;

template <typename Area>
class IUnfoldedSceneReserved {
 public:
  virtual ~IUnfoldedSceneReserved() = 0;

  virtual const Area& getUnfoldedElements() const = 0;
  virtual Area& getMutableUnfoldedElements() = 0;
  // Releases every record's references that are set, frees the records' storage and returns the
  // rectangle and the transforms to their initial values.
  virtual void clearUnfoldedElements() = 0;

  ZOR_RESERVED_OBJECT_LEVEL_SERVICES
};

template <typename Area>
inline IUnfoldedSceneReserved<Area>::~IUnfoldedSceneReserved() {}

}  // namespace zor
