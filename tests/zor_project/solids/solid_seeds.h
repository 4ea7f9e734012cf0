// With ZOR_WRITE_SOLID_SEEDS=<directory>, the documents a test writes of an animation object or a
// solid become seeds of the solid elements' fuzz target, one file a document.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace zor_solid_seeds {

inline void writeSeed(const std::string& p_bytes, const std::string& p_stem, const char* p_label) {
  const char* seeds = getenv("ZOR_WRITE_SOLID_SEEDS");
  if (seeds == nullptr) {
    return;
  }
  const std::string path = std::string(seeds) + "/" + p_stem + "." + p_label;
  FILE* file = fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr) << path;
  EXPECT_EQ(fwrite(p_bytes.data(), 1, p_bytes.size(), file), p_bytes.size());
  fclose(file);
}

}  // namespace zor_solid_seeds
