// The seeds of the broker frames fuzz target, written with the protocol's own writers: broker
// exchanges a capture meets (a first frame, an unchanged one, damage inside, across and beyond the
// frame, a jump of ids, a request within 16 ms) and the forged answers the capture must refuse.
// Run with ZOR_WRITE_AMF_BROKER_FRAME_SEEDS=<directory> to write them there.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "zor_remote/server/amf_capture_client.h"

namespace {

using zor::AMFBrokerWire;
using zor::AMFFrameDescriptor;

// A seed: the size bytes, then steps of a control byte, the reply and, for a new frame, the
// descriptor's first 24 bytes and its stated rectangles.
struct SeedWriter {
  static constexpr uint8_t WIDTH_BYTE = 14;  // 128 pixels
  static constexpr uint8_t HEIGHT_BYTE = 12;  // 64 pixels
  static constexpr uint32_t WIDTH = 16 + WIDTH_BYTE * 8;
  static constexpr uint32_t HEIGHT = 16 + HEIGHT_BYTE * 4;

  std::vector<uint8_t> m_bytes{WIDTH_BYTE, HEIGHT_BYTE};

  static void putU32(uint8_t* p_bytes, uint32_t p_value) {
    for (int i = 0; i < 4; ++i) {
      p_bytes[i] = static_cast<uint8_t>(p_value >> (8 * i));
    }
  }
  static std::vector<uint8_t> reply(uint32_t p_status, uint64_t p_id, uint32_t p_width = WIDTH) {
    std::vector<uint8_t> bytes(AMFBrokerWire::MESSAGE_SIZE);
    AMFBrokerWire::writeRequest(bytes.data(), p_width, HEIGHT);
    putU32(bytes.data() + 8, p_status);
    putU32(bytes.data() + 20, static_cast<uint32_t>(p_id));
    putU32(bytes.data() + 24, static_cast<uint32_t>(p_id >> 32));
    return bytes;
  }
  static AMFFrameDescriptor frame(uint32_t p_full, std::vector<std::vector<int32_t>> p_rectangles = {}) {
    AMFFrameDescriptor descriptor;
    descriptor.m_format = 44;
    descriptor.m_allocationSize = uint64_t{WIDTH} * HEIGHT * 4;
    descriptor.m_fullFrame = p_full;
    descriptor.m_rectangleCount = static_cast<uint32_t>(p_rectangles.size());
    for (size_t i = 0; i < p_rectangles.size(); ++i) {
      for (size_t c = 0; c < 4; ++c) {
        descriptor.m_rectangles[i][c] = p_rectangles[i][c];
      }
    }
    return descriptor;
  }
  SeedWriter& step(uint8_t p_control, const std::vector<uint8_t>& p_reply, const AMFFrameDescriptor* p_frame) {
    m_bytes.push_back(p_control);
    m_bytes.insert(m_bytes.end(), p_reply.begin(), p_reply.end());
    if (p_frame != nullptr) {
      uint8_t wire[AMFFrameDescriptor::WIRE_SIZE];
      p_frame->writeWire(wire);
      m_bytes.insert(m_bytes.end(), wire, wire + 24);
      const uint32_t count = p_frame->m_rectangleCount < 128 ? p_frame->m_rectangleCount : 128;
      m_bytes.insert(m_bytes.end(), wire + 56, wire + 56 + count * 16);
    }
    return *this;
  }
  // A new frame with its two descriptors, 17 ms after the last exchange.
  SeedWriter& newFrame(uint64_t p_id, const AMFFrameDescriptor& p_frame, uint8_t p_passed = 2) {
    return step(p_passed, reply(AMFBrokerWire::STATUS_NEW_FRAME, p_id), &p_frame);
  }
};

TEST(AMFBrokerFrameSeeds, SpeakTheProtocolOfTheBroker) {
  const AMFFrameDescriptor whole = SeedWriter::frame(1);
  const AMFFrameDescriptor damage =
      SeedWriter::frame(0, {{0, 0, 33, 1}, {-5, -5, 2, 2}, {120, 60, 500, 500}, {200, 0, 300, 10}, {7, 7, 7, 9}});
  const struct Forgery {
    const char* name;
    void (*forge)(AMFFrameDescriptor&);
  } forgeries[] = {
      {"format", [](AMFFrameDescriptor& d) { d.m_format = 37; }},
      {"memory_type", [](AMFFrameDescriptor& d) { d.m_memoryTypeIndex = 32; }},
      {"rectangles", [](AMFFrameDescriptor& d) { d.m_rectangleCount = 129; }},
      {"size_zero", [](AMFFrameDescriptor& d) { d.m_allocationSize = 0; }},
      {"size_big", [](AMFFrameDescriptor& d) { d.m_allocationSize = 536870913; }},
      {"full_two", [](AMFFrameDescriptor& d) { d.m_fullFrame = 2; }},
  };
  struct Seed {
    std::string name;
    std::vector<uint8_t> bytes;
  };
  std::vector<Seed> seeds = {
      {"first_frame", SeedWriter().newFrame(1, whole).m_bytes},
      {"same_then_damage",
       SeedWriter().newFrame(1, whole).step(0, SeedWriter::reply(1, 1), nullptr).newFrame(2, damage).m_bytes},
      {"id_jump", SeedWriter().newFrame(1, whole).newFrame(3, damage).m_bytes},
      {"within_16_ms", SeedWriter().newFrame(1, whole).step(4, SeedWriter::reply(1, 1), nullptr).m_bytes},
      {"same_other_id", SeedWriter().newFrame(1, whole).step(0, SeedWriter::reply(1, 2), nullptr).m_bytes},
      {"id_not_above", SeedWriter().newFrame(2, whole).newFrame(2, whole).m_bytes},
      {"other_size", SeedWriter().step(2, SeedWriter::reply(0, 1, SeedWriter::WIDTH + 1), &whole).m_bytes},
      {"no_descriptor", SeedWriter().newFrame(1, whole, 0).m_bytes},
      {"one_descriptor", SeedWriter().newFrame(1, whole, 1).m_bytes},
      {"three_descriptors", SeedWriter().newFrame(1, whole, 3).m_bytes},
  };
  // The good frames are in range as the client checks it, each forgery out of it.
  EXPECT_TRUE(whole.isInRange());
  EXPECT_TRUE(damage.isInRange());
  for (const Forgery& forgery : forgeries) {
    SCOPED_TRACE(forgery.name);
    AMFFrameDescriptor descriptor = whole;
    forgery.forge(descriptor);
    EXPECT_FALSE(descriptor.isInRange());
    seeds.push_back({forgery.name, SeedWriter().newFrame(1, whole).newFrame(2, descriptor).m_bytes});
  }
  // Cut inside the reply and inside the descriptor.
  const std::vector<uint8_t> first = SeedWriter().newFrame(1, whole).m_bytes;
  seeds.push_back({"short_reply", std::vector<uint8_t>(first.begin(), first.begin() + 3 + 20)});
  seeds.push_back({"short_descriptor", std::vector<uint8_t>(first.begin(), first.end() - 10)});
  const char* directory = getenv("ZOR_WRITE_AMF_BROKER_FRAME_SEEDS");
  for (const Seed& seed : seeds) {
    SCOPED_TRACE(seed.name);
    // The first reply is the broker's own: magic and version.
    ASSERT_GE(seed.bytes.size(), 3u + 8);
    EXPECT_TRUE(AMFBrokerWire::hasMagicAndVersion(seed.bytes.data() + 3));
    if (directory != nullptr) {
      std::ofstream out(std::string(directory) + "/" + seed.name, std::ios::binary);
      out.write(reinterpret_cast<const char*>(seed.bytes.data()), static_cast<std::streamsize>(seed.bytes.size()));
      ASSERT_TRUE(out.good());
    }
  }
}

}  // namespace
