#include "apps/vyxviewer/connection/connection_start.h"

#include <poll.h>

#include <cerrno>

#include "apps/vyxviewer/audio/audio_playback.h"
#include "apps/vyxviewer/clipboard/clipboard_exchange.h"
#include "apps/vyxviewer/connection/connection_status.h"
#include "apps/vyxviewer/connection/server_address.h"
#include "apps/vyxviewer/display/monitor_selection.h"
#include "apps/vyxviewer/frames/main_loop.h"
#include "apps/vyxviewer/input/keyboard_input.h"
#include "apps/vyxviewer/pointer/pointer_cursor.h"
#include "apps/vyxviewer/pointer/pointer_position.h"
#include "apps/vyxviewer/process/viewer.h"
#include "apps/vyxviewer/state/viewer_state.h"
#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/os/time.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/system/i_clipboard_manager.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/transport/i_client_transport.h"
#include "zor_common/transport/tcp_client_socket.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_core/transport/data_message.h"
#include "zor_core/transport/transport_features.h"
#include "zor_core/transport/transport_proposal.h"
#include "zor_core/transport/transport_request.h"

using zor::bool_t;
using zor::IClientToServerRemoteConnection;
using zor::LockGuard;
using zor::RefPtr;
using zor::String;

namespace vyx {

namespace {

// Every line of an attempt is the task's, whichever thread runs it.
constexpr const char* kStartFunction = "void asyncStartNewConnection(zor::AsyncData*, zor::TaskQueue*)";
#define START_LOG_INFO(...) zor_printLog(ZOR_MODULE_NAME, FALSE, zor::LogLevelEnum::INFO, kStartFunction, __VA_ARGS__)
#define START_LOG_WARN(...) zor_printLog(ZOR_MODULE_NAME, FALSE, zor::LogLevelEnum::WARN, kStartFunction, __VA_ARGS__)
#define START_ASSERT(p_condition, p_text)                          \
  do {                                                             \
    if (!(p_condition)) {                                          \
      zor_failAssertion(ZOR_MODULE_NAME, kStartFunction, p_text);  \
    }                                                              \
  } while (0)

// The longest wait for the server's proposal; a stop ends it sooner.
constexpr int64_t kProposalTimeoutNs = 10000000000LL;

const char* const kInternalError = "Internal error";

void noteStartedConnection(Viewer& p_viewer, const IClientToServerRemoteConnection* p_connection,
                           int32_t p_descriptor) {
  LockGuard<zor::Mutex> lock(p_viewer.m_connectionAttemptMutex);
  p_viewer.m_startedConnection = p_connection;
  p_viewer.m_startedConnectionDescriptor = p_descriptor;
}

// The viewer's handlers on a new connection, in the order they are installed.
void installViewerCallbacks(IClientToServerRemoteConnection* p_connection) {
  p_connection->setEventReceiveAudioTrack(&connectionEventReceiveAudioTrack);
  p_connection->setEventReceiveFrame(&connectionEventReceiveFrame);
  p_connection->setEventReceivePointerCursorData(&connectionEventReceivePointerCursorData);
  p_connection->setEventReceivePointerPosition(&connectionEventReceivePointerPosition);
  installClipboardCallbacks(p_connection);
  p_connection->setEventUpdateNetworkLatency(&connectionEventUpdateNetworkLatency);
  p_connection->setEventReceiveDisplayLayout(&connectionEventReceiveDisplayLayout);
  p_connection->setEventStatus(&connectionEventStatus);
  p_connection->setEventDisplayChannelStatus(&connectionEventDisplayChannelStatus);
}

// A failed attempt's report: the connection keeps the message as its last-error text, and the
// status handler (status 1) takes the viewer back to the host page with it.
void reportFailedStart(IClientToServerRemoteConnection* p_connection, const String& p_message) {
  p_connection->setLastError(p_message);
  (void)connectionEventStatus(p_connection, 1);
}

// What one attempt created, released whichever way it ends.
struct Attempt {
  Viewer& viewer;
  zor::TCPClientSocket* socket = nullptr;
  zor::IClientTransport* transport = nullptr;

