// Any bytes taken as what a viewer sends a server connection after the greeting, over a loopback
// transport pair. The first byte sets the server up (authentication NONE, SYSTEM against no
// service, or the session agent with a GUID; which channels it offers); then the viewer's
// connection request, then records of a kind byte and the fields that kind takes: authentication
// requests, connection requests again, main channel actions, ownership notices, pings and pongs,
// channel and streaming-settings requests, mouse and keyboard events, any message class of the
// protocol with its defaults (responses with a chosen request ID), and raw bodies. The viewer
// then closes its end. Properties: the connection ends by itself within a bound, its status
// sequence is 3, 2 (once the request was answered), at most one 4, and 0 last, and it stops.
#include <fuzzer/FuzzedDataProvider.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/application/application_data.h"
#include "zor_common/crypto/guid_generator.h"
#include "zor_common/remote/i_control_remote_messages.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/remote/i_main_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/transport/tcp_client_socket.h"
#include "zor_common/transport/tcp_server_socket.h"
#include "zor_core/transport/client_transport.h"
#include "zor_core/transport/server_transport.h"
#include "zor_remote/connections/server_to_client_remote_connection.h"
#include "zor_remote/remote_module.h"

namespace zor_server_connection_fuzzer {

using zor::String;

// Guards g_statuses, which the connection's status event fills while the fuzzing function polls
// it.
std::mutex g_statusMutex;
std::vector<uint32_t> g_statuses;

void recordStatus(zor::IServerToClientRemoteConnection*, uint32_t p_status) {
  std::lock_guard<std::mutex> lock(g_statusMutex);
  g_statuses.push_back(p_status);
}

// Returns a copy, so the caller can look through the codes without holding the lock while more
// arrive.
std::vector<uint32_t> statuses() {
  std::lock_guard<std::mutex> lock(g_statusMutex);
  return g_statuses;
}

// The listener is opened on port 0, so the system picks the port and only the bound socket knows
// it. sin_port is in network byte order, hence ntohs; a failed call gives 0.
uint16_t localPort(int p_socket) {
  sockaddr_in address{};
  socklen_t length = sizeof(address);
  if (getsockname(p_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return 0;
  }
  return ntohs(address.sin_port);
}

// Creates a message or connection by its registered type name. The caller owns the reference; a
// name that gives no such object fails the check instead of returning null.
template <typename I>
I* make(const char* p_typeName) {
  I* object = zor_createObjectAs<I>(String(p_typeName));
  ZOR_FUZZ_CHECK(object != nullptr);
  return object;
}

// Sends p_message on the stream of its family, or on a chosen one.
void sendObject(zor::ITransport* p_viewer, zor::IRemoteMessage* p_message, FuzzedDataProvider& p_input) {
  // Takes over the caller's reference to p_message and releases it after sending, so a caller must
  // not use the message afterwards.
  uint32_t stream = 0;
  // The bool is consumed only when the family has a stream. If it is true, or no stream was found,
  // a stream from 0 to 7 is drawn, so messages also arrive where they do not belong.
  if (!zor::zor_findRemoteMessageStream(p_message, stream) || p_input.ConsumeBool()) {
    stream = p_input.ConsumeIntegralInRange<uint32_t>(0, 7);
  }
  (void)p_viewer->sendMessageObject(stream, p_message, 0, nullptr, TRUE);
  p_message->release();
}

// A PAM configuration directory, made once, whose "login" service refuses everyone at once.
const std::string& denyingServices() {
  // Made at the first call and kept for the whole process, so later inputs reuse the same
  // directory.
  static const std::string s_directory = [] {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/zor_fuzz_pam_XXXXXX";
    const char* made = mkdtemp(pattern);
    ZOR_FUZZ_CHECK(made != nullptr);
    // The closing slash is needed because the service name is appended directly.
    const std::string directory = std::string(made) + "/";
    // With requisite, a failing module ends the stack at once, and pam_deny.so fails every time.
    // The stream is a temporary, so the file is written and closed by the end of this statement.
    std::ofstream(directory + "login") << "auth requisite pam_deny.so\naccount requisite pam_deny.so\n";
    return directory;
  }();
  return s_directory;
}

// Gives at most 48 characters, fewer when the input runs out or a backslash is followed by
// anything but another backslash. Callers pass it on with c_str(), so the text is also cut at its
// first NUL.
std::string consumeText(FuzzedDataProvider& p_input) { return p_input.ConsumeRandomLengthString(48); }

// Draws a kind and then the fields of that kind. Once the input is used up, the provider returns
// the lowest value of a range, so a record cut short is still sent, with defaults for the rest.
void sendRecord(zor::ITransport* p_viewer, FuzzedDataProvider& p_input, const std::string& p_agentPassword) {
  switch (p_input.ConsumeIntegralInRange<int>(0, 11)) {
    case 0: {
      auto* request =
          make<zor::IAuthenticationControlRequestRemoteMessage>("AuthenticationControlRequestRemoteMessage");
      // Name and password are chosen separately: each is either the agent's real one or free text.
      // An input can thus reach the right login without guessing the GUID, as well as each
      // half-right pair.
      request->setUsername(String(p_input.ConsumeBool() ? zor::ZOR_REMOTE_AGENT_USERNAME : consumeText(p_input).c_str()));
      request->setPassword(String(p_input.ConsumeBool() ? p_agentPassword.c_str() : consumeText(p_input).c_str()));
      sendObject(p_viewer, request, p_input);
      return;
    }
    case 1: {
      auto* request = make<zor::IConnectionControlRequestRemoteMessage>("ConnectionControlRequestRemoteMessage");
      request->setMachineUserID(String(consumeText(p_input).c_str()));
      sendObject(p_viewer, request, p_input);
      return;
    }
    case 2: {
      auto* action = make<zor::IMainChannelActionControlRemoteMessage>("MainChannelActionControlRemoteMessage");
      // The remainder keeps the action within 0 to 5: a byte of 14 gives 2.
      action->setAction(static_cast<zor::MainChannelActionEnum>(p_input.ConsumeIntegral<uint8_t>() % 6));
      sendObject(p_viewer, action, p_input);
      return;
    }
    case 3: {
      auto* ownership = make<zor::IClientOwnershipControlRemoteMessage>("ClientOwnershipControlRemoteMessage");
      ownership->setOwnership(p_input.ConsumeBool() ? TRUE : FALSE);
      sendObject(p_viewer, ownership, p_input);
      return;
    }
    case 4:
      sendObject(p_viewer, make<zor::IPingMainRemoteMessage>("@200"), p_input);
      return;
    case 5:
      sendObject(p_viewer, make<zor::IPongMainRemoteMessage>("@201"), p_input);
      return;
    case 6: {
      auto* request = make<zor::IChannelMainRequestRemoteMessage>("ChannelMainRequestRemoteMessage");
      request->setType(static_cast<zor::RemoteChannelTypeEnum>(p_input.ConsumeIntegral<uint8_t>() % 8));
      sendObject(p_viewer, request, p_input);
      return;
    }
    case 7:
      sendObject(p_viewer,
                 make<zor::IStreamingSettingsMainRequestRemoteMessage>("StreamingSettingsMainRequestRemoteMessage"),
                 p_input);
      return;
    case 8: {
      auto* mouse = make<zor::IMouseEventInputRemoteMessage>("@100");
      mouse->setLeftButtonState(static_cast<zor::InputPressStateEnum>(p_input.ConsumeIntegral<uint8_t>() % 4));
      // Signed 16-bit values give positions from -32768 to 32767, so negative ones and ones far
      // beyond a screen occur too.
      mouse->setPosition(zor::Vector2<double>(p_input.ConsumeIntegral<int16_t>(), p_input.ConsumeIntegral<int16_t>()));
      mouse->setWheelDelta(p_input.ConsumeIntegral<int32_t>());
      mouse->setMovement(p_input.ConsumeBool() ? TRUE : FALSE);
      mouse->setAbsolute(p_input.ConsumeBool() ? TRUE : FALSE);
      sendObject(p_viewer, mouse, p_input);
      return;
    }
    case 9: {
      auto* key = make<zor::IKeyboardEventInputRemoteMessage>("@101");
      key->setCharacter(String(consumeText(p_input).c_str()));
      key->setKeyPress(p_input.ConsumeBool() ? TRUE : FALSE);
      key->setSection(static_cast<zor::KeyboardSectionEnum>(p_input.ConsumeIntegral<uint8_t>() % 3));
      key->setSpecial(p_input.ConsumeBool() ? TRUE : FALSE);
      sendObject(p_viewer, key, p_input);
      return;
    }
    case 10: {
      // Any class of the protocol, as it comes when created; a response names a request.
      const zor::AllowedClasses& classes = zor::getRemoteMessageClasses();
      // Both ends of the range are included, so the top is m_count - 1; the class list must not be
      // empty.
      const uint32_t index = p_input.ConsumeIntegralInRange<uint32_t>(0, classes.m_count - 1);
      zor::IRemoteMessage* message =
          zor_createObjectAs<zor::IRemoteMessage>(classes.m_classGUIDs[index], FALSE);
      // Unlike make, a null here is no failure: a listed class that gives no IRemoteMessage ends
      // the record with nothing sent.
      if (message == nullptr) {
        return;
      }
      if (auto* response = dynamic_cast<zor::IResponseRemoteMessage*>(message)) {
        // The small range, 0 to 8, makes it likely that several responses name the same request.
        response->setRequestID(p_input.ConsumeIntegralInRange<uint32_t>(0, 8));
      }
      sendObject(p_viewer, message, p_input);
      return;
    }
    default: {
      // Kind 11 skips the message classes altogether: up to 256 bytes, or none, go out as a
      // message body on any of the streams 0 to 7.
      const uint32_t stream = p_input.ConsumeIntegralInRange<uint32_t>(0, 7);
      const std::string body = p_input.ConsumeRandomLengthString(256);
      (void)p_viewer->sendMessage(stream, static_cast<uint32_t>(body.size()), body.data(), 0, nullptr, TRUE);
      return;
    }
  }
}

}  // namespace zor_server_connection_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_server_connection_fuzzer;
  zor_installFuzzCoreModule();
  // Runs once per process, after the core module is installed. An initialize function that is
  // already set is kept.
  static const bool s_initialized = [] {
    zor::ApplicationData* appData = zor_getApplicationData();
    if (appData->m_remoteInitializeFunction == nullptr) {
      appData->m_remoteInitializeFunction = &zor::remoteInitialize;
    }
    return appData->remoteInitialize() != FALSE;
  }();
  ZOR_FUZZ_CHECK(s_initialized);
  if (p_size < 1) {
    return 0;
  }
  FuzzedDataProvider input(p_data, p_size);
  // FuzzedDataProvider takes integers from the end of the data and strings from the front, so this
  // is the last byte of the input. That matters when a seed is written by hand.
  const uint8_t setup = input.ConsumeIntegral<uint8_t>();
  {
    // The codes must belong to this input alone. This relies on the previous run having stopped
    // its connection before it returned.
    std::lock_guard<std::mutex> lock(g_statusMutex);
    g_statuses.clear();
  }

