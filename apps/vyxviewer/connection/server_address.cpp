#include "apps/vyxviewer/connection/server_address.h"

#include <string_view>

namespace vyx {

namespace {

bool isAsciiLetterOrDigit(char p_character) {
  return (p_character >= 'a' && p_character <= 'z') || (p_character >= 'A' && p_character <= 'Z') ||
         (p_character >= '0' && p_character <= '9');
}

zor::String toString(std::string_view p_text) { return zor::String::newFromBytes(p_text.data(), p_text.size()); }

// The failure's message in p_errorText; FALSE for the caller to return.
zor::bool_t fail(zor::String& p_errorText, const char* p_message) {
  p_errorText = p_message;
  return FALSE;
}

}  // namespace

zor::bool_t parseServerAddress(const zor::String& p_text, uint16_t p_defaultPort, ServerAddress& p_address,
                               zor::String& p_errorText) {
  p_address = ServerAddress();
  p_errorText.clear();
  // The parts are taken off the working text in turn: the session, the scheme, the path.
  std::string_view rest(p_text.getData(), p_text.getLength());

  const size_t hash = rest.find('#');
  if (hash != std::string_view::npos) {
    const std::string_view session = rest.substr(hash + 1);
    rest = rest.substr(0, hash);
    p_address.m_sessionID = toString(session);
    if (session.empty() || session.size() > kServerSessionIDMaxLength) {
      return fail(p_errorText, "Invalid session ID");
    }
    if (!isAsciiLetterOrDigit(session.front())) {
      return fail(p_errorText, "Session ID must start with a letter or digit");
    }
    for (const char character : session) {
      if (!isAsciiLetterOrDigit(character) && character != '-' && character != '.' && character != '_') {
        return fail(p_errorText, "Invalid session ID");
      }
    }
  }

  const size_t scheme = rest.find("://");
  if (scheme != std::string_view::npos) {
    const std::string_view name = rest.substr(0, scheme);
    // The scheme selects nothing: the transport and its port are the caller's choice.
    if (name != "https" && name != "wss") {
      return fail(p_errorText, "Use an HTTPS/WSS address or host:port");
    }
    rest = rest.substr(scheme + 3);
  }

  // The path is cut off before the port is looked for, so a colon inside it names no port.
  const size_t slash = rest.find('/');
  if (slash != std::string_view::npos) {
    p_address.m_path = toString(rest.substr(slash));
    rest = rest.substr(0, slash);
  }

  std::string_view host = rest;
  std::string_view portText;
  bool portGiven = false;
  if (!rest.empty() && rest.front() == '[') {
    const size_t close = rest.find(']');
    if (close == std::string_view::npos) {
      return fail(p_errorText, "Invalid IPv6 address");
    }
    host = rest.substr(1, close - 1);
    const std::string_view after = rest.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') {
        return fail(p_errorText, "Invalid server address");
      }
      portText = after.substr(1);
      portGiven = true;
    }
  } else {
    const size_t colon = rest.find(':');
    // A second colon makes the text a bare IPv6 address, which takes the default port.
    if (colon != std::string_view::npos && rest.find(':', colon + 1) == std::string_view::npos) {
      host = rest.substr(0, colon);
      portText = rest.substr(colon + 1);
      portGiven = true;
    }
  }
  if (portGiven && portText.empty()) {
    return fail(p_errorText, "Missing port");
  }

  p_address.m_host = toString(host);
  if (host.empty() || host.find_first_of(std::string_view(" \t\r\n/?@[]")) != std::string_view::npos) {
    return fail(p_errorText, "Invalid server address");
  }

  p_address.m_port = p_defaultPort;
  if (portGiven) {
    if (portText.size() > 5) {
      return fail(p_errorText, "Invalid port");
    }
    uint32_t value = 0;
    for (const char digit : portText) {
      if (digit < '0' || digit > '9') {
        return fail(p_errorText, "Invalid port");
      }
      value = value * 10 + static_cast<uint32_t>(digit - '0');
    }
    if (value == 0 || value > 65535) {
      return fail(p_errorText, "Port must be between 1 and 65535");
    }
    p_address.m_port = static_cast<uint16_t>(value);
  }
  return TRUE;
}

}  // namespace vyx