  explicit Attempt(Viewer& p_viewer) : viewer(p_viewer) {}
  ~Attempt() {
    (void)withdrawSocket();
    if (transport != nullptr) {
      transport->release();
    }
    if (socket != nullptr) {
      socket->release();
    }
  }
  Attempt(const Attempt&) = delete;
  Attempt& operator=(const Attempt&) = delete;

  bool_t stopping() const { return viewer.m_connectionStartThread.isStopRequested(); }

  // Hands the connected socket to the stop; shuts it down at once when the stop came first.
  void publishSocket() {
    LockGuard<zor::Mutex> lock(viewer.m_connectionAttemptMutex);
    socket->addRef();
    viewer.m_connectionAttemptSocket = socket;
    if (stopping()) {
      socket->shutdown();
    }
  }

  // Takes the socket back from the stop before the connection gets it: a stop after this no
  // longer shuts down the socket of a connection that runs. FALSE when the stop came first, and
  // the connection is then not started.
  bool_t withdrawSocket() {
    zor::TCPClientSocket* published = nullptr;
    bool_t stopped = FALSE;
    {
      LockGuard<zor::Mutex> lock(viewer.m_connectionAttemptMutex);
      published = viewer.m_connectionAttemptSocket;
      viewer.m_connectionAttemptSocket = nullptr;
      stopped = stopping();
    }
    // The stop's reference goes outside its lock; the attempt keeps its own.
    if (published != nullptr) {
      published->release();
    }
    return stopped ? FALSE : TRUE;
  }
};

bool_t sendTransportRequest(zor::IClientTransport* p_transport, const zor::TransportRequest& p_request) {
  zor::ISerializer* serializer = dynamic_cast<zor::ISerializer*>(zor_createObjectFromName(String("ZbfSerializer")));
  START_ASSERT(serializer != nullptr, "serializer != NULL");
  bool_t ok = FALSE;
  const String name("transportrequest");
  if (!serializer->begin()) {
    START_LOG_WARN("Unable to begin serializer for transport features request");
    serializer->release();
    return FALSE;
  }
  bool_t written = TRUE;
  if (serializer->isHeaderRequired()) {
    written = serializer->beginWriteHeader();
    zor::bool_t flag = FALSE;
    written = written && serializer->writeHeaderSingleStructureTypeVariable(name, &p_request, flag);
    serializer->endWriteHeader();
  }
  written = written && serializer->writeSingleStructureTypeVariable(name, p_request);
  if (!written) {
    START_LOG_WARN("Unable to write transport features request");
  } else if (!p_transport->sendMessage(0, static_cast<uint32_t>(serializer->getOutputDataSize()),
                                       serializer->getOutputData(), 0, nullptr, TRUE)) {
    START_LOG_WARN("Unable to send transport features request to server");
  } else {
    ok = TRUE;
  }
  serializer->end();
  serializer->release();
  return ok;
}

bool_t receiveTransportProposal(Attempt& p_attempt, zor::TransportProposal& p_proposal) {
  zor::DataMessage* message = nullptr;
  const int64_t deadline = zor_getCurrentTime() + kProposalTimeoutNs;
  bool_t received = TRUE;
  while (message == nullptr && received && !p_attempt.stopping() && zor_getCurrentTime() < deadline) {
    received = p_attempt.transport->receiveMessage(message);
    if (message == nullptr && received) {
      zor_sleep(1000);
    }
  }
  if (message == nullptr) {
    START_LOG_WARN("Unable to receive transport features proposal from server");
    return FALSE;
  }
  zor::IDeserializer* deserializer =
      dynamic_cast<zor::IDeserializer*>(zor_createObjectFromName(String("ZbfDeserializer")));
  START_ASSERT(deserializer != nullptr, "deserializer != NULL");
  bool_t ok = FALSE;
  if (!deserializer->begin(message->getBody(), message->getBodySize())) {
    START_LOG_WARN("Unable to begin deserializer for transport features proposal");
  } else {
    zor::bool_t found = FALSE;
    if (!deserializer->readSingleStructureTypeVariable(String("transportproposal"), found, p_proposal, nullptr) ||
        !found) {
      START_LOG_WARN("Unable to read transport features proposal");
    } else {
      ok = TRUE;
    }
    deserializer->end();
  }
  deserializer->release();
  message->release();
  return ok;
}

// The attempt on its thread: the message of a failure, or empty once the connection is started.
String runAttempt(Attempt& p_attempt, IClientToServerRemoteConnection* p_connection, CertificateTrust& p_trust) {
  Viewer& viewer = p_attempt.viewer;
  String host;
  {
    LockGuard<zor::RecursiveMutex> lock(viewer.m_guiMutex);
    host = viewer.m_remoteHost;
    p_connection->setUsername(viewer.m_remoteUsername);
    p_connection->setPassword(viewer.m_remotePassword);
  }

  const bool_t wss = viewer.m_useWss;
  const uint16_t defaultPort = wss ? viewer.m_wssPort : viewer.m_tcpPort;
  ServerAddress address;
  String parseError;
  if (!parseServerAddress(host, defaultPort, address, parseError)) {
    return parseError;
  }
  p_connection->setSessionID(address.m_sessionID);
  if (wss) {
    START_LOG_INFO("Client is connecting to wss://%s:%d/transport", zor_escapeLogText(address.m_host).getData(),
                   static_cast<int>(address.m_port));
  } else {
    START_LOG_INFO("Client is connecting to %s:%d", zor_escapeLogText(address.m_host).getData(),
                   static_cast<int>(address.m_port));
  }

  p_attempt.socket = new zor::TCPClientSocket(address.m_host, address.m_port);
  if (p_attempt.stopping()) {
    return String(kInternalError);
  }
  // A connect is not ended by the stop: it gives up after the socket's wait time-out.
  if (!p_attempt.socket->connect()) {
    START_LOG_WARN("Unable to connect to %s:%d. Make sure the server is started",
                   zor_escapeLogText(address.m_host).getData(), static_cast<int>(address.m_port));
    return String("Unable to reach the server");
  }
  p_attempt.publishSocket();

  p_attempt.transport = dynamic_cast<zor::IClientTransport*>(
      zor_createObjectFromName(String(wss ? "OpenSSLWSClientTransport" : "OpenSSLClientTransport")));
  START_ASSERT(p_attempt.transport != nullptr, "clientTransport != NULL");
  if (!p_attempt.transport->initializeSecure(p_attempt.socket, viewer.m_selfSignedCertificatesList,
                                             viewer.m_caBundlesList,
                                             viewer.m_clientRemoteSettings.m_security.m_defaultVerifyPaths,
                                             &unknownCertificateCallback, &p_trust)) {
    START_LOG_WARN("Unable to initialize secure connection with %s", wss ? "WSS" : "TLS/SSL");
    return String(kInternalError);
  }

  zor::TransportRequest request;
  request.m_version = zor_encodeVersion32(1, 0, 0);
  request.m_fecRaid5 = zor::RequestTypeEnum::NONE;
  request.m_fecReedSolomon = zor::RequestTypeEnum::NONE;
  request.m_fec = FALSE;
  request.m_sendDatagramSize = 2920;
  request.m_recvDatagramSize = 2920;
  request.m_sendMinDatagramSize = 1024;
  request.m_sendMaxDatagramSize = 16777216;
  request.m_recvMinDatagramSize = 1024;
  request.m_recvMaxDatagramSize = 16777216;
  if (!sendTransportRequest(p_attempt.transport, request)) {
    return String(kInternalError);
  }
  zor::TransportProposal proposal;
  if (!receiveTransportProposal(p_attempt, proposal)) {
    return String(kInternalError);
  }
  START_LOG_INFO("Received transport features proposal from server: version:%u.%u.%u, sendDatagramSize:%u, "
                 "recvDatagramSize:%u",
                 zor_getMajorVersion32(proposal.m_version), zor_getMinorVersion32(proposal.m_version),
                 zor_getPatchVersion32(proposal.m_version), static_cast<unsigned>(proposal.m_sendDatagramSize),
                 static_cast<unsigned>(proposal.m_recvDatagramSize));

  zor::TransportFeatures features;
  if (!proposal.matchWithRequest(request, features, FALSE)) {
    START_LOG_WARN("Mismatch between client transport features request and server transport proposal");
    return String("Incompatible transport features");
  }
  p_attempt.transport->setFeatures(features);
  (void)p_attempt.socket->setNoDelay(TRUE);
  {
    LockGuard<zor::RecursiveMutex> lock(viewer.m_stateMutex);
    p_connection->setMachineUserID(machineUserIdentity(viewer.m_vyxViewerState->getLevel().m_machineGUID));
  }
  if (!p_attempt.withdrawSocket()) {
    return String(kInternalError);
  }
  // From here on the connection's own thread reports every outcome through the status handler.
  noteStartedConnection(viewer, p_connection, p_attempt.socket->getSocket());
  (void)p_connection->connect(p_attempt.transport, FALSE, nullptr);
  return String();
}

// The body of the connection-start thread; p_argument is the viewer.
uint32_t runConnectionStart(void* p_argument) {
  Viewer& viewer = *static_cast<Viewer*>(p_argument);

  // The previous connection is retired first: the clipboard no longer points at it.
  {
    RefPtr<IClientToServerRemoteConnection> previous = viewer.connection();
    if (viewer.m_clipboardManager != nullptr && previous.get() != nullptr &&
        viewer.m_clipboardManager->getUserData() == previous.get()) {
      viewer.m_clipboardManager->setUserData(nullptr);
    }
  }
  viewer.setConnection(nullptr);
  noteStartedConnection(viewer, nullptr, -1);

  RefPtr<IClientToServerRemoteConnection> connection = RefPtr<IClientToServerRemoteConnection>::adopt(
      zor_createObjectAs<IClientToServerRemoteConnection>(ZOR_CLIENT_TO_SERVER_REMOTE_CONNECTION_CLASS_GUID, String()));
  START_ASSERT(connection.get() != nullptr, "connection != NULL");
  connection->addRef();
  viewer.setConnection(connection.get());

  connection->setClientSettings(viewer.m_clientRemoteSettings);
  {
    LockGuard<zor::RecursiveMutex> lock(viewer.m_stateMutex);
    START_ASSERT(viewer.m_vyxViewerState != nullptr, "vyxViewerState != NULL");
    connection->setStreamingSettings(viewer.m_vyxViewerState->getLevel().m_streamingSettings);
  }
  installViewerCallbacks(connection.get());
  resetClipboardExchange(viewer);
  // A key the last connection saw go down may have come up while the running page was already
  // going: its release was not forwarded, and left recorded it would keep the next press of that
  // key from reaching the new server.
  forgetRecordedKeys(viewer);
  if (viewer.m_clipboardManager != nullptr) {
    viewer.m_clipboardManager->setUserData(connection.get());
  }

  String failure;
  CertificateTrust trust;
  {
    Attempt attempt(viewer);
    failure = runAttempt(attempt, connection.get(), trust);
  }
  // A person who trusted the certificate after the server had given the handshake up (it bounds
  // the handshake, and reading the certificate takes longer) finds the secure connection broken:
  // a second try trusts that certificate without asking again, and only its outcome is shown.
  if (failure == String(kInternalError) && trust.m_trustedByPerson.getLength() != 0 &&
      !viewer.m_connectionStartThread.isStopRequested()) {
    START_LOG_INFO("The secure connection ended after the certificate was trusted: connecting again");
    trust.m_trustedForStart = trust.m_trustedByPerson;
    trust.m_trustedByPerson = String();
    Attempt again(viewer);
    failure = runAttempt(again, connection.get(), trust);
  }
  if (failure.getLength() != 0) {
    // A start stopped at shutdown keeps its message but reports to no page.
    if (viewer.m_connectionStartThread.isStopRequested()) {
      connection->setLastError(failure);
    } else {
      reportFailedStart(connection.get(), failure);
    }
  }
  return 0;
}

// Runs on the thread that stops the start: the socket shut down ends a blocked handshake or wait,
// and the certificate question sees the stop once its event is signalled.
void wakeConnectionStart(void* p_argument) {
  Viewer& viewer = *static_cast<Viewer*>(p_argument);
  {
    LockGuard<zor::Mutex> lock(viewer.m_connectionAttemptMutex);
    if (viewer.m_connectionAttemptSocket != nullptr) {
      viewer.m_connectionAttemptSocket->shutdown();
    }
  }
  viewer.m_certificateAnswerEvent.signal();
}

}  // namespace

void asyncStartNewConnection(zor::AsyncData*, zor::TaskQueue* p_taskQueue) {
  START_ASSERT(p_taskQueue != nullptr, "p_taskQueue != NULL");
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr || viewer->m_quitFlag.get() != 0) {
    return;
  }
  // A new attempt starts from the host page, once the previous one has reported: its thread has
  // ended or is about to, and is joined here.
  viewer->m_connectionStartThread.stop();
  if (!viewer->m_connectionStartThread.start(&runConnectionStart, viewer, &wakeConnectionStart)) {
    START_LOG_WARN("Unable to start the connection thread");
  }
}