  zor::TCPServerSocket* listener = new zor::TCPServerSocket(0);
  ZOR_FUZZ_CHECK(listener->listen(1));
  zor::TCPClientSocket* client = new zor::TCPClientSocket(String("127.0.0.1"), localPort(listener->getSocket()));
  // Connecting before accept works on one thread because the listening socket's queue completes
  // the connection by itself.
  ZOR_FUZZ_CHECK(client->connect());
  zor::TCPSocket* accepted = listener->accept();
  ZOR_FUZZ_CHECK(accepted != nullptr);
  zor::ServerTransport* serverTransport = new zor::ServerTransport();
  zor::ClientTransport* viewer = new zor::ClientTransport();
  ZOR_FUZZ_CHECK(serverTransport->initialize(accepted));
  ZOR_FUZZ_CHECK(viewer->initialize(client));

  zor::ISystemDisplay* display = zor_createObjectAs<zor::ISystemDisplay>(String("SystemDisplay"));
  ZOR_FUZZ_CHECK(display != nullptr);
  auto* connection = make<zor::IServerToClientRemoteConnection>("ServerToClientRemoteConnection");
  auto* concrete = dynamic_cast<zor::ServerToClientRemoteConnection*>(connection);
  ZOR_FUZZ_CHECK(concrete != nullptr);
  // With no delay after a refused login, many wrong attempts do not use up the time allowed for
  // the connection to end.
  concrete->setAuthenticationRefusalDelay(0);
  // SYSTEM refuses every attempt, at once.
  concrete->setAuthenticationServiceDirectory(String(denyingServices().c_str()));
  // Set before start, so that the first status, 3, is not missed.
  connection->setEventStatus(&recordStatus);
  zor::ServerRemoteSettings settings;
  // The bits of setup are independent. A value of 13 (8 + 4 + 1) gives method 3 with the input and
  // display channels on and the agent, bit 2, off.
  settings.m_security.m_authenticationMethod = (setup & 1) != 0 ? 3 : 0;
  settings.m_input.m_channelEnabled = (setup & 4) != 0 ? 1 : 0;
  settings.m_display.m_channelEnabled = (setup & 8) != 0 ? 1 : 0;
  connection->setServerSettings(settings);
  const bool agent = (setup & 2) != 0;
  GUID_t guid;
  // The GUID is new in every run, so the password differs even for the same input; records carry
  // only the choice to use it.
  zor_generateGUID(guid);
  connection->setAgentGUID(guid);
  // The text form of the GUID is the agent's password. It is copied into a std::string, since the
  // String it comes from is gone after this statement.
  const std::string agentPassword = String::newFromGUID(guid).getData();
  ZOR_FUZZ_CHECK(connection->start(serverTransport, FALSE, nullptr, agent ? TRUE : FALSE, display, nullptr, nullptr));

