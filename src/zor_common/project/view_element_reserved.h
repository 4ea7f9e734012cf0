// The private companions of the view item, the container view and the docking layout as the
// interface layer sees them: the level services their wrappers run, the container view's list of
// checked items, and the docking layout's solved separators. The view item stands on a tree node
// and the two views on the 2D element, so each level writes with the flag that writes the children
// as a null object. The project module implements them; the order of their operations is frozen.
#pragma once

#include <cstdint>

#include "zor_common/base/pair.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/math/vector2.h"
#include "zor_common/project/element_level_reserved.h"

namespace zor {

class IDeserializer;
class IListOfObjects;
class IObject;
class ISerializer;

// The companion of a view level that keeps no run-time value of its own.
class ViewLevelReserved {
 public:
  virtual ~ViewLevelReserved() = 0;

  ZOR_RESERVED_LEVEL_SERVICES
};

inline ViewLevelReserved::~ViewLevelReserved() {}

class ContainerViewReserved {
 public:
  virtual ~ContainerViewReserved() = 0;

  // The item a view last checked (the anchor of a range selection), or null; with p_addRef and an
  // item the caller receives a reference of its own. The setter holds a reference to p_item
  // (null allowed) and gives back the one held.
  virtual IObject* getLastCheckedItem(bool_t p_addRef) const = 0;
  virtual void setLastCheckedItem(IObject* p_item) = 0;
  // The items the user checked, or null.
  virtual const IListOfObjects* getCheckedItems() const = 0;
  // The items the user checked, created on the first call; with p_addRef the caller receives a
  // reference of its own.
  virtual IListOfObjects* getMutableCheckedItems(bool_t p_addRef) = 0;
  // Gives back the list of checked items: none is held.
  virtual void clearCheckedItems() = 0;
  // Whether the next layout pass measures the items again.
  virtual bool_t isLayoutChanged() const = 0;
  virtual void setLayoutChanged(bool_t p_changed) = 0;

  ZOR_RESERVED_LEVEL_SERVICES
};

inline ContainerViewReserved::~ContainerViewReserved() {}

static_assert(sizeof(ViewLevelReserved) == sizeof(void*) && sizeof(ContainerViewReserved) == sizeof(void*),
              "the companions' interfaces hold no data");

template <typename T>
using ViewItemReserved = ViewLevelReserved;
template <typename T>
using ContainerViewElement2DReserved = ContainerViewReserved;

// What the compositor solves for a docking layout in each pass and hit testing reads: the position
// of every separator, in the order of the separators, and the pieces of separator line that border
// anchored children (start and length along the line; the tag holds the separator's index in bits
// 0 to 29 and two flags in bits 30 and 31). Never copied or stored.
template <typename T>
class DockingLayoutElement2DReserved {
 public:
  typedef Pair<Vector2<T>, uint32_t> SeparatorSegment;

  virtual ~DockingLayoutElement2DReserved() = 0;

  ZOR_RESERVED_VALUE(Array<T>, HSeparatorPositions)
  ZOR_RESERVED_VALUE(Array<T>, VSeparatorPositions)
  ZOR_RESERVED_VALUE(Array<SeparatorSegment>, HSeparatorSegments)
  ZOR_RESERVED_VALUE(Array<SeparatorSegment>, VSeparatorSegments)

  ZOR_RESERVED_LEVEL_SERVICES
};

template <typename T>
inline DockingLayoutElement2DReserved<T>::~DockingLayoutElement2DReserved() {}

}  // namespace zor
