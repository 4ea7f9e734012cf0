#include "zor_core/transport/transport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdio>

#include "zor_common/base/log.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/transport/network_socket.h"

namespace zor {

namespace {

// Over UDP a datagram of the transport must fit one Ethernet frame's payload; over a stream,
// two TCP segments.
constexpr uint32_t DATAGRAM_SOCKET_DATAGRAM_SIZE = 1460;

}  // namespace

TransportLevel::TransportLevel()
    : m_socket(nullptr),
      m_datagramSocket(FALSE),
      m_features(),
      m_limits(),
      m_admissionRequired(FALSE),
      m_peerAdmitted(TRUE),
      m_peerName(),
      m_sender(),
      m_receiver(),
      m_channel(m_socket),
      m_messageDeserializer(),
      m_receiveSequence() {}

void TransportLevel::init_This() {
  m_socket = nullptr;
  m_datagramSocket = FALSE;
  m_peerAdmitted = m_admissionRequired ? FALSE : TRUE;
  setPeerName(String());
  m_sender.clear();
  m_receiver.reset();
  m_channel.dropBufferedBytes();
  m_receiveSequence.detach();
}

void TransportLevel::release_This() {
  // Nothing queued or half received for one connection may reach the next.
  m_sender.clear();
  m_receiver.reset();
  m_channel.dropBufferedBytes();
  m_messageDeserializer.reset();
  m_receiveSequence.detach();
  if (m_socket != nullptr) {
    m_socket->release();
    m_socket = nullptr;
  }
  m_features.clear();
}

bool_t TransportLevel::initialize(Socket* p_socket) {
  if (m_socket != nullptr) {
    ZOR_LOG_WARN("Already initialized with a socket");
    return FALSE;
  }
  if (p_socket == nullptr) {
    ZOR_LOG_WARN("No socket to initialize with");
    return FALSE;
  }
  p_socket->addRef();
  m_socket = p_socket;
  m_datagramSocket = p_socket->isDatagramSocket();
  m_peerAdmitted = m_admissionRequired ? FALSE : TRUE;
  // A carrier that decorates the connection (a WebSocket) has no address of its own: whoever
  // accepted the connection names the peer then.
  const String peerName = zor_describeSocketPeer(p_socket);
  if (peerName.getLength() != 0) {
    setPeerName(peerName);
  }
  limitSocketToPeer();
  // Input events, cursor updates and acknowledgements are small: none may wait for the peer's
  // delayed acknowledgement of the bytes before it. Without the option the transport still works.
  if (!m_datagramSocket && p_socket->runsOverTCP() && !p_socket->setNoDelay(TRUE)) {
    ZOR_LOG_DEBUG("Small messages may wait for the peer's acknowledgements");
  }
  const uint32_t size = m_datagramSocket ? DATAGRAM_SOCKET_DATAGRAM_SIZE : TransportFeatures::DEFAULT_DATAGRAM_SIZE;
  m_features.m_sendDatagramSize = size;
  m_features.m_recvDatagramSize = size;
  return TRUE;
}

void TransportLevel::shutdownConnection() {
  if (m_socket != nullptr) {
    m_socket->shutdown();
  }
}

bool_t TransportLevel::iterateSender() {
  ZOR_ASSERT(m_socket != NULL);
  return m_sender.sendPass(m_channel, m_features.m_sendDatagramSize);
}

bool_t TransportLevel::flushSender(ITransport* p_owner) {
  SendLockGuard guard(m_sender);
  // The passes' datagrams go out in large writes rather than one or two per pass.
  m_sender.holdWrites(TRUE);
  while (m_sender.hasQueuedMessages()) {
    if (!p_owner->iterateSender()) {
      m_sender.holdWrites(FALSE);
      ZOR_LOG_DEBUG("Call iterateSender returned FALSE, quit flush operation");
      return FALSE;
    }
  }
  m_sender.holdWrites(FALSE);
  if (!m_sender.writeGathered(m_channel)) {
    ZOR_LOG_DEBUG("Unable to write the flushed datagrams");
    return FALSE;
  }
  return TRUE;
}

bool_t TransportLevel::sendMessage(ITransport* p_owner, uint32_t p_stream, uint32_t p_bodySize, const void* p_body,
                                   uint64_t p_payloadSize, const void* p_payload, bool_t p_flush) {
  ZOR_ASSERT(m_socket != NULL);
  SendLockGuard guard(m_sender);
  ZOR_LOG_TRACE("Send message in stream %u (bodySize:%u, payloadSize:%llu)", p_stream, p_bodySize,
                static_cast<unsigned long long>(p_payloadSize));
  // A flushed message is cut straight from the caller's bytes: they are lent only while the send
  // lock is held here, and whatever the flush left queued takes its own copy before the lock goes.
  if (!m_sender.queueMessage(p_stream, p_bodySize, p_body, p_payloadSize, p_payload, m_features.m_sendDatagramSize,
                             p_flush)) {
    return FALSE;
  }
  if (!p_flush) {
    return TRUE;
  }
  bool_t flushed = p_owner->flushSender();
  if (!m_sender.writeGathered(m_channel)) {
    flushed = FALSE;
  }
  m_sender.ownBorrowedSections();
  return flushed;
}

bool_t TransportLevel::receiveMessage(DataMessage*& p_message) {
  ZOR_ASSERT(m_socket != NULL);
  ZOR_ASSERT_SEQUENCE(m_receiveSequence);
  return m_receiver.receiveMessage(m_channel, m_features.m_recvDatagramSize, getReceiveLimits(), p_message);
}

TransportLimits TransportLevel::getReceiveLimits() const {
  return m_peerAdmitted ? m_limits : TransportLimits::beforeAuthentication(m_limits);
}

void TransportLevel::admitPeer() {
  ZOR_ASSERT_SEQUENCE(m_receiveSequence);
  if (!m_peerAdmitted) {
    ZOR_LOG_DEBUG(
        "Peer %s admitted: its messages are held to the transport's own limits",
        zor_escapeLogText(m_peerName.getLength() != 0 ? m_peerName.getData() : "of the connection").getData());
  }
  m_peerAdmitted = TRUE;
  limitSocketToPeer();
}

void TransportLevel::setFeatures(const TransportFeatures& p_features) {
  // The features are agreed on the thread that negotiated them, before the transport is handed to
  // the connection whose reader receives from then on: that thread takes the transport over.
  m_receiveSequence.detach();
  m_receiver.detachReceiveSequence();
  if (m_socket != nullptr) {
    m_socket->detachReadingThread();
  }
  m_features.m_fecTypes.clear();
  for (HashSet<FecTypeEnum>::const_iterator it = p_features.m_fecTypes.beginConst();
       it != p_features.m_fecTypes.endConst(); ++it) {
    m_features.m_fecTypes.pushBack(*it, nullptr);
  }
  m_features.m_sendDatagramSize = p_features.m_sendDatagramSize;
  m_features.m_recvDatagramSize = p_features.m_recvDatagramSize;
}

void TransportLevel::setPeerName(const String& p_peerName) {
  m_peerName = p_peerName;
  m_receiver.setPeerName(m_peerName);
  limitSocketToPeer();
}

void TransportLevel::limitSocketToPeer() {
  if (m_socket != nullptr) {
    m_socket->limitPeerUnits(m_peerAdmitted ? 0 : getReceiveLimits().m_maxSectionSize, m_peerName);
  }
}

TransportLevel* zor_findTransportLevel(IObject* p_object) {
  if (p_object == nullptr) {
    return nullptr;
  }
  IObject* found = p_object->findInterfaceObjectByClassGUID(ZOR_TRANSPORT_CLASS_GUID);
  const ObjectLevelStateT<TransportLevel>* state =
      found != nullptr ? dynamic_cast<const ObjectLevelStateT<TransportLevel>*>(found) : nullptr;
  // The level is part of the object found, which the caller holds as writable.
  return state != nullptr ? const_cast<TransportLevel*>(&state->getLevelState()) : nullptr;
}

bool_t zor_admitTransportPeer(IObject* p_transport) {
  TransportLevel* level = zor_findTransportLevel(p_transport);
  if (level == nullptr) {
    ZOR_LOG_WARN("Unable to admit the peer: the object is no transport");
    return FALSE;
  }
  level->admitPeer();
  return TRUE;
}

String zor_describeSocketPeer(const Socket* p_socket) {
  const NetworkSocket* network = dynamic_cast<const NetworkSocket*>(p_socket);
  if (network == nullptr || network->getSocket() < 0) {
    return String();
  }
  sockaddr_storage address;
  socklen_t length = sizeof(address);
  if (getpeername(network->getSocket(), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return String();
  }
  char host[INET6_ADDRSTRLEN] = {};
  char text[INET6_ADDRSTRLEN + 16] = {};
  if (address.ss_family == AF_INET) {
    const sockaddr_in* ipv4 = reinterpret_cast<const sockaddr_in*>(&address);
    if (inet_ntop(AF_INET, &ipv4->sin_addr, host, sizeof(host)) == nullptr) {
      return String();
    }
    snprintf(text, sizeof(text), "%s:%u", host, static_cast<unsigned>(ntohs(ipv4->sin_port)));
  } else if (address.ss_family == AF_INET6) {
    const sockaddr_in6* ipv6 = reinterpret_cast<const sockaddr_in6*>(&address);
    // A dual-stack listener sees an IPv4 peer through a mapped address; it is named as it connected.
    const bool_t mapped = IN6_IS_ADDR_V4MAPPED(&ipv6->sin6_addr) ? TRUE : FALSE;
    const void* bytes = mapped ? static_cast<const void*>(ipv6->sin6_addr.s6_addr + 12) : &ipv6->sin6_addr;
    if (inet_ntop(mapped ? AF_INET : AF_INET6, bytes, host, sizeof(host)) == nullptr) {
      return String();
    }
    const unsigned port = ntohs(ipv6->sin6_port);
    if (mapped) {
      snprintf(text, sizeof(text), "%s:%u", host, port);
    } else {
      snprintf(text, sizeof(text), "[%s]:%u", host, port);
    }
  } else {
    return String();
  }
  return String(text);
}

IObject* Transport::clone() const {
  Transport* copy = new Transport();
  copy->copyUnsafe(this);
  return copy;
}

}  // namespace zor
