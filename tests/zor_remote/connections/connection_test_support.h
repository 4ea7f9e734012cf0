// Shared by the connection tests: the server's end of a transport pair, from which a test plays a
// scripted server (it sends raw bodies and message objects and takes the next message object
// within a bound), and a release helper.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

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

}  // namespace zor_connection_test
