/*
 * Queues a stream update's message with its own copy of the packed bytes as payload, giving up its
 * reference once the send call returns; null or empty packed data goes as no payload.
 */
#include "zor_remote/channels/stream_update_send.h"

namespace zor {

bool_t zor_sendStreamUpdateMessage(IServerToClientRemoteConnection* p_connection, IRemoteMessage* p_message,
                                   const Array<uint8_t>* p_packed) {
  if (p_packed == nullptr || p_packed->getSize() == 0) {
    return p_connection->sendMessageAsync(p_message, nullptr);
  }
  Array<unsigned char>* payload = new Array<unsigned char>();
  payload->pushBackRange(p_packed->getData(), p_packed->getSize());
  const bool_t sent = p_connection->sendMessageAsync(p_message, payload);
  payload->release();
  return sent;
}

}  // namespace zor
