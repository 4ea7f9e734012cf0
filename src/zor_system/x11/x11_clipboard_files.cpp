/*
 * Converts between clipboard URI payloads and flat lists of files and directories, and copies
 * files named by a remote peer into a local cache. Reading decodes the payload into absolute paths
 * and walks each one into descriptors; publishing encodes the top-level source paths into two
 * payload formats. A remote fetch first checks all relative paths, then opens a fresh batch
 * directory and materializes the entries one after another in list order. Waiting threads and
 * completion callbacks meet in one FetchState, whose mutex guards the fetches in flight, their
 * reference counts and the list of batches.
 */
#include "zor_system/x11/x11_clipboard_files.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "zor_common/application/application_data.h"
#include "zor_common/base/log.h"
#include "zor_common/os/file_system.h"
#include "zor_common/os/time.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/remote/remote_enums.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/event.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_system/x11/x11_window.h"

namespace zor {

namespace {

// Its payload starts with a line "copy" or "cut", followed by one URI per line.
const char* const GNOME_FORMAT = "x-special/gnome-copied-files";
// Holds URIs on lines ended by CR LF; lines that start with "#" are comments.
const char* const URI_LIST_FORMAT = "text/uri-list";

const char* boolText(bool_t p_value) { return p_value ? "TRUE" : "FALSE"; }

// Local paths are taken as they are: on this system a backslash is a byte of a name, and reading
// it as a separator would name another file than the one copied.
String childPathOf(const String& p_directory, const char* p_name) {
  String path = p_directory;
  // Adds the separator only where it is missing: "/" and "a" give "/a", "/x" and "a" give "/x/a".
  if (path.getLength() == 0 || path.getData()[path.getLength() - 1] != '/') {
    path.pushBackAsciiCharacter('/');
  }
  path.pushBackUTF8String(p_name);
  return path;
}

// The last part of a local path, after its last "/"; the whole path when it has none.
String lastPartOf(const String& p_path) {
  // "/a/b" gives "b", but "/a/b/" gives an empty string, which buildClipboardFileListFromUriData
  // replaces with the whole path.
  const char* slash = std::strrchr(p_path.getData(), '/');
  return slash != nullptr ? String(slash + 1) : p_path;
}

// Returns 0 to 15, or -1 for a byte that is no hex digit, which decodeUriLine tests before using
// the value. 'c' gives 99 - 97 + 10 = 12.
int hexValue(uint8_t p_byte) {
  if (p_byte >= '0' && p_byte <= '9') {
    return p_byte - '0';
  }
  if (p_byte >= 'a' && p_byte <= 'f') {
    return p_byte - 'a' + 10;
  }
  if (p_byte >= 'A' && p_byte <= 'F') {
    return p_byte - 'A' + 10;
  }
  return -1;
}

// The decoded absolute path of one URI line; FALSE when the line names none.
bool_t decodeUriLine(const String& p_line, String& p_path) {
  static const char s_scheme[] = "file://";
  static const char s_localhost[] = "localhost/";
  const char* bytes = p_line.getData();
  size_t length = p_line.getLength();
  if (length < sizeof(s_scheme) - 1 || std::memcmp(bytes, s_scheme, sizeof(s_scheme) - 1) != 0) {
    return FALSE;
  }
  bytes += sizeof(s_scheme) - 1;
  length -= sizeof(s_scheme) - 1;
  if (length >= sizeof(s_localhost) - 1 && std::memcmp(bytes, s_localhost, sizeof(s_localhost) - 1) == 0) {
    // Skips one character less than was matched, so that the slash stays as the start of the path:
    // "localhost/tmp" becomes "/tmp".
    bytes += sizeof(s_localhost) - 2;
    length -= sizeof(s_localhost) - 2;
  }
  if (length == 0 || bytes[0] != '/') {
    return FALSE;
  }
  Array<char> decoded;
  for (size_t i = 0; i < length; ++i) {
    const uint8_t byte = static_cast<uint8_t>(bytes[i]);
    // Both digits must lie inside the line. "%20" becomes 2 * 16 + 0 = 32, a space, while an
    // incomplete or malformed escape is kept literally, so "/100%" stays as it is.
    if (byte == '%' && i + 2 < length && hexValue(bytes[i + 1]) >= 0 && hexValue(bytes[i + 2]) >= 0) {
      decoded.pushBack(static_cast<char>(hexValue(bytes[i + 1]) * 16 + hexValue(bytes[i + 2])));
      // Skips the two digits; the loop's own increment steps over the percent sign.
      i += 2;
    } else {
      decoded.pushBack(static_cast<char>(byte));
    }
  }
  // An escape "%00" decodes to a null byte, at which the C file functions would stop reading. The
  // line is refused because they would then act on a shorter path than the one given.
  for (size_t i = 0; i < decoded.getSize(); ++i) {
    if (decoded.getData()[i] == '\0') {
      return FALSE;
    }
  }
  p_path = String::newFromBytes(decoded.getData(), decoded.getSize());
  return p_path.getLength() > 0 ? TRUE : FALSE;
}

// Adds the path and then, for a directory, everything below it, parents before their children.
// FALSE abandons the whole walk, but entries added up to then remain in p_files, so the caller has
// to discard them.
bool_t appendTree(List<ClipboardFileDescriptor>& p_files, uint64_t& p_count, const String& p_path,
                  const String& p_relativePath, uint32_t p_depth) {
  if (p_depth > MAX_CLIPBOARD_FILE_TREE_DEPTH) {
    ZOR_LOG_WARN("Refused the clipboard file list: %s is more than %u levels deep", zor_escapeLogText(p_path).getData(),
                 static_cast<unsigned int>(MAX_CLIPBOARD_FILE_TREE_DEPTH));
    return FALSE;
  }
  // Tested before adding, so the list can reach the limit but not pass it. The counter is passed
  // by reference and covers all levels of the recursion.
  if (p_count >= MAX_CLIPBOARD_FILE_LIST_ENTRIES) {
    ZOR_LOG_WARN("Refused the clipboard file list: more than %llu entries",
                 static_cast<unsigned long long>(MAX_CLIPBOARD_FILE_LIST_ENTRIES));
    return FALSE;
  }
  struct stat status;
  // lstat describes a link itself instead of its target, which is what lets the link case below be
  // recognized.
  if (lstat(p_path.getData(), &status) != 0) {
    ZOR_LOG_WARN("Unable to inspect clipboard file path:%s errno=%d", zor_escapeLogText(p_path).getData(), errno);
    return FALSE;
  }
  if (S_ISLNK(status.st_mode)) {
    // A link is offered only as the regular file it names: a link to a directory could lead
    // anywhere, back into the tree included.
    struct stat target;
    if (stat(p_path.getData(), &target) != 0 || !S_ISREG(target.st_mode)) {
      // A skipped link counts as success: a dangling link or one to a directory must not make the
      // rest of the tree fail.
      ZOR_LOG_INFO("Skipped clipboard link that names no regular file:%s", zor_escapeLogText(p_path).getData());
      return TRUE;
    }
    // From here on size and type are those of the file behind the link, while the entry keeps the
    // link's own path and name.
    status = target;
  }
  ClipboardFileDescriptor entry;
  entry.m_relativePath = p_relativePath;
  entry.m_sourcePath = p_path;
  entry.m_directory = S_ISDIR(status.st_mode) ? TRUE : FALSE;
  entry.m_size = entry.m_directory ? 0 : static_cast<uint64_t>(status.st_size);
  p_files.pushBack(entry);
  ++p_count;
  if (!entry.m_directory) {
    return TRUE;
  }
  DIR* directory = opendir(p_path.getData());
  if (directory == nullptr) {
    ZOR_LOG_WARN("Unable to enumerate clipboard directory path:%s errno=%d", zor_escapeLogText(p_path).getData(),
                 errno);
    return FALSE;
  }
  // A failure in a child ends the loop instead of returning from inside it, so that closedir is
  // still reached.
  bool_t result = TRUE;
  for (dirent* child = readdir(directory); child != nullptr && result; child = readdir(directory)) {
    if (std::strcmp(child->d_name, ".") == 0 || std::strcmp(child->d_name, "..") == 0) {
      continue;
    }
    const String childPath = childPathOf(p_path, child->d_name);
    String childRelative = p_relativePath;
    if (childRelative.getLength() > 0) {
      childRelative.pushBackUTF8String("/");
    }
    childRelative.pushBackUTF8String(child->d_name);
    // The directory stream stays open during the recursion, one per level, so the depth limit also
    // bounds the number of descriptors in use.
    result = appendTree(p_files, p_count, childPath, childRelative, p_depth + 1);
  }
  closedir(directory);
  return result;
}

void appendBytes(Array<uint8_t>& p_bytes, const char* p_text, size_t p_length) {
  p_bytes.pushBackRange(reinterpret_cast<const uint8_t*>(p_text), p_length);
}

// ---- The fetches in flight ----

// One fetch, shared by its waiter and the list of fetches in flight. A completion carries only
// its connection, so it belongs to the oldest fetch in flight on that connection; one whose waiter
// gave up stays listed until its completion comes, so that a late completion never reaches the
// next fetch.
struct FetchRecord {
  // Serves only as an identity to compare with and is not used to reach the connection.
  const void* m_connection = nullptr;
  // Signalled once m_status holds the final value.
  Event m_done;
  uint32_t m_status = static_cast<uint32_t>(SendFileResponseStatusEnum::OTHER);
  // One reference belongs to the waiter in fetchOne and one to the list m_inFlight; whichever side
  // drops the last deletes the record.
  uint32_t m_references = 2;
};

struct FetchState {
  // Guards both lists, the cleaned base, and the status and reference count of every listed
  // record.
  Mutex m_mutex;
  List<FetchRecord*> m_inFlight;
  // The cache whose earlier batches were deleted, and this run's batch directories in it, oldest
  // first.
  String m_cleanedBase;
  List<String> m_batches;
};

FetchState& fetchState() {
  // Created on first use and not deleted, so a completion that arrives while the process is
  // exiting still finds a usable mutex and list.
  static FetchState* s_state = new FetchState();
  return *s_state;
}

// Under the state's mutex.
void dropReferences(FetchRecord* p_record, uint32_t p_count) {
  // Once the count reaches zero the record is gone, so callers must not touch it after this call.
  p_record->m_references -= p_count;
  if (p_record->m_references == 0) {
    delete p_record;
  }
}

void completeFetch(const void* p_connection, SendFileResponseStatusEnum p_status) {
  FetchState& state = fetchState();
  LockGuard<Mutex> guard(state.m_mutex);
  // New fetches are appended at the end, so the first match from the front is the oldest one on
  // this connection.
  for (auto it = state.m_inFlight.begin(); it != state.m_inFlight.end(); ++it) {
    if ((*it)->m_connection == p_connection) {
      // The pointer is saved first because removing the list node ends the use of the iterator.
      FetchRecord* record = *it;
      state.m_inFlight.remove(it);
      // The status must be in place before the signal, as the waiter reads it once woken. The
      // woken waiter also needs the mutex held here, so it cannot drop its reference in the middle
      // of these steps.
      record->m_status = static_cast<uint32_t>(p_status);
      record->m_done.signal();
      dropReferences(record, 1);
      return;
    }
  }
  ZOR_LOG_WARN("Clipboard file fetch completion with status %u and no fetch in flight",
               static_cast<unsigned int>(p_status));
}

// Casts the same interface pointer type to void as fetchOne does for a server connection, so that
// the addresses compare equal; onClientFetchDone mirrors this for the client type.
void onServerFetchDone(IServerToClientRemoteConnection* p_connection, SendFileResponseStatusEnum p_status) {
  completeFetch(static_cast<const void*>(p_connection), p_status);
}

void onClientFetchDone(IClientToServerRemoteConnection* p_connection, SendFileResponseStatusEnum p_status) {
  completeFetch(static_cast<const void*>(p_connection), p_status);
}

// Removes a tree without following any link.
void removeTree(const String& p_path) {
  struct stat status;
  if (lstat(p_path.getData(), &status) != 0) {
    return;
  }
  // lstat reports a link to a directory as a link, so it falls through to unlink and the directory
  // it names keeps its contents.
  if (S_ISDIR(status.st_mode)) {
    DIR* directory = opendir(p_path.getData());
    if (directory != nullptr) {
      for (dirent* child = readdir(directory); child != nullptr; child = readdir(directory)) {
        if (std::strcmp(child->d_name, ".") != 0 && std::strcmp(child->d_name, "..") != 0) {
          removeTree(childPathOf(p_path, child->d_name));
        }
      }
      closedir(directory);
    }
    // Removal is best effort: rmdir succeeds only on an empty directory, so a child that could not
    // be removed leaves its parents standing.
    rmdir(p_path.getData());
    return;
  }
  unlink(p_path.getData());
}

// Under the state's mutex: a new batch keeps only the one before it.
void startBatch(FetchState& p_state, const String& p_base, const String& p_batch) {
  // The first batch in a given base empties that directory of everything found there. The new
  // batch directory must therefore be created after this call, or it would be deleted along with
  // the rest.
  if (p_state.m_cleanedBase != p_base) {
    p_state.m_cleanedBase = p_base;
    p_state.m_batches.clear();
    DIR* directory = opendir(p_base.getData());
    if (directory != nullptr) {
      for (dirent* child = readdir(directory); child != nullptr; child = readdir(directory)) {
        if (std::strcmp(child->d_name, ".") != 0 && std::strcmp(child->d_name, "..") != 0) {
          // The base ends in a slash, so a child's name can be appended directly.
          String earlier = p_base;
          earlier.pushBackUTF8String(child->d_name);
          removeTree(earlier);
        }
      }
      closedir(directory);
    }
  }
  // With batches A and B listed and C starting, A is deleted and the list becomes B, C. The files
  // of the batch just before the new one stay readable while the new one is being fetched.
  while (p_state.m_batches.getSize() > 1) {
    removeTree(p_state.m_batches.front());
    p_state.m_batches.popFront();
  }
  p_state.m_batches.pushBack(p_batch);
}

// The fetched file, checked to be a regular file reached by no link, made owner-only.
bool_t secureFetchedFile(const String& p_path) {
  // O_NOFOLLOW makes open fail if the last path component is a link. The type check and the mode
  // change then use the descriptor, so both apply to the file that was opened even if the path is
  // replaced meanwhile.
  const int fd = open(p_path.getData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    ZOR_LOG_WARN("X11 clipboard cache: fetched file missing sourcePath='%s'", zor_escapeLogText(p_path).getData());
    return FALSE;
  }
  struct stat status;
  const bool_t regular = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) ? TRUE : FALSE;
  // Leaves read and write for the owner and removes all other permission bits, execute included.
  const bool_t secured = regular && fchmod(fd, S_IRUSR | S_IWUSR) == 0 ? TRUE : FALSE;
  close(fd);
  if (!secured) {
    ZOR_LOG_WARN("X11 clipboard cache: fetched path is no regular file sourcePath='%s'",
                 zor_escapeLogText(p_path).getData());
  }
  return secured;
}

// One file fetched and waited for; its status.
SendFileResponseStatusEnum fetchOne(IServerToClientRemoteConnection* p_server, IClientToServerRemoteConnection* p_client,
                                    const String& p_relativePath, const String& p_directory, const String& p_name,
                                    uint32_t p_waitMilliseconds) {
  FetchState& state = fetchState();
  FetchRecord* record = new FetchRecord();
  record->m_connection =
      p_server != nullptr ? static_cast<const void*>(p_server) : static_cast<const void*>(p_client);
  {
    LockGuard<Mutex> guard(state.m_mutex);
    // The record is listed before the request starts, because the completion may come before the
    // request call has returned.
    state.m_inFlight.pushBack(record);
  }
  ZOR_LOG_INFO("X11 clipboard cache: fetch relativePath='%s' dstDirectory='%s' dstFilename='%s'",
               zor_escapeLogText(p_relativePath).getData(), zor_escapeLogText(p_directory).getData(),
               zor_escapeLogText(p_name).getData());
  const bool_t started = p_server != nullptr
                             ? p_server->fetchClipboardFileAsync(p_relativePath, p_directory, p_name, &onServerFetchDone)
                             : p_client->fetchClipboardFileAsync(p_relativePath, p_directory, p_name, &onClientFetchDone);
  bool_t signalled = FALSE;
  if (started) {
    // After a time-out the record stays listed with the list's reference, and the late completion
    // removes and frees it.
    signalled = record->m_done.tryWait(p_waitMilliseconds);
  }
  // Reported for a refused or timed-out fetch. A completion that slips in between the time-out and
  // the lock below does not change the result.
  uint32_t status = static_cast<uint32_t>(SendFileResponseStatusEnum::OTHER);
  {
    LockGuard<Mutex> guard(state.m_mutex);
    // The waiter's reference, and the list's when a refused fetch is still listed: a refusal may
    // have completed it already, and otherwise nothing ever will.
    uint32_t drops = 1;
    if (signalled) {
      status = record->m_status;
    } else if (!started) {
      // If the refusal already ran the completion, the record is no longer listed and only the
      // waiter's reference is dropped. Otherwise both go, 2 - 2 = 0, and the record is deleted
      // here.
      for (auto it = state.m_inFlight.begin(); it != state.m_inFlight.end(); ++it) {
        if (*it == record) {
          state.m_inFlight.remove(it);
          drops = 2;
          break;
        }
      }
    }
    dropReferences(record, drops);
  }
  ZOR_LOG_INFO("X11 clipboard cache: fetch finished relativePath='%s' started=%s status=%u",
               zor_escapeLogText(p_relativePath).getData(), boolText(started), static_cast<unsigned int>(status));
  return static_cast<SendFileResponseStatusEnum>(status);
}

}  // namespace

