// Any bytes as the viewer's saved state file, read as the viewer reads it: untrusted and held to
// the state's class. A state that loads is of that class, holds at most 4096 trusted certificates
// and an identifier that is saved as the empty text when zero and as lower-case 8-4-4-4-12 text
// otherwise; written back as the viewer saves it, it reads again as an equal state, which writes
// the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "apps/vyxviewer/state/viewer_state.h"
#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/containers/array.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"

namespace {

using zor::Array;
using zor::bool_t;
using zor::String;

std::string textOf(const Array<unsigned char>& p_bytes) {
  return std::string(reinterpret_cast<const char*>(p_bytes.getData()), p_bytes.getSize());
}

bool isLowerCaseGUIDText(const std::string& p_text) {
  if (p_text.size() != 36) {
    return false;
  }
  for (size_t i = 0; i < p_text.size(); ++i) {
    const char c = p_text[i];
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      return false;
    }
  }
  return true;
}

// The identifier's text in a document the viewer wrote.
std::string identifierText(const std::string& p_document) {
  static const std::string open = "<machineGUID> \"";
  const size_t start = p_document.find(open);
  ZOR_FUZZ_CHECK(start != std::string::npos);
  const size_t end = p_document.find('"', start + open.size());
  ZOR_FUZZ_CHECK(end != std::string::npos);
  return p_document.substr(start + open.size(), end - start - open.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  static const bool s_ready = [] {
    zor_installFuzzCoreModule();
    vyx::registerViewerStateClass();
    return true;
  }();
  static_cast<void>(s_ready);

  Array<unsigned char> input;
  input.pushBackRange(p_data, p_size);
  bool_t foreign = FALSE;
  vyx::VyxViewerState* state = vyx::readViewerStateDocument(input, foreign);
  if (state == nullptr) {
    return 0;
  }
  ZOR_FUZZ_CHECK(!foreign);
  ZOR_FUZZ_CHECK(state->getClassGUID() == ZOR_VYX_VIEWER_STATE_CLASS_GUID);
  const vyx::VyxViewerStateLevel& level = state->getLevel();
  ZOR_FUZZ_CHECK(level.m_trustedCertificates.getSize() <= vyx::kMaxTrustedCertificates);

  Array<unsigned char> written;
  ZOR_FUZZ_CHECK(zor_saveToData(state, written, String("xml"), FALSE, String()));
  const std::string identifier = identifierText(textOf(written));
  ZOR_FUZZ_CHECK(level.m_machineGUID.isNull() ? identifier.empty() : isLowerCaseGUIDText(identifier));

  vyx::VyxViewerState* again = vyx::readViewerStateDocument(written, foreign);
  ZOR_FUZZ_CHECK(again != nullptr && !foreign);
  ZOR_FUZZ_CHECK(zor::RecordFieldTable::compare(level, again->getLevel()));
  Array<unsigned char> rewritten;
  ZOR_FUZZ_CHECK(zor_saveToData(again, rewritten, String("xml"), FALSE, String()));
  ZOR_FUZZ_CHECK(textOf(rewritten) == textOf(written));
  again->release();
  state->release();
  return 0;
}
