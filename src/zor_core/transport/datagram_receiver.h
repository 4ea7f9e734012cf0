// The receiving half of the datagram transport: a resumable state machine that reads headers and
// data from its channel in whatever pieces arrive, checks each header before it touches memory,
// writes each datagram's data straight into its place in the message, and hands a message over
// once all its datagrams are in. Data checksums are checked a few datagrams at a time, which hashes
// them side by side, and always before a message that holds them is handed over or the call
// returns; data in place but not yet checked is never handed out. Any violation of the datagram format closes the connection with
// one WARN line naming the field, and the receiver stays failed. One thread receives, which a
// debug build asserts; reset() hands the receiver on to whichever thread receives next.
//
// A message's sections get memory as their data arrives (a small first block, then at least
// doubled whenever the data reaches its end), so the sizes a header declares cost nothing until
// the peer sends the bytes; memory that cannot be had closes the connection as a refusal does.
// What the partly received messages declare is bounded by the limits of each call and, across
// receivers, by a budget they may share.
//
// With a channel that scatters and holds nothing of its own, the receiver predicts where the next
// datagrams go and asks for them in one receive: each header into a slot of its own, each data
// part straight into its place. A sender lets its streams take turns datagram by datagram, so the
// sections whose datagrams are still to come are predicted in the order they last had one, each
// going on where it stopped; one section alone is predicted to go on by itself. Every header is
// then checked in order as any other; a matching one keeps its data in place, and at the first
// that does not match (a new message, or a section that did not take its turn) everything from it
// on goes back to the channel to be read the ordinary way; a receive that ends inside a header or
// inside data leaves the next prediction to go on from there. A mispredicted write only ever lands
// in a not yet received place of a predicted section, which its true datagram overwrites later.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/sequence_checker.h"
#include "zor_core/transport/data_message.h"
#include "zor_core/transport/datagram_channel.h"
#include "zor_core/transport/datagram_checksums.h"
#include "zor_core/transport/datagram_header.h"
#include "zor_core/transport/section_pages.h"
#include "zor_core/transport/transport_budget.h"
#include "zor_core/transport/transport_limits.h"

namespace zor {

class DatagramReceiver {
 public:
  DatagramReceiver();
  ~DatagramReceiver();
  DatagramReceiver(const DatagramReceiver&) = delete;
  DatagramReceiver& operator=(const DatagramReceiver&) = delete;

  // Receives until one message is complete (handed over in p_message, which the caller releases)
  // or the channel has nothing more for now (true, p_message null; the next call resumes). False,
  // p_message null, when the channel fails or the peer broke the format. p_datagramSize is the
  // agreed size of received datagrams, header included.
  bool_t receiveMessage(DatagramChannel& p_channel, uint32_t p_datagramSize, const TransportLimits& p_limits,
                        DataMessage*& p_message);

  // Forgets the partly received messages and every state, a failure included, and the thread
  // that received; the shared budget and the peer's name stay.
  void reset();
  // The budget the partly received messages count against besides the limits, shared with other
  // receivers; null for none. Set while nothing is partly received. The budget must outlive the
  // receiver's use of it.
  void shareBudget(TransportBudget* p_budget);
  TransportBudget* getSharedBudget() const { return m_budget; }
  // How the refusals name the peer ("127.0.0.1:50124"); empty names none.
  void setPeerName(const String& p_peerName) { m_peerName = p_peerName; }
  // The next thread that receives becomes the receiving one; nothing received is dropped.
  void detachReceiveSequence() { m_receiveSequence.detach(); }

  bool_t hasFailed() const { return m_failed; }
  // What the partly received messages count against TransportLimits::m_maxPartialBytes.
  uint64_t getPartialBytes() const { return m_partialBytes; }
  // The fields of the header read last.
  const DatagramHeader& getLastHeader() const { return m_header; }

 private:
  // What a step of a receive came to: FAILED (refused, or the channel failed), WAITING (the
  // channel has nothing more for now), GO_ON (the step is done, receiving goes on) or MESSAGE (a
  // message was handed over).
  enum class StepEnum { FAILED, WAITING, GO_ON, MESSAGE };