  // Sent for every input before its own records, so each run has a connection request, on stream
  // 0, to answer.
  auto* request = make<zor::IConnectionControlRequestRemoteMessage>("ConnectionControlRequestRemoteMessage");
  ZOR_FUZZ_CHECK(viewer->sendMessageObject(0, request, 0, nullptr, TRUE));
  request->release();
  // Ends because each record consumes at least the byte for its kind.
  while (input.remaining_bytes() > 0) {
    sendRecord(viewer, input, agentPassword);
  }
  // The viewer leaves: the connection ends by itself.
  viewer->shutdownConnection();
  const auto start = std::chrono::steady_clock::now();
  std::vector<uint32_t> codes = statuses();
  // Polls every millisecond for up to 20 seconds. The test for empty comes first, as back() needs
  // an element; on a timeout the loop just ends and the check below fails.
  while ((codes.empty() || codes.back() != 0) && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    codes = statuses();
  }
  ZOR_FUZZ_CHECK(!codes.empty() && codes.back() == 0);
  // Called on a connection that has already reached 0, so stop must also succeed after the
  // connection ended by itself.
  ZOR_FUZZ_CHECK(connection->stop());
  // Read again because stop may have reported something more; 0 must still be the last code.
  codes = statuses();
  ZOR_FUZZ_CHECK(codes.size() >= 2 && codes.front() == 3 && codes.back() == 0);
  size_t admissions = 0;
  // Looks at the codes between the first and the last. In 3, 2, 4, 0 index 1 is 2 and index 2 is
  // 4, one admission; 3, 0 has nothing between and passes; 3, 2, 4, 4, 0 counts two and fails
  // below.
  for (size_t i = 1; i + 1 < codes.size(); ++i) {
    ZOR_FUZZ_CHECK(codes[i] == (i == 1 ? 2u : 4u));
    admissions += codes[i] == 4 ? 1 : 0;
  }
  ZOR_FUZZ_CHECK(admissions <= 1);

  // The connection goes first, as it was started with the display and the server transport. The
  // transports follow, before the sockets they were initialized with.
  connection->release();
  display->release();
  viewer->release();
  serverTransport->release();
  accepted->release();
  client->release();
  listener->release();
  return 0;
}
