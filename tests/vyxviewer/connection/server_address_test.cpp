// The host text a person types, taken apart into host, port, session and path, or refused with the
// one message the host page shows: every form the viewer accepts, and each message from the step
// that gives it.
#include <gtest/gtest.h>

#include <string>

#include "apps/vyxviewer/connection/server_address.h"

namespace vyx_server_address_test {

constexpr uint16_t kDefaultPort = 8191;

struct Case {
  std::string text;
  // Empty when the text is accepted.
  std::string error;
  std::string host = {};
  uint16_t port = 0;
  std::string sessionID = {};
  std::string path = {};
};

TEST(ServerAddress, EachTextGivesItsFourPartsOrItsMessage) {
  const std::string id64(64, 'a');
  const Case cases[] = {
      {"office.example", "", "office.example", kDefaultPort},
      {"h:8191", "", "h", 8191},
      {"h:1", "", "h", 1},
      {"h:65535", "", "h", 65535},
      {"h:00080", "", "h", 80},
      {"h:", "Missing port"},
      {"h:0", "Port must be between 1 and 65535"},
      {"h:65536", "Port must be between 1 and 65535"},
      {"h:99999", "Port must be between 1 and 65535"},
      {"h:123456", "Invalid port"},
      {"h:80a", "Invalid port"},
      {"h:-1", "Invalid port"},
      {"wss://h:8191/transport#office-1", "", "h", 8191, "office-1", "/transport"},
      {"https://h", "", "h", kDefaultPort},
      {"WSS://h", "Use an HTTPS/WSS address or host:port"},
      {"ftp://h", "Use an HTTPS/WSS address or host:port"},
      {"://h", "Use an HTTPS/WSS address or host:port"},
      {"h#", "Invalid session ID"},
      {"h#_office", "Session ID must start with a letter or digit"},
      {"h#-office", "Session ID must start with a letter or digit"},
      {"h#" + id64, "", "h", kDefaultPort, id64},
      {"h#" + id64 + "a", "Invalid session ID"},
      {"h#office 1", "Invalid session ID"},
      {"h#a.b-c_D9", "", "h", kDefaultPort, "a.b-c_D9"},
      // Only the first hash sign starts the session, so a second is a character of the session.
      {"h#a#b", "Invalid session ID"},
      {"[::1]", "", "::1", kDefaultPort},
      {"[::1]:4815", "", "::1", 4815},
      {"[::1", "Invalid IPv6 address"},
      {"[::1]x", "Invalid server address"},
      {"[::1]:", "Missing port"},
      {"[]", "Invalid server address"},
      {"[]:80", "Invalid server address"},
      {"fe80::1", "", "fe80::1", kDefaultPort},
      {"fe80::1:80", "", "fe80::1:80", kDefaultPort},
      {"user@h", "Invalid server address"},
      {"", "Invalid server address"},
      {":80", "Invalid server address"},
      {"h?x", "Invalid server address"},
      {"h x", "Invalid server address"},
      {"h\tx:80", "Invalid server address"},
      {"h/a:b", "", "h", kDefaultPort, "", "/a:b"},
      {"/transport", "Invalid server address"},
      {"https://h#s1", "", "h", kDefaultPort, "s1"},
      // The session goes first, so a bad session is reported before a bad scheme.
      {"ftp://h#_s", "Session ID must start with a letter or digit"},
      // The scheme goes before the path, the path before the port.
      {"ftp://h/x:0", "Use an HTTPS/WSS address or host:port"},
      {"h:0/x", "Port must be between 1 and 65535"},
      {"wss://[fe80::2]:443/a/b?c#z", "", "fe80::2", 443, "z", "/a/b?c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    vyx::ServerAddress address;
    // What a previous parse left is reset, and a previous message cleared.
    address.m_host = "stale";
    address.m_sessionID = "stale";
    address.m_path = "/stale";
    address.m_port = 7;
    zor::String error("stale message");
    const zor::bool_t parsed = vyx::parseServerAddress(zor::String(c.text), kDefaultPort, address, error);
    EXPECT_EQ(std::string(error.getData()), c.error);
    EXPECT_EQ(parsed == TRUE, c.error.empty());
    if (c.error.empty()) {
      EXPECT_EQ(std::string(address.m_host.getData()), c.host);
      EXPECT_EQ(address.m_port, c.port);
      EXPECT_EQ(std::string(address.m_sessionID.getData()), c.sessionID);
      EXPECT_EQ(std::string(address.m_path.getData()), c.path);
    }
  }
}

TEST(ServerAddress, TheDefaultPortIsTheCallersWhateverTheScheme) {
  for (const char* text : {"h", "wss://h", "https://h", "[::1]", "fe80::1"}) {
    SCOPED_TRACE(text);
    vyx::ServerAddress address;
    zor::String error;
    ASSERT_TRUE(vyx::parseServerAddress(zor::String(text), 4815, address, error));
    EXPECT_EQ(address.m_port, 4815u);
  }
}

}  // namespace vyx_server_address_test
