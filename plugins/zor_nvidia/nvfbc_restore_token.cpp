/*
 * Works out where one small secret lives on disk, takes it from there (reads and deletes it) and
 * stores a new one in its place. The path comes first and is passed to the other two calls: an
 * empty path makes the take return 0 and the store return FALSE, so a user without a usable folder
 * simply goes on without a token. Because the take removes the file, a token serves one attempt
 * unless a store follows.
 */
#include "nvfbc_restore_token.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "zor_common/application/application_data.h"
#include "zor_common/base/log.h"
#include "zor_common/os/file_system.h"

namespace zor {

namespace {

const char* const PRIVATE_FOLDER = "private/";
const char* const TOKEN_FILE = "nvfbc-wayland.restore-token";

// The folder must be a real directory of this user's, and only this user's.
bool isPrivateDirectory(const String& p_path) {
  // lstat judges the entry itself, so a symbolic link to a directory fails S_ISDIR.
  struct stat status;
  if (lstat(p_path.getData(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid()) {
    return false;
  }
  // Mode 0755 & 077 leaves 055, so chmod is tried; 0700 leaves 0 and is accepted as it is.
  return (status.st_mode & 077) == 0 || chmod(p_path.getData(), 0700) == 0;
}

}  // namespace

String zor_getNvFBCRestoreTokenPath() {
  String base;
  if (!zor_getUserDataDirectory(base) || base.getLength() == 0) {
    return String();
  }
  if (base.getData()[base.getLength() - 1] != '/') {
    base += "/";
  }
  if (!zor_createDirectoryIfMissing(base, String(PRIVATE_FOLDER), DirectoryPermissionTypeEnum::OWNER_ONLY)) {
    return String();
  }
  const String folder = base + PRIVATE_FOLDER;
  if (!isPrivateDirectory(folder)) {
    ZOR_LOG_WARN("The NvFBC restore token folder is not a private directory of this user");
    return String();
  }
  return folder + TOKEN_FILE;
}

size_t zor_takeNvFBCRestoreToken(const String& p_path, char (&p_token)[NVFBC_RESTORE_TOKEN_CAPACITY]) {
  // Terminated up front, so a return of 0 still leaves a valid empty string for callers that copy
  // length + 1 bytes.
  p_token[0] = '\0';
  if (p_path.getLength() == 0) {
    return 0;
  }
  const char* path = p_path.getData();
  size_t length = 0;
  // Non-blocking: a pipe planted at the path must not hang the capture.
  const int fd = open(path, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd >= 0) {
    struct stat status;
    // The checks use the open descriptor, so the file examined is the one read. A size below the
    // capacity leaves room for the terminator.
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0 &&
        status.st_size < static_cast<off_t>(NVFBC_RESTORE_TOKEN_CAPACITY)) {
      char bytes[NVFBC_RESTORE_TOKEN_CAPACITY];
      const size_t size = static_cast<size_t>(status.st_size);
      size_t got = 0;
      while (got < size) {
        const ssize_t n = read(fd, bytes + got, size - got);
        if (n < 0 && errno == EINTR) {
          continue;
        }
        if (n <= 0) {
          break;
        }
        got += static_cast<size_t>(n);
      }
      // Only a token read whole is used.
      if (got == size) {
        // A NUL inside the file ends the token: 10 bytes with a NUL at index 4 give length 4.
        length = strnlen(bytes, got);
        memcpy(p_token, bytes, length);
        p_token[length] = '\0';
      }
    }
    close(fd);
  }
  struct stat status;
  // This runs even when the open failed: O_NOFOLLOW refuses a link, and unlink then removes the
  // link, not its target.
  if (lstat(path, &status) == 0 && !S_ISDIR(status.st_mode) && unlink(path) != 0) {
    ZOR_LOG_WARN("Unable to delete the NvFBC restore token file");
  }
  return length;
}

bool_t zor_storeNvFBCRestoreToken(const String& p_path, const char* p_token) {
  const size_t length = p_token != nullptr ? strnlen(p_token, NVFBC_RESTORE_TOKEN_CAPACITY) : 0;
  if (p_path.getLength() == 0 || length == 0 || length >= NVFBC_RESTORE_TOKEN_CAPACITY) {
    return FALSE;
  }
  // The temporary name is in the same folder, so rename can replace the old file in one step.
  String temporary = p_path + ".XXXXXX";
  // mkostemp creates the file 0600 and never opens one that exists.
  const int fd = mkostemp(temporary.getMutableData(), O_CLOEXEC);
  if (fd < 0) {
    ZOR_LOG_WARN("Unable to create the NvFBC restore token file");
    return FALSE;
  }
  bool written = fchmod(fd, 0600) == 0;
  size_t done = 0;
  while (written && done < length) {
    const ssize_t n = write(fd, p_token + done, length - done);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    written = n > 0;
    done += n > 0 ? static_cast<size_t>(n) : 0;
  }
  // The data is flushed before the rename, so the final name does not come to stand for unwritten
  // content.
  written = written && fsync(fd) == 0;
  // close comes first in the condition so that the descriptor is closed after a failed write too.
  written = close(fd) == 0 && written;
  if (!written || rename(temporary.getData(), p_path.getData()) != 0) {
    unlink(temporary.getData());
    ZOR_LOG_WARN("Unable to write the NvFBC restore token file");
    return FALSE;
  }
  return TRUE;
}

}  // namespace zor
