// The server end of a connection whose peer holds some files, for the clipboard's fetches: a
// fetch writes the peer's file where it is asked to and completes as scripted, at once or when the
// test says. Every other operation is a recording fake's.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "zor_common/remote/i_remote_connection.h"
#include "zor_core/object/object.h"
#include "zor_core/recording_fakes.h"
#include "zor_core/recording_operations.h"

namespace zor_system_test {

using zor::IRemoteConnection;
using zor::IServerToClientRemoteConnection;

// m_files holds the peer's files by relative path.
class PeerConnection
    : public zor_core_test::RecordingFake<IServerToClientRemoteConnection> {
 public:
  enum class Script { DELIVER, DENY, DELIVER_NOTHING, HOLD };
  struct Fetch {
    std::string m_relativePath;
    std::string m_directory;
    std::string m_name;
  };

  zor::bool_t fetchClipboardFileAsync(const zor::String& p_relativePath, const zor::String& p_directory,
                                      const zor::String& p_name, zor::ServerSendFileCallback_FUNC p_callback) override {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_fetches.push_back({p_relativePath.getData(), p_directory.getData(), p_name.getData()});
    const std::string path = std::string(p_directory.getData()) + p_name.getData();
    if (m_script != Script::DENY && m_script != Script::DELIVER_NOTHING) {
      std::ofstream(path, std::ios::binary) << m_files[p_relativePath.getData()];
    }
    if (m_script == Script::HOLD) {
      m_held.push_back(p_callback);
      return TRUE;
    }
    p_callback(this, m_script == Script::DENY ? zor::SendFileResponseStatusEnum::ACCESS_DENIED
                                              : zor::SendFileResponseStatusEnum::SUCCESS);
    return TRUE;
  }
  // Completes the oldest held fetch.
  void complete(zor::SendFileResponseStatusEnum p_status) {
    zor::ServerSendFileCallback_FUNC callback = nullptr;
    {
      std::lock_guard<std::mutex> guard(m_mutex);
      ASSERT_FALSE(m_held.empty());
      callback = m_held.front();
      m_held.erase(m_held.begin());
    }
    callback(this, p_status);
  }
  size_t fetchCount() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_fetches.size();
  }

  std::mutex m_mutex;
  Script m_script = Script::DELIVER;
  std::map<std::string, std::string> m_files;
  std::vector<Fetch> m_fetches;
  std::vector<zor::ServerSendFileCallback_FUNC> m_held;
};

}  // namespace zor_system_test
