// String appends and construction, number formatting and UTF-8 to UTF-16 conversion side by side
// with the standard library doing the same work, in one run.
#include <benchmark/benchmark.h>

#include <charconv>
#include <codecvt>
#include <cstdint>
#include <locale>
#include <string>
#include <vector>

#include "bench_pairs.h"
#include "zor_common/containers/array.h"
#include "zor_common/text/string.h"
#include "zor_common/text/wrapped_string.h"

namespace {

// Times the same string work twice, once through zor::String and once through the standard
// library, with matching loops, inputs and counters on both sides. The BenchPair objects at the
// end tie the two functions of a pair to one name. Inputs such as the integers and the mixed text
// are made before the timing loop. A string declared inside that loop adds its construction and
// destruction to the measured time, while one declared outside lives through all iterations. A
// change to one side needs the same change on the other, or the pair compares different work.
const int64_t CHARACTERS = 1000000;

void oursStringPushBackCharacter(benchmark::State& p_state) {
  for (auto _ : p_state) {
    // The string starts empty in each iteration, so the cost of growing to a million characters is
    // part of the result.
    zor::String text;
    for (int64_t index = 0; index < CHARACTERS; ++index) {
      text.pushBackAsciiCharacter('x');
    }
    // Handing the pointer to the benchmark library keeps the compiler from dropping a string that
    // nothing else reads.
    benchmark::DoNotOptimize(text.getData());
  }
  p_state.SetItemsProcessed(p_state.iterations() * CHARACTERS);
}

void stdStringPushBackCharacter(benchmark::State& p_state) {
  for (auto _ : p_state) {
    std::string text;
    for (int64_t index = 0; index < CHARACTERS; ++index) {
      text.push_back('x');
    }
    benchmark::DoNotOptimize(text.data());
  }
  p_state.SetItemsProcessed(p_state.iterations() * CHARACTERS);
}

// Texts of a few bytes, as a message or a path is put together.
const char* const PIECES[] = {"key", "=", "value", "; ", "path/to", "/", "file.txt", "\n"};
// One round appends 8 pieces of 28 bytes together, so an iteration makes 80000 appends and ends
// with a text of 280000 bytes.
const int64_t PIECE_ROUNDS = 10000;

void oursStringAppendShortTexts(benchmark::State& p_state) {
  for (auto _ : p_state) {
    zor::String text;
    for (int64_t round = 0; round < PIECE_ROUNDS; ++round) {
      for (const char* piece : PIECES) {
        text += piece;
      }
    }
    benchmark::DoNotOptimize(text.getData());
  }
  // The 8 is the number of entries in PIECES and must change with that array, or the rate per
  // append is wrong.
  p_state.SetItemsProcessed(p_state.iterations() * PIECE_ROUNDS * 8);
}

void stdStringAppendShortTexts(benchmark::State& p_state) {
  for (auto _ : p_state) {
    std::string text;
    for (int64_t round = 0; round < PIECE_ROUNDS; ++round) {
      for (const char* piece : PIECES) {
        // The array holds plain pointers, so the length of a piece has to be found again at each
        // append.
        text += piece;
      }
    }
    benchmark::DoNotOptimize(text.data());
  }
  p_state.SetItemsProcessed(p_state.iterations() * PIECE_ROUNDS * 8);
}

// Fits both inline buffers.
void oursStringFromShortLiteral(benchmark::State& p_state) {
  for (auto _ : p_state) {
    zor::String text("short text");
    benchmark::DoNotOptimize(text.getData());
  }
}

void stdStringFromShortLiteral(benchmark::State& p_state) {
  for (auto _ : p_state) {
    std::string text("short text");
    benchmark::DoNotOptimize(text.data());
  }
}

// The values of the formatting pairs: every digit count, both signs.
std::vector<int> formattedValues() {
  std::vector<int> values;
  // The fixed seed gives both sides of a pair the same numbers in every run.
  uint32_t state = 12345;
  for (int index = 0; index < 1024; ++index) {
    state = state * 1664525u + 1013904223u;
    // The unsigned state wraps modulo 2^32, and the shift of 0 to 30 bits varies the magnitude
    // while keeping the sign. The first state is 87628868; 87628868 % 31 is 21, and shifting right
    // by 21 gives 41.
    values.push_back(static_cast<int>(state) >> (state % 31));
  }
  return values;
}

// A new String for each value, as a caller of the returning form gets it.
void oursFormattedIntNewString(benchmark::State& p_state) {
  const std::vector<int> values = formattedValues();
  size_t index = 0;
  for (auto _ : p_state) {
    // The mask wraps the index without a division, 1024 back to 0. It works only while the number
    // of values is a power of two and the mask is one less.
    zor::String text = zor::String::newFormatted("%d", values[index++ & 1023]);
    benchmark::DoNotOptimize(text.getData());
  }
}

void stdFormattedIntNewString(benchmark::State& p_state) {
  const std::vector<int> values = formattedValues();
  size_t index = 0;
  for (auto _ : p_state) {
    // The longest int, -2147483648, takes 11 characters, so to_chars cannot run out of room here.
    char digits[16];
    const std::to_chars_result result = std::to_chars(digits, digits + sizeof(digits), values[index++ & 1023]);
    // to_chars writes no terminating zero; result.ptr marks the end of the digits.
    std::string text(digits, result.ptr);
    benchmark::DoNotOptimize(text.data());
  }
}

// Into a String that lives on, as the log and the reflection writers use it.
void oursFormattedIntInto(benchmark::State& p_state) {
  const std::vector<int> values = formattedValues();
  size_t index = 0;
  zor::String text;
  for (auto _ : p_state) {
    zor::String::newFormatted(text, "%d", values[index++ & 1023]);
    benchmark::DoNotOptimize(text.getData());
  }
}

void stdFormattedIntInto(benchmark::State& p_state) {
  const std::vector<int> values = formattedValues();
  size_t index = 0;
  std::string text;
  for (auto _ : p_state) {
    char digits[16];
    const std::to_chars_result result = std::to_chars(digits, digits + sizeof(digits), values[index++ & 1023]);
    // The assignment can reuse the string's storage, since the string outlives the iteration.
    text.assign(digits, result.ptr);
    benchmark::DoNotOptimize(text.data());
  }
}

// A line of mixed text: ASCII, two- and three-byte characters and a surrogate pair.
std::string mixedText(int64_t p_repeats) {
  std::string text;
  for (int64_t index = 0; index < p_repeats; ++index) {
    // One repeat is 35 bytes of UTF-8 and 29 units of UTF-16. A hex escape takes in every hex
    // digit after it, so the space before "done" also keeps its "d" out of the last escape.
    text += "Frame 42 r\xC3\xA9sum\xC3\xA9 \xE2\x82\xAC 3 \xF0\x9F\x98\x80 done; ";
  }
  return text;
}

void oursConvertToUtf16(benchmark::State& p_state) {
  const std::string bytes = mixedText(p_state.range(0));
  const zor::String text(bytes);
  // Declared outside the loop, so the same array receives every conversion.
  zor::Array<zor::char16> units;
  for (auto _ : p_state) {
    benchmark::DoNotOptimize(text.convertToUnicode16(units));
  }
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(bytes.size()));
}

