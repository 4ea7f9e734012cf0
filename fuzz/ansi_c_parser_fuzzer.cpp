// The C parser over any bytes: initialisation configures its own lexer, a parse of an initialised
// parser ends with a translation unit or a failure, every node of the tree prints, and afterwards
// no scope is left open, no parameters wait and no expression still refuses labels.
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/containers/array.h"
#include "zor_common/language/ast_nodes.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_json_writer.h"
#include "zor_language/parsing/ansi_c_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  zor_installFuzzCoreModule();
  zor::AnsiCParser* parser = new zor::AnsiCParser();
  zor::Array<uint8_t>* input = new zor::Array<uint8_t>();
  input->pushBackRange(p_data, p_size);
  parser->setInputData(input);
  input->release();
  if (parser->initialize()) {
    if (parser->parse()) {
      zor::TranslationUnitASTNode* unit = parser->getTranslationUnit();
      ZOR_FUZZ_CHECK(unit != nullptr);
      zor::IJsonWriter* writer = zor_createObject<zor::IJsonWriter>();
      ZOR_FUZZ_CHECK(writer != nullptr);
      zor::Array<unsigned char>* out = new zor::Array<unsigned char>();
      writer->setOutputData(out);
      unit->beginJson(writer);
      unit->printJson(writer);
      unit->endJson(writer);
      ZOR_FUZZ_CHECK(out->getSize() != 0);
      writer->release();
      out->release();
    }
  }
  const zor::AnsiCScopes& scopes = parser->getScopes();
  ZOR_FUZZ_CHECK(scopes.getDepth() == 0);
  ZOR_FUZZ_CHECK(scopes.m_identifiers.isEmpty() && scopes.m_enumTagsDefined.isEmpty());
  ZOR_FUZZ_CHECK(scopes.m_pendingParameterNames == nullptr && scopes.m_pendingParameterTypes == nullptr);
  ZOR_FUZZ_CHECK(parser->getLabelsRefused() == 0);
  parser->release();
  return 0;
}
