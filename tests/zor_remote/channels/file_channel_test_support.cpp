/*
 * Carries messages between two in-process connections for the channel tests. sendMessage files a
 * request under a new identifier, then queues the message on the peer, whose reader thread matches
 * responses to pending requests and passes messages on to a channel. One mutex per connection
 * guards its queue, pending requests, records and task list, and it is released before callbacks
 * and channels run so that they can send in turn. Both connections must be shut down before either
 * is released.
 */
#include "zor_remote/channels/file_channel_test_support.h"

#include <dirent.h>

#include <algorithm>

#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/reflection/class_guids_remote.h"

namespace zor_file_test {

using namespace zor;

// A directory that cannot be opened gives an empty list, the same as an empty one. The names are
// sorted because readdir promises no order.
std::vector<std::string> listDirectory(const std::string& p_directory) {
  std::vector<std::string> names;
  DIR* directory = opendir(p_directory.c_str());
  if (directory == nullptr) {
    return names;
  }
  while (dirent* entry = readdir(directory)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") {
      names.push_back(name);
    }
  }
  closedir(directory);
  std::sort(names.begin(), names.end());
  return names;
}

// The reader thread starts while the members declared after m_reader are still to be built. Its
// loop first touches the mutex, the stop flag and the inbox, so these must stay declared ahead of
// it.
LoopbackConnection::LoopbackConnection() : m_reader([this] { readerLoop(); }) {}

LoopbackConnection::~LoopbackConnection() { shutdown(); }

// May be called again, as the destructor does after an explicit call: the reader is then no longer
// joinable and the lists are empty. It must not run on the reader or on a task thread, which would
// join itself.
void LoopbackConnection::shutdown() {
  m_fetchState.close();
  {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_stop = true;
  }
  m_wake.notify_all();
  if (m_reader.joinable()) {
    m_reader.join();
  }
  // The reader is joined first because the messages it handles can add tasks. The tasks are
  // swapped out and joined without the mutex, since a running task may need it to send or to set
  // an error.
  std::vector<std::thread> tasks;
  {
    std::lock_guard<std::mutex> guard(m_mutex);
    tasks.swap(m_tasks);
  }
  for (std::thread& task : tasks) {
    task.join();
  }
  std::lock_guard<std::mutex> guard(m_mutex);
  for (Delivery& delivery : m_inbox) {
    delivery.m_message->release();
    delivery.m_data->release();
  }
  m_inbox.clear();
  for (auto& pending : m_pending) {
    pending.second->release();
  }
  m_pending.clear();
}

// Fails before it takes any reference or identifier, so a refused message leaves nothing behind.
zor::bool_t LoopbackConnection::sendMessage(IRemoteMessage* p_message, Array<unsigned char>* p_payload) {
  if (m_sendFails.load() || m_peer == nullptr) {
    return FALSE;
  }
  if (auto* request = dynamic_cast<IRequestRemoteMessage*>(p_message)) {
    std::lock_guard<std::mutex> guard(m_mutex);
    const uint32_t id = m_nextRequestID++;
    // The request is filed before delivery because the peer may answer before this call returns.
    // The lock ends before deliver takes the peer's mutex; holding both could deadlock when the
    // two sides send at once.
    request->getRequestRemoteMessageReserved()->setRequestID(id);
    request->addRef();
    m_pending[id] = request;
  }
  DataMessage* data = new DataMessage();
  if (p_payload != nullptr && p_payload->getSize() != 0) {
    data->setPayload(p_payload->getSize(), p_payload->getData());
  }
  // This reference belongs to the peer's inbox. A request thus gains two: one for the pending map
  // and one for the delivery.
  p_message->addRef();
  m_peer->deliver(p_message, data);
  return TRUE;
}

// Runs on the sender's thread and takes over both references. The message is recorded even if the
// connection is deaf or stopped and then drops it.
void LoopbackConnection::deliver(IRemoteMessage* p_message, DataMessage* p_data) {
  {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_received.push_back(p_message->getClassName().getData());
    if (auto* fetch = dynamic_cast<IFetchClipboardFileResponseRemoteMessage*>(p_message)) {
      m_fetchResponses.emplace_back(fetch->getRequestID(), fetch->getStatus());
    }
    if (!m_deaf.load() && !m_stop) {
      m_inbox.push_back({p_message, p_data});
      m_wake.notify_all();
      return;
    }
  }
  p_message->release();
  p_data->release();
}

