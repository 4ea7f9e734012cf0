// Shared by the tree-node tests: the core module initialised in an installed application data,
// the object formats a tree round-trips through, and small views of a node's GUIDs.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/base/guid.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/list.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/text/string.h"
#include "zor_core/collections/support/collection_test_support.h"

namespace zor_core_test {

class TreeNodeTest : public CoreInitializedTest {};

// Every object format, one-pass binary and two-pass text.
inline const std::vector<std::string>& treeNodeFormats() {
  static const std::vector<std::string> s_formats = {"raw", "zbf", "xml", "json"};
  return s_formats;
}

// The object's own GUID as the root step collects it: none while it is zero.
inline bool hasOwnGUID(const zor::IObject* p_object) {
  zor::List<zor::GUID_t> guids;
  p_object->collectGUIDsWhereAvailable(FALSE, guids);
  return !guids.isEmpty();
}

// The object written in p_format and read back; null when either step fails.
inline zor::IObject* roundTrip(zor::IObject* p_object, const std::string& p_format) {
  zor::Array<unsigned char> data;
  if (!zor_saveToData(p_object, data, zor::String(p_format.c_str()), FALSE, zor::String("/tmp"))) {
    return nullptr;
  }
  return zor_loadFromData(data, zor::String(p_format.c_str()), zor::String("/tmp"));
}

}  // namespace zor_core_test
