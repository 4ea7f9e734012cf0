// A request header as any HTTPS client sends it: the request line's kind and path, whether gzip is
// taken, and the content type of the path. A GET path is a "?"-free piece of the target that
// starts with "/", a well-formed request stays one in upper case, and neither the gzip answer nor
// the content type depends on letter case.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "lib_modules/zor_lib_openssl/https/https_request.h"
#include "zor_common/text/string.h"

namespace zor_https_request_fuzzer {

std::string upperCased(const std::string& p_text) {
  std::string copy = p_text;
  for (char& character : copy) {
    if (character >= 'a' && character <= 'z') {
      character = static_cast<char>(character - 'a' + 'A');
    }
  }
  return copy;
}

zor::String bytes(const std::string& p_text) { return zor::String::newFromBytes(p_text.data(), p_text.size()); }

}  // namespace zor_https_request_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_https_request_fuzzer;
  const std::string text(reinterpret_cast<const char*>(p_data), p_size);
  const zor::String header = bytes(text);

  const zor::HttpsRequestLine line = zor_httpsParseRequestLine(header);
  const std::string path(line.m_path.getData(), line.m_path.getLength());
  if (line.m_kind == zor::HttpsRequestKindEnum::GET) {
    ZOR_FUZZ_CHECK(text.rfind("GET /", 0) == 0);
    ZOR_FUZZ_CHECK(!path.empty() && path[0] == '/');
    ZOR_FUZZ_CHECK(path.find_first_of(std::string("? \r\n", 4)) == std::string::npos);
    ZOR_FUZZ_CHECK(text.compare(4, path.size(), path) == 0);
  } else {
    ZOR_FUZZ_CHECK(path.empty());
  }
  // Upper-casing keeps a well-formed request well formed.
  if (line.m_kind != zor::HttpsRequestKindEnum::MALFORMED) {
    const zor::HttpsRequestLine upper = zor_httpsParseRequestLine(bytes(upperCased(text)));
    ZOR_FUZZ_CHECK(upper.m_kind != zor::HttpsRequestKindEnum::MALFORMED);
  }

  ZOR_FUZZ_CHECK(zor_httpsAcceptsGzip(header) == zor_httpsAcceptsGzip(bytes(upperCased(text))));
  if (upperCased(text).find("GZIP") == std::string::npos) {
    ZOR_FUZZ_CHECK(!zor_httpsAcceptsGzip(header));
  }

  const char* type = zor_httpsGetContentType(header);
  ZOR_FUZZ_CHECK(type != nullptr && std::strcmp(type, zor_httpsGetContentType(bytes(upperCased(text)))) == 0);
  return 0;
}
