// What the mesh tests share: the seeds of the mesh readers' fuzz target, written from the objects
// the tests build.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/text/string.h"

namespace zor_mesh_test {

// With ZOR_WRITE_MESH_SEEDS=<directory>, p_object's data file in the four formats becomes
// <directory>/<p_stem>.<format>; nothing without it.
inline void writeSeeds(zor::IObject* p_object, const std::string& p_stem) {
  const char* seeds = getenv("ZOR_WRITE_MESH_SEEDS");
  if (seeds == nullptr) {
    return;
  }
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    zor::Array<unsigned char> data;
    ASSERT_TRUE(zor_saveToData(p_object, data, zor::String(format), FALSE, zor::String()));
    const std::string path = std::string(seeds) + "/" + p_stem + "." + format;
    FILE* file = fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    EXPECT_EQ(fwrite(data.getData(), 1, data.getSize(), file), data.getSize());
    fclose(file);
  }
}

}  // namespace zor_mesh_test
