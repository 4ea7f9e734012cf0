// The data files: one framework object written to a file or a byte array and read back, in the
// serializer format that a file-format key names ("raw", "zbf", "xml", "json"). The binary formats
// are framed in a 32-byte container header (format GUID, XXH64 of the payload with the format's
// seed, payload length); the text formats are written as they are. The payload holds the file
// header record and the object, written by the object templates.
//
// The format key is looked up in the serializer-format registry. The loaders mark their
// deserializers trusted: a data file is the application's own, so its placeholders (deferred
// files, compressed nested documents) are followed. Deferred files are resolved against the
// directory of the file being saved or loaded, and for data in memory against the base directory.
//
// A file is written to a temporary file beside it and renamed over it only once every write and
// the close succeeded: a failed save leaves the old file as it was, and the next save of the file
// removes the temporary of a save that was killed. A device or a pipe is written in place.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/text/string.h"

namespace zor {

class IObject;
struct AllowedClasses;

// The XXH64 seeds of the container checksum of the two binary formats, fixed once: changing one
// makes every file of that format unreadable.
constexpr uint64_t ZOR_ZBF_CHECKSUM_SEED = 0x7a62661dc0de5eedull;
constexpr uint64_t ZOR_RAW_CHECKSUM_SEED = 0x72617721c0de5eedull;

}  // namespace zor

// p_directory is the base directory (the current working directory when empty): a relative path
// is joined to it, and the serializer resolves relative deferred-file paths against it. An empty
// p_fileFormat takes the key from the path's extension. Failures are logged at WARN.
[[nodiscard]] zor::bool_t zor_saveToFile(zor::IObject* p_object, const zor::String& p_path,
                                         const zor::String& p_fileFormat, zor::bool_t p_saveDeferredFiles,
                                         const zor::String& p_directory);
// Appends the document to p_out; the format key is required.
[[nodiscard]] zor::bool_t zor_saveToData(zor::IObject* p_object, zor::Array<unsigned char>& p_out,
                                         const zor::String& p_fileFormat, zor::bool_t p_saveDeferredFiles,
                                         const zor::String& p_directory);
// The whole of the plain file p_path, at most p_maxSize bytes; FALSE with a WARN line for anything
// else. A pipe is opened without waiting for a writer, and then refused with every other file
// that is not a plain one.
[[nodiscard]] zor::bool_t zor_readWholeFile(const zor::String& p_path, zor::Array<unsigned char>& p_bytes,
                                            uint64_t p_maxSize = UINT64_MAX);
// A new object owned by the caller, or null. Without a format key and extension the key is "zbf".
zor::IObject* zor_loadFromFile(const zor::String& p_path, const zor::String& p_fileFormat,
                               const zor::String& p_directory);
zor::IObject* zor_loadFromData(const zor::Array<unsigned char>& p_data, const zor::String& p_fileFormat,
                               const zor::String& p_directory);

// A document that a peer sent, in p_fileFormat: read untrusted, so that no placeholder (deferred
// file, nested document) is followed, and making only the classes p_allowed names; null when it
// does not load or names another class.
zor::IObject* zor_loadFromPeerData(const zor::Array<unsigned char>& p_data, const zor::String& p_fileFormat,
                                   const zor::AllowedClasses& p_allowed);

// The same loads for a document reached through p_depth placeholders, so that nesting stays
// bounded.
zor::IObject* zor_loadFromFileAtDepth(const zor::String& p_path, const zor::String& p_fileFormat,
                                      const zor::String& p_directory, uint32_t p_depth);
zor::IObject* zor_loadFromDataAtDepth(const zor::Array<unsigned char>& p_data, const zor::String& p_fileFormat,
                                      const zor::String& p_directory, uint32_t p_depth);
