// Shared by the connection tests: the server's end of a transport pair, from which a test plays a
// scripted server (it sends raw bodies and message objects and takes the next message object
// within a bound), and the status callbacks' record.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>
#include <cstdint>
#include <string>
#include <thread>

#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/remote/i_remote_message.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/i_transport.h"
#include "zor_core/transport/data_message.h"
#include "zor_remote/remote_module.h"

namespace zor_connection_test {

// A message the scripted server received, with its stream.
struct Received {
  zor::IRemoteMessage* m_message = nullptr;
  uint32_t m_stream = 0;
  uint64_t m_payloadSize = 0;

  Received() = default;
  Received(const Received&) = delete;
  Received& operator=(const Received&) = delete;
  Received(Received&& p_other) noexcept
      : m_message(p_other.m_message), m_stream(p_other.m_stream), m_payloadSize(p_other.m_payloadSize) {
    p_other.m_message = nullptr;
  }
  ~Received() {
    if (m_message != nullptr) {
      m_message->release();
    }
  }
  template <typename I>
  I* as() const {
    return dynamic_cast<I*>(m_message);
  }
};

// The server's side of the pair, on the test's or a script thread.
class ScriptedServer {
 public:
  explicit ScriptedServer(zor::ITransport* p_transport) : m_transport(p_transport) {}

  bool sendRaw(const std::string& p_body) {
    return m_transport->sendMessage(0, static_cast<uint32_t>(p_body.size()), p_body.data(), 0, nullptr, TRUE) != FALSE;
  }
  bool send(uint32_t p_stream, zor::IObject* p_message) {
    return m_transport->sendMessageObject(p_stream, p_message, 0, nullptr, TRUE) != FALSE;
  }
  // The next message object within p_milliseconds; none when the transport failed or the bound
  // passed.
  Received receive(int p_milliseconds = 5000) {
    Received received;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(p_milliseconds);
    while (std::chrono::steady_clock::now() < deadline) {
      zor::DataMessage* dataMessage = nullptr;
      zor::bool_t failed = FALSE;
      zor::IObject* object = m_transport->receiveMessageObject(dataMessage, failed, zor::getRemoteMessageClasses());
      if (failed) {
        return received;
      }
      if (dataMessage == nullptr) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        continue;
      }
      received.m_stream = dataMessage->getMessageStreamID();
      received.m_payloadSize = dataMessage->getPayloadSize();
      dataMessage->release();
      received.m_message = dynamic_cast<zor::IRemoteMessage*>(object);
      if (received.m_message == nullptr && object != nullptr) {
        object->release();
      }
      return received;
    }
    return received;
  }
  // The next message of class I within the bound, skipping others; null when none came.
  template <typename I>
  Received receiveOf(int p_milliseconds = 5000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(p_milliseconds);
    while (std::chrono::steady_clock::now() < deadline) {
      Received received = receive(p_milliseconds);
      if (received.m_message == nullptr) {
        break;
      }
      if (received.as<I>() != nullptr) {
        return received;
      }
    }
    return Received();
  }

 private:
  zor::ITransport* m_transport;
};

// What the status callbacks heard, with the last error at each call, and how they answer.
struct StatusLog {
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<uint32_t> m_codes;
  std::vector<std::string> m_errors;
  std::vector<uint32_t> m_mainChannelCodes;
  // The answer to each code; true when not listed.
  bool m_answerFourWith = true;
  // Credentials set at each 2, in turn.
  std::vector<std::pair<std::string, std::string>> m_credentials;

  void clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_codes.clear();
    m_errors.clear();
    m_mainChannelCodes.clear();
    m_answerFourWith = true;
    m_credentials.clear();
  }
  // Waits up to p_seconds for p_code; TRUE when it came.
  bool waitFor(uint32_t p_code, int p_seconds = 15) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::seconds(p_seconds), [&] {
      for (uint32_t code : m_codes) {
        if (code == p_code) {
          return true;
        }
      }
      return false;
    });
  }
  bool waitForMainChannel(uint32_t p_code) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::seconds(5), [&] {
      return !m_mainChannelCodes.empty() && m_mainChannelCodes.back() == p_code;
    });
  }
  std::vector<uint32_t> codes() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_codes;
  }
  std::vector<std::string> errors() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_errors;
  }
};

inline StatusLog& statusLog() {
  static StatusLog s_log;
  return s_log;
}

inline zor::bool_t recordStatus(zor::IClientToServerRemoteConnection* p_connection, uint32_t p_status) {
  StatusLog& log = statusLog();
  std::lock_guard<std::mutex> lock(log.m_mutex);
  log.m_codes.push_back(p_status);
  log.m_errors.push_back(p_connection->getLastError().getData());
  bool answer = true;
  if (p_status == 2 && !log.m_credentials.empty()) {
    p_connection->setUsername(zor::String(log.m_credentials.front().first.c_str()));
    p_connection->setPassword(zor::String(log.m_credentials.front().second.c_str()));
    log.m_credentials.erase(log.m_credentials.begin());
  }
  if (p_status == 4) {
    answer = log.m_answerFourWith;
  }
  log.m_changed.notify_all();
  return answer ? TRUE : FALSE;
}

inline zor::bool_t recordMainChannelStatus(zor::IClientToServerRemoteConnection*, uint32_t p_status) {
  StatusLog& log = statusLog();
  std::lock_guard<std::mutex> lock(log.m_mutex);
  log.m_mainChannelCodes.push_back(p_status);
  log.m_changed.notify_all();
  return TRUE;
}

}  // namespace zor_connection_test