String encodeClipboardFileUri(const String& p_path) {
  static const char s_hex[] = "0123456789ABCDEF";
  const String& path = p_path;
  Array<char> uri;
  const char* scheme = "file://";
  uri.pushBackRange(scheme, std::strlen(scheme));
  for (size_t i = 0; i < path.getLength(); ++i) {
    const uint8_t byte = static_cast<uint8_t>(path.getData()[i]);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '-' ||
        byte == '.' || byte == '_' || byte == '~' || byte == '/') {
      uri.pushBack(static_cast<char>(byte));
    } else {
      // The high four bits pick the first digit and the low four the second: byte 0xC3 gives
      // "%C3".
      const char escaped[3] = {'%', s_hex[byte >> 4], s_hex[byte & 0x0F]};
      uri.pushBackRange(escaped, 3);
    }
  }
  return String::newFromBytes(uri.getData(), uri.getSize());
}

// Appends the decoded paths to p_paths in payload order. A line that cannot be decoded is logged
// and skipped, so one foreign URI does not spoil the others.
void parseClipboardUriPaths(const uint8_t* p_data, size_t p_size, bool_t p_gnomeFormat, List<String>& p_paths) {
  // For a plain URI list the header counts as already seen, so a line "copy" there is treated as
  // an undecodable URI.
  bool_t headerSeen = p_gnomeFormat ? FALSE : TRUE;
  size_t position = 0;
  while (position < p_size) {
    Array<char> line;
    while (position < p_size && p_data[position] != '\n') {
      // Dropping carriage returns lets lines ended by CR LF and by LF alone parse alike.
      if (p_data[position] != '\r') {
        line.pushBack(static_cast<char>(p_data[position]));
      }
      ++position;
    }
    // Steps over the line feed. After a last line without one, position becomes p_size + 1, which
    // also ends the outer loop.
    ++position;
    if (line.getSize() == 0 || line.getData()[0] == '#') {
      continue;
    }
    const String text = String::newFromBytes(line.getData(), line.getSize());
    // Only the first line that is neither blank nor a comment can be the header. "copy" and "cut"
    // are both dropped without passing the difference on, and a first line that is neither is read
    // as a URI.
    if (!headerSeen) {
      headerSeen = TRUE;
      if (text == "copy" || text == "cut") {
        continue;
      }
    }
    String path;
    if (!decodeUriLine(text, path)) {
      ZOR_LOG_WARN("X11 clipboard parse: unable to decode URI '%s'", zor_escapeLogText(text).getData());
      continue;
    }
    ZOR_LOG_INFO("X11 clipboard parse: uri='%s' absolutePath='%s'", zor_escapeLogText(text).getData(),
                 zor_escapeLogText(path).getData());
    p_paths.pushBack(path);
  }
}

