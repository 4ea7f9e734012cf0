#include "zor_core/transport/transport.h"

#include "zor_common/base/log.h"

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
      m_sender(),
      m_receiver(),
      m_channel(m_socket),
      m_messageDeserializer(),
      m_receiveSequence() {}

void TransportLevel::init_This() {
  m_socket = nullptr;
  m_datagramSocket = FALSE;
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
  return m_receiver.receiveMessage(m_channel, m_features.m_recvDatagramSize, m_limits, p_message);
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

IObject* Transport::clone() const {
  Transport* copy = new Transport();
  copy->copyUnsafe(this);
  return copy;
}

}  // namespace zor
