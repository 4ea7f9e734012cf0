// The viewer's connection as the clipboard exchange sees it: every message sent is kept with its
// payload, it has a clipboard channel while the case says it is connected, and a fetch of one of
// the server's files writes the bytes the case gave for it where the fetch asks and completes.
#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/remote/i_input_clipboard_file_remote_channels.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/runtime/compression_registry.h"
#include "zor_core/recording_fakes.h"
#include "zor_remote/fake_client_connection.h"

namespace vyx_clipboard_test {

// One message as it was sent; the data-update fields are empty for the other kinds.
struct SentMessage {
  std::string m_className;
  bool m_dataUpdate = false;
  zor::ClipboardDataTypeEnum m_dataType = zor::ClipboardDataTypeEnum::NONE;
  std::string m_customFormat;
  std::string m_compression;
  uint32_t m_uncompressedSize = 0;
  std::vector<uint8_t> m_payload;

  // The data before compression.
  std::vector<uint8_t> unpacked() const {
    if (m_compression.empty()) {
      return m_payload;
    }
    std::vector<uint8_t> out(m_uncompressedSize);
    const size_t produced = zor_decompressData(zor::String(m_compression.c_str()), m_payload.data(), m_payload.size(),
                                               out.data(), out.size());
    out.resize(produced);
    return out;
  }
};

class ClipboardConnection : public zor_remote_test::FakeClientConnection {
 public:
  ClipboardConnection() : m_channel(new zor_core_test::RecordingFake<zor::IClientClipboardRemoteChannel>()) {}
  ~ClipboardConnection() override { m_channel->release(); }

  zor::bool_t sendMessageAsync(zor::IRemoteMessage* p_message, zor::Array<unsigned char>* p_payload) override {
    SentMessage sent;
    sent.m_className = p_message->getClassName().getData();
    if (auto* update = dynamic_cast<zor::IDataUpdateClipboardRemoteMessage*>(p_message)) {
      sent.m_dataUpdate = true;
      sent.m_dataType = update->getDataType();
      sent.m_customFormat = update->getCustomDataFormat().getData();
      sent.m_compression = update->getCompressionFormat().getData();
      sent.m_uncompressedSize = update->getUncompressedSize();
    }
    if (p_payload != nullptr && p_payload->getSize() != 0) {
      sent.m_payload.assign(p_payload->getData(), p_payload->getData() + p_payload->getSize());
    }
    {
      std::lock_guard<std::mutex> guard(m_recordMutex);
      m_records.push_back(sent);
    }
    return FakeClientConnection::sendMessageAsync(p_message, p_payload);
  }
  zor::IClientClipboardRemoteChannel* getClipboardChannel() const override {
    return m_connected ? m_channel : nullptr;
  }
  zor::bool_t fetchClipboardFileAsync(const zor::String& p_relativePath, const zor::String& p_directory,
                                      const zor::String& p_name, zor::ClientSendFileCallback_FUNC p_callback) override {
    std::string bytes;
    {
      std::lock_guard<std::mutex> guard(m_recordMutex);
      m_fetches.push_back(p_relativePath.getData());
      bytes = m_serverFiles[p_relativePath.getData()];
    }
    std::ofstream(std::string(p_directory.getData()) + p_name.getData(), std::ios::binary) << bytes;
    p_callback(this, zor::SendFileResponseStatusEnum::SUCCESS);
    return TRUE;
  }

  std::vector<SentMessage> records() {
    std::lock_guard<std::mutex> guard(m_recordMutex);
    return m_records;
  }
  // The class names sent, with the data type of each data update after a ":".
  std::vector<std::string> shape() {
    std::vector<std::string> out;
    for (const SentMessage& sent : records()) {
      out.push_back(sent.m_dataUpdate ? sent.m_className + ":" + std::to_string(static_cast<int>(sent.m_dataType))
                                      : sent.m_className);
    }
    return out;
  }
  void forget() {
    std::lock_guard<std::mutex> guard(m_recordMutex);
    m_records.clear();
    clearSent();
  }

  bool m_connected = true;
  // The server's files by relative path.
  std::map<std::string, std::string> m_serverFiles;
  std::vector<std::string> m_fetches;

 private:
  zor::IClientClipboardRemoteChannel* m_channel;
  std::mutex m_recordMutex;
  std::vector<SentMessage> m_records;
};

}  // namespace vyx_clipboard_test
