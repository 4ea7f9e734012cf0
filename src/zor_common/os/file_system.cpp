#include "zor_common/os/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/containers/list.h"
#include "zor_common/text/text_escaping.h"

namespace {

mode_t getDirectoryMode(zor::DirectoryPermissionTypeEnum p_permission) {
  switch (p_permission) {
    case zor::DirectoryPermissionTypeEnum::OWNER_ONLY:
      return 0700;
    case zor::DirectoryPermissionTypeEnum::EVERYONE_READ:
      return 0755;
    case zor::DirectoryPermissionTypeEnum::EVERYONE_WRITE:
      return 0777;
    case zor::DirectoryPermissionTypeEnum::EVERYONE_WRITE_STICKY:
      return 01777;
    default:
      return 0;
  }
}

zor::bool_t listDirectory(const zor::String& p_listed, DIR* p_directory, zor::List<zor::FileDescription>& p_out,
                          zor::bool_t p_recursive);

// A subdirectory is opened without following a link, so a link swapped in after its status was
// read still cannot lead the walk elsewhere.
zor::bool_t listSubdirectory(const zor::String& p_path, zor::List<zor::FileDescription>& p_out) {
  const int descriptor = open(p_path.getData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  DIR* directory = descriptor >= 0 ? fdopendir(descriptor) : nullptr;
  if (directory == nullptr) {
    if (descriptor >= 0) {
      close(descriptor);
    }
    ZOR_LOG_WARN("Unable to open directory: %s", zor_escapeLogText(p_path).getData());
    return FALSE;
  }
  return listDirectory(p_path, directory, p_out, TRUE);
}

// Closes p_directory.
zor::bool_t listDirectory(const zor::String& p_listed, DIR* p_directory, zor::List<zor::FileDescription>& p_out,
                          zor::bool_t p_recursive) {
  for (dirent* entry = readdir(p_directory); entry != nullptr; entry = readdir(p_directory)) {
    if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0) {
      continue;
    }
    zor::String path = p_listed;
    path += "/";
    path += entry->d_name;
    struct stat status;
    if (lstat(path.getData(), &status) != 0) {
      ZOR_LOG_WARN("Unable to get stat from file path: %s", zor_escapeLogText(path).getData());
      continue;
    }
    const bool isLink = S_ISLNK(status.st_mode);
    if (isLink && stat(path.getData(), &status) != 0) {
      ZOR_LOG_WARN("Unable to get stat from file path: %s", zor_escapeLogText(path).getData());
      continue;
    }
    const bool isDirectory = S_ISDIR(status.st_mode);
    if (isDirectory && p_recursive && !isLink) {
      if (!listSubdirectory(path, p_out)) {
        ZOR_LOG_WARN("Unable to get file in sub directory: %s", zor_escapeLogText(path).getData());
        closedir(p_directory);
        return FALSE;
      }
      continue;
    }
    zor::FileDescription description;
    description.m_path = path;
    description.m_isDirectory = isDirectory ? TRUE : FALSE;
    description.m_size = static_cast<uint64_t>(status.st_size);
    description.m_changeTime = static_cast<int64_t>(status.st_ctime);
    description.m_accessTime = static_cast<int64_t>(status.st_atime);
    description.m_modificationTime = static_cast<int64_t>(status.st_mtime);
    p_out.pushBack(description);
  }
  closedir(p_directory);
  return TRUE;
}

}  // namespace

zor::bool_t zor_checkIfDirectoryExists(const zor::String& p_path) {
  struct stat status;
  return (stat(p_path.getData(), &status) == 0 && S_ISDIR(status.st_mode)) ? TRUE : FALSE;
}

zor::bool_t zor_checkIfFileExists(const zor::String& p_path) {
  zor::String path = p_path;
  path.setCoherentPathSlashes();
  struct stat status;
  return stat(path.getData(), &status) == 0 ? TRUE : FALSE;
}

zor::bool_t zor_deleteFile(const zor::String& p_path) {
  if (remove(p_path.getData()) != 0) {
    ZOR_LOG_WARN("Unable to delete file:%s", zor_escapeLogText(p_path).getData());
    return FALSE;
  }
  return TRUE;
}

zor::bool_t zor_createDirectoryIfMissing(const zor::String& p_base, const zor::String& p_relative,
                                         zor::DirectoryPermissionTypeEnum p_permission) {
  const mode_t mode = getDirectoryMode(p_permission);
  zor::List<zor::String> levels;
  zor::String relative = p_relative;
  relative.getNestedDirectories(levels);
  for (zor::List<zor::String>::iterator it = levels.begin(); it != levels.end(); ++it) {
    // A relative path without a separator yields one empty level: that would be the base itself.
    if (it->getLength() == 0) {
      continue;
    }
    const zor::String path = p_base + *it;
    if (mkdir(path.getData(), mode) == 0) {
      continue;
    }
    int error = errno;
    if (error == EEXIST) {
      struct stat status;
      if (lstat(path.getData(), &status) == 0 && S_ISDIR(status.st_mode)) {
        continue;
      }
      error = ENOTDIR;
    }
    ZOR_LOG_WARN("Unable to create directory:%s with error:%d", zor_escapeLogText(path).getData(), error);
    return FALSE;
  }
  return TRUE;
}

zor::bool_t zor_getFilesListInDirectory(const zor::String& p_directory, zor::List<zor::FileDescription>& p_out,
                                        zor::bool_t p_recursive) {
  zor::String listed = p_directory;
  const size_t length = listed.getLength();
  if (length > 0 && listed.getData()[length - 1] == '/') {
    listed.deleteRange(length - 1, 1);
  }
  // Opened as given, so that "/" itself can be listed although its trimmed form is empty.
  DIR* directory = opendir(p_directory.getData());
  if (directory == nullptr) {
    ZOR_LOG_WARN("Unable to open directory: %s", zor_escapeLogText(listed).getData());
    return FALSE;
  }
  return listDirectory(listed, directory, p_out, p_recursive);
}