void LoopbackConnection::readerLoop() {
  for (;;) {
    Delivery delivery;
    {
      std::unique_lock<std::mutex> lock(m_mutex);
      m_wake.wait(lock, [this] { return m_stop || !m_inbox.empty(); });
      // Stopping wins over queued messages; shutdown releases what is left in the inbox.
      if (m_stop) {
        return;
      }
      delivery = m_inbox.front();
      m_inbox.pop_front();
    }
    if (m_handlingDelay.load() != 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(m_handlingDelay.load()));
    }
    if (auto* response = dynamic_cast<IResponseRemoteMessage*>(delivery.m_message)) {
      IRequestRemoteMessage* request = nullptr;
      {
        std::lock_guard<std::mutex> guard(m_mutex);
        auto found = m_pending.find(response->getRequestID());
        if (found != m_pending.end()) {
          request = found->second;
          // Erased once found, so a second response with the same identifier finds no request and
          // calls nothing back.
          m_pending.erase(found);
        }
      }
      if (request != nullptr) {
        RemoteResponseCallback_FUNC callback = request->getRequestRemoteMessageReserved()->getResponseCallback();
        if (callback != nullptr) {
          (void)callback(this, request, response);
        }
        request->release();
      }
    }
    // A response goes through here as well, so a clipboard response reaches both its callback and
    // the clipboard channel. A message of no listed family keeps 0 and is just released.
    uint32_t stream = 0;
    if (delivery.m_message->findClassGUID(ZOR_FILE_REQUEST_REMOTE_MESSAGE_CLASS_GUID)) {
      stream = 6;
    } else if (delivery.m_message->findClassGUID(ZOR_CLIPBOARD_REMOTE_MESSAGE_CLASS_GUID) ||
               delivery.m_message->findClassGUID(ZOR_CLIPBOARD_REQUEST_REMOTE_MESSAGE_CLASS_GUID) ||
               delivery.m_message->findClassGUID(ZOR_CLIPBOARD_RESPONSE_REMOTE_MESSAGE_CLASS_GUID)) {
      stream = 5;
    }
    if (stream == 6 && m_fileChannel != nullptr) {
      (void)m_fileChannel->handleMessage(delivery.m_message, delivery.m_data);
    } else if (stream == 5 && m_clipboardChannel != nullptr) {
      (void)m_clipboardChannel->handleMessage(delivery.m_message, delivery.m_data);
    }
    delivery.m_message->release();
    delivery.m_data->release();
  }
}

// The delay is in microseconds. The data gets its own reference before the thread exists, so the
// caller may release its own as soon as this returns.
zor::bool_t LoopbackConnection::pushBackNewTask(RemoteConnectionTask_FUNC p_callback, AsyncData* p_data, zor::bool_t,
                                                uint64_t p_delay) {
  if (p_data != nullptr) {
    p_data->addRef();
  }
  std::lock_guard<std::mutex> guard(m_mutex);
  m_tasks.emplace_back([p_callback, p_data, p_delay] {
    if (p_delay != 0) {
      std::this_thread::sleep_for(std::chrono::microseconds(p_delay));
    }
    // The queue pointer is non-null but points to no queue: a callback may compare it with null
    // but must not use it.
    p_callback(p_data, reinterpret_cast<TaskQueue*>(1));
    if (p_data != nullptr) {
      p_data->release();
    }
  });
  return TRUE;
}

const zor::String& LoopbackConnection::getLastError() const {
  std::lock_guard<std::mutex> guard(m_mutex);
  return m_lastError;
}

void LoopbackConnection::setLastError(const String& p_error) {
  std::lock_guard<std::mutex> guard(m_mutex);
  m_lastError = p_error;
}

std::vector<std::pair<uint32_t, SendFileResponseStatusEnum>> LoopbackConnection::fetchResponses() {
  std::lock_guard<std::mutex> guard(m_mutex);
  return m_fetchResponses;
}

std::vector<std::string> LoopbackConnection::received() {
  std::lock_guard<std::mutex> guard(m_mutex);
  return m_received;
}

FileChannelPair::FileChannelPair() : m_left(new LoopbackConnection()), m_right(new LoopbackConnection()) {
  // The peers are joined before the channels start, since sendMessage fails without a peer. The
  // clipboard channels stay null for a test to install.
  m_left->m_peer = m_right;
  m_right->m_peer = m_left;
  for (LoopbackConnection* side : {m_left, m_right}) {
    side->m_fileChannel = zor_createObjectAs<IClientFileRemoteChannel>(String("ClientFileRemoteChannel"));
    EXPECT_NE(side->m_fileChannel, nullptr);
    EXPECT_TRUE(side->m_fileChannel->start(side));
  }
}

FileChannelPair::~FileChannelPair() {
  // Both sides stop before anything is released, because a running thread on one side can still
  // deliver to the other. What reaches the side already stopped is released in deliver.
  m_left->shutdown();
  m_right->shutdown();
  for (LoopbackConnection* side : {m_left, m_right}) {
    if (side->m_fileChannel != nullptr) {
      side->m_fileChannel->release();
    }
    if (side->m_clipboardChannel != nullptr) {
      side->m_clipboardChannel->release();
    }
    side->m_peer = nullptr;
  }
  m_left->release();
  m_right->release();
}

}  // namespace zor_file_test
