// The class-GUID rows of the engine module's classes: class name, constant name (ZOR_<name>_CLASS_GUID) and
// text, in the framework's class order. A value once given never changes; a new class of the
// module is appended with a value of its own. Included through class_guids.h only.
#pragma once

#define ZOR_CLASS_GUID_ROWS_ENGINE(p_entry) \
  p_entry(ResourcesHandler, RESOURCES_HANDLER, "8683eaad-b7f9-4846-a76d-58694bd63bca") \
  p_entry(CompositorEngine, COMPOSITOR_ENGINE, "e1510c6c-7759-427a-8f64-124d36c6eab6")
