// Any bytes as what a capture broker answers the broker capture's client, over a real local stream
// socket to a client in this process whose GPU import only closes the descriptors it is handed.
// The input is a run of steps, each: a control byte (bits 0-1: how many descriptors follow the
// frame, 0 to 3; bit 2: the request comes 1 ms after the last one rather than 17 ms), the 32 bytes
// of the reply as sent, and, after a reply whose status field is 0, the first 24 bytes of a frame
// descriptor (format, memory type, rectangle count, full-frame flag, allocation size) followed by
// its rectangles, 16 bytes each, as many as it states up to 128 (fewer when the input ends: the
// rest are zeros). Where the input ends inside a reply or inside the first 24 descriptor bytes,
// what there is goes out and the broker's side is shut.
// Checked against a model of the protocol: the client asks exactly when 16 ms have passed since
// its last exchange or it has no frame, and its request is the 32-byte "QZKW" request of its size;
// a frame is accepted exactly when the reply is whole, of the right magic, version and size, and
// either says "same" with the last id or "new" with a greater id, a descriptor in range and
// exactly two descriptors; an accepted frame's id and descriptor are handed on, its ids increase,
// and its damage rectangles, mapped as the capture maps them, set exactly the blocks they touch,
// all inside the frame's block map. A refused frame ends the client for good: it hangs up and
// answers every later request with failure without a word to the broker. Nothing received stays
// open.
#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/application/application_data.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/transport/domain_socket.h"
#include "zor_remote/remote_module.h"
#include "zor_remote/server/amf_broker_screen_capture.h"
#include "zor_remote/server/amf_capture_client.h"
#include "zor_remote/server/amf_worker_shared_texture.h"

namespace zor_amf_broker_frames_fuzzer {

constexpr int64_t MS = 1000000;
constexpr uint32_t HEADER_SIZE = 24;
constexpr uint32_t RECTANGLE_SIZE = 16;

uint32_t readU32(const uint8_t* p_bytes) {
  return uint32_t{p_bytes[0]} | uint32_t{p_bytes[1]} << 8 | uint32_t{p_bytes[2]} << 16 | uint32_t{p_bytes[3]} << 24;
}

size_t countOpenDescriptors() {
  size_t count = 0;
  DIR* directory = opendir("/proc/self/fd");
  while (directory != nullptr && readdir(directory) != nullptr) {
    ++count;
  }
  if (directory != nullptr) {
    closedir(directory);
  }
  return count;
}

// The client with the broker in this process: its clock is the input's and its import stands in
// for the GPU's, closing both descriptors.
class FuzzClient : public zor::AMFCaptureClient {
 public:
  FuzzClient(uint32_t p_width, uint32_t p_height, int p_socket, zor::CaptureVulkanDevice* p_device)
      : AMFCaptureClient(p_width, p_height), m_device(p_device) {
    adoptConnection(new zor::DomainSocket(p_socket));
  }
  int64_t m_now = 1000 * MS;
  uint32_t m_imports = 0;

 protected:
  int64_t getTime() const override { return m_now; }
  zor::CaptureVulkanImage* takeFrame(const zor::AMFFrameDescriptor&, int p_memoryFD, int p_semaphoreFD) override {
    ZOR_FUZZ_CHECK(p_memoryFD >= 0 && p_semaphoreFD >= 0 && p_memoryFD != p_semaphoreFD);
    close(p_memoryFD);
    close(p_semaphoreFD);
    ++m_imports;
    return new zor::CaptureVulkanImage(m_device);
  }

