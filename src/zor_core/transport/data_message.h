// One message of the datagram transport: its stream number, its body (a serialized message
// object) and its raw payload, together with the transport's count of the datagrams each section
// needs and has moved. A message queued for sending and a message being reassembled are both
// held as one; the receiver hands a complete one to its caller, who releases it.
//
// A section of a few megabytes or more lives in pages of its own rather than on the heap (see
// SectionPages): large pages where the system has them, grown by remapping, and given back as
// spares to the receiver or sender that made the message. What a caller sees is the same.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"

namespace zor {

class SectionPages;

class DataMessage : public RefCountedData {
 public:
  DataMessage();
  ~DataMessage() override;
  DataMessage(const DataMessage&) = delete;
  DataMessage& operator=(const DataMessage&) = delete;

  // A new empty message: buffers have one owner, so nothing is copied.
  RefCountedData* clone() const override;

  virtual uint32_t getMessageStreamID() const;
  virtual void setMessageStreamID(uint32_t p_streamID);
  virtual uint32_t getBodySize() const;
  // Writable: the receiver sizes the buffer first and receives datagram data straight into it.
  virtual unsigned char* getBody() const;
  // Gives back the previous body. Size 0 leaves no body; a null p_data leaves the new bytes for
  // the caller to write.
  virtual void setBody(uint32_t p_size, const void* p_data);
  virtual uint64_t getPayloadSize() const;
  virtual unsigned char* getPayload() const;
  // The same for the payload.
  virtual void setPayload(uint64_t p_size, const void* p_data);

  // The sending side's way to go without copies: both sections point at the caller's bytes, which
  // must stay unchanged until the message is released or ownSections has run. Such a message is
  // only read.
  void borrowSections(uint32_t p_bodySize, const void* p_body, uint64_t p_payloadSize, const void* p_payload);
  bool_t hasBorrowedSections() const { return m_borrowed; }
  // Copies borrowed sections into buffers of the message's own; nothing to do for an owning one.
  void ownSections();

  // The receiving side's start: the section sizes a peer declared, with no memory behind them
  // yet, so a peer's claim costs nothing until its data arrives. Gives back the previous sections.
  void declareSections(uint32_t p_bodySize, uint64_t p_payloadSize);
  // How many bytes of the section (0 body, 1 payload), from its start, have memory behind them;
  // the section's size for every message not made by declareSections.
  uint64_t getReservedSize(uint8_t p_section) const;
  // Memory for at least the section's first p_size bytes (at most its size; a spare that holds
  // the whole section gives all of it), keeping the bytes already there, which may move; false,
  // and nothing changed, when the memory cannot be had.
  bool_t reserveSection(uint8_t p_section, uint64_t p_size);
  // Large sections made from here on take their pages from p_spares' spares where one fits, and
  // every large section goes back to them when released (null: to the system).
  void useSpares(SectionPages* p_spares);

  // The transport's bookkeeping. On the sending side the offsets are where the next datagram of
  // each section starts; on the receiving side the done counts are the datagrams placed so far.
  uint32_t m_messageID;
  uint32_t m_bodyDatagramCount;
  uint32_t m_bodyDatagramsDone;
  uint64_t m_bodyOffset;
  uint32_t m_payloadDatagramCount;
  uint32_t m_payloadDatagramsDone;
  uint64_t m_payloadOffset;

 private:
  void releaseSections();
  void freeSection(unsigned char* p_section, size_t p_mappedLength);

  uint32_t m_messageStreamID;
  uint32_t m_bodySize;
  uint64_t m_payloadSize;
  unsigned char* m_body;
  unsigned char* m_payload;
  uint64_t m_bodyReserved;
  uint64_t m_payloadReserved;
  // The length of a section's pages of its own, 0 for a section on the framework heap.
  size_t m_bodyMappedLength;
  size_t m_payloadMappedLength;
  bool_t m_borrowed;
  SectionPages* m_spares;
};

}  // namespace zor
