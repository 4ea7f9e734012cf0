// The start of a connection to a server: the host text parsed, a TCP socket, the secure
// transport (secure WebSocket or TLS) with the viewer's certificate trust, the transport features
// agreed by one request and one proposal, and the new connection started on that transport.
//
// The start runs on the viewer's connection-start thread, an owned thread that shutdown stops:
// stopConnectionStart makes the trust callback answer false, shuts the attempt's socket down
// (which ends a blocked connect, handshake or wait for the proposal) and joins the thread.
//
// The start notes the connection it started with its TCP socket's descriptor, which stays open as
// long as the connection holds its transport: the credentials page watches it for the server's end
// (serverHasClosed). The next start forgets it.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/task_queue.h"

namespace zor {
class IClientToServerRemoteConnection;
}

namespace vyx {

class Viewer;

// The task that starts a new attempt for the current viewer's host text; queued with no payload,
// no delay and without the own-thread flag: it only joins the previous attempt's thread, which
// has already reported, and starts the connection-start thread. The attempt's outcome is a
// started connection in the viewer's slot, or a connection that was never started whose
// last-error text says why, reported with status 1. Nothing starts once the quit flag is set.
void asyncStartNewConnection(zor::AsyncData* p_data, zor::TaskQueue* p_taskQueue);

// Stops a start still under way and joins its thread; nothing when none runs. Start-up calls it
// at shutdown, before the connection and the modules go. Safe to call more than once.
void stopConnectionStart(Viewer& p_viewer);

// What the person trusted during one start, on the start thread. The server gives up a handshake
// that does not end within its own bound, which a person reading the certificate's details easily
// outlasts: the start then connects again by itself, with the certificate the person trusted
// trusted for that second try, so the question is not put twice.
struct CertificateTrust {
  // Trusted for this start without a question: the answer of the try before.
  zor::String m_trustedForStart;
  // The certificate the person trusted in the try under way; empty while none.
  zor::String m_trustedByPerson;
};

// The transport's question about a certificate it cannot verify (p_userData is the start's
// CertificateTrust, or null): false once the start is stopping; trusted when the person trusted it
// earlier in this start or the saved state lists its fingerprint; otherwise the person is asked
// (see askAboutUnknownCertificate), and a trust is noted in the CertificateTrust.
zor::bool_t unknownCertificateCallback(const zor::String& p_fingerprint, const zor::String& p_details,
                                       void* p_userData);

// TRUE once the server has closed the connection p_connection runs on (its TCP socket saw the
// server's end), while the connection's thread waits for the application; FALSE while it is open
// or for any connection but the one the last start made. On the connection's thread, while it is
// inside a status callback.
zor::bool_t serverHasClosed(Viewer& p_viewer, zor::IClientToServerRemoteConnection* p_connection);

// The question put to the person about a certificate nobody vouches for, on the start thread: the
// trust form over the current page, waited on until it is answered or the start stops; true
// trusts it for this attempt (certificate_question.cpp).
zor::bool_t askAboutUnknownCertificate(Viewer& p_viewer, const zor::String& p_fingerprint,
                                       const zor::String& p_details);

// The identity of this installation and user the connection sends as "machineUserID": the
// machine identifier as lower-case 8-4-4-4-12 text followed by "/userName".
zor::String machineUserIdentity(const zor::GUID_t& p_machineGUID);

}  // namespace vyx