bool_t buildClipboardUriPayloadsFromFiles(const List<ClipboardFileDescriptor>& p_files, Array<uint8_t>& p_uriList,
                                          Array<uint8_t>& p_gnome) {
  p_uriList.clear();
  p_gnome.clear();
  ZOR_LOG_INFO("X11 clipboard publish: sourceDescriptors=%u", static_cast<unsigned int>(p_files.getSize()));
  appendBytes(p_gnome, "copy", 4);
  for (auto it = p_files.beginConst(); it != p_files.endConst(); ++it) {
    const ClipboardFileDescriptor& entry = *it;
    // A directory stands for its whole tree: only top-level entries are named.
    if (entry.m_sourcePath.getLength() == 0 || std::strchr(entry.m_relativePath.getData(), '/') != nullptr) {
      continue;
    }
    const String uri = encodeClipboardFileUri(entry.m_sourcePath);
    ZOR_LOG_INFO("X11 clipboard publish: relativePath='%s' sourcePath='%s' uri='%s' directory=%s size=%llu",
                 zor_escapeLogText(entry.m_relativePath).getData(), zor_escapeLogText(entry.m_sourcePath).getData(),
                 zor_escapeLogText(uri).getData(), boolText(entry.m_directory),
                 static_cast<unsigned long long>(entry.m_size));
    appendBytes(p_uriList, uri.getData(), uri.getLength());
    appendBytes(p_uriList, "\r\n", 2);
    appendBytes(p_gnome, "\n", 1);
    appendBytes(p_gnome, uri.getData(), uri.getLength());
  }
  ZOR_LOG_INFO("X11 clipboard publish: uriListBytes=%llu gnomeBytes=%llu",
               static_cast<unsigned long long>(p_uriList.getSize()), static_cast<unsigned long long>(p_gnome.getSize()));
  // The URI list decides, because the other payload holds at least "copy" even when no entry was
  // named.
  return p_uriList.getSize() > 0 ? TRUE : FALSE;
}

