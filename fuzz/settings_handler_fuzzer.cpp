// The settings handler fed configuration files: the input, as it is or grown into a larger text
// (fuzz_generated.h: many sections, long lines, long runs), is written to a file and transferred
// into settings of every kind. Whatever the file holds, transfer succeeds, every number stays in
// its setting's range, a flag is 0 or 1 and an enumeration holds a value its converter knows or
// its default. Then a well-formed file of values taken from the input sets each setting it names
// to exactly that value.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_generated.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/settings/i_settings_handler.h"
#include "zor_common/text/string.h"

namespace {

using zor::bool_t;
using zor::String;

const String& none() {
  static const String s_none;
  return s_none;
}

bool_t convertMode(String& p_text, int32_t& p_value, bool_t p_toValue) {
  static const char* const NAMES[] = {"FAST", "SLOW", "OFF"};
  if (!p_toValue) {
    if (p_value < 1 || p_value > 3) return FALSE;
    p_text = NAMES[p_value - 1];
    return TRUE;
  }
  for (int32_t i = 0; i < 3; ++i) {
    if (p_text == NAMES[i]) {
      p_value = i + 1;
      return TRUE;
    }
  }
  return FALSE;
}

struct Settings {
  bool_t m_flag = FALSE;
  int8_t m_small = 0;
  uint16_t m_port = 0;
  int32_t m_offset = 0;
  uint64_t m_huge = 0;
  float m_ratio = 0;
  double m_scale = 0;
  String m_name;
  int32_t m_mode = 0;
};

// A new handler with every setting of p_settings in the section "s".
zor::ISettingsHandler* makeHandler(Settings& p_settings) {
  zor::ISettingsHandler* handler = zor_createObject<zor::ISettingsHandler>();
  ZOR_FUZZ_CHECK(handler != nullptr);
  const String s("s");
  handler->insertBool(&p_settings.m_flag, FALSE, none(), none(), none(), String("flag"), s, none(), none(), none(),
                      none(), none(), none());
  handler->insertInt8(&p_settings.m_small, 3, -100, 100, none(), none(), none(), String("small"), s, none(), none(),
                      none());
  handler->insertUInt16(&p_settings.m_port, 4815, 1, 65535, none(), none(), none(), String("port"), s, none(), none(),
                        none());
  handler->insertInt32(&p_settings.m_offset, 0, -1000, 1000, none(), none(), none(), String("offset"), s, none(),
                       none(), none());
  handler->insertUInt64(&p_settings.m_huge, 0, 0, UINT64_MAX, none(), none(), none(), String("huge"), s, none(), none(),
                        none());
  handler->insertFloat(&p_settings.m_ratio, 0.5f, 0, 1, none(), none(), none(), String("ratio"), s, none(), none(),
                       none());
  handler->insertDouble(&p_settings.m_scale, 1, -10, 10, none(), none(), none(), String("scale"), s, none(), none(),
                        none());
  handler->insertString(&p_settings.m_name, String("none"), none(), none(), none(), String("name"), s, none(), none(),
                        none());
  handler->insertEnum(&p_settings.m_mode, String("FAST"), none(), none(), none(), String("mode"), s, none(), none(),
                      none(), &convertMode);
  return handler;
}

void checkRanges(const Settings& p_settings) {
  ZOR_FUZZ_CHECK(p_settings.m_flag == 0 || p_settings.m_flag == 1);
  ZOR_FUZZ_CHECK(p_settings.m_small >= -100 && p_settings.m_small <= 100);
  ZOR_FUZZ_CHECK(p_settings.m_port >= 1);
  ZOR_FUZZ_CHECK(p_settings.m_offset >= -1000 && p_settings.m_offset <= 1000);
  ZOR_FUZZ_CHECK(p_settings.m_ratio >= 0 && p_settings.m_ratio <= 1);
  ZOR_FUZZ_CHECK(p_settings.m_scale >= -10 && p_settings.m_scale <= 10);
  ZOR_FUZZ_CHECK(p_settings.m_mode >= 1 && p_settings.m_mode <= 3);
}

const std::string& confPath() {
  static const std::string s_path = "/tmp/zor_settings_fuzz_" + std::to_string(getpid()) + ".conf";
  return s_path;
}

// Writes p_text as the configuration file and transfers it into new settings.
Settings transferText(const std::string& p_text) {
  FILE* file = fopen(confPath().c_str(), "wb");
  ZOR_FUZZ_CHECK(file != nullptr);
  ZOR_FUZZ_CHECK(fwrite(p_text.data(), 1, p_text.size(), file) == p_text.size());
  ZOR_FUZZ_CHECK(fclose(file) == 0);
  Settings settings;
  zor::ISettingsHandler* handler = makeHandler(settings);
  ZOR_FUZZ_CHECK(handler->transfer(FALSE, String(confPath().c_str()), FALSE, none()));
  handler->release();
  checkRanges(settings);
  return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  zor_installFuzzCoreModule();
  if (p_size == 0) return 0;
  FuzzedDataProvider provider(p_data + 1, p_size - 1);
  std::string text;
  if ((p_data[0] & 1) != 0) {
    static const std::vector<fuzz_generated::Level> NESTINGS = {
        {{'[', 's', ']', '\n'}, {'\n'}}, {{'o', 'f', 'f', 's', 'e', 't', ' ', '=', ' '}, {'\n'}}, {{'"'}, {'"'}}};
    text = fuzz_generated::generateText(provider, NESTINGS);
  } else {
    text = provider.ConsumeRemainingBytesAsString();
  }
  transferText(text);

  // Values in range, taken from the input.
  FuzzedDataProvider values(p_data, p_size);
  const int32_t offset = values.ConsumeIntegralInRange<int32_t>(-1000, 1000);
  const uint16_t port = values.ConsumeIntegralInRange<uint16_t>(1, 65535);
  const bool flag = values.ConsumeBool();
  const char* const modes[] = {"FAST", "SLOW", "OFF"};
  const int32_t mode = values.ConsumeIntegralInRange<int32_t>(1, 3);
  std::string word;
  for (char character : values.ConsumeRandomLengthString(12)) {
    word += static_cast<char>('a' + static_cast<unsigned char>(character) % 26);
  }
  if (word.empty()) word = "w";
  const std::string conf = "[s]\noffset = " + std::to_string(offset) + "\nport = " + std::to_string(port) +
                     "\nflag = " + (flag ? "1" : "0") + "\nmode = " + modes[mode - 1] + "\nname = " + word + "\n";
  const Settings settings = transferText(conf);
  ZOR_FUZZ_CHECK(settings.m_offset == offset);
  ZOR_FUZZ_CHECK(settings.m_port == port);
  ZOR_FUZZ_CHECK((settings.m_flag != 0) == flag);
  ZOR_FUZZ_CHECK(settings.m_mode == mode);
  ZOR_FUZZ_CHECK(settings.m_name == String(word.c_str()));
  unlink(confPath().c_str());
  return 0;
}
