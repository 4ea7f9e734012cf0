/*
 * Fetches captured frames from the broker over a local socket, in fixed-size requests and replies.
 * connect opens the socket and makes the first exchange; after that requestFrame asks for frames,
 * and a new one brings a frame descriptor and two file descriptors, which takeFrame imports as a
 * GPU image. The client keeps the latest frame as a shared texture and gives each caller a
 * reference to it. requestFrame runs under m_mutex, and a failure in it is final: the socket is
 * closed and later requests fail at once.
 */
#include "zor_remote/server/amf_capture_client.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/os/time.h"
#include "zor_common/picture/pixel_format_enum.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/zor_threading/mutex_guard.h"
#include "zor_remote/server/amf_worker_shared_texture.h"

namespace zor {

namespace {

constexpr int64_t EXCHANGE_TIMEOUT_NS = 2000000000;
constexpr int64_t FIRST_REPLY_TIMEOUT_NS = 5000000000;
constexpr int DESCRIPTOR_WAIT_MS = 2000;
const uint8_t MAGIC[4] = {'Q', 'Z', 'K', 'W'};

// Low byte first on every host: bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513. Widening before the shift
// keeps the top byte out of the sign bit of an int.
uint32_t readU32(const uint8_t* p_bytes) {
  return uint32_t{p_bytes[0]} | uint32_t{p_bytes[1]} << 8 | uint32_t{p_bytes[2]} << 16 | uint32_t{p_bytes[3]} << 24;
}

void writeU32(uint8_t* p_bytes, uint32_t p_value) {
  for (int i = 0; i < 4; ++i) {
    p_bytes[i] = static_cast<uint8_t>(p_value >> (8 * i));
  }
}

// Only to be touched with settingsMutex held; getSettings therefore returns a copy.
AMFBrokerSettings& settings() {
  static AMFBrokerSettings s_settings;
  return s_settings;
}

// Apart from the client's lock: a client is made while that one is held.
Mutex& settingsMutex() {
  static Mutex s_mutex;
  return s_mutex;
}

// Waits for p_events with the time left, in whole milliseconds plus one so a short remainder
// still waits.
bool waitFor(int p_fd, short p_events, int64_t p_deadline) {
  const int64_t left = p_deadline - zor_getCurrentTime();
  if (left <= 0) {
    return false;
  }
  pollfd entry{p_fd, p_events, 0};
  const int result = poll(&entry, 1, static_cast<int>(left / 1000000 + 1));
  // An interrupted wait counts as ready: the caller tries its send or recv again and comes back
  // here, where the deadline still ends the loop. Readiness may also be an error or a hang-up,
  // which that next call then reports.
  return result > 0 || (result < 0 && errno == EINTR);
}

}  // namespace

// Requests and replies share one layout: magic at 0, version at 4, status at 8, width at 12 and
// height at 16, and a reply adds the frame ID at 20 and 24. A request leaves the fields it does
// not use at 0.
void AMFBrokerWire::writeRequest(uint8_t* p_bytes, uint32_t p_width, uint32_t p_height) {
  memset(p_bytes, 0, MESSAGE_SIZE);
  memcpy(p_bytes, MAGIC, 4);
  writeU32(p_bytes + 4, VERSION);
  writeU32(p_bytes + 12, p_width);
  writeU32(p_bytes + 16, p_height);
}

bool_t AMFBrokerWire::hasMagicAndVersion(const uint8_t* p_bytes) {
  return memcmp(p_bytes, MAGIC, 4) == 0 && readU32(p_bytes + 4) == VERSION;
}

// The settings are copied here, so a later setSettings reaches only clients made after it.
AMFCaptureClient::AMFCaptureClient(uint32_t p_width, uint32_t p_height)
    : m_width(p_width), m_height(p_height), m_settings(getSettings()) {}

// The texture goes before the device through which its image was imported.
AMFCaptureClient::~AMFCaptureClient() {
  closeSocket();
  if (m_texture != nullptr) {
    m_texture->release();
  }
  if (m_device != nullptr) {
    m_device->release();
  }
}

AMFBrokerSettings AMFCaptureClient::getSettings() {
  MutexGuard guard(settingsMutex());
  return settings();
}

void AMFCaptureClient::setSettings(const AMFBrokerSettings& p_settings) {
  MutexGuard guard(settingsMutex());
  settings() = p_settings;
}

Mutex& AMFCaptureClient::getProcessMutex() {
  static Mutex s_mutex;
  return s_mutex;
}

// Returns the slot itself so that callers can fill or empty it, which they do with getProcessMutex
// held. It holds no reference; the captures using the client do.
AMFCaptureClient*& AMFCaptureClient::getProcessClient() {
  static AMFCaptureClient* s_client = nullptr;
  return s_client;
}

void AMFCaptureClient::closeSocket() {
  if (m_socket != nullptr) {
    m_socket->close();
    delete m_socket;
    m_socket = nullptr;
  }
}

// One deadline covers the whole message, so a peer that takes it in small pieces cannot stretch
// the time. MSG_DONTWAIT leaves the waiting to waitFor, which knows that deadline, and
// MSG_NOSIGNAL turns a vanished peer into an error instead of a SIGPIPE that would end the
// process.
bool_t AMFCaptureClient::sendAll(const uint8_t* p_data, size_t p_size, int64_t p_timeoutNS) {
  const int64_t deadline = zor_getCurrentTime() + p_timeoutNS;
  size_t done = 0;
  while (done < p_size) {
    const ssize_t sent = send(m_socket->getSocket(), p_data + done, p_size - done, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent > 0) {
      done += static_cast<size_t>(sent);
      continue;
    }
    if (sent == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) ||
        !waitFor(m_socket->getSocket(), POLLOUT, deadline)) {
      return FALSE;
    }
  }
  return TRUE;
}

