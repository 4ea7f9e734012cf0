// The server the viewer connects to, read from the one line of text a person gives it (the host
// option or the host page's text box): a host, a port, an optional session and an optional path,
// or the one message that tells the person what is wrong with the text.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/text/string.h"

namespace vyx {

// A parsed server address, owned by its caller. After a failed parse its fields hold whatever was
// set before the failure and are not to be used.
struct ServerAddress {
  // A host name or address; for a bracketed IPv6 address the text between the brackets.
  zor::String m_host;
  // The session to select on the server; empty when the text names none.
  zor::String m_sessionID;
  // From the first "/" to the end, the slash included; empty when absent.
  zor::String m_path;
  uint16_t m_port = 0;
};

// The longest session ID a text may carry, in bytes.
constexpr size_t kServerSessionIDMaxLength = 64;

// True when p_text is a valid address: p_address is then complete (p_defaultPort where the text
// names no port) and p_errorText empty. False with the first failure's message in p_errorText.
// Nothing is logged: the message is the person's to read.
zor::bool_t parseServerAddress(const zor::String& p_text, uint16_t p_defaultPort, ServerAddress& p_address,
                               zor::String& p_errorText);

}  // namespace vyx
