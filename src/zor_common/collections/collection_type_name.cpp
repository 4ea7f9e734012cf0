/*
 * Joins a family name and optional key form into one string.
 */
#include "zor_common/collections/collection_type_name.h"

zor::String zor_makeCollectionTypeName(const char* p_family, const char* p_keyForm) {
  zor::String name(p_family);
  // Only null skips the braces; "" still appends "{}".
  if (p_keyForm != nullptr) {
    name += "{";
    name += p_keyForm;
    name += "}";
  }
  return name;
}