bool_t AMFCaptureClient::receiveAll(uint8_t* p_data, size_t p_size, int64_t p_timeoutNS) {
  const int64_t deadline = zor_getCurrentTime() + p_timeoutNS;
  size_t done = 0;
  // Exactly the bytes asked for: a passed descriptor behind them is never read as data.
  while (done < p_size) {
    const ssize_t received = recv(m_socket->getSocket(), p_data + done, p_size - done, MSG_DONTWAIT);
    if (received > 0) {
      done += static_cast<size_t>(received);
      continue;
    }
    // 0 bytes means the peer has closed the connection; errno says nothing then, so this is tested
    // first.
    if (received == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) ||
        !waitFor(m_socket->getSocket(), POLLIN, deadline)) {
      return FALSE;
    }
  }
  return TRUE;
}

int AMFCaptureClient::receiveDescriptor() {
  pollfd entry{m_socket->getSocket(), POLLIN, 0};
  int result = 0;
  do {
    result = poll(&entry, 1, DESCRIPTOR_WAIT_MS);
  } while (result < 0 && errno == EINTR);
  if (result <= 0) {
    return -1;
  }
  return m_socket->receiveDescriptor();
}

bool_t AMFCaptureClient::exchange(const uint8_t* p_request, uint8_t* p_reply, int64_t p_sendTimeoutNS,
                                  int64_t p_receiveTimeoutNS) {
  return sendAll(p_request, AMFBrokerWire::MESSAGE_SIZE, p_sendTimeoutNS) &&
         receiveAll(p_reply, AMFBrokerWire::MESSAGE_SIZE, p_receiveTimeoutNS);
}

