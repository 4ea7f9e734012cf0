// The one connection of the process to the privileged capture broker: it asks for frames at most
// every 16 ms, takes each new frame's memory and semaphore over into its own Vulkan device and hands
// it out as an AMFWorkerSharedTexture. Everything the broker sends is checked; one bad answer ends
// the connection for good and closes whatever descriptors came with it.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/domain_client_socket.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_remote/server/capture_vulkan_device.h"

namespace zor {

class AMFWorkerSharedTexture;

// Where the broker is found and what the capture's GPU device asks of the machine. Tests point
// these at a broker, a display directory and a GPU of their own.
struct AMFBrokerSettings {
  String m_socketName = String("//./pipe/vyx/amf-capture");
  String m_drmDirectory = String("/sys/class/drm");
  bool_t m_amfInterop = TRUE;
  bool_t m_semaphores = TRUE;
  uint32_t m_vendorID = CaptureVulkanDevice::AMD_VENDOR_ID;
};

// The wire constants of the broker protocol.
struct AMFBrokerWire {
  static constexpr uint32_t MESSAGE_SIZE = 32;
  static constexpr uint32_t VERSION = 2;
  static constexpr uint32_t STATUS_NEW_FRAME = 0;
  static constexpr uint32_t STATUS_SAME_FRAME = 1;
  static void writeRequest(uint8_t* p_bytes, uint32_t p_width, uint32_t p_height);
  static bool_t hasMagicAndVersion(const uint8_t* p_bytes);
};

class AMFCaptureClient : public RefCountedData {
 public:
  static constexpr int64_t REQUEST_INTERVAL_NS = 16000000;

  AMFCaptureClient(uint32_t p_width, uint32_t p_height);
  AMFCaptureClient(const AMFCaptureClient&) = delete;
  AMFCaptureClient& operator=(const AMFCaptureClient&) = delete;
  ~AMFCaptureClient() override;

  // Connects and introduces this size; p_reason says why not.
  bool_t connect(const char*& p_reason);
  // The current frame with one added reference, its id and descriptor, or null; p_failed tells a
  // connection that is gone for good from a broker that has no frame yet.
  AMFWorkerSharedTexture* requestFrame(uint64_t& p_frameID, AMFFrameDescriptor& p_descriptor, bool_t& p_failed);

  uint32_t getWidth() const { return m_width; }
  uint32_t getHeight() const { return m_height; }
  bool_t isFailed() const { return m_failed; }
  CaptureVulkanDevice* getDevice() const { return m_device; }

  // The settings new clients use, and the process-wide client with its lock.
  static AMFBrokerSettings getSettings();
  static void setSettings(const AMFBrokerSettings& p_settings);
  static Mutex& getProcessMutex();
  static AMFCaptureClient*& getProcessClient();

  uint32_t m_users = 0;

 protected:
  // For a program that plays the broker itself: the client talks over p_socket, whose first
  // exchange is taken as done, and owns it from now on.
  void adoptConnection(DomainSocket* p_socket);
  // The monotonic clock the pace of requests is kept by.
  virtual int64_t getTime() const;
  // Takes a checked frame over into the client's GPU device; both descriptors are consumed or
  // closed whatever the outcome. The image comes with one reference.
  virtual CaptureVulkanImage* takeFrame(const AMFFrameDescriptor& p_descriptor, int p_memoryFD, int p_semaphoreFD);

 private:
  AMFWorkerSharedTexture* fail();
  AMFWorkerSharedTexture* currentFrame(uint64_t& p_frameID, AMFFrameDescriptor& p_descriptor);
  bool_t exchange(const uint8_t* p_request, uint8_t* p_reply, int64_t p_sendTimeoutNS, int64_t p_receiveTimeoutNS);
  bool_t sendAll(const uint8_t* p_data, size_t p_size, int64_t p_timeoutNS);
  bool_t receiveAll(uint8_t* p_data, size_t p_size, int64_t p_timeoutNS);
  int receiveDescriptor();
  void closeSocket();

  uint32_t m_width;
  uint32_t m_height;
  DomainSocket* m_socket = nullptr;
  CaptureVulkanDevice* m_device = nullptr;
  AMFWorkerSharedTexture* m_texture = nullptr;
  AMFFrameDescriptor m_descriptor;
  bool_t m_failed = FALSE;
  int64_t m_lastRequestTime = 0;
  uint64_t m_lastFrameID = 0;
  AMFBrokerSettings m_settings;
  Mutex m_mutex;
};

}  // namespace zor