 private:
  zor::CaptureVulkanDevice* m_device;
};

// The range the broker's descriptors must keep to, as the protocol states it.
bool inRange(const uint8_t* p_header) {
  const uint64_t size = uint64_t{readU32(p_header + 16)} | uint64_t{readU32(p_header + 20)} << 32;
  return readU32(p_header) == 44 && readU32(p_header + 4) <= 31 && readU32(p_header + 8) <= 128 &&
         readU32(p_header + 12) <= 1 && size >= 1 && size <= 536870912;
}

// The blocks an accepted frame's map must hold: all of them unless the frame follows the last one
// directly and is not whole, then those its clamped rectangles touch.
void checkBlocks(const zor::AMFFrameDescriptor& p_frame, uint32_t p_width, uint32_t p_height, uint64_t p_id,
                 uint64_t p_lastID) {
  zor::IDiffmap* map = zor::AMFBrokerScreenCapture::createDiffmap(p_width, p_height, p_frame, p_id, p_lastID);
  ZOR_FUZZ_CHECK(map != nullptr);
  const int64_t columns = (p_width + 31) / 32;
  const int64_t rows = (p_height + 31) / 32;
  ZOR_FUZZ_CHECK(map->getHBlocks() == columns && map->getVBlocks() == rows);
  const bool damageOnly = p_lastID != 0 && p_id == p_lastID + 1 && p_frame.m_fullFrame == 0;
  std::vector<uint8_t> expected(static_cast<size_t>(columns * rows), damageOnly ? 0 : 1);
  for (uint32_t i = 0; damageOnly && i < p_frame.m_rectangleCount; ++i) {
    const int32_t* r = p_frame.m_rectangles[i];
    const int64_t left = r[0] < 0 ? 0 : r[0];
    const int64_t top = r[1] < 0 ? 0 : r[1];
    const int64_t right = r[2] > int64_t{p_width} ? int64_t{p_width} : r[2];
    const int64_t bottom = r[3] > int64_t{p_height} ? int64_t{p_height} : r[3];
    if (right <= left || bottom <= top) {
      continue;
    }
    // Inside the block map, whatever the broker said.
    ZOR_FUZZ_CHECK((right + 31) / 32 <= columns && (bottom + 31) / 32 <= rows);
    for (int64_t y = top / 32; y < (bottom + 31) / 32; ++y) {
      for (int64_t x = left / 32; x < (right + 31) / 32; ++x) {
        expected[static_cast<size_t>(y * columns + x)] = 1;
      }
    }
  }
  const uint8_t* data = map->getData();
  ZOR_FUZZ_CHECK(data != nullptr);
  for (size_t i = 0; i < expected.size(); ++i) {
    ZOR_FUZZ_CHECK((data[i] != 0) == (expected[i] != 0));
  }
  map->release();
}

void run(const uint8_t* p_data, size_t p_size, zor::CaptureVulkanDevice* p_device, int p_passed) {
  // The size the client asks for, from the first two bytes: any width and height the capture takes.
  const uint32_t width = 16 + p_data[0] * 8u;
  const uint32_t height = 16 + p_data[1] * 4u;
  size_t at = 2;
  int pair[2] = {-1, -1};
  ZOR_FUZZ_CHECK(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) == 0);
  // Both ends belong to their sockets, which close them.
  const int broker = pair[1];
  zor::DomainSocket brokerSocket(broker);
  FuzzClient* client = new FuzzClient(width, height, pair[0], p_device);
  uint8_t request[zor::AMFBrokerWire::MESSAGE_SIZE];
  zor::AMFBrokerWire::writeRequest(request, width, height);