bool_t AMFCaptureClient::connect(const char*& p_reason) {
  // Each stage sets its reason before it starts, so any early return leaves the matching text;
  // success clears it.
  p_reason = "privileged AMF broker is unavailable";
  DomainClientSocket* socket = new DomainClientSocket(m_settings.m_socketName, 10000, 1);
  m_socket = socket;
  int32_t pid = 0;
  // Starts as a value that fails the test below, which accepts only a peer running as uid 0.
  uint64_t uid = 1;
  bool_t isRoot = FALSE;
  if (socket->getSocket() < 0 || !socket->connect() || !socket->getPeerCredentials(pid, uid, isRoot) || uid != 0) {
    closeSocket();
    return FALSE;
  }
  p_reason = "AMF GPU worker initialization was refused or failed";
  uint8_t request[AMFBrokerWire::MESSAGE_SIZE];
  uint8_t reply[AMFBrokerWire::MESSAGE_SIZE] = {};
  AMFBrokerWire::writeRequest(request, m_width, m_height);
  if (!exchange(request, reply, EXCHANGE_TIMEOUT_NS, FIRST_REPLY_TIMEOUT_NS) ||
      !AMFBrokerWire::hasMagicAndVersion(reply) || readU32(reply + 8) != 0 || readU32(reply + 12) != m_width ||
      readU32(reply + 16) != m_height) {
    closeSocket();
    return FALSE;
  }
  p_reason = nullptr;
  return TRUE;
}

void AMFCaptureClient::adoptConnection(DomainSocket* p_socket) {
  closeSocket();
  m_socket = p_socket;
}

int64_t AMFCaptureClient::getTime() const { return zor_getCurrentTime(); }

// Takes over both file descriptors, so the caller must not close them afterwards: they are closed
// here or passed to importFrame. The device is made on the first frame because its set-up needs a
// frame descriptor. If that set-up fails, m_device stays set, but requestFrame then fails the
// client and does not come back here.
CaptureVulkanImage* AMFCaptureClient::takeFrame(const AMFFrameDescriptor& p_descriptor, int p_memoryFD,
                                                int p_semaphoreFD) {
  int memoryFD = p_memoryFD;
  int semaphoreFD = p_semaphoreFD;
  if (m_device == nullptr) {
    m_device = new CaptureVulkanDevice();
    if (!m_device->initialize(&p_descriptor, m_settings.m_vendorID, m_settings.m_amfInterop, m_settings.m_semaphores)) {
      ::close(memoryFD);
      ::close(semaphoreFD);
      return nullptr;
    }
  }
  // Without semaphore support the frame's semaphore has no use here.
  if (!m_device->hasExternalSemaphores()) {
    ::close(semaphoreFD);
    semaphoreFD = -1;
  }
  return m_device->importFrame(m_width, m_height, p_descriptor, memoryFD, semaphoreFD);
}

AMFWorkerSharedTexture* AMFCaptureClient::fail() {
  m_failed = TRUE;
  closeSocket();
  return nullptr;
}

// Expects m_mutex to be held. The caller gets a reference of its own and must release it.
AMFWorkerSharedTexture* AMFCaptureClient::currentFrame(uint64_t& p_frameID, AMFFrameDescriptor& p_descriptor) {
  if (m_texture == nullptr) {
    return nullptr;
  }
  m_texture->addRef();
  p_frameID = m_lastFrameID;
  p_descriptor = m_descriptor;
  return m_texture;
}

