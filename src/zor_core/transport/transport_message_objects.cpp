// Framework objects as message bodies: one zbf document holding the object under "message", the
// payload beside it untouched. The reader is never trusted, since every body comes from the peer.
//
// This is the top of the receive path. A message passes through these rooms, in order, each
// refusing what the one below could not judge: the socket (zor_common/transport/, TCP, UDP or
// TLS), the datagram channel over it that reads ahead (socket_datagram_channel.h), the datagram
// receiver that checks every header and checksum and lays each datagram's data into its message
// (datagram_receiver.h), the transport that hands the whole message over (transport.h,
// receiveMessage), and here the untrusted zbf reader that builds only the classes the caller
// allows (receiveMessageObject).
#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/transport/tcp_socket.h"
#include "zor_core/transport/transport.h"

namespace zor {

namespace {

const String& messageVariableName() {
  static const String s_name("message");
  return s_name;
}

// The peer as far as the socket knows it: a TCP client's host and port, else the socket itself,
// which a connection keeps for its whole life.
String describeConnection(const Socket* p_socket) {
  const TCPSocket* tcpSocket = dynamic_cast<const TCPSocket*>(p_socket);
  if (tcpSocket != nullptr && tcpSocket->getHost().getLength() != 0) {
    return String::newFormatted("%s:%u", tcpSocket->getHost().getData(),
                                static_cast<unsigned int>(tcpSocket->getPort()));
  }
  return String::newFormatted("%p", static_cast<const void*>(p_socket));
}

// Ends the serializer's document on every way out, once it has begun.
class SerializerDocument {
 public:
  explicit SerializerDocument(ISerializer* p_serializer) : m_serializer(p_serializer) {}
  ~SerializerDocument() { m_serializer->end(); }
  SerializerDocument(const SerializerDocument&) = delete;
  SerializerDocument& operator=(const SerializerDocument&) = delete;