  // Reads into m_position until m_bytesLeft is 0, through the channel's receiveInPlace when
  // p_inPlace; GO_ON once it is.
  StepEnum receiveBlock(DatagramChannel& p_channel, bool_t p_inPlace);
  // Checks the header just read against the format, the bounds and the message it joins, and
  // makes that message current (made when it is new). p_predicted, where given, is the partly
  // received message a prediction laid the header out for and whose id it carries. False after
  // the refusal.
  bool_t checkDatagram(DatagramChannel& p_channel, uint64_t p_capacity, const TransportLimits& p_limits,
                       DataMessage* p_predicted = nullptr);
  // The WARN, the connection closed, every message dropped; always false. p_qualifier follows the
  // reason (what limits were passed).
  bool_t refuse(DatagramChannel& p_channel, const char* p_field, const char* p_reason, uint64_t p_value,
                const char* p_qualifier = "");
  bool_t refuse(DatagramChannel& p_channel, const char* p_field, const char* p_reason, uint64_t p_value,
                uint32_t p_messageID, uint32_t p_streamID, const char* p_qualifier = "");
  // The datagram just in place is done: its checksum queued, its message handed over in p_message
  // when it was the last (MESSAGE); GO_ON while more are to come, FAILED after the refusal.
  StepEnum completeDatagram(DatagramChannel& p_channel, DataMessage*& p_message);
  // Whether the next receive can be a prediction: inside data with more of its section to come,
  // or before or inside a header with sections whose datagrams are still to come.
  bool_t canPredict();
  // The section of a checked header had its turn: it goes to the back of the expected sections
  // while p_more of its datagrams are to come, and leaves them otherwise.
  void noteSection(DataMessage* p_message, uint8_t p_section, bool_t p_more);
  void forgetSection(size_t p_index);
  // One receive of the predicted datagrams and the checks of what came; GO_ON: on the ordinary
  // way.
  StepEnum receivePredicted(DatagramChannel& p_channel, uint64_t p_capacity, const TransportLimits& p_limits,
                       DataMessage*& p_message);
  // Checks the data of every datagram waiting for its checksum; false after the refusal.
  bool_t checkPendingData(DatagramChannel& p_channel);
  // Memory for p_message's section up to p_end, grown geometrically; the place being written
  // follows when the section moves. False after the refusal when the memory cannot be had.
  bool_t reserveSection(DatagramChannel& p_channel, DataMessage* p_message, uint8_t p_section, uint64_t p_end);
  void dropMessage(DataMessage* p_message);
  void releaseAll();

  DataMessage* m_current;
  unsigned char m_headerBytes[ZOR_MESSAGE_DATAGRAM_HEADER_SIZE];
  unsigned char* m_position;
  uint64_t m_bytesLeft;
  DatagramHeader m_header;
  // Where the data of the current datagram starts, for its checksum.
  unsigned char* m_dataStart;
  // Message id to a message whose datagrams are still arriving, and the count of those per stream;
  // m_partialBytes is what they count against the limit: their declared sections and each its
  // fixed cost, never less than the memory they hold.
  HashMap<uint32_t, DataMessage*> m_partialMessages;
  HashMap<uint32_t, uint32_t> m_partialMessagesPerStream;
  // The current message when it has a single datagram: counted in m_partialBytes like the others,
  // but in neither look-up.
  DataMessage* m_unlisted;
  uint64_t m_partialBytes;
  // Holds m_partialBytes taken while set.
  TransportBudget* m_budget;
  String m_peerName;
  bool_t m_failed;
  // Datagrams whose data is in place but not yet checked, in arrival order; their messages are
  // all still partly received or current.
  struct PendingData {
    const unsigned char* m_data;
    uint32_t m_size;
    uint32_t m_checksum;
    uint32_t m_messageID;
    uint32_t m_streamID;
  };
  PendingData m_pending[DATAGRAM_CHECKSUM_BATCH];
  size_t m_pendingCount;
  // The sections of partly received messages with datagrams still to come, the one whose last
  // datagram came longest ago first. More than fit are many streams at once: the oldest is
  // forgotten, and its next datagram, mispredicted once, brings it back.
  static constexpr size_t MAX_EXPECTED_SECTIONS = 64;
  // Each names its message as well as its id: a prediction lays out every expected section, and
  // looking each up again would cost a search per stream and receive.
  struct ExpectedSection {
    DataMessage* m_message;
    uint32_t m_messageID;
    uint8_t m_section;
  };
  ExpectedSection m_expected[MAX_EXPECTED_SECTIONS];
  size_t m_expectedCount;
  // What a predicted datagram was laid out as.
  struct PredictedDatagram {
    DataMessage* m_message;
    uint32_t m_datagramID;
    uint8_t m_section;
  };
  // After a mispredicted p_expected, where p_header came instead.
  void forgetSkippedSection(const DatagramHeader& p_header, const PredictedDatagram& p_expected);
  // Made at the first prediction: a header slot and what it was laid out as per predicted
  // datagram, and the receive's pieces.
  unsigned char* m_predictedHeaders;
  PredictedDatagram* m_predictedDatagrams;
  SocketReceiveBuffer* m_predictedPieces;
  // The most datagrams the next prediction asks for: cut after a wrong guess, doubled after a run
  // that came true whole, twice what came after a receive that came short.
  size_t m_predictionLimit;
  // The pages the large sections of this receiver's messages give back; a reset starts anew.
  SectionPages* m_spares;
  [[no_unique_address]] SequenceChecker m_receiveSequence;
};

}  // namespace zor
