// The host text of the viewer: any text either gives a host without the characters an address
// cannot hold, a port of 1 to 65535 and a session of 1 to 64 allowed characters (or none), whose
// record written back as "wss://host:port/path#session" reads back to the same record; or it is
// refused with one of the parser's messages.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>
#include <string>

#include "apps/vyxviewer/connection/server_address.h"
#include "fuzz_check.h"

namespace {

const char* const kMessages[] = {
    "Invalid session ID",   "Session ID must start with a letter or digit", "Use an HTTPS/WSS address or host:port",
    "Invalid IPv6 address", "Invalid server address",                       "Missing port",
    "Invalid port",         "Port must be between 1 and 65535",
};

bool isKnownMessage(const zor::String& p_error) {
  for (const char* message : kMessages) {
    if (p_error == message) {
      return true;
    }
  }
  return false;
}

bool isSessionCharacter(char p_character) {
  return (p_character >= 'a' && p_character <= 'z') || (p_character >= 'A' && p_character <= 'Z') ||
         (p_character >= '0' && p_character <= '9') || p_character == '-' || p_character == '.' || p_character == '_';
}

std::string textOf(const zor::String& p_text) { return std::string(p_text.getData(), p_text.getLength()); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  FuzzedDataProvider provider(p_data, p_size);
  const uint16_t defaultPort = provider.ConsumeIntegralInRange<uint16_t>(1, 65535);
  std::string text = provider.ConsumeRemainingBytesAsString();
  // A text box and a command line never carry a NUL.
  text.resize(strnlen(text.c_str(), text.size()));

  vyx::ServerAddress address;
  zor::String error;
  if (!vyx::parseServerAddress(zor::String(text), defaultPort, address, error)) {
    ZOR_FUZZ_CHECK(isKnownMessage(error));
    return 0;
  }
  ZOR_FUZZ_CHECK(error.getLength() == 0);
  const std::string host = textOf(address.m_host);
  ZOR_FUZZ_CHECK(!host.empty() && host.find_first_of(" \t\r\n/?@[]") == std::string::npos);
  ZOR_FUZZ_CHECK(address.m_port >= 1);
  const std::string session = textOf(address.m_sessionID);
  ZOR_FUZZ_CHECK(session.size() <= 64);
  for (const char character : session) {
    ZOR_FUZZ_CHECK(isSessionCharacter(character));
  }
  ZOR_FUZZ_CHECK(session.empty() || (session[0] != '-' && session[0] != '.' && session[0] != '_'));
  const std::string path = textOf(address.m_path);
  ZOR_FUZZ_CHECK(path.empty() || path[0] == '/');

  // An IPv6 address goes back in brackets, so its colons name no port.
  std::string written = "wss://";
  written += host.find(':') != std::string::npos ? "[" + host + "]" : host;
  written += ":" + std::to_string(address.m_port) + path;
  if (!session.empty()) {
    written += "#" + session;
  }
  vyx::ServerAddress again;
  zor::String againError;
  // Another default port shows that the written port is the one read.
  ZOR_FUZZ_CHECK(vyx::parseServerAddress(zor::String(written), static_cast<uint16_t>(defaultPort % 65535 + 1), again,
                                         againError));
  ZOR_FUZZ_CHECK(again.m_host == address.m_host && again.m_port == address.m_port &&
                 again.m_sessionID == address.m_sessionID && again.m_path == address.m_path);
  return 0;
}
