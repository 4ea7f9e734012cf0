// The WebSocket opening handshakes, the first bytes a WebSocket peer sends: the server reading a
// client's request and the client reading the server's response, each header arriving through an
// in-memory socket in pieces of a chosen size. The header reader must take exactly the bytes up to
// the first blank line and never more than 32768 of them, whatever follows; the header lookup must
// agree with a plain reading of the header lines; the server answers exactly when the request line
// asks for its path and a key is present, with the accept value that OpenSSL's SHA-1 and base64
// give; and the client takes a response exactly when it is a 101 answer carrying that value for
// its own key. The first byte chooses the side and the piece size; on the client side the text
// "@ACCEPT@" in the input stands for the accept value of the key the client sent, so the fuzzer
// reaches the accepted path too.
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "fuzz_memory_socket.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/ws_socket.h"

namespace zor_web_socket_handshake_fuzzer {

constexpr size_t HEADER_LIMIT = 32768;
const char ACCEPT_MARK[] = "@ACCEPT@";

std::string text(const zor::String& p_string) { return std::string(p_string.getData(), p_string.getLength()); }
zor::String string(const std::string& p_text) { return zor::String::newFromBytes(p_text.data(), p_text.size()); }

// What the header reader must make of p_input: the header up to its first blank line when that
// ends within the limit; nothing otherwise.
bool expectedHeader(const std::string& p_input, std::string& p_header) {
  const size_t blank = p_input.find("\r\n\r\n");
  if (blank == std::string::npos || blank + 4 > HEADER_LIMIT) {
    return false;
  }
  p_header = p_input.substr(0, blank + 4);
  return true;
}

bool isTrimmed(char p_character) { return p_character == ' ' || p_character == '\t' || p_character == '\r' || p_character == '\n'; }

std::string trimmed(const std::string& p_text) {
  size_t begin = 0;
  size_t end = p_text.size();
  while (begin < end && isTrimmed(p_text[begin])) {
    ++begin;
  }
  while (end > begin && isTrimmed(p_text[end - 1])) {
    --end;
  }
  return p_text.substr(begin, end - begin);
}

std::string lowered(std::string p_text) {
  for (char& character : p_text) {
    if (character >= 'A' && character <= 'Z') {
      character = static_cast<char>(character - 'A' + 'a');
    }
  }
  return p_text;
}

// The first line named p_name (any case, trimmed) gives its trimmed value.
std::string headerValue(const std::string& p_header, const std::string& p_name) {
  size_t at = 0;
  while (at < p_header.size()) {
    size_t end = p_header.find("\r\n", at);
    if (end == std::string::npos) {
      end = p_header.size();
    }
    const std::string line = p_header.substr(at, end - at);
    const size_t colon = line.find(':');
    if (colon != std::string::npos && lowered(trimmed(line.substr(0, colon))) == lowered(p_name)) {
      return trimmed(line.substr(colon + 1));
    }
    at = end + 2;
  }
  return std::string();
}

std::string firstLine(const std::string& p_header) { return p_header.substr(0, p_header.find("\r\n")); }

std::string acceptValue(const std::string& p_key) {
  const std::string input = p_key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
  unsigned char digest[SHA_DIGEST_LENGTH];
  SHA1(reinterpret_cast<const unsigned char*>(input.data()), input.size(), digest);
  unsigned char encoded[4 * ((SHA_DIGEST_LENGTH + 2) / 3) + 1];
  const int length = EVP_EncodeBlock(encoded, digest, SHA_DIGEST_LENGTH);
  return std::string(reinterpret_cast<const char*>(encoded), static_cast<size_t>(length));
}

void checkHeaderRead(const std::string& p_input, const zor_fuzz::MemorySocket& p_socket, bool p_read,
                     const zor::String& p_header) {
  std::string expected;
  const bool readable = expectedHeader(p_input, expected);
  ZOR_FUZZ_CHECK(p_read == readable);
  // Never a byte behind the blank line, never more than the limit held.
  ZOR_FUZZ_CHECK(p_socket.consumed() <= HEADER_LIMIT);
  if (readable) {
    ZOR_FUZZ_CHECK(text(p_header) == expected);
    ZOR_FUZZ_CHECK(p_socket.consumed() == expected.size());
  } else {
    ZOR_FUZZ_CHECK(p_socket.consumed() == (p_input.size() < HEADER_LIMIT ? p_input.size() : HEADER_LIMIT));
  }
}

void checkServer(const std::string& p_input, size_t p_pieceSize) {
  const zor::String path("/transport");
  zor_fuzz::MemorySocket socket(p_input, p_pieceSize);
  zor::String request;
  const bool read = zor::WSSocket::readHttpHeader(&socket, request) == TRUE;
  checkHeaderRead(p_input, socket, read, request);
  if (!read) {
    return;
  }
  const std::string header = text(request);
  for (const char* name : {"Sec-WebSocket-Key", "upgrade", "HOST", ""}) {
    ZOR_FUZZ_CHECK(text(zor::WSSocket::getHttpHeaderValue(request, name)) == headerValue(header, name));
  }
  const std::string key = headerValue(header, "Sec-WebSocket-Key");
  const bool answerable = firstLine(header).rfind("GET /transport ", 0) == 0 && !key.empty();
  const bool upgrade = zor::WSSocket::isWebSocketUpgradeRequest(request, path) == TRUE;
  ZOR_FUZZ_CHECK(upgrade == (answerable && lowered(headerValue(header, "Upgrade")) == "websocket"));
  const bool answered = zor::WSSocket::serverHandshakeFromRequest(&socket, path, request) == TRUE;
  ZOR_FUZZ_CHECK(answered == answerable);
  if (answered) {
    ZOR_FUZZ_CHECK(socket.sent() ==
                   "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                   "Sec-WebSocket-Accept: " + acceptValue(key) + "\r\n\r\n");
  } else {
    ZOR_FUZZ_CHECK(socket.sent().empty());
  }
}

// The peer of the client: the input is its answer, with the accept mark standing for the value of
// the key the client sent.
class AnsweringSocket : public zor_fuzz::MemorySocket {
 public:
  AnsweringSocket(std::string p_answer, size_t p_pieceSize)
      : zor_fuzz::MemorySocket(std::string(), p_pieceSize), m_answer(std::move(p_answer)) {}

  zor::bool_t sendData(const void* p_data, size_t p_size, size_t* p_done, zor::bool_t p_failOnInterrupt) override {
    MemorySocket::sendData(p_data, p_size, p_done, p_failOnInterrupt);
    const std::string request = sent();
    if (request.size() >= 4 && request.compare(request.size() - 4, 4, "\r\n\r\n") == 0) {
      m_key = headerValue(request, "Sec-WebSocket-Key");
      std::string answer = m_answer;
      const std::string accept = acceptValue(m_key);
      for (size_t at = answer.find(ACCEPT_MARK); at != std::string::npos; at = answer.find(ACCEPT_MARK, at)) {
        answer.replace(at, sizeof(ACCEPT_MARK) - 1, accept);
        at += accept.size();
      }
      replaceInput(answer);
      m_effectiveAnswer = answer;
    }
    return TRUE;
  }

  const std::string& key() const { return m_key; }
  const std::string& effectiveAnswer() const { return m_effectiveAnswer; }

 private:
  std::string m_answer;
  std::string m_key;
  std::string m_effectiveAnswer;
};

void checkClient(const std::string& p_input, size_t p_pieceSize) {
  AnsweringSocket socket(p_input, p_pieceSize);
  const bool accepted =
      zor::WSSocket::clientHandshake(&socket, zor::String("srv"), 8080, zor::String("/transport")) == TRUE;
  const std::string& key = socket.key();
  ZOR_FUZZ_CHECK(key.size() == 24);
  ZOR_FUZZ_CHECK(socket.sent() == "GET /transport HTTP/1.1\r\nHost: srv:8080\r\nUpgrade: websocket\r\n"
                                  "Connection: Upgrade\r\nSec-WebSocket-Key: " + key +
                                      "\r\nSec-WebSocket-Version: 13\r\n\r\n");
  const std::string& answer = socket.effectiveAnswer();
  std::string response;
  const bool readable = expectedHeader(answer, response);
  ZOR_FUZZ_CHECK(socket.consumed() <= HEADER_LIMIT);
  const bool switching = response.rfind("HTTP/1.1 101", 0) == 0 || response.rfind("HTTP/1.0 101", 0) == 0;
  ZOR_FUZZ_CHECK(accepted == (readable && switching && headerValue(response, "Sec-WebSocket-Accept") == acceptValue(key)));
  if (readable) {
    ZOR_FUZZ_CHECK(socket.consumed() == response.size());
  }
}

}  // namespace zor_web_socket_handshake_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_web_socket_handshake_fuzzer;
  if (p_size < 1) {
    return 0;
  }
  const size_t pieceSizes[] = {1, 2, 3, 7, 64, 1000, 32768, 1 << 20};
  const size_t pieceSize = pieceSizes[(p_data[0] >> 1) & 7];
  const std::string input(reinterpret_cast<const char*>(p_data) + 1, p_size - 1);
  if ((p_data[0] & 1) == 0) {
    checkServer(input, pieceSize);
  } else {
    checkClient(input, pieceSize);
  }
  return 0;
}
