// Reads a ws:// or wss:// URL into what a WebSocket client needs to connect: whether it is
// secure, the host, the port (the scheme's default when none is given) and the request path.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/text/string.h"

// The path keeps its query; without one it is "/". The port is the decimal number after the
// last ':' of the authority, kept in 16 bits. Bracketed IPv6 hosts are not read. False (with a
// WARN for a missing "://" or an unknown scheme) when the URL cannot be used or has no host.
[[nodiscard]] zor::bool_t zor_wsParseUrl(const zor::String& p_url, zor::bool_t& p_secure, zor::String& p_host,
                                         uint16_t& p_port, zor::String& p_path);
