// Two viewer-kind connections joined back to back in the process, for the file and clipboard
// channel tests: what one sends reaches the other's reader thread, which answers pending requests
// through their response callbacks and hands every other message to the channel installed for
// its family. Tasks run on threads of their own, as the connections' task queues run them. A
// connection can be made deaf (it drops what reaches it) to play a peer that never answers.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/remote/i_input_clipboard_file_remote_channels.h"
#include "zor_common/remote/i_remote_channel.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/remote/i_remote_message.h"
#include "zor_common/zor_threading/task_queue.h"
#include "zor_core/object/object.h"
#include "zor_core/recording_fakes.h"
#include "zor_core/recording_operations.h"
#include "zor_core/transport/data_message.h"
#include "zor_remote/connections/clipboard_transfer.h"
#include "zor_common/support/log_test_support.h"

namespace zor_file_test {

namespace levels {
using namespace zor;
}  // namespace levels

using zor_test::readFile;
using zor_test::TemporaryDirectory;

inline void writeFile(const std::string& p_path, const std::string& p_bytes) {
  std::ofstream file(p_path, std::ios::binary);
  file << p_bytes;
}

inline bool exists(const std::string& p_path) {
  struct stat status;
  return lstat(p_path.c_str(), &status) == 0;
}

// The names in p_directory, sorted, "." and ".." left out.
std::vector<std::string> listDirectory(const std::string& p_directory);

// Waits, bounded, until p_done holds.
template <typename F>
bool waitFor(F p_done, int p_seconds = 60) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(p_seconds);
  while (!p_done()) {
    if (std::chrono::steady_clock::now() > end) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

class LoopbackConnection
    : public zor_core_test::RecordingFake<zor::IClientToServerRemoteConnection> {
 public:
  LoopbackConnection();
  ~LoopbackConnection() override;

  // Joins the reader and every task, drops what is pending; the peer is left alone.
  void shutdown();

  zor::bool_t sendMessage(zor::IRemoteMessage* p_message, zor::Array<unsigned char>* p_payload) override;
  zor::bool_t sendMessageAsync(zor::IRemoteMessage* p_message, zor::Array<unsigned char>* p_payload) override {
    return sendMessage(p_message, p_payload);
  }
  zor::bool_t pushBackNewTask(zor::RemoteConnectionTask_FUNC p_callback, zor::AsyncData* p_data, zor::bool_t,
                              uint64_t p_delay) override;
  const zor::String& getLastError() const override;
  void setLastError(const zor::String& p_error) override;
  const zor::ClientRemoteSettings& getClientSettings() const override { return m_settings; }
  zor::IClientFileRemoteChannel* getFileChannel() const override { return m_fileChannel; }
  zor::IClientClipboardRemoteChannel* getClipboardChannel() const override { return m_clipboardChannel; }
  zor::ClientEventGetClipboardFilePath_FUNC getEventGetClipboardFilePath() const override { return m_onFilePath; }
  zor::ClientEventBeginClipboardItem_FUNC getEventBeginClipboardItem() const override { return m_onBegin; }
  zor::ClientEventReceiveClipboardString_FUNC getEventReceiveClipboardString() const override { return m_onString; }
  zor::ClientEventReceiveClipboardImage_FUNC getEventReceiveClipboardImage() const override { return m_onImage; }
  zor::ClientEventReceiveClipboardCustomData_FUNC getEventReceiveClipboardCustomData() const override {
    return m_onCustom;
  }
  zor::ClientEventReceiveClipboardFileList_FUNC getEventReceiveClipboardFileList() const override {
    return m_onFileList;
  }
  zor::ClientEventEndClipboardItem_FUNC getEventEndClipboardItem() const override { return m_onEnd; }
  zor::bool_t fetchClipboardFileAsync(const zor::String& p_relativePath, const zor::String& p_directory,
                                      const zor::String& p_name, zor::ClientSendFileCallback_FUNC p_callback) override {
    return zor::zor_fetchClipboardFile(this, m_fetchState, m_clipboardChannel != nullptr ? TRUE : FALSE, p_relativePath,
                                       p_directory, p_name, nullptr, p_callback);
  }
  zor::bool_t sendFileAsync(const zor::String& p_source, const zor::String& p_directory, const zor::String& p_name,
                            zor::ClientSendFileCallback_FUNC p_callback, void* p_userData) override {
    return m_fileChannel != nullptr ? m_fileChannel->sendFileAsync(p_source, p_directory, p_name, p_callback, p_userData)
                                    : FALSE;
  }

  // The class names of every message that reached this connection, in order.
  std::vector<std::string> received();
  // Drops, from now on, every message that reaches it.
  std::atomic<bool> m_deaf{false};
  // Makes every later sendMessage fail.
  std::atomic<bool> m_sendFails{false};
  // Milliseconds the reader waits before it handles each message: a slow peer.
  std::atomic<int> m_handlingDelay{0};
  // The fetch responses that reached this connection: request identifier and status.
  std::vector<std::pair<uint32_t, zor::SendFileResponseStatusEnum>> fetchResponses();

  LoopbackConnection* m_peer = nullptr;
  zor::ClientRemoteSettings m_settings;
  zor::ClipboardFetchState m_fetchState;
  zor::IClientFileRemoteChannel* m_fileChannel = nullptr;
  zor::IClientClipboardRemoteChannel* m_clipboardChannel = nullptr;
  zor::ClientEventGetClipboardFilePath_FUNC m_onFilePath = nullptr;
  zor::ClientEventBeginClipboardItem_FUNC m_onBegin = nullptr;
  zor::ClientEventReceiveClipboardString_FUNC m_onString = nullptr;
  zor::ClientEventReceiveClipboardImage_FUNC m_onImage = nullptr;
  zor::ClientEventReceiveClipboardCustomData_FUNC m_onCustom = nullptr;
  zor::ClientEventReceiveClipboardFileList_FUNC m_onFileList = nullptr;
  zor::ClientEventEndClipboardItem_FUNC m_onEnd = nullptr;

 private:
  struct Delivery {
    zor::IRemoteMessage* m_message;
    zor::DataMessage* m_data;
  };
  void deliver(zor::IRemoteMessage* p_message, zor::DataMessage* p_data);
  void readerLoop();

  mutable std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<Delivery> m_inbox;
  std::vector<std::string> m_received;
  std::vector<std::pair<uint32_t, zor::SendFileResponseStatusEnum>> m_fetchResponses;
  std::map<uint32_t, zor::IRequestRemoteMessage*> m_pending;
  uint32_t m_nextRequestID = 1;
  bool m_stop = false;
  std::thread m_reader;
  std::vector<std::thread> m_tasks;
  zor::String m_lastError;
};

// Two joined connections with a started viewer file channel each.
class FileChannelPair {
 public:
  FileChannelPair();
  ~FileChannelPair();
  LoopbackConnection* m_left;
  LoopbackConnection* m_right;
};

}  // namespace zor_file_test
