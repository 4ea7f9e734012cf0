// The opening handshakes of WSSocket and the HTTP header helpers they use.
#include <cstring>

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/crypto/guid_generator.h"
#include "zor_common/crypto/sha1.h"
#include "zor_common/memory/heap.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/transport/ws_socket.h"

namespace zor {

namespace {

// A header may end its blank line at this byte and no later.
constexpr size_t WS_MAX_HTTP_HEADER = 32768;
constexpr size_t WS_HTTP_HEADER_RESERVE = 1024;
const char* const WS_ACCEPT_GUID = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";

bool_t isTrimmed(char p_character) {
  return p_character == ' ' || p_character == '\t' || p_character == '\r' || p_character == '\n';
}

void trim(const char*& p_begin, const char*& p_end) {
  while (p_begin < p_end && isTrimmed(*p_begin)) {
    ++p_begin;
  }
  while (p_end > p_begin && isTrimmed(p_end[-1])) {
    --p_end;
  }
}

char toLowerAscii(char p_character) {
  return p_character >= 'A' && p_character <= 'Z' ? static_cast<char>(p_character - 'A' + 'a') : p_character;
}

bool_t equalsIgnoringCase(const char* p_text, size_t p_length, const char* p_other) {
  const size_t otherLength = strlen(p_other);
  if (p_length != otherLength) {
    return FALSE;
  }
  for (size_t i = 0; i < p_length; ++i) {
    if (toLowerAscii(p_text[i]) != toLowerAscii(p_other[i])) {
      return FALSE;
    }
  }
  return TRUE;
}

// The request or status line: up to the first "\r\n", or the whole text.
String firstLine(const String& p_text) {
  const char* text = p_text.getData();
  const char* end = static_cast<const char*>(memmem(text, p_text.getLength(), "\r\n", 2));
  return end == nullptr ? p_text : String::newFromBytes(text, static_cast<size_t>(end - text));
}

bool_t startsWith(const String& p_text, const String& p_prefix) {
  return p_text.getLength() >= p_prefix.getLength() &&
                 memcmp(p_text.getData(), p_prefix.getData(), p_prefix.getLength()) == 0
             ? TRUE
             : FALSE;
}

String requestLinePrefix(const String& p_path) { return String("GET ") + p_path + " "; }

}  // namespace

bool_t WSSocket::readHttpHeader(Socket* p_socket, String& p_header) {
  size_t capacity = WS_HTTP_HEADER_RESERVE;
  char* text = static_cast<char*>(zor_malloc(capacity));
  size_t length = 0;
  for (;;) {
    char byte = 0;
    if (!p_socket->receiveAllData(&byte, 1, TRUE)) {
      zor_free(text);
      return FALSE;
    }
    if (length == capacity) {
      capacity *= 2;
      text = static_cast<char*>(zor_realloc(text, capacity));
    }
    text[length++] = byte;
    if (length >= 4 && memcmp(text + length - 4, "\r\n\r\n", 4) == 0) {
      p_header = String::newFromBytes(text, length);
      zor_free(text);
      return TRUE;
    }
    if (length >= WS_MAX_HTTP_HEADER) {
      ZOR_LOG_WARN("WebSocket HTTP header is too large");
      zor_free(text);
      return FALSE;
    }
  }
}

String WSSocket::getHttpHeaderValue(const String& p_header, const char* p_name) {
  const char* cursor = p_header.getData();
  const char* const end = cursor + p_header.getLength();
  while (cursor < end) {
    const char* lineEnd = static_cast<const char*>(memmem(cursor, static_cast<size_t>(end - cursor), "\r\n", 2));
    if (lineEnd == nullptr) {
      lineEnd = end;
    }
    const char* colon = static_cast<const char*>(memchr(cursor, ':', static_cast<size_t>(lineEnd - cursor)));
    if (colon != nullptr) {
      const char* nameBegin = cursor;
      const char* nameEnd = colon;
      trim(nameBegin, nameEnd);
      if (equalsIgnoringCase(nameBegin, static_cast<size_t>(nameEnd - nameBegin), p_name)) {
        const char* valueBegin = colon + 1;
        const char* valueEnd = lineEnd;
        trim(valueBegin, valueEnd);
        return String::newFromBytes(valueBegin, static_cast<size_t>(valueEnd - valueBegin));
      }
    }
    cursor = lineEnd + 2;
  }
  return String();
}

String WSSocket::base64Encode(const uint8_t* p_bytes, size_t p_count) {
  static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const size_t length = (p_count + 2) / 3 * 4;
  char* text = static_cast<char*>(zor_malloc(length + 1));
  size_t out = 0;
  for (size_t i = 0; i < p_count; i += 3) {
    const size_t left = p_count - i;
    const uint32_t group = (static_cast<uint32_t>(p_bytes[i]) << 16) |
                           (left > 1 ? static_cast<uint32_t>(p_bytes[i + 1]) << 8 : 0) |
                           (left > 2 ? static_cast<uint32_t>(p_bytes[i + 2]) : 0);
    text[out++] = alphabet[(group >> 18) & 0x3F];
    text[out++] = alphabet[(group >> 12) & 0x3F];
    text[out++] = left > 1 ? alphabet[(group >> 6) & 0x3F] : '=';
    text[out++] = left > 2 ? alphabet[group & 0x3F] : '=';
  }
  String result = String::newFromBytes(text, out);
  zor_free(text);
  return result;
}

String WSSocket::computeAcceptKey(const String& p_key) {
  const String input = p_key + WS_ACCEPT_GUID;
  uint8_t digest[SHA1_DIGEST_SIZE];
  zor_sha1(input.getData(), input.getLength(), digest);
  return base64Encode(digest, sizeof(digest));
}

bool_t WSSocket::clientHandshake(Socket* p_socket, const String& p_host, uint16_t p_port, const String& p_path) {
  GUID_t nonce;
  zor_generateGUID(nonce);
  const String key = base64Encode(nonce.m_bytes, sizeof(nonce.m_bytes));
  const String request = String::newFormatted(
      "GET %s HTTP/1.1\r\nHost: %s:%u\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: "
      "%s\r\nSec-WebSocket-Version: 13\r\n\r\n",
      p_path.getData(), p_host.getData(), static_cast<unsigned>(p_port), key.getData());
  if (!p_socket->sendAllData(request.getData(), request.getLength(), TRUE)) {
    return FALSE;
  }
  String response;
  if (!readHttpHeader(p_socket, response)) {
    return FALSE;
  }
  if (!startsWith(response, String("HTTP/1.1 101")) && !startsWith(response, String("HTTP/1.0 101"))) {
    ZOR_LOG_WARN("WebSocket handshake failed: %s", zor_escapeLogText(response).getData());
    return FALSE;
  }
  if (getHttpHeaderValue(response, "Sec-WebSocket-Accept") != computeAcceptKey(key)) {
    ZOR_LOG_WARN("WebSocket accept key mismatch");
    return FALSE;
  }
  return TRUE;
}

bool_t WSSocket::isWebSocketUpgradeRequest(const String& p_request, const String& p_path) {
  if (!startsWith(firstLine(p_request), requestLinePrefix(p_path))) {
    return FALSE;
  }
  String upgrade = getHttpHeaderValue(p_request, "Upgrade");
  upgrade.convertToLowerCase();
  return upgrade == "websocket" && getHttpHeaderValue(p_request, "Sec-WebSocket-Key").getLength() > 0 ? TRUE : FALSE;
}

bool_t WSSocket::serverHandshakeFromRequest(Socket* p_socket, const String& p_path, const String& p_request) {
  const String requestLine = firstLine(p_request);
  if (!startsWith(requestLine, requestLinePrefix(p_path))) {
    ZOR_LOG_WARN("Unexpected WebSocket request path: %s", zor_escapeLogText(requestLine).getData());
    return FALSE;
  }
  const String key = getHttpHeaderValue(p_request, "Sec-WebSocket-Key");
  if (key.getLength() == 0) {
    ZOR_LOG_WARN("Missing Sec-WebSocket-Key header");
    return FALSE;
  }
  const String response = String::newFormatted(
      "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: "
      "%s\r\n\r\n",
      computeAcceptKey(key).getData());
  return p_socket->sendAllData(response.getData(), response.getLength(), TRUE);
}

bool_t WSSocket::serverHandshake(Socket* p_socket, const String& p_path) {
  String request;
  if (!readHttpHeader(p_socket, request)) {
    return FALSE;
  }
  return serverHandshakeFromRequest(p_socket, p_path, request);
}

}  // namespace zor
