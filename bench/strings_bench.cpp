// String appends and construction, number formatting and UTF-8 to UTF-16 conversion side by side
// with the standard library doing the same work, in one run. After the table it prints, for each
// pair, the framework's time divided by the standard one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <codecvt>
#include <cstdint>
#include <cstdio>
#include <locale>
#include <map>
#include <string>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/text/string.h"
#include "zor_common/text/wrapped_string.h"

namespace {

const int64_t CHARACTERS = 1000000;

void BM_StringPushBackCharacter(benchmark::State& p_state) {
  for (auto _ : p_state) {
    zor::String text;
    for (int64_t index = 0; index < CHARACTERS; ++index) {
      text.pushBackAsciiCharacter('x');
    }
    benchmark::DoNotOptimize(text.getData());
  }
  p_state.SetItemsProcessed(p_state.iterations() * CHARACTERS);
}
BENCHMARK(BM_StringPushBackCharacter);

void BM_StdStringPushBackCharacter(benchmark::State& p_state) {
  for (auto _ : p_state) {
    std::string text;
    for (int64_t index = 0; index < CHARACTERS; ++index) {
      text.push_back('x');
    }
    benchmark::DoNotOptimize(text.data());
  }
  p_state.SetItemsProcessed(p_state.iterations() * CHARACTERS);
}
BENCHMARK(BM_StdStringPushBackCharacter);

// Texts of a few bytes, as a message or a path is put together.
const char* const PIECES[] = {"key", "=", "value", "; ", "path/to", "/", "file.txt", "\n"};
const int64_t PIECE_ROUNDS = 10000;

void BM_StringAppendShortTexts(benchmark::State& p_state) {
  for (auto _ : p_state) {
    zor::String text;
    for (int64_t round = 0; round < PIECE_ROUNDS; ++round) {
      for (const char* piece : PIECES) {
        text += piece;
      }
    }
    benchmark::DoNotOptimize(text.getData());
  }
  p_state.SetItemsProcessed(p_state.iterations() * PIECE_ROUNDS * 8);
}
BENCHMARK(BM_StringAppendShortTexts);

void BM_StdStringAppendShortTexts(benchmark::State& p_state) {
  for (auto _ : p_state) {
    std::string text;
    for (int64_t round = 0; round < PIECE_ROUNDS; ++round) {
      for (const char* piece : PIECES) {
        text += piece;
      }
    }
    benchmark::DoNotOptimize(text.data());
  }
  p_state.SetItemsProcessed(p_state.iterations() * PIECE_ROUNDS * 8);
}
BENCHMARK(BM_StdStringAppendShortTexts);

// Fits both inline buffers.
void BM_StringFromShortLiteral(benchmark::State& p_state) {
  for (auto _ : p_state) {
    zor::String text("short text");
    benchmark::DoNotOptimize(text.getData());
  }
}
BENCHMARK(BM_StringFromShortLiteral);

void BM_StdStringFromShortLiteral(benchmark::State& p_state) {
  for (auto _ : p_state) {
    std::string text("short text");
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_StdStringFromShortLiteral);

// The values of the formatting pairs: every digit count, both signs.
std::vector<int> formattedValues() {
  std::vector<int> values;
  uint32_t state = 12345;
  for (int index = 0; index < 1024; ++index) {
    state = state * 1664525u + 1013904223u;
    values.push_back(static_cast<int>(state) >> (state % 31));
  }
  return values;
}

// A new String for each value, as a caller of the returning form gets it.
void BM_StringNewFormattedInt(benchmark::State& p_state) {
  const std::vector<int> values = formattedValues();
  size_t index = 0;
  for (auto _ : p_state) {
    zor::String text = zor::String::newFormatted("%d", values[index++ & 1023]);
    benchmark::DoNotOptimize(text.getData());
  }
}
BENCHMARK(BM_StringNewFormattedInt);

void BM_StdToCharsNewString(benchmark::State& p_state) {
  const std::vector<int> values = formattedValues();
  size_t index = 0;
  for (auto _ : p_state) {
    char digits[16];
    const std::to_chars_result result = std::to_chars(digits, digits + sizeof(digits), values[index++ & 1023]);
    std::string text(digits, result.ptr);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_StdToCharsNewString);

// Into a String that lives on, as the log and the reflection writers use it.
void BM_StringNewFormattedIntInto(benchmark::State& p_state) {
  const std::vector<int> values = formattedValues();
  size_t index = 0;
  zor::String text;
  for (auto _ : p_state) {
    zor::String::newFormatted(text, "%d", values[index++ & 1023]);
    benchmark::DoNotOptimize(text.getData());
  }
}
BENCHMARK(BM_StringNewFormattedIntInto);

void BM_StdToCharsAssignString(benchmark::State& p_state) {
  const std::vector<int> values = formattedValues();
  size_t index = 0;
  std::string text;
  for (auto _ : p_state) {
    char digits[16];
    const std::to_chars_result result = std::to_chars(digits, digits + sizeof(digits), values[index++ & 1023]);
    text.assign(digits, result.ptr);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_StdToCharsAssignString);

// A line of mixed text: ASCII, two- and three-byte characters and a surrogate pair.
std::string mixedText(int64_t p_repeats) {
  std::string text;
  for (int64_t index = 0; index < p_repeats; ++index) {
    text += "Frame 42 r\xC3\xA9sum\xC3\xA9 \xE2\x82\xAC 3 \xF0\x9F\x98\x80 done; ";
  }
  return text;
}

void BM_StringConvertToUnicode16(benchmark::State& p_state) {
  const std::string bytes = mixedText(p_state.range(0));
  const zor::String text(bytes);
  zor::Array<zor::char16> units;
  for (auto _ : p_state) {
    benchmark::DoNotOptimize(text.convertToUnicode16(units));
  }
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_StringConvertToUnicode16)->Arg(1)->Arg(64);

// The standard library's converter between UTF-8 and UTF-16, deprecated but still shipped.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
void BM_StdCodecvtToUtf16(benchmark::State& p_state) {
  const std::string bytes = mixedText(p_state.range(0));
  const std::codecvt_utf8_utf16<char16_t> converter;
  std::u16string units;
  for (auto _ : p_state) {
    units.resize(bytes.size() + 1);
    std::mbstate_t state{};
    const char* nextByte = nullptr;
    char16_t* nextUnit = nullptr;
    converter.in(state, bytes.data(), bytes.data() + bytes.size(), nextByte, units.data(),
                 units.data() + units.size(), nextUnit);
    *nextUnit = 0;
    units.resize(static_cast<size_t>(nextUnit - units.data()) + 1);
    benchmark::DoNotOptimize(units.data());
  }
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(bytes.size()));
}
#pragma GCC diagnostic pop
BENCHMARK(BM_StdCodecvtToUtf16)->Arg(1)->Arg(64);

// Keeps the real time per item of every run, so the pairs can be set against each other once
// the table is out. With repetitions the median of a benchmark's runs counts.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& p_runs) override {
    ConsoleReporter::ReportRuns(p_runs);
    for (const Run& run : p_runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        m_times[run.run_name.str()].push_back(run.GetAdjustedRealTime());
      }
    }
  }