bool_t buildClipboardFileListFromUriData(const Array<uint8_t>& p_data, bool_t p_gnomeFormat,
                                         List<ClipboardFileDescriptor>& p_files) {
  p_files.clear();
  ZOR_LOG_INFO("X11 clipboard parse: format=%s payloadSize=%llu", p_gnomeFormat ? GNOME_FORMAT : URI_LIST_FORMAT,
               static_cast<unsigned long long>(p_data.getSize()));
  List<String> paths;
  parseClipboardUriPaths(p_data.getData(), p_data.getSize(), p_gnomeFormat, paths);
  // Shared by all paths of the payload, so the entry limit applies to the clipboard as a whole and
  // not to each path.
  uint64_t count = 0;
  for (auto it = paths.beginConst(); it != paths.endConst(); ++it) {
    // Entries are named relative to the copied item: "/home/x/docs" becomes "docs" and a file
    // inside it "docs/a.txt".
    String relative = lastPartOf(*it);
    if (relative.getLength() == 0) {
      relative = *it;
    }
    // One failing tree refuses the whole list, which keeps a partial copy from passing as
    // complete. Entries gathered so far stay in p_files and are invalid on FALSE.
    if (!appendTree(p_files, count, *it, relative, 0)) {
      return FALSE;
    }
  }
  ZOR_LOG_INFO("X11 clipboard parse: descriptors=%u", static_cast<unsigned int>(count));
  return count > 0 ? TRUE : FALSE;
}

