// The level services of a 2D drawing element's wrapper level: they run on the inner object's
// companion for that level, as WElement2DT's do on the 2D element's, the write form taking the
// element's flag that writes the children as a null object.
#pragma once

#include "zor_common/wrappers/element_level_wrapper_services.h"

#define ZOR_DRAWING_ELEMENT_2D_WRAPPER_SERVICES(p_wrapper, p_getter) \
  ZOR_ELEMENT_LEVEL_WRAPPER_SERVICES(p_wrapper, p_getter)
