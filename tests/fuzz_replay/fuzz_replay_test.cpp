// Replays the kept inputs of every fuzz target (its seed corpus and the inputs that once broke
// it) through the target's own property checks, one test per target. A broken property fails the
// test with the input's path; a crash names the input on standard error before the process ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "fuzz_check.h"

#if defined(__SANITIZE_ADDRESS__)
#define ZOR_REPLAY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOR_REPLAY_SANITIZED 1
#endif
#endif
#ifdef ZOR_REPLAY_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

#define ZOR_FUZZ_TARGET(p_name) extern "C" int zor_testFuzzInput_##p_name(const uint8_t* p_data, size_t p_size);
#include "fuzz_replay_targets.inc"
#undef ZOR_FUZZ_TARGET

namespace {

namespace fs = std::filesystem;

struct FuzzTarget {
  const char* m_name;
  int (*m_testOneInput)(const uint8_t*, size_t);
};

const FuzzTarget TARGETS[] = {
#define ZOR_FUZZ_TARGET(p_name) {#p_name, zor_testFuzzInput_##p_name},
#include "fuzz_replay_targets.inc"
#undef ZOR_FUZZ_TARGET
};

// A failing case names its target, not the bytes of the record.
void PrintTo(const FuzzTarget& p_target, std::ostream* p_out) { *p_out << p_target.m_name; }

// Unwinds out of the target once its broken property is recorded.
struct BrokenProperty {};

// The input being replayed, for the crash report; a signal handler may only read plain bytes.
char s_currentInput[4096];

// Once: a sanitizer report that ends in abort reaches both the death callback and the handler.
void writeCurrentInput() {
  if (s_currentInput[0] == '\0') return;
  static const char PREFIX[] = "fuzz replay: the process ended while replaying ";
  ssize_t ignored = write(STDERR_FILENO, PREFIX, sizeof(PREFIX) - 1);
  ignored = write(STDERR_FILENO, s_currentInput, strnlen(s_currentInput, sizeof(s_currentInput)));
  ignored = write(STDERR_FILENO, "\n", 1);
  (void)ignored;
  s_currentInput[0] = '\0';
}

void onAbort(int p_signal) {
  writeCurrentInput();
  signal(p_signal, SIG_DFL);
  raise(p_signal);
}

// A framework assertion or a sanitizer report ends the process: name the input first.
void installCrashReport() {
  signal(SIGABRT, onAbort);
#ifdef ZOR_REPLAY_SANITIZED
  __sanitizer_set_death_callback(writeCurrentInput);
#endif
}

std::vector<fs::path> getKeptInputs(const char* p_target) {
  std::vector<fs::path> inputs;
  for (const char* folder : {"corpus", "regressions"}) {
    const fs::path directory = fs::path(ZOR_FUZZ_DIR) / folder / p_target;
    if (!fs::is_directory(directory)) continue;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
      if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
  }
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

std::string readBytes(const fs::path& p_path) {
  std::ifstream stream(p_path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

class FuzzReplayTest : public ::testing::TestWithParam<FuzzTarget> {};

TEST_P(FuzzReplayTest, KeptInputsKeepEveryProperty) {
  installCrashReport();
  const std::vector<fs::path> inputs = getKeptInputs(GetParam().m_name);
  ASSERT_FALSE(inputs.empty()) << "no seed corpus under fuzz/corpus/" << GetParam().m_name;
  for (const fs::path& input : inputs) {
    SCOPED_TRACE("input " + input.string());
    const std::string bytes = readBytes(input);
    snprintf(s_currentInput, sizeof(s_currentInput), "%s", input.c_str());
    // A block of exactly the input's size, as libFuzzer hands it over, so that a read past the
    // end is an AddressSanitizer report here too.
    std::unique_ptr<uint8_t[]> data(new uint8_t[bytes.size()]);
    memcpy(data.get(), bytes.data(), bytes.size());
    try {
      EXPECT_EQ(GetParam().m_testOneInput(data.get(), bytes.size()), 0);
    } catch (const BrokenProperty&) {
      // Recorded as a failure by the reporting hook.
    }
    s_currentInput[0] = '\0';
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplayTest, ::testing::ValuesIn(TARGETS),
                         [](const ::testing::TestParamInfo<FuzzTarget>& p_info) { return std::string(p_info.param.m_name); });

// An input kept under a folder that names no target would never be replayed.
TEST(FuzzReplayFolders, EveryFolderOfKeptInputsNamesATarget) {
  std::set<std::string> names;
  for (const FuzzTarget& target : TARGETS) names.insert(target.m_name);
  for (const char* folder : {"corpus", "regressions"}) {
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(ZOR_FUZZ_DIR) / folder)) {
      EXPECT_TRUE(entry.is_directory() && names.count(entry.path().filename().string()) == 1)
          << entry.path() << " is not the folder of a fuzz target";
    }
  }
}

}  // namespace

void zor_reportBrokenFuzzProperty(const char* p_file, int p_line, const char* p_condition) {
  ADD_FAILURE_AT(p_file, p_line) << "property broken: " << p_condition;
  throw BrokenProperty{};
}