bool_t appendClipboardFileTreePosix(List<ClipboardFileDescriptor>& p_files, const String& p_path,
                                    const String& p_relativePath) {
  // Starting from the entries already present makes the limit hold across several calls that fill
  // one list.
  uint64_t count = p_files.getSize();
  return appendTree(p_files, count, p_path, p_relativePath, 0);
}

// The resulting path ends in a slash, which startBatch and the batch path rely on when they append
// names. p_directory is written only on success.
bool_t getClipboardCacheDirectory(String& p_directory) {
  String base;
  if (!zor_getUserDataDirectory(base) || base.getLength() == 0) {
    ZOR_LOG_WARN("X11 clipboard cache: unable to resolve cache directory");
    return FALSE;
  }
  base.normalizeDirectoryPath();
  if (!zor_createDirectoryIfMissing(base, String("private/clipboard/x11/"), DirectoryPermissionTypeEnum::OWNER_ONLY)) {
    ZOR_LOG_WARN("X11 clipboard cache: unable to resolve cache directory");
    return FALSE;
  }
  base.pushBackUTF8String("private/clipboard/x11/");
  p_directory = base;
  return TRUE;
}

bool_t fetchClipboardFilesToLocalCache(IObject* p_connection, const List<ClipboardFileDescriptor>& p_sources,
                                       List<ClipboardFileDescriptor>& p_fetched, const ClipboardFetchOptions& p_options) {
  p_fetched.clear();
  if (p_connection == nullptr) {
    return FALSE;
  }
  // The server interface is tried first and the client one only if that fails, so past the check
  // below one of the two pointers is set and the other is null.
  IServerToClientRemoteConnection* server = dynamic_cast<IServerToClientRemoteConnection*>(p_connection);
  IClientToServerRemoteConnection* client =
      server == nullptr ? dynamic_cast<IClientToServerRemoteConnection*>(p_connection) : nullptr;
  if (server == nullptr && client == nullptr) {
    ZOR_LOG_WARN("X11 clipboard cache: unsupported connection object class");
    return FALSE;
  }
  // Every path the peer names is checked before anything is created.
  for (auto it = p_sources.beginConst(); it != p_sources.endConst(); ++it) {
    // The check runs on a copy with the same slash conversion that is applied again before use
    // below, so the path tested is the path later created.
    String relative = it->m_relativePath;
    relative.setCoherentPathSlashes();
    if (!isSafeClipboardRelativePath(relative)) {
      ZOR_LOG_WARN("X11 clipboard cache: refused relativePath='%s': it leaves the batch directory",
                   zor_escapeLogText(it->m_relativePath).getData());
      return FALSE;
    }
  }
  String base;
  if (!getClipboardCacheDirectory(base)) {
    return FALSE;
  }
  // The name is the current time value followed by a slash, so that relative paths can be appended
  // to the batch path directly.
  const String batchName = String::newFormatted("%llu/", static_cast<unsigned long long>(zor_getCurrentTime()));
  String batch = base;
  batch.pushBackUTF8String(batchName.getData());
  {
    FetchState& state = fetchState();
    LockGuard<Mutex> guard(state.m_mutex);
    startBatch(state, base, batch);
  }
  if (!zor_createDirectoryIfMissing(base, batchName, DirectoryPermissionTypeEnum::OWNER_ONLY)) {
    ZOR_LOG_WARN("X11 clipboard cache: unable to create batch directory base='%s' dir='%s'",
                 zor_escapeLogText(base).getData(), zor_escapeLogText(batchName).getData());
    return FALSE;
  }
  ZOR_LOG_INFO("X11 clipboard cache: batchBaseDirectory='%s' sourceDescriptors=%u", zor_escapeLogText(batch).getData(),
               static_cast<unsigned int>(p_sources.getSize()));
  for (auto it = p_sources.beginConst(); it != p_sources.endConst(); ++it) {
    // Asked only between entries: a fetch already running is waited for until it completes or
    // reaches its own time-out.
    if (p_options.m_cancelled != nullptr && p_options.m_cancelled(p_options.m_cancelData)) {
      ZOR_LOG_INFO("X11 clipboard cache: batch superseded before relativePath='%s'",
                   zor_escapeLogText(it->m_relativePath).getData());
      return FALSE;
    }
    ClipboardFileDescriptor entry = *it;
    // The source path that came with the entry is meaningful only to the peer; it is replaced by
    // the local path once the entry exists here.
    entry.m_sourcePath = String();
    entry.m_relativePath.setCoherentPathSlashes();
    if (entry.m_directory) {
      String relativeDirectory = entry.m_relativePath;
      relativeDirectory.normalizeDirectoryPath();
      if (!zor_createDirectoryIfMissing(batch, relativeDirectory, DirectoryPermissionTypeEnum::OWNER_ONLY)) {
        ZOR_LOG_WARN("X11 clipboard cache: unable to create directory relativePath='%s'",
                     zor_escapeLogText(entry.m_relativePath).getData());
        return FALSE;
      }
      entry.m_sourcePath = batch;
      entry.m_sourcePath.pushBackUTF8String(entry.m_relativePath.getData());
      ZOR_LOG_INFO("X11 clipboard cache: materialized directory relativePath='%s' sourcePath='%s'",
                   zor_escapeLogText(entry.m_relativePath).getData(), zor_escapeLogText(entry.m_sourcePath).getData());
      p_fetched.pushBack(entry);
      continue;
    }
    String parent;
    // "docs/a.txt" splits into the name "a.txt" and the parent "docs"; a top-level file has an
    // empty parent and lands directly in the batch directory.
    const String name = entry.m_relativePath.getFileName(&parent);
    String directory = batch;
    if (parent.getLength() > 0) {
      parent.normalizeDirectoryPath();
      // The parent is created here as well, so a file may be listed before its directory or
      // without any entry for it.
      if (!zor_createDirectoryIfMissing(batch, parent, DirectoryPermissionTypeEnum::OWNER_ONLY)) {
        ZOR_LOG_WARN("X11 clipboard cache: unable to create parent directory '%s'",
                     zor_escapeLogText(parent).getData());
        return FALSE;
      }
      directory.pushBackUTF8String(parent.getData());
    }
    directory.normalizeDirectoryPath();
    if (name.getLength() == 0) {
      ZOR_LOG_WARN("X11 clipboard cache: empty destination file name for relativePath='%s'",
                   zor_escapeLogText(entry.m_relativePath).getData());
      return FALSE;
    }
    // The first failure ends the batch. p_fetched then still holds the earlier entries, so callers
    // have to go by the return value.
    if (fetchOne(server, client, entry.m_relativePath, directory, name, p_options.m_fileWaitMilliseconds) !=
        SendFileResponseStatusEnum::SUCCESS) {
      return FALSE;
    }
    entry.m_sourcePath = directory;
    entry.m_sourcePath.pushBackUTF8String(name.getData());
    // Runs before the entry joins p_fetched, so each file listed there has passed the check and is
    // owner-only.
    if (!secureFetchedFile(entry.m_sourcePath)) {
      return FALSE;
    }
    ZOR_LOG_INFO("X11 clipboard cache: materialized file relativePath='%s' sourcePath='%s'",
                 zor_escapeLogText(entry.m_relativePath).getData(), zor_escapeLogText(entry.m_sourcePath).getData());
    p_fetched.pushBack(entry);
  }
  return p_fetched.isEmpty() ? FALSE : TRUE;
}