  uint64_t lastID = 0;
  uint64_t lastNewID = 0;
  bool haveFrame = false;
  int64_t lastExchange = 0;
  bool ended = false;
  while (at < p_size && !ended) {
    const uint8_t control = p_data[at++];
    const uint32_t passed = control & 3u;
    client->m_now += (control & 4u) != 0 ? MS : 17 * MS;
    const bool asks = !haveFrame || client->m_now - lastExchange >= zor::AMFCaptureClient::REQUEST_INTERVAL_NS;
    // The step's bytes, as the broker sends them.
    std::vector<uint8_t> bytes;
    bool whole = false;
    bool accepted = false;
    const uint8_t* reply = p_data + at;
    const bool wholeReply = p_size - at >= zor::AMFBrokerWire::MESSAGE_SIZE;
    const size_t replyBytes = wholeReply ? zor::AMFBrokerWire::MESSAGE_SIZE : p_size - at;
    bytes.assign(reply, reply + replyBytes);
    at += replyBytes;
    uint32_t status = 2;
    uint64_t id = 0;
    zor::AMFFrameDescriptor sent;
    if (wholeReply) {
      status = readU32(reply + 8);
      id = uint64_t{readU32(reply + 20)} | uint64_t{readU32(reply + 24)} << 32;
      const bool valid = zor::AMFBrokerWire::hasMagicAndVersion(reply) && readU32(reply + 12) == width &&
                         readU32(reply + 16) == height;
      whole = true;
      if (status == 0) {
        const bool wholeHeader = p_size - at >= HEADER_SIZE;
        const size_t headerBytes = wholeHeader ? HEADER_SIZE : p_size - at;
        uint8_t wire[zor::AMFFrameDescriptor::WIRE_SIZE] = {};
        memcpy(wire, p_data + at, headerBytes);
        at += headerBytes;
        whole = wholeHeader;
        if (wholeHeader) {
          const uint32_t stated = readU32(wire + 8);
          const size_t rectangles = (stated < 128 ? stated : 128) * size_t{RECTANGLE_SIZE};
          const size_t present = p_size - at < rectangles ? p_size - at : rectangles;
          memcpy(wire + 56, p_data + at, present);
          at += present;
          sent.readWire(wire);
          bytes.insert(bytes.end(), wire, wire + sizeof(wire));
          accepted = valid && id > lastID && inRange(wire) && passed == 2;
        } else {
          bytes.insert(bytes.end(), wire, wire + headerBytes);
        }
      } else {
        accepted = valid && status == 1 && id == lastID;
      }
    }
    if (!asks) {
      // Within 16 ms of a frame the broker is not asked: the current frame comes back as it was.
      uint64_t frameID = 0;
      zor::AMFFrameDescriptor descriptor;
      zor::bool_t failed = TRUE;
      zor::AMFWorkerSharedTexture* texture = client->requestFrame(frameID, descriptor, failed);
      ZOR_FUZZ_CHECK(texture != nullptr && !failed && frameID == lastID);
      texture->release();
      uint8_t nothing = 0;
      ZOR_FUZZ_CHECK(recv(broker, &nothing, 1, MSG_DONTWAIT) < 0);
      continue;
    }
    size_t written = 0;
    while (written < bytes.size()) {
      const ssize_t n = send(broker, bytes.data() + written, bytes.size() - written, MSG_NOSIGNAL);
      ZOR_FUZZ_CHECK(n > 0);
      written += static_cast<size_t>(n);
    }
    if (!whole) {
      shutdown(broker, SHUT_WR);
    } else if (status == 0) {
      for (uint32_t i = 0; i < passed; ++i) {
        ZOR_FUZZ_CHECK(brokerSocket.sendDescriptor(p_passed));
      }
      // A descriptor that is not coming is not waited for.
      if (passed < 2) {
        shutdown(broker, SHUT_WR);
      }
    }
    uint64_t frameID = 0;
    zor::AMFFrameDescriptor descriptor;
    zor::bool_t failed = FALSE;
    const uint32_t importsBefore = client->m_imports;
    zor::AMFWorkerSharedTexture* texture = client->requestFrame(frameID, descriptor, failed);
    uint8_t asked[zor::AMFBrokerWire::MESSAGE_SIZE] = {};
    ZOR_FUZZ_CHECK(recv(broker, asked, sizeof(asked), MSG_DONTWAIT) == static_cast<ssize_t>(sizeof(asked)));
    ZOR_FUZZ_CHECK(memcmp(asked, request, sizeof(asked)) == 0);
    if (!accepted) {
      ZOR_FUZZ_CHECK(texture == nullptr && failed && client->isFailed());
      // Hung up, and silent from now on.
      uint8_t rest[64];
      const ssize_t left = recv(broker, rest, sizeof(rest), MSG_DONTWAIT);
      ZOR_FUZZ_CHECK(left == 0 || (left < 0 && errno == ECONNRESET));
      client->m_now += 17 * MS;
      ZOR_FUZZ_CHECK(client->requestFrame(frameID, descriptor, failed) == nullptr && failed);
      ended = true;
      continue;
    }
    ZOR_FUZZ_CHECK(!failed && !client->isFailed());
    lastExchange = client->m_now;
    if (status == 1) {
      ZOR_FUZZ_CHECK((texture != nullptr) == haveFrame && client->m_imports == importsBefore);
      ZOR_FUZZ_CHECK(!haveFrame || frameID == lastID);
    } else {
      ZOR_FUZZ_CHECK(texture != nullptr && frameID == id && frameID > lastNewID);
      ZOR_FUZZ_CHECK(client->m_imports == importsBefore + 1);
      ZOR_FUZZ_CHECK(texture->getWidth() == width && texture->getHeight() == height);
      ZOR_FUZZ_CHECK(descriptor.m_rectangleCount == sent.m_rectangleCount &&
                     descriptor.m_fullFrame == sent.m_fullFrame &&
                     memcmp(descriptor.m_rectangles, sent.m_rectangles, sizeof(sent.m_rectangles)) == 0);
      checkBlocks(descriptor, width, height, frameID, lastNewID);
      lastID = id;
      lastNewID = id;
      haveFrame = true;
    }
    if (texture != nullptr) {
      texture->release();
    }
  }
  client->release();
}

}  // namespace zor_amf_broker_frames_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_amf_broker_frames_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_initialized = [] {
    zor::ApplicationData* appData = zor_getApplicationData();
    if (appData->m_remoteInitializeFunction == nullptr) {
      appData->m_remoteInitializeFunction = &zor::remoteInitialize;
    }
    return appData->remoteInitialize() != FALSE;
  }();
  ZOR_FUZZ_CHECK(s_initialized);
  // The images of the stand-in import belong to a device that is never built: they hold no handle.
  static zor::CaptureVulkanDevice* const s_device = new zor::CaptureVulkanDevice();
  // What the broker passes: any open descriptor will do, the import only closes it.
  static const int s_passed = open("/dev/null", O_RDONLY | O_CLOEXEC);
  ZOR_FUZZ_CHECK(s_passed >= 0);
  if (p_size < 2) {
    return 0;
  }
  const size_t before = countOpenDescriptors();
  run(p_data, p_size, s_device, s_passed);
  ZOR_FUZZ_CHECK(countOpenDescriptors() == before);
  return 0;
}