  // Zero when the benchmark did not run (filtered out, or failed).
  double median(const std::string& p_name) {
    std::map<std::string, std::vector<double>>::iterator found = m_times.find(p_name);
    if (found == m_times.end() || found->second.empty()) {
      return 0.0;
    }
    std::vector<double> times = found->second;
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
  }

 private:
  std::map<std::string, std::vector<double>> m_times;
};

struct Pair {
  const char* ours;
  const char* standard;
};

const Pair PAIRS[] = {
    {"BM_StringPushBackCharacter", "BM_StdStringPushBackCharacter"},
    {"BM_StringAppendShortTexts", "BM_StdStringAppendShortTexts"},
    {"BM_StringFromShortLiteral", "BM_StdStringFromShortLiteral"},
    {"BM_StringNewFormattedInt", "BM_StdToCharsNewString"},
    {"BM_StringNewFormattedIntInto", "BM_StdToCharsAssignString"},
    {"BM_StringConvertToUnicode16/1", "BM_StdCodecvtToUtf16/1"},
    {"BM_StringConvertToUnicode16/64", "BM_StdCodecvtToUtf16/64"},
};

}  // namespace

int main(int p_argc, char** p_argv) {
  benchmark::Initialize(&p_argc, p_argv);
  if (benchmark::ReportUnrecognizedArguments(p_argc, p_argv)) {
    return 1;
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("\nratio (framework time / standard time):\n");
  for (const Pair& pair : PAIRS) {
    const double ours = reporter.median(pair.ours);
    const double standard = reporter.median(pair.standard);
    if (ours > 0.0 && standard > 0.0) {
      std::printf("%s: %.2f\n", pair.ours, ours / standard);
    }
  }
  return 0;
}
