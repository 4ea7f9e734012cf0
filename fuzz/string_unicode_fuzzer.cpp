// UTF-8, UTF-16 and UTF-32 input to String: the character count, the character positions and
// the conversions read the characters of the reference walk (which ends at a NUL and reads a
// broken sequence's lead as one U+FFFD); well-formed text decodes as the strict reference decoder
// says and survives every round trip.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_text.h"
#include "zor_common/containers/array.h"

namespace {

// Builds one String from the raw bytes and compares its count, positions and both conversions with
// the lenient walk, which takes any input. Only text that the strict decoder also accepts goes on
// to the round trips, since a broken sequence read as U+FFFD cannot give its original bytes back.
void checkUTF8(const std::string& p_bytes) {
  const zor::String text = toString(p_bytes);
  const size_t count = text.getLengthInCharacters(FALSE);
  zor::Array<zor::char32> codePoints;
  ZOR_FUZZ_CHECK(text.convertToUnicode32(codePoints) != nullptr);
  // The converted array ends with a terminator that the count leaves out, so an empty text still
  // gives size 1.
  ZOR_FUZZ_CHECK(codePoints.getSize() == count + 1);
  zor::Array<zor::char16> units;
  ZOR_FUZZ_CHECK(text.convertToUnicode16(units) != nullptr);

  // Count, positions and both conversions read the characters of the reference walk.
  std::vector<size_t> ends;
  const std::vector<char32_t> walked = decodeLenientUTF8(p_bytes, &ends);
  ZOR_FUZZ_CHECK(count == walked.size());
  for (size_t i = 0; i < count; ++i) {
    ZOR_FUZZ_CHECK(static_cast<char32_t>(codePoints.getData()[i]) == walked[i]);
    // The position after i + 1 characters is the byte end of character i: for "a" followed by the
    // bytes C3 A9, the ends are 1 and 3.
    ZOR_FUZZ_CHECK(text.getCharacterPositionInBytes(i + 1, FALSE) == ends[i]);
  }
  // strnlen stops at the first NUL or at the length, just where the walk ends: the four bytes 'a',
  // 'b', NUL, 'c' give count 2 and position 2.
  ZOR_FUZZ_CHECK(text.getCharacterPositionInBytes(count, FALSE) == strnlen(text.getData(), text.getLength()));
  const std::vector<char16_t> walkedUnits = encodeLenientUTF16(walked);
  ZOR_FUZZ_CHECK(units.getSize() == walkedUnits.size() + 1);
  for (size_t i = 0; i < walkedUnits.size(); ++i) {
    ZOR_FUZZ_CHECK(static_cast<char16_t>(units.getData()[i]) == walkedUnits[i]);
  }

  std::vector<char32_t> expected;
  if (p_bytes.find('\0') == std::string::npos && decodeStrictUTF8(p_bytes, expected)) {
    ZOR_FUZZ_CHECK(expected.size() == count);
    for (size_t i = 0; i < count; ++i) {
      ZOR_FUZZ_CHECK(static_cast<char32_t>(codePoints.getData()[i]) == expected[i]);
    }
    if (count != 0) {
      ZOR_FUZZ_CHECK(zor::String(codePoints.getData(), count) == text);
      // The length here is in units, not characters: U+1F600 has count 1 but two units, so the
      // array size is 3 and 2 are passed.
      ZOR_FUZZ_CHECK(zor::String(units.getData(), units.getSize() - 1) == text);
    }
  }
}

void checkUTF16(const std::vector<zor::char16>& p_units) {
  if (p_units.empty()) return;
  const zor::String text(p_units.data(), p_units.size());
  std::vector<char32_t> ignored;
  bool wellFormed = true;
  for (size_t i = 0; i < p_units.size(); ++i) {
    const zor::char16 unit = p_units[i];
    // A high surrogate followed by a low one is a pair, and the extra step keeps its low half from
    // being taken for a lone one.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < p_units.size() && p_units[i + 1] >= 0xDC00 && p_units[i + 1] <= 0xDFFF) {
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      wellFormed = false;
    }
  }
  // Lone surrogates have no UTF-8 form, so for them only the construction above is exercised.
  if (!wellFormed) return;
  ZOR_FUZZ_CHECK(decodeStrictUTF8(std::string(text.getData(), text.getLength()), ignored));
  zor::Array<zor::char16> back;
  ZOR_FUZZ_CHECK(text.convertToUnicode16(back) != nullptr);
  ZOR_FUZZ_CHECK(back.getSize() == p_units.size() + 1);
  ZOR_FUZZ_CHECK(memcmp(back.getData(), p_units.data(), p_units.size() * sizeof(zor::char16)) == 0);
}

void checkUTF32(const std::vector<zor::char32>& p_codePoints) {
  if (p_codePoints.empty()) return;
  for (zor::char32 value : p_codePoints) {
    if (static_cast<uint32_t>(value) > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return;
  }
  const zor::String text(p_codePoints.data(), p_codePoints.size());
  zor::String pushed;
  // Appending one character at a time must give the same text as the bulk constructor.
  for (zor::char32 value : p_codePoints) pushed.pushBackUnicode32Character(value);
  ZOR_FUZZ_CHECK(pushed == text);
  ZOR_FUZZ_CHECK(text.getLengthInCharacters(FALSE) == p_codePoints.size());
  zor::Array<zor::char32> back;
  ZOR_FUZZ_CHECK(text.convertToUnicode32(back) != nullptr);
  ZOR_FUZZ_CHECK(back.getSize() == p_codePoints.size() + 1);
  ZOR_FUZZ_CHECK(memcmp(back.getData(), p_codePoints.data(), p_codePoints.size() * sizeof(zor::char32)) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  FuzzedDataProvider provider(p_data, p_size);
  // The provider takes integers from the input's end, so the last byte modulo 3 picks the check;
  // an empty input gives 0.
  switch (provider.ConsumeIntegralInRange<int>(0, 2)) {
    case 0:
      checkUTF8(provider.ConsumeRemainingBytesAsString());
      break;
    case 1: {
      std::vector<zor::char16> units;
      while (provider.remaining_bytes() >= 2) {
        const zor::char16 unit = provider.ConsumeIntegral<zor::char16>();
        if (unit == 0) break;
        units.push_back(unit);
      }
      // Leaves the size as it was but makes the storage reach at least one unit past the last.
      units.push_back(0);
      units.pop_back();
      checkUTF16(units);
      break;
    }
    default: {
      std::vector<zor::char32> codePoints;
      while (provider.remaining_bytes() >= 4) {
        // The modulus lets through 0x110000 to 0x1100FF, just above the last code point, which
        // checkUTF32 turns away before building a String.
        const zor::char32 value = static_cast<zor::char32>(provider.ConsumeIntegral<uint32_t>() % 0x110100);
        if (value == 0) break;
        codePoints.push_back(value);
      }
      checkUTF32(codePoints);
      break;
    }
  }
  return 0;
}
