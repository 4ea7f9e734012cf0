// The datagram layer's channel over a bound socket: whole blocks and runs of pieces out through
// the socket's all-data loops (over a datagram socket, one packet per transport datagram), and a
// shutdown of both directions when the peer breaks the datagram format (safe while another thread
// sends: that send then fails).
//
// Receives read ahead: one system call takes as much as the socket holds (up to the read-ahead
// size) and the receiver's small header and data requests are served from it, so a message costs
// a handful of calls instead of two per datagram. Bytes taken from the socket but not yet handed
// to the receiver no longer make the socket readable: whoever waits on the socket's readiness
// asks hasBufferedBytes first.
//
// Where the socket scatters a receive, data bound for its place is received there directly once
// the read-ahead bytes are used up, the bytes that follow it in the same call into the read-ahead,
// so the larger the agreed datagrams the fewer bytes are copied. The receiver may also ask for a
// run of headers and data places at once, predicting where the next datagrams go; what it finds
// mispredicted it gives back into the read-ahead. Elsewhere (a socket that changes its bytes on
// the way) everything goes through the read-ahead.
#pragma once

#include <cstddef>

#include "zor_common/transport/socket.h"
#include "zor_core/transport/datagram_channel.h"

namespace zor {

class SocketDatagramChannel : public DatagramChannel {
 public:
  explicit SocketDatagramChannel(Socket*& p_socket);
  ~SocketDatagramChannel() override;
  SocketDatagramChannel(const SocketDatagramChannel&) = delete;
  SocketDatagramChannel& operator=(const SocketDatagramChannel&) = delete;

  bool_t sendAll(const void* p_data, size_t p_size) override;
  // Gathered by the socket, in as few system calls as it takes; over a datagram socket one packet
  // per header and its data.
  bool_t sendAllPieces(const SocketBuffer* p_pieces, size_t p_count) override;
  // From the read-ahead bytes while there are any; otherwise one receive from the socket.
  bool_t receiveSome(void* p_data, size_t p_size, size_t& p_done) override;
  bool_t receiveInPlace(void* p_data, size_t p_size, size_t& p_done) override;
  // Where the socket scatters and the read-ahead is used up.
  bool_t receivesScattered() const override;
  bool_t receiveScattered(const SocketReceiveBuffer* p_pieces, size_t p_count, size_t& p_done) override;
  // Into the read-ahead, made larger for the call when the bytes do not fit.
  void giveBack(const SocketReceiveBuffer* p_pieces, size_t p_count, size_t p_size) override;
  // Drops the read-ahead bytes too: nothing after a violation is read.
  void closeConnection() override;

  bool_t hasBufferedBytes() const { return m_readPosition < m_readEnd; }
  // Forgets the read-ahead bytes, for a socket bound anew. Only the receiving thread calls it, or
  // a thread that owns the transport alone.
  void dropBufferedBytes();

 private:
  void makeReadAhead(size_t p_size);

  // The transport's own member: the channel follows whatever socket is bound.
  Socket*& m_socket;
  // Made at the first receive; the bytes from m_readPosition to m_readEnd are still to hand out.
  unsigned char* m_readAhead;
  size_t m_readAheadSize;
  size_t m_readPosition;
  size_t m_readEnd;
};

}  // namespace zor
