/*
 * Runs a remote display server that serves one viewer at a time in the calling thread.
 * serveLoopback brings up the modules, the display, the certificate and the optional sound in that
 * order, and reports its port only once it is listening, so whoever reads the port can connect at
 * once. Each accepted socket goes to a ServedPeer, which secures it, negotiates over it and starts
 * a connection on it. The display, its handler and the audio grabber are shared by the
 * connections, while the transport and the connection belong to one peer. A connection's end comes
 * back through a pipe, so one poll can wait for it and for the stop descriptor together.
 */
#include "apps/vyxdemo/server/loopback_server.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "apps/vyxdemo/server/transport_records.h"
#include "lib_modules/zor_lib_openssl/zor_transport.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_system.h"
#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/remote/i_remote_server_components.h"
#include "zor_common/remote/remote_enums.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/transport/i_certificates_handler.h"
#include "zor_core/runtime/core_module.h"
#include "zor_core/transport/transport_features.h"
#include "zor_core/transport/transport_proposal.h"
#include "zor_core/transport/transport_request.h"
#include "zor_picture/picture_module.h"
#include "zor_remote/channels/server_display_remote_channel.h"
#include "zor_remote/connections/server_to_client_remote_connection.h"
#include "zor_remote/remote_module.h"
#include "zor_system/system_module.h"

namespace vyx {

namespace {

// The local port of the socket p_socket, of either family; 0 when it has none.
uint16_t localPortOf(int p_socket) {
  // Large enough for either address family, so the one call serves IPv4 and IPv6 listeners.
  sockaddr_storage address{};
  socklen_t length = sizeof(address);
  if (getsockname(p_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return 0;
  }
  // Both families keep the port in network byte order: the bytes 0x9C 0xBB become 156 * 256 + 187
  // = 40123.
  return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                                             : reinterpret_cast<sockaddr_in*>(&address)->sin_port);
}

// The write end of the pipe that tells the serving loop a connection has ended; the connection's
// user data. A write is all the status callback does, so it may run on any thread of the
// connection, the last one included.
struct ConnectionEnd {
  int m_writeFd = -1;
};

void noteConnectionStatus(zor::IServerToClientRemoteConnection* p_connection, uint32_t p_status) {
  const ConnectionEnd* end = static_cast<const ConnectionEnd*>(p_connection->getUserData());
  // Status 0 is the one taken as the end; other statuses write nothing, so the serving loop keeps
  // waiting.
  if (p_status == 0 && end != nullptr) {
    // The byte's value carries nothing, its arrival is the signal. The result of the write can be
    // ignored: on the non-blocking pipe it fails when the pipe is full, and then a byte is already
    // waiting to wake the loop.
    const char byte = 0;
    (void)!write(end->m_writeFd, &byte, 1);
  }
}

// Reads what p_fd holds without waiting; false once its writer has gone.
bool drain(int p_fd) {
  char bytes[64];
  // Ends only when read returns 0 or fails, so p_fd has to be non-blocking: an emptied blocking
  // pipe would hold the caller here.
  for (;;) {
    const ssize_t got = read(p_fd, bytes, sizeof(bytes));
    if (got == 0) {
      return false;
    }
    // An emptied non-blocking pipe reports itself as a failed read, so this is the usual way out.
    if (got < 0) {
      return true;
    }
  }
}

// Waits until p_stopFd reads its end (true) or p_otherFd, when not -1, has something to read
// (false).
bool waitForStop(int p_stopFd, int p_otherFd) {
  for (;;) {
    // Rebuilt on each round, so revents starts at 0; the second entry is left out of the poll when
    // p_otherFd is -1.
    pollfd ready[2] = {{p_stopFd, POLLIN, 0}, {p_otherFd, POLLIN, 0}};
    // A timeout after 1000 ms and a failed poll, such as one interrupted by a signal, both just
    // start another round.
    if (poll(ready, p_otherFd >= 0 ? 2 : 1, 1000) <= 0) {
      continue;
    }
    // Tests for any event, not only POLLIN, because a pipe whose writer has closed may report a
    // hang-up alone. It comes before the other descriptor, so a stop wins when both are ready.
    if (ready[0].revents != 0) {
      char byte = 0;
      // A byte that arrives is swallowed and the wait goes on; the end of the stream or a read
      // error means stop.
      if (read(p_stopFd, &byte, 1) <= 0) {
        return true;
      }
    }
    if (p_otherFd >= 0 && ready[1].revents != 0) {
      return false;
    }
  }
}

// What serves one accepted viewer, and everything it made, let go in the order it was made.
class ServedPeer {
 public:
  // Takes over p_socket, which the destructor deletes, but only refers to p_options, which must
  // outlive the peer.
  ServedPeer(const LoopbackServerOptions& p_options, zor::TCPSocket* p_socket) : m_options(p_options), m_socket(p_socket) {}
  // Works from the top down: the connection runs over the transport and the transport over the
  // socket, so each is let go before what it stands on. After a drop the transport is already null
  // and is skipped.
  ~ServedPeer() {
    if (m_connection != nullptr) {
      (void)m_connection->stop();
      m_connection->release();
    }
    if (m_transport != nullptr) {
      m_transport->release();
    }
    delete m_socket;
  }
  ServedPeer(const ServedPeer&) = delete;
  ServedPeer& operator=(const ServedPeer&) = delete;

