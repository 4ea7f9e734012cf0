// An object read from a target's input, saved again: the document it writes reads back into an
// object of the same interface that writes the same bytes. The object targets share the loop over
// their formats and the save, read-again, save-again check; each adds its own comparisons.
#pragma once

#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "fuzz_structure_record.h"

// Each format's reading of p_data that is an I goes to p_check(object, format) and is released
// after it; the formats that do not read, or read something else, leave nothing behind.
template <typename I, size_t N, typename Check>
void zor_fuzzForEachObjectFormat(const uint8_t* p_data, size_t p_size, const char* const (&p_formats)[N],
                                 Check p_check) {
  for (const char* format : p_formats) {
    I* object = zor_fuzzLoadObject<I>(p_data, p_size, format);
    if (object != nullptr) {
      p_check(object, format);
      object->release();
    }
  }
}

// p_object saved as p_format reads back into an I; p_compare(again) makes the target's own checks
// of the object read again, and that object writes the bytes first written unless p_exact is false
// (a text format that does not keep every byte of a string). Returns the bytes first written.
template <typename I, typename Compare>
FuzzBytes zor_fuzzCheckObjectRoundTrip(I* p_object, const char* p_format, bool p_exact, Compare p_compare) {
  const FuzzBytes first = zor_fuzzSaveObject(p_object, p_format);
  I* again = zor_fuzzLoadObject<I>(first.data(), first.size(), p_format);
  ZOR_FUZZ_CHECK(again != nullptr);
  if (again == nullptr) {
    return first;
  }
  p_compare(again);
  ZOR_FUZZ_CHECK(!p_exact || zor_fuzzSaveObject(again, p_format) == first);
  again->release();
  return first;
}

template <typename I>
FuzzBytes zor_fuzzCheckObjectRoundTrip(I* p_object, const char* p_format) {
  return zor_fuzzCheckObjectRoundTrip(p_object, p_format, true, [](I*) {});
}
