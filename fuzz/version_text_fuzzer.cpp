// Version words from modules and peers: the dotted text names exactly the three bit fields of
// the word, and encoding those fields gives the word back.
#include <fuzzer/FuzzedDataProvider.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "fuzz_check.h"
#include "zor_common/application/version.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_conversion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  FuzzedDataProvider provider(p_data, p_size);
  const uint64_t word = provider.ConsumeIntegral<uint64_t>();
  zor::String text("v", 1);
  zor_getVersionString(word, text);
  char expected[64];
  snprintf(expected, sizeof(expected), "v%" PRIu64 ".%" PRIu64 ".%" PRIu64, word >> 40, (word >> 16) & 0xFFFFFF,
           word & 0xFFFF);
  ZOR_FUZZ_CHECK(text == expected);

  ZOR_FUZZ_CHECK(zor_getMajorVersion64(word) == (word >> 40));
  ZOR_FUZZ_CHECK(zor_getMinorVersion64(word) == ((word >> 16) & 0xFFFFFF));
  ZOR_FUZZ_CHECK(zor_getPatchVersion64(word) == (word & 0xFFFF));
  ZOR_FUZZ_CHECK(zor_encodeVersion64(zor_getMajorVersion64(word), zor_getMinorVersion64(word),
                                     zor_getPatchVersion64(word)) == word);
  return 0;
}
