// A data file read as a peer's document: untrusted, restricted to the classes the receiver allows
// at the outermost level, every construction watched (fuzz_construction_watch.h). A raw or zbf
// document is taken past its container, whose checksum only the loaders check. The page and item
// targets read their documents this way, and read what they wrote back the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "fuzz_construction_watch.h"
#include "fuzz_structure_record.h"
#include "zor_common/object/i_object.h"
#include "zor_common/records/file_format_header.h"
#include "zor_common/runtime/serializer_format_registry.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/text/string.h"

constexpr size_t ZOR_FUZZ_DATA_FILE_CONTAINER = 32;

inline bool zor_fuzzIsBinaryFormat(const char* p_format) {
  return std::string(p_format) == "raw" || std::string(p_format) == "zbf";
}

// The document's object, of a class p_allowed names, or null when it does not read; no object of
// a class outside the set its level names is built on the way (checked).
inline zor::IObject* zor_fuzzReadPeerDocument(const FuzzBytes& p_bytes, const char* p_format,
                                              const zor::AllowedClasses& p_allowed) {
  size_t start = 0;
  if (zor_fuzzIsBinaryFormat(p_format)) {
    if (p_bytes.size() < ZOR_FUZZ_DATA_FILE_CONTAINER) {
      return nullptr;
    }
    start = ZOR_FUZZ_DATA_FILE_CONTAINER;
  }
  zor::IDeserializer* deserializer = zor_getDeserializerFromFileFormat(zor::String(p_format));
  ZOR_FUZZ_CHECK(deserializer != nullptr);
  ZOR_FUZZ_CHECK(zor_setDeserializerTrusted(deserializer, FALSE));
  ZOR_FUZZ_CHECK(zor_setDeserializerAllowedClasses(deserializer, &p_allowed));
  zor::IObject* object = nullptr;
  if (deserializer->begin(p_bytes.data() + start, p_bytes.size() - start)) {
    const zor_fuzz::ScopedConstructionWatch watch(deserializer);
    zor::FileFormatHeader header;
    zor::bool_t found = FALSE;
    if (!deserializer->readHeaderFromFile(found, header) || !found ||
        !deserializer->readSingleObject<zor::IObject>(zor::String("fileObject"), found, &object, zor::String())) {
      if (object != nullptr) {
        object->release();
        object = nullptr;
      }
    }
    deserializer->end();
  }
  zor_fuzz::checkNoRefusedClassWasBuilt();
  deserializer->release();
  if (object != nullptr && !p_allowed.contains(object->getClassGUID())) {
    ZOR_FUZZ_CHECK(false);
  }
  return object;
}

// p_object, read as a peer's document, saved as p_format: a peer's reader reads the saved
// document too, into an I that writes the same bytes unless p_exact is false; p_compare(again)
// makes the target's own checks of it.
template <typename I, typename Compare>
void zor_fuzzCheckPeerRoundTrip(I* p_object, const char* p_format, const zor::AllowedClasses& p_allowed, bool p_exact,
                                Compare p_compare) {
  const FuzzBytes first = zor_fuzzSaveObject(p_object, p_format);
  zor::IObject* read = zor_fuzzReadPeerDocument(first, p_format, p_allowed);
  I* again = dynamic_cast<I*>(read);
  ZOR_FUZZ_CHECK(again != nullptr);
  if (again == nullptr) {
    if (read != nullptr) {
      read->release();
    }
    return;
  }
  p_compare(again);
  ZOR_FUZZ_CHECK(!p_exact || zor_fuzzSaveObject(again, p_format) == first);
  again->release();
}
