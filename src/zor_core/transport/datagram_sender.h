// The sending half of the datagram transport: per-stream queues of messages and the pass that
// cuts them into datagrams. Each pass moves every stream forward by at most one body datagram and
// one payload datagram of its oldest message, so streams share the connection datagram by
// datagram and within a message body and payload alternate. Datagrams are gathered into one
// buffer and written together (at the end of a pass, or of a held run of passes, or when the
// buffer is full), so the bytes on the wire are the same but the socket sees few large writes.
// Any thread may queue and send; all of it runs under the one recursive send lock, each queue
// also under its own mutex.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/zor_threading/recursive_mutex.h"
#include "zor_core/transport/datagram_channel.h"
#include "zor_core/transport/sender_message_stream.h"

namespace zor {

class DatagramSender {
 public:
  DatagramSender();
  ~DatagramSender();
  DatagramSender(const DatagramSender&) = delete;
  DatagramSender& operator=(const DatagramSender&) = delete;

  // Queues copies of the body and the payload at the tail of the stream's queue, the message
  // numbered by the shared counter; p_datagramSize is the size of sent datagrams, header included.
  bool_t queueMessage(uint32_t p_stream, uint32_t p_bodySize, const void* p_body, uint64_t p_payloadSize,
                      const void* p_payload, uint32_t p_datagramSize);
  // One pass over the streams in the order their ids were first used. False at the first
  // datagram the channel does not take: the transport is not fit for sending after that.
  bool_t sendPass(DatagramChannel& p_channel, uint32_t p_datagramSize);
  bool_t hasQueuedMessages();
  // Every stream and every queued message released, gathered bytes dropped; numbering starts
  // again at 0.
  void clear();

  // While held, a pass leaves its gathered datagrams for the next pass or for writeGathered;
  // hold under the send lock and write before letting go of it.
  void holdWrites(bool_t p_hold) { m_holdWrites = p_hold; }
  // Writes every gathered datagram; false (the bytes dropped) when the channel does not take them.
  bool_t writeGathered(DatagramChannel& p_channel);

  RecursiveMutex& getLock() { return m_lock; }

 private:
  bool_t sendDatagram(DatagramChannel& p_channel, DataMessage* p_message, uint8_t p_section, uint64_t p_capacity);

  HashMap<uint32_t, SenderMessageStream*> m_streams;
  RecursiveMutex m_lock;
  Atomic<uint32_t> m_nextMessageID;
  // Made once, at the first datagram; m_gatheredSize bytes of it wait to be written.
  unsigned char* m_gathered;
  size_t m_gatheredSize;
  bool_t m_holdWrites;
};

// Holds the sender's lock for one scope.
class SendLockGuard {
 public:
  explicit SendLockGuard(DatagramSender& p_sender) : m_lock(p_sender.getLock()) { m_lock.lock(); }
  ~SendLockGuard() { m_lock.unlock(); }
  SendLockGuard(const SendLockGuard&) = delete;
  SendLockGuard& operator=(const SendLockGuard&) = delete;

 private:
  RecursiveMutex& m_lock;
};

}  // namespace zor
