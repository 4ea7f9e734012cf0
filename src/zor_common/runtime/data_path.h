// How the data-file functions and the import and export dispatchers turn the path they are given
// into the file they open, and where they take a format key from when none is given.
#pragma once

#include "zor_common/text/string.h"

// p_path when absolute; else p_path below p_directory (the current working directory when it is
// empty), joined with one "/". Backslashes become "/" either way.
zor::String zor_resolveDataPath(const zor::String& p_path, const zor::String& p_directory);
// p_directory, or the current working directory when it is empty.
zor::String zor_getDataBaseDirectory(const zor::String& p_directory);
// The text after the last "." of the path's file name; empty when the name has none. A dot in a
// directory name never counts, so "/a.b/file" has no extension.
zor::String zor_getPathExtension(const zor::String& p_path);