bool_t X11Window::isFileListAvailableFromClipboard() const {
  Display* display = getLevel().m_display;
  if (display == nullptr) {
    return FALSE;
  }
  Array<Atom> wanted;
  wanted.pushBack(XInternAtom(display, GNOME_FORMAT, False));
  wanted.pushBack(XInternAtom(display, URI_LIST_FORMAT, False));
  // Either format is enough, since getFileListFromClipboard can build the list from one alone.
  const bool_t available = isAnyClipboardTargetAvailable(wanted);
  ZOR_LOG_INFO("X11 clipboard detect: fileListAvailable=%s", boolText(available));
  return available;
}

bool_t X11Window::getFileListFromClipboard(List<ClipboardFileDescriptor>& p_files) const {
  p_files.clear();
  if (!isFileListAvailableFromClipboard()) {
    return FALSE;
  }
  Array<uint8_t> bytes;
  bool_t built = FALSE;
  if (topWindow()->getCustomDataFromClipboard(String(GNOME_FORMAT), bytes)) {
    ZOR_LOG_INFO("X11 clipboard read: found x-special/gnome-copied-files bytes=%llu",
                 static_cast<unsigned long long>(bytes.getSize()));
    built = buildClipboardFileListFromUriData(bytes, TRUE, p_files);
  }
  // Reached both when the first format is missing and when its payload gave no usable list. The
  // builder clears p_files at its start, so nothing of the first attempt is mixed in.
  if (!built && topWindow()->getCustomDataFromClipboard(String(URI_LIST_FORMAT), bytes)) {
    ZOR_LOG_INFO("X11 clipboard read: found text/uri-list bytes=%llu", static_cast<unsigned long long>(bytes.getSize()));
    built = buildClipboardFileListFromUriData(bytes, FALSE, p_files);
  }
  if (!built) {
    p_files.clear();
    ZOR_LOG_WARN("X11 clipboard read: unable to build file list from advertised formats");
    return FALSE;
  }
  return TRUE;
}

