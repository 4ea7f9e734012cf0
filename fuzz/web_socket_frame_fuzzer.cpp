// The WebSocket frame reader, through which every byte a WebSocket peer sends passes. The bytes
// arrive through an in-memory socket in pieces of a chosen size; the byte stream the WebSocket
// hands out must equal what a plain reading of the frame rules yields (whole data frames only, up
// to the first refused, cut or close frame), and what it sent back must be exactly one pong per
// ping and one close answer per close, masked as its side requires. The first byte chooses the
// side and the piece size.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_memory_socket.h"
#include "zor_common/transport/ws_socket.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Frame {
  uint8_t first = 0;
  bool masked = false;
  Bytes payload;
};

// Reads one frame at p_at without judging it; false when the bytes end inside it.
bool parseFrame(const uint8_t* p_data, size_t p_size, size_t& p_at, Frame& p_frame) {
  if (p_size - p_at < 2) {
    return false;
  }
  p_frame.first = p_data[p_at];
  p_frame.masked = (p_data[p_at + 1] & 0x80) != 0;
  uint64_t length = p_data[p_at + 1] & 0x7F;
  size_t at = p_at + 2;
  if (length >= 126) {
    const size_t count = length == 126 ? 2 : 8;
    if (p_size - at < count) {
      return false;
    }
    length = 0;
    for (size_t i = 0; i < count; ++i) {
      length = (length << 8) | p_data[at + i];
    }
    at += count;
  }
  const uint8_t* key = p_data + at;
  if (p_frame.masked) {
    if (p_size - at < 4) {
      return false;
    }
    at += 4;
  }
  if (length > p_size - at) {
    return false;
  }
  p_frame.payload.assign(p_data + at, p_data + at + length);
  for (size_t i = 0; i < p_frame.payload.size() && p_frame.masked; ++i) {
    p_frame.payload[i] ^= key[i & 3];
  }
  p_at = at + static_cast<size_t>(length);
  return true;
}

// What the frame rules make of the input: the data stream and the frames to send back.
void expectedOutcome(const uint8_t* p_data, size_t p_size, bool p_client, Bytes& p_stream, std::vector<Frame>& p_replies) {
  size_t at = 0;
  Frame frame;
  while (parseFrame(p_data, p_size, at, frame)) {
    const uint8_t opcode = frame.first & 0x0F;
    const bool control = (opcode & 0x08) != 0;
    if ((frame.first & 0x70) != 0 || frame.masked == p_client || (control && (frame.first & 0x80) == 0) ||
        (control && frame.payload.size() > 125) || frame.payload.size() > zor::WS_MAX_FRAME_SIZE) {
      return;
    }
    if (opcode <= 2) {
      p_stream.insert(p_stream.end(), frame.payload.begin(), frame.payload.end());
    } else if (opcode == 9) {
      p_replies.push_back(Frame{0x8A, p_client, frame.payload});
    } else if (opcode == 8) {
      frame.payload.resize(frame.payload.size() >= 2 ? 2 : 0);
      p_replies.push_back(Frame{0x88, p_client, frame.payload});
      return;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  if (p_size < 1) {
    return 0;
  }
  const bool client = (p_data[0] & 1) != 0;
  const size_t pieceSizes[] = {1, 2, 3, 7, 64, 1000, 65536, 1 << 20};
  zor_fuzz::MemorySocket inner(std::string(reinterpret_cast<const char*>(p_data + 1), p_size - 1),
                              pieceSizes[(p_data[0] >> 1) & 7]);
  Bytes stream;
  {
    zor::WSSocket socket(&inner, FALSE, client ? TRUE : FALSE);
    const size_t readSize = 1 + (p_data[0] >> 4) * 97;
    Bytes piece(readSize);
    size_t done = 0;
    while (socket.receiveData(piece.data(), piece.size(), &done, TRUE)) {
      ZOR_FUZZ_CHECK(done > 0 && done <= piece.size());
      stream.insert(stream.end(), piece.begin(), piece.begin() + static_cast<ptrdiff_t>(done));
    }
    ZOR_FUZZ_CHECK(done == 0);
  }

  Bytes expectedStream;
  std::vector<Frame> expectedReplies;
  expectedOutcome(p_data + 1, p_size - 1, client, expectedStream, expectedReplies);
  ZOR_FUZZ_CHECK(stream == expectedStream);
  const uint8_t* sent = reinterpret_cast<const uint8_t*>(inner.sent().data());
  const size_t sentSize = inner.sent().size();
  size_t at = 0;
  for (const Frame& expected : expectedReplies) {
    Frame reply;
    ZOR_FUZZ_CHECK(parseFrame(sent, sentSize, at, reply));
    ZOR_FUZZ_CHECK(reply.first == expected.first && reply.masked == expected.masked);
    ZOR_FUZZ_CHECK(reply.payload == expected.payload);
  }
  ZOR_FUZZ_CHECK(at == sentSize);
  return 0;
}
