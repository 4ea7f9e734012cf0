// Shared by the look and template tests: with ZOR_WRITE_WIDGET_SEEDS=<directory>, an object's
// data file in each format becomes a seed of the widget readers' fuzz target.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/text/string.h"
#include "zor_project/element/element_test_support.h"

namespace zor_widget_test {

inline void writeWidgetSeeds(zor::IObject* p_object, const char* p_stem) {
  const char* seeds = getenv("ZOR_WRITE_WIDGET_SEEDS");
  if (seeds == nullptr) {
    return;
  }
  for (const zor_element_test::ObjectFormat& format : zor_element_test::OBJECT_FORMATS) {
    zor::Array<unsigned char> data;
    ASSERT_TRUE(zor_saveToData(p_object, data, zor::String(format.m_label), FALSE, zor::String()));
    const std::string path = std::string(seeds) + "/" + p_stem + "." + format.m_label;
    FILE* file = fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    EXPECT_EQ(fwrite(data.getData(), 1, data.getSize(), file), data.getSize());
    fclose(file);
  }
}

}  // namespace zor_widget_test
