// Shared by the text parsers' tests: input arrays, a parser's sections written as one line each,
// and a fixture with the core module registered.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/parsing/config_pair.h"
#include "zor_common/parsing/config_section.h"
#include "zor_common/parsing/i_config_parser.h"
#include "zor_core/core_test_support.h"
#include "zor_core/parsing/lexer_test_support.h"

namespace zor_parser_test {

// "name: key=value key=#value", the "#" marking a numeric value, one line a section.
inline std::vector<std::string> describeSections(const zor::List<zor::ConfigSection*>& p_sections) {
  std::vector<std::string> lines;
  for (zor::List<zor::ConfigSection*>::const_iterator it = p_sections.beginConst(); it != p_sections.endConst(); ++it) {
    std::string line = std::string((*it)->getName().getData()) + ":";
    const zor::List<zor::ConfigPair*>& pairs = (*it)->getPairs();
    for (zor::List<zor::ConfigPair*>::const_iterator pair = pairs.beginConst(); pair != pairs.endConst(); ++pair) {
      line += " " + std::string((*pair)->getName().getData()) + "=" + ((*pair)->isNumeric() ? "#" : "") +
              std::string((*pair)->getValue().getData());
    }
    lines.push_back(line);
  }
  return lines;
}

inline std::string readDataFile(const std::string& p_name) {
  std::ifstream in(std::string(ZOR_TEST_DATA_DIR) + "/" + p_name, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

class ParserFixture : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }
};

}  // namespace zor_parser_test
