#include "zor_common/transport/ws_url.h"

#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/text/text_escaping.h"

zor::bool_t zor_wsParseUrl(const zor::String& p_url, zor::bool_t& p_secure, zor::String& p_host, uint16_t& p_port,
                           zor::String& p_path) {
  using zor::String;
  const char* text = p_url.getData();
  const size_t length = p_url.getLength();
  const char* separator = static_cast<const char*>(memmem(text, length, "://", 3));
  if (separator == nullptr) {
    ZOR_LOG_WARN("Invalid WebSocket URL: %s", zor_escapeLogText(text).getData());
    p_secure = FALSE;
    p_port = 0;
    return FALSE;
  }
  String scheme = String::newFromBytes(text, static_cast<size_t>(separator - text));
  scheme.convertToLowerCase();
  if (scheme == "ws") {
    p_secure = FALSE;
    p_port = 80;
  } else if (scheme == "wss") {
    p_secure = TRUE;
    p_port = 443;
  } else {
    ZOR_LOG_WARN("Unsupported WebSocket URL scheme: %s", zor_escapeLogText(scheme).getData());
    p_secure = FALSE;
    p_port = 0;
    return FALSE;
  }
  const char* authority = separator + 3;
  const char* end = text + length;
  const char* slash = static_cast<const char*>(memchr(authority, '/', static_cast<size_t>(end - authority)));
  const char* authorityEnd = slash != nullptr ? slash : end;
  p_path = slash != nullptr ? String::newFromBytes(slash, static_cast<size_t>(end - slash)) : String("/");
  const char* colon = static_cast<const char*>(memrchr(authority, ':', static_cast<size_t>(authorityEnd - authority)));
  if (colon != nullptr) {
    p_host = String::newFromBytes(authority, static_cast<size_t>(colon - authority));
    uint16_t port = 0;
    for (const char* digit = colon + 1; digit < authorityEnd && *digit >= '0' && *digit <= '9'; ++digit) {
      port = static_cast<uint16_t>(port * 10 + (*digit - '0'));
    }
    p_port = port;
  } else {
    p_host = String::newFromBytes(authority, static_cast<size_t>(authorityEnd - authority));
  }
  return p_host.getLength() > 0 ? TRUE : FALSE;
}