// The standard library's converter between UTF-8 and UTF-16, deprecated but still shipped.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
void stdConvertToUtf16(benchmark::State& p_state) {
  const std::string bytes = mixedText(p_state.range(0));
  const std::codecvt_utf8_utf16<char16_t> converter;
  std::u16string units;
  for (auto _ : p_state) {
    // A UTF-8 byte never yields more than one UTF-16 unit, so this size always suffices, with one
    // unit more for the terminating zero. It must be set again in each iteration because the
    // resize below shortens the string.
    units.resize(bytes.size() + 1);
    std::mbstate_t state{};
    const char* nextByte = nullptr;
    char16_t* nextUnit = nullptr;
    converter.in(state, bytes.data(), bytes.data() + bytes.size(), nextByte, units.data(),
                 units.data() + units.size(), nextUnit);
    *nextUnit = 0;
    // Keeps the units written and the zero: 29 + 1 = 30 for one repeat.
    units.resize(static_cast<size_t>(nextUnit - units.data()) + 1);
    benchmark::DoNotOptimize(units.data());
  }
  // Counts the UTF-8 input, not the units produced, as the other side does.
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(bytes.size()));
}
#pragma GCC diagnostic pop

// The argument is the repeat count given to mixedText, so the inputs are 35 and 2240 bytes long.
void shortAndLongLine(benchmark::internal::Benchmark* p_bench) { p_bench->Arg(1)->Arg(64); }

const zor_bench::BenchPair STRING_PUSH_BACK_CHARACTER("StringPushBackCharacter", oursStringPushBackCharacter,
                                                      stdStringPushBackCharacter);
const zor_bench::BenchPair STRING_APPEND_SHORT_TEXTS("StringAppendShortTexts", oursStringAppendShortTexts,
                                                     stdStringAppendShortTexts);
const zor_bench::BenchPair STRING_FROM_SHORT_LITERAL("StringFromShortLiteral", oursStringFromShortLiteral,
                                                     stdStringFromShortLiteral);
const zor_bench::BenchPair FORMATTED_INT_NEW_STRING("FormattedIntNewString", oursFormattedIntNewString,
                                                    stdFormattedIntNewString);
const zor_bench::BenchPair FORMATTED_INT_INTO("FormattedIntInto", oursFormattedIntInto, stdFormattedIntInto);
// Both functions read range(0), so this pair needs the configuring function that supplies the
// argument.
const zor_bench::BenchPair CONVERT_TO_UTF16("ConvertToUtf16", oursConvertToUtf16, stdConvertToUtf16,
                                            shortAndLongLine);
}  // namespace
