// Any bytes as a worker's report, once as the message it is and once cut or padded with zeros to
// the report's 400 bytes. A report is taken only when it is exactly 400 bytes and both its texts
// end inside their fields; a taken report carries the input's numbers and texts, a refused one
// nothing at all.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz_check.h"
#include "zor_remote/sessions/virtual_session_records.h"

namespace {

void checkReport(const uint8_t* p_data, size_t p_size) {
  zor::VirtualSessionReport report;
  memset(&report, 0xA5, sizeof(report));
  const bool taken = zor::zor_readVirtualSessionReport(p_data, p_size, report) == TRUE;
  const bool whole = p_size == zor::ZOR_VIRTUAL_SESSION_REPORT_SIZE &&
                     memchr(p_data + 16, 0, zor::ZOR_VIRTUAL_SESSION_DISPLAY_SIZE) != nullptr &&
                     memchr(p_data + 144, 0, zor::ZOR_VIRTUAL_SESSION_ERROR_SIZE) != nullptr;
  ZOR_FUZZ_CHECK(taken == whole);
  if (!taken) {
    const zor::VirtualSessionReport empty = {};
    ZOR_FUZZ_CHECK(memcmp(&report, &empty, sizeof(report)) == 0);
    return;
  }
  ZOR_FUZZ_CHECK(memcmp(&report, p_data, 16) == 0);
  const size_t display = strnlen(report.m_display, sizeof(report.m_display));
  const size_t error = strnlen(report.m_error, sizeof(report.m_error));
  ZOR_FUZZ_CHECK(display < sizeof(report.m_display));
  ZOR_FUZZ_CHECK(error < sizeof(report.m_error));
  ZOR_FUZZ_CHECK(memcmp(report.m_display, p_data + 16, display) == 0);
  ZOR_FUZZ_CHECK(memcmp(report.m_error, p_data + 144, error) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  checkReport(p_data, p_size);
  std::vector<uint8_t> fitted(zor::ZOR_VIRTUAL_SESSION_REPORT_SIZE, 0);
  memcpy(fitted.data(), p_data, p_size < fitted.size() ? p_size : fitted.size());
  checkReport(fitted.data(), fitted.size());
  return 0;
}