AMFWorkerSharedTexture* AMFCaptureClient::requestFrame(uint64_t& p_frameID, AMFFrameDescriptor& p_descriptor,
                                                       bool_t& p_failed) {
  MutexGuard guard(m_mutex);
  p_failed = FALSE;
  p_frameID = 0;
  if (m_failed || m_socket == nullptr) {
    p_failed = TRUE;
    return nullptr;
  }
  const int64_t now = getTime();
  // Within the interval the kept frame is answered without asking the broker, so several captures
  // on this client can share one exchange.
  if (m_texture != nullptr && now - m_lastRequestTime < REQUEST_INTERVAL_NS) {
    return currentFrame(p_frameID, p_descriptor);
  }
  uint8_t request[AMFBrokerWire::MESSAGE_SIZE];
  uint8_t reply[AMFBrokerWire::MESSAGE_SIZE] = {};
  AMFBrokerWire::writeRequest(request, m_width, m_height);
  if (!exchange(request, reply, EXCHANGE_TIMEOUT_NS, EXCHANGE_TIMEOUT_NS) || !AMFBrokerWire::hasMagicAndVersion(reply) ||
      readU32(reply + 12) != m_width || readU32(reply + 16) != m_height) {
    p_failed = TRUE;
    return fail();
  }
  const uint32_t status = readU32(reply + 8);
  // Low half first: 5 and 1 give 5 + 4294967296 = 4294967301.
  const uint64_t frameID = uint64_t{readU32(reply + 20)} | uint64_t{readU32(reply + 24)} << 32;
  if (status == AMFBrokerWire::STATUS_SAME_FRAME) {
    if (frameID != m_lastFrameID) {
      p_failed = TRUE;
      return fail();
    }
  } else if (status == AMFBrokerWire::STATUS_NEW_FRAME) {
    // IDs must rise but may skip; createDiffmap treats a gap as a fully changed frame.
    if (frameID <= m_lastFrameID) {
      p_failed = TRUE;
      return fail();
    }
    uint8_t wire[AMFFrameDescriptor::WIRE_SIZE];
    if (!receiveAll(wire, sizeof(wire), EXCHANGE_TIMEOUT_NS)) {
      p_failed = TRUE;
      return fail();
    }
    AMFFrameDescriptor descriptor;
    descriptor.readWire(wire);
    // The descriptors are taken off the socket even for a refused frame, so that none stays queued.
    int memoryFD = descriptor.isInRange() ? receiveDescriptor() : -1;
    int semaphoreFD = memoryFD >= 0 ? receiveDescriptor() : -1;
    // Holds references to the two variables, so every early return closes what has arrived, and
    // setting a variable to -1 takes its descriptor out of this care.
    struct CloseOnExit {
      int& m_memory;
      int& m_semaphore;
      ~CloseOnExit() {
        if (m_memory >= 0) {
          ::close(m_memory);
        }
        if (m_semaphore >= 0) {
          ::close(m_semaphore);
        }
      }
    } closeOnExit{memoryFD, semaphoreFD};
    // The broker sends nothing unasked: anything waiting behind the two descriptors (a third one,
    // say) means the frame is not what it claims.
    uint8_t behind = 0;
    const bool more = memoryFD >= 0 && semaphoreFD >= 0 &&
                      recv(m_socket->getSocket(), &behind, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
    if (memoryFD < 0 || semaphoreFD < 0 || !descriptor.isInRange() || more) {
      p_failed = TRUE;
      return fail();
    }
    // Ownership moves to takeFrame here. Without the reset to -1 the descriptors would be closed a
    // second time on exit, by when their numbers may belong to other files.
    const int memory = memoryFD;
    const int semaphore = semaphoreFD;
    memoryFD = -1;
    semaphoreFD = -1;
    CaptureVulkanImage* image = takeFrame(descriptor, memory, semaphore);
    if (image == nullptr) {
      p_failed = TRUE;
      return fail();
    }
    AMFWorkerSharedTexture* texture =
        dynamic_cast<AMFWorkerSharedTexture*>(zor_createObjectFromName(String("AMFWorkerSharedTexture")));
    if (texture == nullptr) {
      image->release();
      p_failed = TRUE;
      return fail();
    }
    SharedTextureReserved* reserved = texture->getSharedTextureReserved();
    reserved->setWidth(m_width);
    reserved->setHeight(m_height);
    reserved->setFormat(static_cast<uint32_t>(PixelFormatEnum::BGRA_32));
    AMFFrameHandle handle = AMFFrameHandle::of(image);
    texture->setSharedHandle(&handle);
    image->release();
    // The old texture goes only once the new one is complete, and captures still holding a
    // reference keep it alive. Texture, descriptor and ID change together under m_mutex, so
    // currentFrame always hands out a matching set.
    if (m_texture != nullptr) {
      m_texture->release();
    }
    m_texture = texture;
    m_descriptor = descriptor;
    m_lastFrameID = frameID;
  } else {
    p_failed = TRUE;
    return fail();
  }
  // Taken after the exchange, so the interval runs from its end, and a same-frame reply restarts
  // it too.
  m_lastRequestTime = getTime();
  return currentFrame(p_frameID, p_descriptor);
}

}  // namespace zor
