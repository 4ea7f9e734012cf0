// Transport, the message transport over one connected socket: messages of a body and a payload
// on numbered streams, cut into checked datagrams and interleaved by stream when sent, checked and
// reassembled when received. Any thread may send; one thread receives, which a debug build
// asserts (a transport bound anew may be received on by another). TransportT<I> is that
// level over any interface derived from ITransport, so the server and client transports derive
// from it; Transport is the class created for ITransport. A copy or a clone is an unbound
// transport: a connection has one owner.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/i_transport.h"
#include "zor_common/transport/socket.h"
#include "zor_common/zor_threading/sequence_checker.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/transport/data_message.h"
#include "zor_core/transport/datagram_receiver.h"
#include "zor_core/transport/datagram_sender.h"
#include "zor_core/transport/socket_datagram_channel.h"
#include "zor_core/transport/transport_features.h"
#include "zor_core/transport/transport_limits.h"

namespace zor {

struct TransportLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("Transport", ZOR_TRANSPORT_CLASS_GUID)

  TransportLevel();

  // Unbound: no socket, no queue, no message being received, numbering from 0.
  void init_This();
  // Gives back the socket, every queued and every partly received message, the message reader
  // and the features.
  void release_This();

  // Binds p_socket; the peer is a stranger from here on where the class requires authentication.
  bool_t initialize(Socket* p_socket);
  void shutdownConnection();
  bool_t iterateSender();
  // Sends until every queue is empty, each pass through p_owner's iterateSender.
  bool_t flushSender(ITransport* p_owner);
  bool_t sendMessage(ITransport* p_owner, uint32_t p_stream, uint32_t p_bodySize, const void* p_body,
                     uint64_t p_payloadSize, const void* p_payload, bool_t p_flush);
  bool_t receiveMessage(DataMessage*& p_message);
  bool_t hasBufferedBytes() const { return m_channel.hasBufferedBytes(); }
  void setFeatures(const TransportFeatures& p_features);
  // One object as a zbf body beside the payload; sent through p_owner's sendMessage.
  bool_t sendMessageObject(ITransport* p_owner, uint32_t p_stream, IObject* p_messageObject, uint64_t p_payloadSize,
                           const void* p_payload, bool_t p_flush);
  // The body of a message from p_owner's receiveMessage read back as one object by an untrusted
  // deserializer: a peer's body may neither name a file to load nor carry a compressed document,
  // and creates only a class of p_allowedClasses, whose readers name the classes of the objects
  // it holds. A refused class gives the message without an object, with a WARN line naming the
  // class GUID and the connection.
  IObject* receiveMessageObject(ITransport* p_owner, DataMessage*& p_message, bool_t& p_error,
                                const AllowedClasses& p_allowedClasses);
  // The deserializer every received message object is read with, made at the first and bound to
  // each message's body in turn; null, after the WARN, when none can be made.
  IDeserializer* getMessageDeserializer();

  // The limits a received datagram is checked against now: the small ones of a stranger until the
  // peer is admitted, m_limits from then on.
  TransportLimits getReceiveLimits() const;
  // From now on the peer is held to m_limits; on the receiving thread.
  void admitPeer();
  // Names the peer in the receiver's refusals, for a carrier that has no address of its own.
  void setPeerName(const String& p_peerName);
  // Hands the socket the bound of what it reads whole (a WebSocket frame) from a stranger, the
  // stranger's section limit, so a frame cannot make it hold more than the receiver would take;
  // an admitted peer's is the carrier's own.
  void limitSocketToPeer();

  Socket* m_socket;
  bool_t m_datagramSocket;
  TransportFeatures m_features;
  TransportLimits m_limits;
  // Set for the class's life by a class whose peers are strangers until they authenticate (a
  // server's); each bind then starts with m_peerAdmitted false.
  bool_t m_admissionRequired;
  bool_t m_peerAdmitted;
  // How log lines name the peer: its address and port where the socket has one, else empty.
  String m_peerName;
  DatagramSender m_sender;
  DatagramReceiver m_receiver;
  SocketDatagramChannel m_channel;
  RefPtr<IDeserializer> m_messageDeserializer;
  [[no_unique_address]] SequenceChecker m_receiveSequence;
};

template <typename I>
class TransportT : public ObjectLevelT<TransportT<I>, ObjectT<I>, TransportLevel> {
 public:
  bool_t initialize(Socket* p_socket) override { return this->getLevel().initialize(p_socket); }
  void shutdownConnection() override { this->getLevel().shutdownConnection(); }
  bool_t iterateSender() override { return this->getLevel().iterateSender(); }
  bool_t flushSender() override { return this->getLevel().flushSender(this); }
  bool_t sendMessage(uint32_t p_stream, uint32_t p_bodySize, const void* p_body, uint64_t p_payloadSize,
                     const void* p_payload, bool_t p_flush) override {
    return this->getLevel().sendMessage(this, p_stream, p_bodySize, p_body, p_payloadSize, p_payload, p_flush);
  }
  bool_t sendMessageObject(uint32_t p_stream, IObject* p_messageObject, uint64_t p_payloadSize, const void* p_payload,
                           bool_t p_flush) override {
    return this->getLevel().sendMessageObject(this, p_stream, p_messageObject, p_payloadSize, p_payload, p_flush);
  }
  bool_t receiveMessage(DataMessage*& p_message) override { return this->getLevel().receiveMessage(p_message); }
  IObject* receiveMessageObject(DataMessage*& p_message, bool_t& p_error,
                                const AllowedClasses& p_allowedClasses) override {
    return this->getLevel().receiveMessageObject(this, p_message, p_error, p_allowedClasses);
  }
  const TransportFeatures& getFeatures() const override { return this->getLevel().m_features; }
  TransportFeatures& getMutableFeatures() override { return this->getLevel().m_features; }
  void setFeatures(const TransportFeatures& p_features) override { this->getLevel().setFeatures(p_features); }
  TransportReserved* getTransportReserved() const override { return this->getLevelReserved(); }

  // Received bytes already taken from the socket: while true, receiveMessage has work without the
  // socket becoming readable, so a caller that waits on the socket's readiness asks this first.
  bool_t hasBufferedBytes() const { return this->getLevel().hasBufferedBytes(); }

  // What an admitted peer may make this transport hold; set before messages flow. Until then a
  // transport whose class requires admission holds its peer to the smaller limits of a stranger.
  const TransportLimits& getLimits() const { return this->getLevel().m_limits; }
  void setLimits(const TransportLimits& p_limits) { this->getLevel().m_limits = p_limits; }
};

// The core transport level behind p_object: its own, or that of the transport a wrapper forwards
// to; null for an object of another class.
TransportLevel* zor_findTransportLevel(IObject* p_object);
// The peer of p_transport has authenticated: from now on its datagrams are held to the
// transport's own limits instead of a stranger's. Called on the receiving thread, before the next
// receive. False, with a WARN, when p_transport has no core transport level.
bool_t zor_admitTransportPeer(IObject* p_transport);
// The address and port of the peer of p_socket ("127.0.0.1:50124", "[::1]:50124") where it is a
// connected network socket; empty otherwise.
String zor_describeSocketPeer(const Socket* p_socket);

class Transport : public TransportT<ITransport> {
 public:
  IObject* clone() const override;
};

}  // namespace zor
