// The program's command line as Strings: one String per argument in order, each holding the
// argument's bytes (narrow form) or its code points (wide form).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "zor_common/containers/array.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_conversion.h"

// Builds up to 64 arguments from the input, passes them through zor_getArrayOfStrings in the
// narrow or wide form as the first consumed bool decides, and compares every resulting String with
// its source. The vectors own the characters and argv only points into them, so they must stay
// unchanged until the checks are done.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  FuzzedDataProvider provider(p_data, p_size);
  const bool wide = provider.ConsumeBool();
  std::vector<std::string> arguments;
  while (provider.remaining_bytes() != 0 && arguments.size() < 64) {
    std::string argument = provider.ConsumeRandomLengthString(64);
    // An argv entry ends at its first NUL, so the expected text is cut there too; otherwise the
    // length check below would fail on embedded zeros.
    argument.resize(strnlen(argument.c_str(), argument.size()));
    arguments.push_back(argument);
  }

  zor::Array<zor::String> out;
  // An element already in the array must survive the call, which appends; argument i is therefore
  // found at index i + 1.
  out.pushBack(zor::String("kept", 4));
  const int count = static_cast<int>(arguments.size());
  if (!wide) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    // Ends the array with a null pointer as main's argv does; count leaves it out.
    argv.push_back(nullptr);
    zor_getArrayOfStrings(count, argv.data(), out);
    ZOR_FUZZ_CHECK(out.getSize() == arguments.size() + 1 && out.getData()[0] == "kept");
    for (size_t i = 0; i < arguments.size(); ++i) {
      const zor::String& text = out.getData()[i + 1];
      ZOR_FUZZ_CHECK(text.getLength() == arguments[i].size());
      ZOR_FUZZ_CHECK(memcmp(text.getLength() == 0 ? "" : text.getData(), arguments[i].data(), arguments[i].size()) == 0);
    }
  } else {
    // Each byte pair becomes one code point of the plane the first byte picks.
    std::vector<std::vector<zor::char32>> units;
    for (const std::string& argument : arguments) {
      std::vector<zor::char32> codePoints;
      for (size_t i = 0; i + 1 < argument.size(); i += 2) {
        uint32_t value = (static_cast<uint8_t>(argument[i]) << 8 | static_cast<uint8_t>(argument[i + 1])) % 0x10FFFF;
        // Surrogates are not code points, so they move down below that range: bytes D8 41 give
        // 0xD841, which becomes 0xD041.
        if (value >= 0xD800 && value <= 0xDFFF) value -= 0x800;
        // A zero would end the argument early, so it is dropped.
        if (value != 0) codePoints.push_back(static_cast<zor::char32>(value));
      }
      codePoints.push_back(0);
      units.push_back(codePoints);
    }
    std::vector<zor::char32*> argv;
    for (auto& codePoints : units) argv.push_back(codePoints.data());
    argv.push_back(nullptr);
    zor_getArrayOfStrings(count, argv.data(), out);
    ZOR_FUZZ_CHECK(out.getSize() == arguments.size() + 1);
    for (size_t i = 0; i < units.size(); ++i) {
      ZOR_FUZZ_CHECK(out.getData()[i + 1] == zor::String(units[i].data()));
      zor::Array<zor::char32> back;
      out.getData()[i + 1].convertToUnicode32(back);
      // Both sizes include the terminating zero, so an empty argument must come back as one
      // element.
      ZOR_FUZZ_CHECK(back.getSize() == units[i].size());
      ZOR_FUZZ_CHECK(memcmp(back.getData(), units[i].data(), units[i].size() * sizeof(zor::char32)) == 0);
    }
  }
  return 0;
}
