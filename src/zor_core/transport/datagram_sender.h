// The sending half of the datagram transport: per-stream queues of messages and the pass that
// cuts them into datagrams. Each pass moves every stream forward by at most one body datagram and
// one payload datagram of its oldest message, so streams share the connection datagram by
// datagram and within a message body and payload alternate. Datagrams are gathered as pieces, each
// header beside the data it points at in its message, and written together (at the end of a pass,
// or of a held run of passes, or when the gathering is full), so the bytes on the wire are the
// same but the socket sees few large writes and no data is copied on the way.
// Any thread may queue and send; all of it runs under the one recursive send lock, each queue
// also under its own mutex.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/zor_threading/recursive_mutex.h"
#include "zor_core/transport/datagram_channel.h"
#include "zor_core/transport/datagram_header.h"
#include "zor_core/transport/section_pages.h"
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
  // With p_borrow the message points at the caller's bytes instead: the caller holds the send lock
  // until ownBorrowedSections has run.
  bool_t queueMessage(uint32_t p_stream, uint32_t p_bodySize, const void* p_body, uint64_t p_payloadSize,
                      const void* p_payload, uint32_t p_datagramSize, bool_t p_borrow = FALSE);
  // Every queued message that still points at a caller's bytes takes a copy of its own; after a
  // failed send every queued message is given back instead.
  void ownBorrowedSections();
  // One pass over the streams in the order their ids were first used. False at the first
  // datagram the channel does not take: the transport is not fit for sending after that, and
  // every later queue, pass and write says so with false until clear.
  bool_t sendPass(DatagramChannel& p_channel, uint32_t p_datagramSize);
  bool_t hasQueuedMessages();
  // Every stream and every queued message released, gathered bytes dropped, a failed send
  // forgotten; numbering starts again at 0.
  void clear();

  // While held, a pass leaves its gathered datagrams for the next pass or for writeGathered;
  // hold under the send lock and write before letting go of it.
  void holdWrites(bool_t p_hold) { m_holdWrites = p_hold; }
  // Writes every gathered datagram and gives back the messages they finished; false (the bytes
  // dropped) when the channel does not take them.
  bool_t writeGathered(DatagramChannel& p_channel);

  RecursiveMutex& getLock() { return m_lock; }

 private:
  bool_t sendDatagram(DatagramChannel& p_channel, DataMessage* p_message, uint8_t p_section, uint64_t p_capacity);
  void releaseFinished();
  // False, logged, once a write has failed.
  bool_t checkNotFailed();
  // The data checksums of the first p_count gathered datagrams, taken together, and their headers
  // encoded with them.
  void sealHeaders(size_t p_count);

  HashMap<uint32_t, SenderMessageStream*> m_streams;
  // The messages in all the queues together, so a flush asks after them without a look at each.
  size_t m_queuedCount;
  RecursiveMutex m_lock;
  Atomic<uint32_t> m_nextMessageID;
  // Made once, at the first datagram: the headers of the gathered datagrams (their fields until
  // the write seals them, then their bytes), and the pieces to write, each header followed by its
  // data; m_gatheredCount datagrams wait to be written.
  unsigned char* m_headers;
  DatagramHeader* m_headerFields;
  uint32_t* m_dataChecksums;
  SocketBuffer* m_pieces;
  size_t m_gatheredCount;
  // Messages whose last datagram is gathered: their data must live until it is written.
  List<DataMessage*> m_finished;
  bool_t m_holdWrites;
  // A write failed: the peer may hold part of a message whose rest never comes, so nothing more
  // is sent on this connection.
  bool_t m_failed;
  // The pages the large sections of queued copies give back once written; clear starts anew.
  SectionPages* m_spares;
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