  // The secure set-up, the negotiation and the connection's start. kLoopbackServed, or the step
  // that failed.
  int start(zor::ISystemDisplay* p_display, zor::IDisplayHandler* p_handler, zor::IAudioGrabber* p_grabber,
            ConnectionEnd* p_end) {
    m_transport =
        dynamic_cast<zor::IServerTransport*>(zor_createObjectFromName(zor::String(m_options.transport.c_str())));
    // The answer replaces m_transport, so it is the one secured, negotiated over and released
    // later. A null falls into the check below and drops the peer.
    if (m_transport != nullptr && m_options.decorateTransport) {
      m_transport = m_options.decorateTransport(m_transport);
    }
    // Reads the pair startLoopbackDisplay wrote, so that must have succeeded with the same
    // directory first.
    if (m_transport == nullptr ||
        !m_transport->initializeSecure(m_socket, zor::String((m_options.directory + "/server.crt").c_str()),
                                       zor::String((m_options.directory + "/server.key").c_str()))) {
      return drop(kLoopbackNoSecureTransport, "no secure connection");
    }
    // The records have to be exchanged before the connection starts, since it uses the same
    // transport for its own messages.
    if (!negotiateAsServer(m_transport)) {
      return drop(kLoopbackNoNegotiation, "the transport negotiation failed");
    }
    (void)m_socket->setNoDelay(TRUE);
    m_connection =
        zor_createObjectAs<zor::IServerToClientRemoteConnection>(zor::String("ServerToClientRemoteConnection"));
    if (m_connection == nullptr) {
      return drop(kLoopbackNoConnection, "no server connection");
    }
    zor::ServerRemoteSettings settings;
    settings.m_display = loopbackDisplaySettings(m_options);
    settings.m_input.m_channelEnabled = 1;
    settings.m_audio = loopbackAudioSettings(m_options);
    settings.m_security.m_authenticationMethod = static_cast<uint32_t>(zor::AuthenticationMethodEnum::NONE);
    settings.m_clipboard.m_channelEnabled = m_options.clipboard ? 1 : 0;
    settings.m_file.m_channelEnabled = m_options.clipboard ? 1 : 0;
    if (!m_options.authenticationServices.empty()) {
      // The service directory is set on the concrete class, hence the cast. Failing it drops the
      // peer, so a viewer is not admitted without the credentials the options ask for.
      auto* concrete = dynamic_cast<zor::ServerToClientRemoteConnection*>(m_connection);
      if (concrete == nullptr) {
        return drop(kLoopbackNoConnection, "the server connection has no system authentication");
      }
      settings.m_security.m_authenticationMethod = static_cast<uint32_t>(zor::AuthenticationMethodEnum::SYSTEM);
      concrete->setAuthenticationServiceDirectory(zor::String(m_options.authenticationServices.c_str()));
    }
    // Settings and callback go in before start: the connection may end soon after it, and an end
    // noted by no callback would leave the serving loop waiting.
    m_connection->setServerSettings(settings);
    m_connection->setEventStatus(&noteConnectionStatus);
    if (!m_connection->start(m_transport, FALSE, p_end, FALSE, p_display, p_grabber, p_handler)) {
      // Cleared as well as released, so the destructor does not stop and release it a second time,
      // and done before drop lets the transport go.
      m_connection->release();
      m_connection = nullptr;
      return drop(kLoopbackConnectionNotStarted, "the connection did not start");
    }
    if (m_options.clipboard) {
      // The notice leaves once the viewer is admitted; only an owning viewer gets the clipboard.
      m_connection->setClientOwnership(TRUE, TRUE);
    }
    return kLoopbackServed;
  }

