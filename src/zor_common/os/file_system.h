// The file-system functions that the directory set-up, the log rotation and the plug-in and font
// searches stand on: existence checks, deletion, creation of nested directories with a chosen
// access mode, and directory listings. None needs the application data; failures are results
// with a WARN line.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/text/string.h"

namespace zor {

template <typename T>
class List;

// The mode given to each directory that zor_createDirectoryIfMissing creates, before the
// process's file-creation mask narrows it. Any other value gives mode 0.
enum class DirectoryPermissionTypeEnum : int32_t {
  OWNER_ONLY = 0,             // 0700
  EVERYONE_READ = 1,          // 0755
  EVERYONE_WRITE = 2,         // 0777
  EVERYONE_WRITE_STICKY = 3,  // 01777
};

// One entry of a directory listing. Times are whole seconds since the epoch.
class FileDescription {
 public:
  FileDescription() : m_isDirectory(FALSE), m_size(0), m_changeTime(0), m_accessTime(0), m_modificationTime(0) {}

  // The listed directory (without a trailing "/"), "/", and the entry's name.
  String m_path;
  bool_t m_isDirectory;
  uint64_t m_size;
  int64_t m_changeTime;
  int64_t m_accessTime;
  int64_t m_modificationTime;
};

}  // namespace zor

// True when the path's status can be read and it is a directory.
zor::bool_t zor_checkIfDirectoryExists(const zor::String& p_path);
// True when something of any kind exists at the path, its "\" taken as "/".
zor::bool_t zor_checkIfFileExists(const zor::String& p_path);
// Removes a file or an empty directory.
[[nodiscard]] zor::bool_t zor_deleteFile(const zor::String& p_path);

// Creates every level of p_relative below p_base, outermost first ("a/b/" creates a, then a/b).
// p_base ends with "/" and is not created itself. A level that already exists as a directory is
// accepted; one that exists as anything else, a symbolic link included, is a failure, so nothing
// is ever created through a planted link. The first failure is logged and ends the call; levels
// created before it stay.
[[nodiscard]] zor::bool_t zor_createDirectoryIfMissing(const zor::String& p_base, const zor::String& p_relative,
                                                       zor::DirectoryPermissionTypeEnum p_permission);

// Appends one entry per directory entry other than "." and "..", in the system's order. Without
// p_recursive a subdirectory is an entry of its own; with it, its entries are listed in its place.
// A symbolic link is an entry, described by its target, and is never descended into. Entries
// appended before a failure stay in p_out.
[[nodiscard]] zor::bool_t zor_getFilesListInDirectory(const zor::String& p_directory,
                                                      zor::List<zor::FileDescription>& p_out, zor::bool_t p_recursive);
