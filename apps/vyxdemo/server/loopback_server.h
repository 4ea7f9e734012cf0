// The framework's server side on one X display, as the end-to-end tests and the demo start it:
// the display handler with the Xlib capture, a self-signed certificate, a secure transport
// listening on the loopback address, the server's half of the transport negotiation and a server
// connection, for one viewer after another; on request also the sound the machine plays.
//
// Run it in a process of its own: it sets up the application data and the modules itself.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "zor_common/application/application_data.h"
#include "zor_common/remote/remote_configuration_settings.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/transport/i_server_transport.h"
#include "zor_common/transport/tcp_server_socket.h"

namespace zor {
class IAudioGrabber;
class IDisplayHandler;
}

namespace vyx {

// Stands between the server and each accepted connection's transport before a byte crosses it:
// handed the new transport (not yet secured), it answers the transport the server then uses,
// having taken over the reference to the one it was handed (answering that one itself changes
// nothing). Null refuses the connection.
using ServerTransportDecorator = std::function<zor::IServerTransport*(zor::IServerTransport* p_transport)>;

struct LoopbackServerOptions {
  // The X display to capture and to play input into.
  std::string display;
  // "OpenSSLWSServerTransport" or "OpenSSLServerTransport".
  std::string transport = "OpenSSLWSServerTransport";
  // "qoi" (lossless) or "jpeg" (the built-in stb encoder).
  std::string codec = "qoi";
  // A private directory: the certificate ("server.crt", "server.key") and the log ("server.log")
  // go there.
  std::string directory;
  uint16_t captureRate = 0;
  // The clipboard and file channels, the server's clipboard manager on the display (its cache below
  // "server-home/" of the directory), and the viewer told that it owns the session.
  bool clipboard = false;
  // With the Ogg Vorbis module's entry point (zor::libOggVorbisInitialize, a module this library
  // leaves to the program that wants sound): the audio channel, its tracks in Ogg Vorbis, fed by
  // one audio grabber on the PulseAudio capture of the sound server the environment names
  // (PULSE_SERVER, else the user's own); a test starts one of its own with a null sink before the
  // server. Null leaves the sound out.
  zor::ModuleInitialize_FUNC audio = nullptr;
  // The one address the listener binds; empty binds every interface.
  std::string bindAddress = "127.0.0.1";
  // A PAM configuration directory (with its trailing "/") whose "login" service checks the
  // viewer's user name and password; empty admits every viewer without credentials.
  std::string authenticationServices;
  // The viewers served one after another, each once the one before has gone; 0 serves until the
  // server is stopped.
  uint32_t connections = 1;
  ServerTransportDecorator decorateTransport;
  // Run in the server's process once its modules are up and before the display handler chooses
  // its layout manager: a test registers classes of its own there. Empty, it does nothing.
  std::function<void()> registerClasses;
};

// Exit statuses of serveLoopback, each naming the step that failed.
enum LoopbackServerStatus : int {
  kLoopbackServed = 0,
  kLoopbackNoModules = 10,
  kLoopbackNoDisplay = 11,
  kLoopbackNoDisplayHandler = 12,
  kLoopbackNoCertificate = 13,
  kLoopbackNoListener = 14,
  kLoopbackNoPort = 15,
  kLoopbackNoReport = 16,
  kLoopbackNoAccept = 17,
  kLoopbackNoSecureTransport = 18,
  kLoopbackNoNegotiation = 19,
  kLoopbackNoConnection = 20,
  kLoopbackConnectionNotStarted = 21,
  kLoopbackNoHome = 22,
  kLoopbackNoAudio = 23,
};

// A new application data, installed, logging to p_log, with the modules a server and a viewer
// connection need (core, picture, system, remote, OpenSSL) initialised; null when one fails.
zor::ApplicationData* startLoopbackModules(FILE* p_log);

// The display settings of every connection: the Xlib capture at the options' rate, the options'
// codec for every kind of update.
zor::DisplayServerRemoteSettings loopbackDisplaySettings(const LoopbackServerOptions& p_options);

// The audio settings of every connection: the channel on when the options have audio, Ogg Vorbis
// tracks and the number of them a viewer may leave unacknowledged.
zor::AudioServerRemoteSettings loopbackAudioSettings(const LoopbackServerOptions& p_options);

// With the options' audio: the Ogg Vorbis module initialised and a started audio grabber, as a new
// object of the caller's; null without audio. kLoopbackServed, or kLoopbackNoAudio when one failed.
int startLoopbackAudio(const LoopbackServerOptions& p_options, zor::ApplicationData* p_appData,
                       zor::IAudioGrabber*& p_grabber);

// The display the options name, its display handler, and the self-signed certificate in the
// options' directory. kLoopbackServed, or the status that tells which failed.
int startLoopbackDisplay(const LoopbackServerOptions& p_options, zor::ISystemDisplay*& p_display,
                         zor::IDisplayHandler*& p_handler);

// The listener bound to the options' address on an ephemeral port, as a new object of the
// caller's (never null; a failed bind leaves it without a descriptor, and its listen fails).
zor::TCPServerSocket* createLoopbackListener(const LoopbackServerOptions& p_options);

// p_listener listening with a queue of p_backlog, its port written to p_reportFd as text and a
// newline, and p_reportFd closed. kLoopbackServed, or the status that tells which failed.
int listenAndReport(zor::TCPServerSocket& p_listener, int p_backlog, int p_reportFd);

// The server's half of the transport negotiation: it offers no error correction and datagrams of
// the viewer's asked size each way, and takes the features the match gives from its own side.
bool negotiateAsServer(zor::IServerTransport* p_transport);

// The server's whole life: viewers served in turn as the options say, until p_stopFd reads its
// end. The port, once listening, is written to p_reportFd as text and a newline. The exit status:
// kLoopbackServed, or the first step of the server's own that failed; a viewer whose TLS handshake
// or transport negotiation failed (a refused certificate, a refused proposal) is let go without
// changing the status, and the next one served.
int serveLoopback(const LoopbackServerOptions& p_options, int p_reportFd, int p_stopFd);

}  // namespace vyx