 private:
  // Hands p_status back so that a failing step can log, clean up and return in one statement. The
  // socket is only closed here; the object stays until the destructor deletes it.
  int drop(int p_status, const char* p_reason) {
    ZOR_LOG_INFO("Peer dropped: %s", p_reason);
    if (m_transport != nullptr) {
      m_transport->release();
      m_transport = nullptr;
    }
    m_socket->close();
    return p_status;
  }

  const LoopbackServerOptions& m_options;
  zor::TCPSocket* m_socket;
  zor::IServerTransport* m_transport = nullptr;
  zor::IServerToClientRemoteConnection* m_connection = nullptr;
};

}  // namespace

// Installs the application data before any module starts. The entry points are all set first, then
// the modules are initialised from core to OpenSSL, and the chain stops at the first failure.
zor::ApplicationData* startLoopbackModules(FILE* p_log) {
  zor::ApplicationData* appData = new zor::ApplicationData(TRUE, FALSE);
  zor_setApplicationData(appData);
  appData->m_logStream = p_log;
  appData->m_logFileOpened = TRUE;
  appData->m_coreInitializeFunction = &zor::coreInitialize;
  appData->m_pictureInitializeFunction = &zor::pictureInitialize;
  appData->m_systemInitializeFunction = &zor::systemInitialize;
  appData->m_remoteInitializeFunction = &zor::remoteInitialize;
  appData->m_libOpenSSLInitializeFunction = &zor::libOpenSSLInitialize;
  if (!appData->coreInitialize() || !appData->pictureInitialize() || !appData->systemInitialize() ||
      !appData->remoteInitialize() || !appData->libOpenSSLInitialize()) {
    return nullptr;
  }
  return appData;
}

// Used both for the display handler and for each connection's settings, so the two agree on
// capture and codec.
zor::DisplayServerRemoteSettings loopbackDisplaySettings(const LoopbackServerOptions& p_options) {
  zor::DisplayServerRemoteSettings display;
  display.m_screenCaptures = "xlib";
  display.m_screenCaptureFramerate = p_options.captureRate;
  // Anything but "qoi" takes the lossy path: "jpeg" gives the module "stb_image", the codec name
  // "jpeg" and the selection IMAGE_LOSSY.
  const bool qoi = p_options.codec == "qoi";
  display.m_frameEncoderModules = qoi ? "qoi" : "stb_image";
  display.m_frameCodecNames = p_options.codec.c_str();
  const uint32_t selection = static_cast<uint32_t>(qoi ? zor::FrameCodecSelectionEnum::IMAGE_LOSSLESS
                                                       : zor::FrameCodecSelectionEnum::IMAGE_LOSSY);
  // The same selection three times, so small, large and quality updates all use the one codec
  // configured.
  display.m_smallDynamicCodecSelection = selection;
  display.m_largeDynamicCodecSelection = selection;
  display.m_qualityUpdateCodecSelection = selection;
  display.m_dynamicQualityMin = 90;
  display.m_dynamicQualityMax = 95;
  display.m_channelEnabled = 1;
  return display;
}

zor::AudioServerRemoteSettings loopbackAudioSettings(const LoopbackServerOptions& p_options) {
  zor::AudioServerRemoteSettings audio;
  // The same test decides in startLoopbackAudio whether a grabber is made, so the channel is on
  // only when there is one to feed it.
  audio.m_channelEnabled = p_options.audio != nullptr ? 1 : 0;
  audio.m_unnamedText2 = "ogg";
  // The encoder's quality, and the tracks a viewer may hold unacknowledged: a few, so that the
  // viewer's acknowledgements pace the sound without a gap while one is on its way back.
  audio.m_unnamedByte2 = 60;
  audio.m_unnamedByte3 = 4;
  return audio;
}

int startLoopbackAudio(const LoopbackServerOptions& p_options, zor::ApplicationData* p_appData,
                       zor::IAudioGrabber*& p_grabber) {
  // Null from the start, so that without audio the caller can tell there is nothing to release.
  p_grabber = nullptr;
  if (p_options.audio == nullptr) {
    return kLoopbackServed;
  }
  p_appData->m_libOggVorbisInitializeFunction = p_options.audio;
  if (!p_appData->libOggVorbisInitialize()) {
    return kLoopbackNoAudio;
  }
  p_grabber = zor_createObjectAs<zor::IAudioGrabber>(zor::String("AudioGrabber"));
  // The grabber keeps trying to open the capture on its own thread: a sound server that comes up
  // late is still heard.
  if (p_grabber == nullptr || !p_grabber->start()) {
    return kLoopbackNoAudio;
  }
  return kLoopbackServed;
}

int startLoopbackDisplay(const LoopbackServerOptions& p_options, zor::ISystemDisplay*& p_display,
                         zor::IDisplayHandler*& p_handler) {
  p_display = zor_createObjectAs<zor::ISystemDisplay>(zor::String("X11SystemDisplay"));
  if (p_display == nullptr || !p_display->start(zor::String(p_options.display.c_str()), FALSE)) {
    return kLoopbackNoDisplay;
  }
  p_handler = zor_createObjectAs<zor::IDisplayHandler>(zor::String("DisplayHandler"));
  // Given before start, so the handler comes up with the capture and codec the connections will
  // use.
  p_handler->setDisplaySettings(loopbackDisplaySettings(p_options));
  if (!p_handler->start(p_display)) {
    return kLoopbackNoDisplayHandler;
  }
  // A new pair is written on each start, before the listener exists, so it is in place for the
  // first viewer.
  zor::ICertificatesHandler* certificates =
      dynamic_cast<zor::ICertificatesHandler*>(zor_createObjectFromName(zor::String("OpenSSLCertificatesHandler")));
  if (certificates == nullptr ||
      !certificates->generateSelfSignedToFile(zor::String((p_options.directory + "/").c_str()), zor::String("server"),
                                              zor::String("DE"), zor::String("Zor"), zor::String("localhost"), 3600)) {
    return kLoopbackNoCertificate;
  }
  certificates->release();
  return kLoopbackServed;
}

zor::TCPServerSocket* createLoopbackListener(const LoopbackServerOptions& p_options) {
  // Port 0 lets the system pick a free port, which is why listenAndReport has to ask the socket
  // for it.
  return new zor::TCPServerSocket(0, zor::String(p_options.bindAddress.c_str()));
}

int listenAndReport(zor::TCPServerSocket& p_listener, int p_backlog, int p_reportFd) {
  if (!p_listener.listen(static_cast<uint32_t>(p_backlog))) {
    return kLoopbackNoListener;
  }
  const uint16_t port = localPortOf(p_listener.getSocket());
  if (port == 0) {
    return kLoopbackNoPort;
  }
  // Port 40123 goes out as six bytes, "40123" and the newline; a shorter write counts as a failed
  // report.
  const std::string report = std::to_string(port) + "\n";
  if (write(p_reportFd, report.data(), report.size()) != static_cast<ssize_t>(report.size())) {
    return kLoopbackNoReport;
  }
  // Closed only on success; after a failure above, the descriptor is still open and the caller's.
  close(p_reportFd);
  return kLoopbackServed;
}

bool negotiateAsServer(zor::IServerTransport* p_transport) {
  zor::TransportRequest request;
  if (!receiveRecord(p_transport, "transportrequest", request)) {
    return false;
  }
  zor::TransportProposal proposal;
  proposal.m_version = zor_encodeVersion32(1, 0, 0);
  proposal.m_fecRaid5 = zor::ProposalTypeEnum::NONE;
  proposal.m_fecReedSolomon = zor::ProposalTypeEnum::NONE;
  proposal.m_fec = FALSE;
  // The sizes cross over, as one side sends what the other receives: a viewer asking to receive
  // 1400 and send 1200 gets a server that sends 1400 and receives 1200.
  proposal.m_sendDatagramSize = request.m_recvDatagramSize;
  proposal.m_recvDatagramSize = request.m_sendDatagramSize;
  zor::TransportFeatures features;
  // Matched before anything is sent, so a request that does not fit gets no proposal.
  if (!proposal.matchWithRequest(request, features, TRUE)) {
    return false;
  }
  if (!sendRecord(p_transport, "transportproposal", proposal)) {
    return false;
  }
  // Set only once the proposal has gone out; a failed send leaves the transport's features as they
  // were.
  p_transport->setFeatures(features);
  return true;
}

int serveLoopback(const LoopbackServerOptions& p_options, int p_reportFd, int p_stopFd) {
  FILE* log = fopen((p_options.directory + "/server.log").c_str(), "w");
  zor::ApplicationData* appData = log != nullptr ? startLoopbackModules(log) : nullptr;
  if (appData == nullptr) {
    return kLoopbackNoModules;
  }
  if (p_options.registerClasses) {
    p_options.registerClasses();
  }
  if (p_options.clipboard) {
    const std::string home = p_options.directory + "/server-home/";
    // mkdir also fails when the directory exists, so with the clipboard each run needs a directory
    // without a "server-home".
    if (mkdir(home.c_str(), 0700) != 0) {
      return kLoopbackNoHome;
    }
    appData->m_userDataDirectory = home.c_str();
  }
  zor::ISystemDisplay* display = nullptr;
  zor::IDisplayHandler* handler = nullptr;
  const int started = startLoopbackDisplay(p_options, display, handler);
  if (started != kLoopbackServed) {
    return started;
  }
  zor::IAudioGrabber* grabber = nullptr;
  const int audio = startLoopbackAudio(p_options, appData, grabber);
  if (audio != kLoopbackServed) {
    return audio;
  }
  zor::TCPServerSocket* listener = createLoopbackListener(p_options);
  const int listening = listenAndReport(*listener, 16, p_reportFd);
  int ends[2] = {-1, -1};
  // The pipe is made only if listening succeeded. Its non-blocking ends let drain return on an
  // empty pipe and keep the status callback from waiting on a full one.
  if (listening != kLoopbackServed || pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
    listener->release();
    if (grabber != nullptr) {
      grabber->release();
    }
    return listening != kLoopbackServed ? listening : kLoopbackNoListener;
  }
  // Declared outside the loop because each connection holds its address as user data until its
  // peer is destroyed.
  ConnectionEnd end;
  end.m_writeFd = ends[1];

  int result = kLoopbackServed;
  bool stopped = false;
  // Every round counts, as continue also runs the increment: with connections at 2, one refused
  // viewer and one served viewer end the loop.
  for (uint32_t served = 0; !stopped && (p_options.connections == 0 || served < p_options.connections); ++served) {
    if (waitForStop(p_stopFd, listener->getSocket())) {
      stopped = true;
      break;
    }
    zor::TCPSocket* accepted = listener->accept();
    if (accepted == nullptr) {
      result = result != kLoopbackServed ? result : kLoopbackNoAccept;
      continue;
    }
    // What an earlier connection's end left must not end this one.
    (void)drain(ends[0]);
    // Destroyed at the end of its round, also on continue, so one viewer's connection is stopped
    // before the next is accepted.
    ServedPeer peer(p_options, accepted);
    const int peerResult = peer.start(display, handler, grabber, &end);
    // A viewer that refused the certificate or the proposal, or went away during them, is the
    // viewer's failure, not the server's: it is let go and the server goes on.
    const bool peerFailed = peerResult == kLoopbackNoSecureTransport || peerResult == kLoopbackNoNegotiation;
    if (peerResult != kLoopbackServed) {
      // Keeps the first failure of the server's own: a status 18 leaves 0 as it is, a following 20
      // is recorded, and a later 21 does not replace it.
      result = result != kLoopbackServed || peerFailed ? result : peerResult;
      continue;
    }
    // The viewer is served until it goes, or until the server is stopped.
    stopped = waitForStop(p_stopFd, ends[0]);
  }
  // With the viewers used up, the server still holds its display and listener until it is told to
  // stop.
  if (!stopped) {
    (void)waitForStop(p_stopFd, -1);
  }
  listener->release();
  if (grabber != nullptr) {
    grabber->release();
  }
  handler->release();
  display->release();
  // No peer is left by now, so no connection can still write to the pipe.
  close(ends[0]);
  close(ends[1]);
  // Flushed rather than closed, because the application data still holds the stream.
  fflush(log);
  return result;
}

}  // namespace vyx
