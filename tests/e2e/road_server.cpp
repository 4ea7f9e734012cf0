// The framework's server side as a program of its own, for the tests that run it in a process
// whose address space they bound (the sanitized test programs cannot live under such a bound):
// the display handler with the Xlib capture, a secure transport listening on an ephemeral port,
// and every connection it accepts served on a thread of its own through the transport negotiation
// and a server connection, as a server serves any number of peers at once. It is built without
// the sanitizers, with the framework modules it links.
//
//   zor_e2e_road_server <display> <directory> <report fd> <stop fd> <server transport>
//
// The certificate and the server's log go to the directory; the port, once listening, is written
// to the report descriptor as text and a newline. The program ends, with status 0, once the stop
// descriptor reads its end; any other status tells what failed.
//
// It is the server as it is deployed under such a bound: with the C library's heaps bounded in
// number (see main).
#include <malloc.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "apps/vyxdemo/server/loopback_server.h"
#include "e2e/road_support.h"
#include "zor_common/zor_threading/thread.h"

namespace {

using zor_road::RoadServerOptions;

constexpr int MALLOC_ARENAS = 4;

// One accepted connection and what serves it. The serving thread owns every field until it
// returns; the main thread reads them only after joining it.
struct Peer {
  const RoadServerOptions* m_options = nullptr;
  zor::ISystemDisplay* m_display = nullptr;
  zor::IDisplayHandler* m_handler = nullptr;
  zor::TCPSocket* m_socket = nullptr;
  zor::IServerTransport* m_transport = nullptr;
  zor::IServerToClientRemoteConnection* m_connection = nullptr;
  zor::Thread m_thread;
};

// A peer that failed is let go at once, with what its transport holds.
uint32_t dropPeer(Peer& p_peer, const char* p_reason) {
  ZOR_LOG_INFO("Peer dropped: %s", p_reason);
  if (p_peer.m_transport != nullptr) {
    p_peer.m_transport->release();
    p_peer.m_transport = nullptr;
  }
  p_peer.m_socket->close();
  return 1;
}

// The secure set-up, the negotiation and the connection's start.
uint32_t servePeer(void* p_peer) {
  Peer& peer = *static_cast<Peer*>(p_peer);
  const RoadServerOptions& options = *peer.m_options;
  peer.m_transport =
      dynamic_cast<zor::IServerTransport*>(zor_createObjectFromName(zor::String(options.transport.c_str())));
  if (peer.m_transport == nullptr ||
      !peer.m_transport->initializeSecure(peer.m_socket, zor::String((options.directory + "/server.crt").c_str()),
                                          zor::String((options.directory + "/server.key").c_str()))) {
    return dropPeer(peer, "no secure connection");
  }
  if (!vyx::negotiateAsServer(peer.m_transport)) {
    return dropPeer(peer, "the transport negotiation failed");
  }
  (void)peer.m_socket->setNoDelay(TRUE);
  peer.m_connection =
      zor_createObjectAs<zor::IServerToClientRemoteConnection>(zor::String("ServerToClientRemoteConnection"));
  if (peer.m_connection == nullptr) {
    return dropPeer(peer, "no server connection");
  }
  zor::ServerRemoteSettings settings;
  settings.m_display = vyx::loopbackDisplaySettings(options);
  settings.m_input.m_channelEnabled = 1;
  settings.m_security.m_authenticationMethod = static_cast<uint32_t>(zor::AuthenticationMethodEnum::NONE);
  peer.m_connection->setServerSettings(settings);
  if (!peer.m_connection->start(peer.m_transport, FALSE, nullptr, FALSE, peer.m_display, nullptr, peer.m_handler)) {
    peer.m_connection->release();
    peer.m_connection = nullptr;
    return dropPeer(peer, "the connection did not start");
  }
  return 0;
}

void releasePeer(Peer* p_peer) {
  (void)p_peer->m_thread.join(nullptr);
  if (p_peer->m_connection != nullptr) {
    (void)p_peer->m_connection->stop();
    p_peer->m_connection->release();
  }
  if (p_peer->m_transport != nullptr) {
    p_peer->m_transport->release();
  }
  delete p_peer->m_socket;
  delete p_peer;
}

int serve(const RoadServerOptions& p_options, int p_reportFd, int p_stopFd) {
  FILE* log = fopen((p_options.directory + "/server.log").c_str(), "w");
  zor::ApplicationData* appData = log != nullptr ? vyx::startLoopbackModules(log) : nullptr;
  if (appData == nullptr) {
    return 10;
  }
  zor::ISystemDisplay* display = nullptr;
  zor::IDisplayHandler* handler = nullptr;
  const int started = vyx::startLoopbackDisplay(p_options, display, handler);
  if (started != 0) {
    return started;
  }
  zor::TCPServerSocket* listener = vyx::createLoopbackListener(p_options);
  const int listening = vyx::listenAndReport(*listener, 16, p_reportFd);
  if (listening != 0) {
    listener->release();
    return listening;
  }

  std::vector<Peer*> peers;
  for (;;) {
    pollfd ready[2] = {{listener->getSocket(), POLLIN, 0}, {p_stopFd, POLLIN, 0}};
    if (poll(ready, 2, 1000) < 0) {
      continue;
    }
    if (ready[1].revents != 0) {
      break;
    }
    if ((ready[0].revents & POLLIN) == 0) {
      continue;
    }
    zor::TCPSocket* accepted = listener->accept();
    if (accepted == nullptr) {
      continue;
    }
    Peer* peer = new Peer();
    peer->m_options = &p_options;
    peer->m_display = display;
    peer->m_handler = handler;
    peer->m_socket = accepted;
    // A thread that cannot be had refuses the peer, not the server.
    if (!peer->m_thread.start(&servePeer, peer, FALSE)) {
      ZOR_LOG_WARN("Peer refused: no thread to serve it");
      delete accepted;
      delete peer;
      continue;
    }
    peers.push_back(peer);
  }
  for (Peer* peer : peers) {
    releasePeer(peer);
  }
  listener->release();
  handler->release();
  display->release();
  fflush(log);
  return 0;
}

}  // namespace

int main(int p_argc, char** p_argv) {
  if (p_argc != 6) {
    fprintf(stderr, "usage: %s <display> <directory> <report fd> <stop fd> <server transport>\n", p_argv[0]);
    return 2;
  }
  // A server under an address-space bound keeps the C library's heaps few: each that a thread
  // starts reserves 64 MiB of address space, and the server's few dozen threads would reserve
  // more than a 1 GiB bound before any peer sent a byte.
  mallopt(M_ARENA_MAX, MALLOC_ARENAS);
  RoadServerOptions options;
  options.display = p_argv[1];
  options.directory = p_argv[2];
  options.transport = p_argv[5];
  // The strangers of the tests come over either family of the loopback.
  options.bindAddress.clear();
  // The layout manager opens a display of its own, the default one.
  setenv("DISPLAY", options.display.c_str(), 1);
  return serve(options, atoi(p_argv[3]), atoi(p_argv[4]));
}
