/*
 * Loads a real system library, calls a function found in it, and then drives the failure paths of
 * the loading functions: a missing file, an unknown symbol and a null handle. Standard output is
 * captured around the calls, because the exact warning text, or its absence, is part of what is
 * checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "zor_common/os/dynamic_library.h"
#include "zor_common/text/string.h"

namespace {

using zor::String;

TEST(DynamicLibrary, LoadsSystemLibraryAndResolvesSymbol) {
  // The four combinations of the first two flags must behave alike.
  const zor::bool_t modes[][2] = {{TRUE, FALSE}, {FALSE, FALSE}, {TRUE, TRUE}, {FALSE, TRUE}};
  for (const auto& mode : modes) {
    testing::internal::CaptureStdout();
    void* library = zor_loadLibrary(String("libm.so.6"), mode[0], mode[1], FALSE, FALSE);
    ASSERT_NE(library, nullptr);
    typedef double (*CosineFunction)(double);
    CosineFunction cosine = reinterpret_cast<CosineFunction>(zor_getProcAddress(library, String("cos")));
    ASSERT_NE(cosine, nullptr);
    // The cosine of 0 is exactly 1, so no tolerance is needed.
    EXPECT_EQ(cosine(0.0), 1.0);
    EXPECT_EQ(zor_getProcAddress(library, String("zor_no_such_symbol")), nullptr);
    zor_freeLibrary(library);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  }
}

TEST(DynamicLibrary, MissingLibraryFailsCleanlyNamingOnlyTheFile) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(zor_loadLibrary(String("/nonexistent/dir/libzor_missing.so"), TRUE, FALSE, FALSE, FALSE), nullptr);
  const std::string output = testing::internal::GetCapturedStdout();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // directory part must not appear in it.
  EXPECT_EQ(output.rfind("WARN : Unable to load library:libzor_missing.so with error:", 0), 0u) << output;
  // The loader's own text follows the colon.
  EXPECT_NE(output.find("No such file or directory"), std::string::npos) << output;

  testing::internal::CaptureStdout();
  // With the last flag TRUE the failure is expected to be silent.
  EXPECT_EQ(zor_loadLibrary(String("libzor_missing.so"), FALSE, FALSE, FALSE, TRUE), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(DynamicLibrary, NullHandleIsReportedNotDereferenced) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(zor_getProcAddress(nullptr, String("cos")), nullptr);
  zor_freeLibrary(nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARN : Unable to getProcAddress from NULL handle\n"
            "WARN : Trying to freeLibrary with NULL handle: nothing to do\n");
}

TEST(DynamicLibrary, DefaultDirectoriesCannotBeSet) { EXPECT_EQ(zor_setDefaultLibraryDirectories(0x1000), FALSE); }

}  // namespace