void stopConnectionStart(Viewer& p_viewer) { p_viewer.m_connectionStartThread.stop(); }

bool_t unknownCertificateCallback(const String& p_fingerprint, const String& p_details, void* p_userData) {
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr || viewer->m_connectionStartThread.isStopRequested()) {
    return FALSE;
  }
  CertificateTrust* trust = static_cast<CertificateTrust*>(p_userData);
  // A certificate may fail more than one check of the same handshake; the person answered once.
  if (trust != nullptr && (p_fingerprint == trust->m_trustedForStart || p_fingerprint == trust->m_trustedByPerson)) {
    return TRUE;
  }
  {
    LockGuard<zor::RecursiveMutex> lock(viewer->m_stateMutex);
    if (viewer->m_vyxViewerState != nullptr &&
        viewer->m_vyxViewerState->getLevel().m_trustedCertificates.check(p_fingerprint)) {
      return TRUE;
    }
  }
  const bool_t trusted = askAboutUnknownCertificate(*viewer, p_fingerprint, p_details);
  if (trusted && trust != nullptr) {
    trust->m_trustedByPerson = p_fingerprint;
  }
  return trusted;
}

bool_t serverHasClosed(Viewer& p_viewer, IClientToServerRemoteConnection* p_connection) {
  int32_t descriptor = -1;
  {
    LockGuard<zor::Mutex> lock(p_viewer.m_connectionAttemptMutex);
    if (p_connection == nullptr || p_viewer.m_startedConnection != p_connection) {
      return FALSE;
    }
    descriptor = p_viewer.m_startedConnectionDescriptor;
  }
  if (descriptor < 0) {
    return FALSE;
  }
  // Only the end is looked at: a byte the server sent stays for the connection to read.
  pollfd watched = {};
  watched.fd = descriptor;
  watched.events = POLLRDHUP;
  int ready = -1;
  do {
    ready = poll(&watched, 1, 0);
  } while (ready < 0 && errno == EINTR);
  return ready > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0 ? TRUE : FALSE;
}

String machineUserIdentity(const zor::GUID_t& p_machineGUID) {
  String identity = String::newFromGUID(p_machineGUID);
  identity += String("/userName");
  return identity;
}

}  // namespace vyx