// Stores and offers the files as two payloads built from one list. Only entries with a local
// source path can be published, so remote files have to go through fetchClipboardFilesToLocalCache
// first.
bool_t X11Window::setFileListToClipboard(const List<ClipboardFileDescriptor>& p_files) {
  if (p_files.isEmpty()) {
    ZOR_LOG_WARN("Cannot set an empty file list to the X11 clipboard");
    return FALSE;
  }
  if (!requireStarted()) {
    return FALSE;
  }
  Array<uint8_t> uriList;
  Array<uint8_t> gnome;
  if (!buildClipboardUriPayloadsFromFiles(p_files, uriList, gnome)) {
    ZOR_LOG_WARN("Unable to build clipboard URI payload from file list");
    return FALSE;
  }
  X11WindowLevel& level = getLevel();
  // Has to run before the two payloads are stored, not after. It also comes only after they were
  // built, so an unusable file list leaves the stored clipboard data alone.
  clearStoredClipboardPayloads(this);
  Array<uint8_t>* existing = nullptr;
  // Each payload is stored under its own name because their bytes differ. The results of pushBack
  // are not examined, so both calls rely on the clearing above having removed any older entry of
  // the same name.
  level.m_clipboardCustomData.pushBack(String(URI_LIST_FORMAT), uriList, &existing);
  level.m_clipboardCustomData.pushBack(String(GNOME_FORMAT), gnome, &existing);
  Array<Atom> targets;
  targets.pushBack(XInternAtom(level.m_display, URI_LIST_FORMAT, False));
  targets.pushBack(XInternAtom(level.m_display, GNOME_FORMAT, False));
  if (!setTargetDataToClipboard(targets, uriList)) {
    ZOR_LOG_WARN("Unable to set file list to the X11 clipboard");
    return FALSE;
  }
  ZOR_LOG_INFO("X11 clipboard publish: advertisedTargets=2 primaryPayload='text/uri-list'");
  return TRUE;
}

}  // namespace zor