 private:
  ISerializer* m_serializer;
};

// Ends the read of one message's body. The caller's set of allowed classes lives only as long as
// its call, so between messages the kept reader allows nothing.
void endMessageRead(IDeserializer* p_deserializer) {
  p_deserializer->end();
  static const AllowedClasses s_nothingAllowed{nullptr, 0};
  // The kept reader was made by this transport and has its companion, the one thing the call can
  // fail on, so it always takes.
  static_cast<void>(zor_setDeserializerAllowedClasses(p_deserializer, &s_nothingAllowed));
}

}  // namespace

bool_t TransportLevel::sendMessageObject(ITransport* p_owner, uint32_t p_stream, IObject* p_messageObject,
                                         uint64_t p_payloadSize, const void* p_payload, bool_t p_flush) {
  static const String s_serializerName("ZbfSerializer");
  const RefPtr<ISerializer> serializer = RefPtr<ISerializer>::adopt(zor_createObjectAs<ISerializer>(s_serializerName));
  if (serializer == nullptr) {
    ZOR_LOG_WARN("Unable to find serializer for binary message format");
    return FALSE;
  }
  if (!serializer->begin()) {
    ZOR_LOG_WARN("The serializer cannot be initialized: bad internal state");
    return FALSE;
  }
  const SerializerDocument document(serializer.get());
  // Sending a message writes nothing to disk: an object naming a deferred file goes as the
  // placeholder alone.
  serializer->setSaveDeferredFiles(FALSE);
  if (serializer->isHeaderRequired()) {
    if (!serializer->beginWriteHeader()) {
      ZOR_LOG_WARN("Unable to begin for writing data header");
      return FALSE;
    }
    bool_t flag = TRUE;
    if (!serializer->writeHeaderSingleObject(messageVariableName(), p_messageObject, flag)) {
      ZOR_LOG_WARN("Unable to write message object header");
      serializer->endWriteHeader();
      return FALSE;
    }
    serializer->endWriteHeader();
  }
  if (!serializer->writeSingleObject(messageVariableName(), p_messageObject)) {
    ZOR_LOG_WARN("The message object cannot be serialized into data: bad object content");
    return FALSE;
  }
  const size_t bodySize = serializer->getOutputDataSize();
  // A body's size travels in 32 bits; cutting it would send a document the peer cannot read.
  if (bodySize > UINT32_MAX) {
    ZOR_LOG_WARN("The message object serializes into %llu bytes, more than a message body holds",
                 static_cast<unsigned long long>(bodySize));
    return FALSE;
  }
  if (!p_owner->sendMessage(p_stream, static_cast<uint32_t>(bodySize), serializer->getOutputData(), p_payloadSize,
                            p_payload, p_flush)) {
    ZOR_LOG_DEBUG("Unable to send message to server");
    return FALSE;
  }
  return TRUE;
}

IDeserializer* TransportLevel::getMessageDeserializer() {
  if (m_messageDeserializer == nullptr) {
    static const String s_deserializerName("ZbfDeserializer");
    m_messageDeserializer = RefPtr<IDeserializer>::adopt(zor_createObjectAs<IDeserializer>(s_deserializerName));
    if (m_messageDeserializer == nullptr) {
      ZOR_LOG_WARN("Unable to find deserializer for binary message format");
    }
  }
  return m_messageDeserializer.get();
}

IObject* TransportLevel::receiveMessageObject(ITransport* p_owner, DataMessage*& p_message, bool_t& p_error,
                                             const AllowedClasses& p_allowedClasses) {
  ZOR_ASSERT_SEQUENCE(m_receiveSequence);
  DataMessage* received = nullptr;
  p_message = nullptr;
  if (!p_owner->receiveMessage(received)) {
    ZOR_LOG_DEBUG("Unable to receive message from client");
    p_error = TRUE;
    return nullptr;
  }
  p_error = FALSE;
  if (received == nullptr) {
    return nullptr;
  }
  RefPtr<DataMessage> message = RefPtr<DataMessage>::adopt(received);
  IDeserializer* deserializer = getMessageDeserializer();
  if (deserializer == nullptr) {
    p_error = TRUE;
    return nullptr;
  }
  // The reader was made untrusted; saying so for every message keeps a peer's body from ever
  // following a placeholder, whatever the default becomes. What the last message's read refused
  // and was allowed belongs to that message alone.
  static_cast<void>(zor_setDeserializerTrusted(deserializer, FALSE));
  zor_forgetDeserializerRefusedClass(deserializer);
  if (!zor_setDeserializerAllowedClasses(deserializer, &p_allowedClasses)) {
    p_error = TRUE;
    return nullptr;
  }
  if (!deserializer->begin(message->getBody(), message->getBodySize())) {
    ZOR_LOG_WARN("The deserializer cannot be initialized from message: bad data content");
    endMessageRead(deserializer);
    p_error = TRUE;
    return nullptr;
  }
  bool_t found = FALSE;
  IObject* readObject = nullptr;
  const bool_t read = deserializer->readSingleObject<IObject>(messageVariableName(), found, &readObject, String());
  RefPtr<IObject> object = RefPtr<IObject>::adopt(readObject);
  GUID_t refusedGUID = GUID_t();
  if (zor_getDeserializerRefusedClass(deserializer, refusedGUID)) {
    ZOR_LOG_WARN("Refused an object of class GUID %s from connection %s: the class is not allowed there",
                 String::newFromGUID(refusedGUID).getData(), zor_escapeLogText(describeConnection(m_socket)).getData());
  }
  if (!read) {
    ZOR_LOG_WARN("The object cannot be deserialized from message: bad data format");
    endMessageRead(deserializer);
    p_error = TRUE;
    return nullptr;
  }
  if (!found) {
    if (object != nullptr) {
      ZOR_LOG_WARN("The object has been deserialized with unexpected data: bad data format");
    } else {
      ZOR_LOG_DEBUG("The object cannot be deserialized from message with NULL output: unknown data format");
    }
  } else {
    ZOR_ASSERT(object != NULL);
  }
  endMessageRead(deserializer);
  p_message = message.detach();
  return object.detach();
}

}  // namespace zor
