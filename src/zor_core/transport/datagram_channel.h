// The byte road beneath the datagram layer: whole blocks out, whatever has arrived in. The
// transport runs it over its socket; the tests and the fuzz target run it over byte buffers, so
// framing, checking and reassembly are exercised without a network.
#pragma once

#include <cstddef>

#include "zor_common/base/types.h"
#include "zor_common/transport/socket.h"

namespace zor {

class DatagramChannel {
 public:
  virtual ~DatagramChannel() {}

  // Exactly p_size bytes, or false.
  virtual bool_t sendAll(const void* p_data, size_t p_size) = 0;
  // Every byte of the pieces in order, or false. The pieces come in pairs, a datagram's header and
  // then its data, so a channel over a packet socket can send each datagram as one packet; here
  // one sendAll per piece.
  virtual bool_t sendAllPieces(const SocketBuffer* p_pieces, size_t p_count) {
    for (size_t i = 0; i < p_count; ++i) {
      if (p_pieces[i].m_size > 0 && !sendAll(p_pieces[i].m_data, p_pieces[i].m_size)) {
        return FALSE;
      }
    }
    return TRUE;
  }
  // At most one receive of up to p_size bytes. True with p_done 0 when nothing can be had now.
  virtual bool_t receiveSome(void* p_data, size_t p_size, size_t& p_done) = 0;
  // The same for bytes bound for their final place (checked datagram data in its message), which a
  // channel may receive there directly instead of through a buffer of its own; here receiveSome.
  virtual bool_t receiveInPlace(void* p_data, size_t p_size, size_t& p_done) {
    return receiveSome(p_data, p_size, p_done);
  }
  // True where one receive can put the arriving bytes into several pieces as they stand on the
  // wire and the channel holds no bytes of its own still to hand out; here never.
  virtual bool_t receivesScattered() const { return FALSE; }
  // At most one receive of up to the pieces' bytes, filling them in order, p_done counting across
  // them; only where receivesScattered. Here the first piece alone, through receiveSome.
  virtual bool_t receiveScattered(const SocketReceiveBuffer* p_pieces, size_t p_count, size_t& p_done) {
    p_done = 0;
    return p_count == 0 ? TRUE : receiveSome(p_pieces[0].m_data, p_pieces[0].m_size, p_done);
  }
  // Takes back the first p_size bytes of the pieces, in order, as bytes not yet handed out: the
  // next receives return them first. Called with nothing of the channel's own left to hand out.
  virtual void giveBack(const SocketReceiveBuffer* p_pieces, size_t p_count, size_t p_size) = 0;
  // Ends the connection in both directions: the peer broke the protocol.
  virtual void closeConnection() = 0;
};

}  // namespace zor
