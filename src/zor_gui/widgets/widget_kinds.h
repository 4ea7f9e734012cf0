// How the screen GUI engine tells the widget kinds it drives apart: by the class GUID a widget
// answers for (a class derived from a kind answers for it too), and the engine's state of a kind
// on that kind's companion.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/object/cached_cast.h"
#include "zor_common/object/object_reserved.h"

namespace zor {

// p_widget as the interface I of the kind p_class, or null for a widget of another kind. Every
// turn asks it of every widget, so the cast is the cached one: an interface is always asked with
// its own kind's GUID, and a class answers for that GUID alike whatever the object.
template <typename I, typename W>
I* zor_asWidgetKind(W* p_widget, const GUID_t& p_class) {
  return zor_cachedCast<I>(p_widget, [&p_class](W* p_object) { return p_object->findClassGUID(p_class); });
}

// The engine's state S on a kind's companion, or null when the companion keeps none.
template <typename S>
S* zor_findWidgetKindState(ObjectReserved* p_companion) {
  return p_companion != nullptr ? dynamic_cast<S*>(p_companion) : nullptr;
}

}  // namespace zor
