// File lists on the X11 clipboard, the way file managers exchange them: "file://" URIs under
// "text/uri-list" (CR LF after each) and under "x-special/gnome-copied-files" (a "copy" line
// first). Any local client can offer a list, so a line that names no local absolute path is
// skipped, and a directory's tree is walked without following links, to a bounded depth and size.
// Files that exist only on the peer's side are fetched into a private cache first.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/list.h"
#include "zor_common/system/clipboard_file_descriptor.h"
#include "zor_common/text/string.h"

namespace zor {

class IObject;

// A directory tree deeper than this, or a list longer, is refused whole.
constexpr uint32_t MAX_CLIPBOARD_FILE_TREE_DEPTH = 32;
constexpr uint64_t MAX_CLIPBOARD_FILE_LIST_ENTRIES = 100000;

// "file://" and the path, every byte percent-encoded but A-Z, a-z, 0-9, "-", ".", "_", "~" and "/".
String encodeClipboardFileUri(const String& p_path);
// The absolute paths a payload names, decoded, in order: CR dropped, empty lines and "#" comments
// skipped, in the gnome format a first "copy" or "cut" line skipped. A line is accepted when it is
// "file://" or "file://localhost" followed by a path beginning with "/"; "%" and two hexadecimal
// digits give their byte, any other "%" stays; a "\\" is a byte of a name like any other. A path
// holding NUL is refused.
// Each refused line is logged at WARN.
void parseClipboardUriPaths(const uint8_t* p_data, size_t p_size, bool_t p_gnomeFormat, List<String>& p_paths);

// Both payloads of the list's top-level entries (no "/" in the relative path) that have a local
// path; TRUE when the uri-list payload is not empty.
bool_t buildClipboardUriPayloadsFromFiles(const List<ClipboardFileDescriptor>& p_files, Array<uint8_t>& p_uriList,
                                          Array<uint8_t>& p_gnome);
// The entries of a payload, each path with its tree; TRUE when the list is not empty. A path that
// cannot be walked ends the parse with FALSE (the entries before it stay).
bool_t buildClipboardFileListFromUriData(const Array<uint8_t>& p_data, bool_t p_gnomeFormat,
                                         List<ClipboardFileDescriptor>& p_files);
// Appends the path and, for a directory, every entry below it, under p_relativePath. Links are
// not followed: a link to a regular file is offered as that file, any other link is skipped.
bool_t appendClipboardFileTreePosix(List<ClipboardFileDescriptor>& p_files, const String& p_path,
                                    const String& p_relativePath);

// How a fetch batch is bounded: how long each file may take, and a question asked before each
// file whose TRUE stops the batch (a newer list superseded it).
struct ClipboardFetchOptions {
  uint32_t m_fileWaitMilliseconds = 30000;
  bool_t (*m_cancelled)(void* p_data) = nullptr;
  void* m_cancelData = nullptr;
};

// Fetches every entry of p_sources from the peer of p_connection (a server-side or a client-side
// connection) into a new batch directory of the cache, one file after the other; p_fetched gets
// the entries with their local paths. Every relative path is checked first; directories are made
// owner-only, fetched files owner-only and never reached through a link. FALSE at the first
// failure (what was fetched before stays in p_fetched). A new batch deletes the batches of earlier
// runs below the same cache and keeps only the one before it.
bool_t fetchClipboardFilesToLocalCache(IObject* p_connection, const List<ClipboardFileDescriptor>& p_sources,
                                       List<ClipboardFileDescriptor>& p_fetched,
                                       const ClipboardFetchOptions& p_options = ClipboardFetchOptions());
// The cache's base directory, "private/clipboard/x11/" below the user data directory, created
// owner-only; FALSE when there is no user data directory.
bool_t getClipboardCacheDirectory(String& p_directory);

}  // namespace zor
