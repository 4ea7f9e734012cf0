// Shared by the collection tests: the core module initialised in an installed application data,
// the key types of the keyed families as gtest type lists, and the objects of a multi-map entry
// as a vector.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "zor_common/base/guid.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/text/string.h"
#include "zor_common/text/wrapped_string.h"
#include "zor_core/core_test_support.h"

namespace zor_core_test {

class CoreInitializedTest : public InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }
};

typedef testing::Types<int, long, unsigned int, unsigned long, float, double, zor::String, zor::WrappedString,
                       zor::GUID_t, unsigned char*, zor::String*, zor::IObject*>
    AllCollectionKeys;
typedef testing::Types<int, long, unsigned int, unsigned long, float, double, zor::String, zor::WrappedString,
                       unsigned char*, zor::String*, zor::IObject*>
    CollectionKeysButGUID;

// The objects in array order, null ones included; none for a null array.
inline std::vector<zor::IObject*> objectsOf(const zor::Array<zor::IObject*>* p_array) {
  std::vector<zor::IObject*> objects;
  for (size_t i = 0; p_array != nullptr && i < p_array->getSize(); ++i) {
    objects.push_back((*p_array)[i]);
  }
  return objects;
}

}  // namespace zor_core_test
