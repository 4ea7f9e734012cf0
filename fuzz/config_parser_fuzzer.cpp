// The configuration-file parser over any bytes, with the lexer it sets up for itself: it never
// reads outside its input, every key and value it keeps is text of the input (a numeric value a
// number's text), a value as written is text of the input that holds the value, each pair needs an "=" of its own and each section a "]" and a name, a second
// parse adds nothing, and a second parser over the same bytes reads the same sections.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "zor_common/containers/array.h"
#include "zor_common/parsing/config_pair.h"
#include "zor_common/parsing/config_section.h"
#include "zor_common/parsing/i_config_parser.h"
#include "zor_common/application/application_data.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/text/string.h"
#include "zor_core/runtime/core_module.h"

namespace {

// The parser creates its lexer through the core module's table, which lives in the application
// data; one is made for the whole run.
void installCoreModule() {
  static bool s_installed = false;
  if (s_installed) return;
  zor::ApplicationData* appData = new zor::ApplicationData(TRUE, FALSE);
  appData->m_logStream = stdout;
  appData->m_logFileOpened = TRUE;
  appData->m_coreInitializeFunction = &zor::coreInitialize;
  zor_setApplicationData(appData);
  ZOR_FUZZ_CHECK(appData->coreInitialize());
  s_installed = true;
}

bool occursIn(const std::vector<uint8_t>& p_bytes, const zor::String& p_text) {
  if (p_text.getLength() == 0) return true;
  if (p_text.getLength() > p_bytes.size()) return false;
  return memmem(p_bytes.data(), p_bytes.size(), p_text.getData(), p_text.getLength()) != nullptr;
}

size_t countOf(const std::vector<uint8_t>& p_bytes, uint8_t p_byte) {
  size_t count = 0;
  for (uint8_t byte : p_bytes) count += byte == p_byte ? 1 : 0;
  return count;
}

// Every section and pair as one line: name, then key, "=", numeric flag, value.
std::vector<std::string> describe(const zor::IConfigParser* p_parser) {
  std::vector<std::string> lines;
  const zor::List<zor::ConfigSection*>& sections = p_parser->getSections();
  for (zor::List<zor::ConfigSection*>::const_iterator it = sections.beginConst(); it != sections.endConst(); ++it) {
    lines.push_back(std::string("[") + (*it)->getName().getData());
    const zor::List<zor::ConfigPair*>& pairs = (*it)->getPairs();
    for (zor::List<zor::ConfigPair*>::const_iterator pair = pairs.beginConst(); pair != pairs.endConst(); ++pair) {
      lines.push_back(std::string((*pair)->getName().getData(), (*pair)->getName().getLength()) + "=" +
                      ((*pair)->isNumeric() ? "1" : "0") +
                      std::string((*pair)->getValue().getData(), (*pair)->getValue().getLength()) + "\n" +
                      std::string((*pair)->getWrittenValue().getData(), (*pair)->getWrittenValue().getLength()));
    }
  }
  return lines;
}

zor::IConfigParser* parse(const std::vector<uint8_t>& p_bytes) {
  zor::Array<uint8_t>* input = new zor::Array<uint8_t>();
  // Bound to the exactly sized copy, so that a read beyond the input is a read beyond the
  // allocation.
  input->bindFixedSizeData(const_cast<uint8_t*>(p_bytes.data()), p_bytes.size());
  zor::IConfigParser* parser = zor_createObject<zor::IConfigParser>();
  ZOR_FUZZ_CHECK(parser != nullptr);
  parser->setInputData(input);
  input->release();
  ZOR_FUZZ_CHECK(parser->initialize());
  ZOR_FUZZ_CHECK(parser->parse());
  return parser;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  installCoreModule();
  const std::vector<uint8_t> bytes(p_data, p_data + p_size);
  zor::IConfigParser* parser = parse(bytes);

  size_t sectionCount = 0;
  size_t pairCount = 0;
  const zor::List<zor::ConfigSection*>& sections = parser->getSections();
  for (zor::List<zor::ConfigSection*>::const_iterator it = sections.beginConst(); it != sections.endConst(); ++it) {
    ++sectionCount;
    ZOR_FUZZ_CHECK((*it)->getName().getLength() != 0);
    ZOR_FUZZ_CHECK(occursIn(bytes, (*it)->getName()));
    const zor::List<zor::ConfigPair*>& pairs = (*it)->getPairs();
    for (zor::List<zor::ConfigPair*>::const_iterator pair = pairs.beginConst(); pair != pairs.endConst(); ++pair) {
      ++pairCount;
      ZOR_FUZZ_CHECK(occursIn(bytes, (*pair)->getName()));
      ZOR_FUZZ_CHECK(occursIn(bytes, (*pair)->getValue()));
      const zor::String& written = (*pair)->getWrittenValue();
      ZOR_FUZZ_CHECK(occursIn(bytes, written));
      // The parser's value is the first item of what was written.
      ZOR_FUZZ_CHECK(written.getLength() >= (*pair)->getValue().getLength());
      ZOR_FUZZ_CHECK(memmem(written.getData(), written.getLength(), (*pair)->getValue().getData(),
                            (*pair)->getValue().getLength()) != nullptr ||
                     (*pair)->getValue().getLength() == 0);
      if ((*pair)->isNumeric()) {
        const char first = (*pair)->getValue().getData()[0];
        ZOR_FUZZ_CHECK((first >= '0' && first <= '9') || first == '.');
      }
    }
  }
  ZOR_FUZZ_CHECK(sectionCount <= countOf(bytes, ']'));
  ZOR_FUZZ_CHECK(pairCount <= countOf(bytes, '='));

  const std::vector<std::string> first = describe(parser);
  ZOR_FUZZ_CHECK(parser->parse());
  ZOR_FUZZ_CHECK(describe(parser) == first);
  zor::IConfigParser* again = parse(bytes);
  ZOR_FUZZ_CHECK(describe(again) == first);
  again->release();

  ZOR_FUZZ_CHECK(parser->deinitialize());
  ZOR_FUZZ_CHECK(parser->getSections().isEmpty());
  parser->release();
  return 0;
}
