// The class-GUID rows of the engine module's classes: class name, constant name (ZOR_<name>_CLASS_GUID) and
// text, in the framework's class order. A value once given never changes; a new class of the
// module is appended with a value of its own. Included by the code that names these classes.
#pragma once

#include "zor_common/runtime/class_guids.h"

#define ZOR_CLASS_GUID_ROWS_ENGINE(p_entry) \
  p_entry(ResourcesHandler, RESOURCES_HANDLER, "8683eaad-b7f9-4846-a76d-58694bd63bca") \
  p_entry(CompositorEngine, COMPOSITOR_ENGINE, "e1510c6c-7759-427a-8f64-124d36c6eab6")

ZOR_DECLARE_MODULE_CLASS_GUIDS(Engine, ZOR_CLASS_GUID_ROWS_ENGINE)
