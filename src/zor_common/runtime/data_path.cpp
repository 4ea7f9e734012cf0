#include "zor_common/runtime/data_path.h"

#include <cstring>

#include "zor_common/os/process_info.h"

zor::String zor_getDataBaseDirectory(const zor::String& p_directory) {
  if (p_directory.getLength() != 0) {
    return p_directory;
  }
  zor::String current;
  // A working directory that cannot be read is logged, and paths then stay relative.
  static_cast<void>(zor_getCurrentWorkingDirectory(current));
  return current;
}

zor::String zor_resolveDataPath(const zor::String& p_path, const zor::String& p_directory) {
  zor::String resolved = p_path;
  if (!p_path.isAbsolutePath()) {
    const zor::String base = zor_getDataBaseDirectory(p_directory);
    const size_t length = base.getLength();
    const char last = length != 0 ? base.getData()[length - 1] : '/';
    resolved = last == '/' || last == '\\' ? base + p_path : base + "/" + p_path;
  }
  resolved.setCoherentPathSlashes();
  return resolved;
}

zor::String zor_getPathExtension(const zor::String& p_path) {
  const zor::String name = p_path.getFileName(nullptr);
  const char* dot = strrchr(name.getData(), '.');
  return dot != nullptr ? zor::String(dot + 1) : zor::String();
}
