// The one send of a stream update from the server's audio and display channels: the update's
// message, filled from the packed data, leaves on the connection with the packed bytes as its
// payload, and an update that asks for an acknowledgement counts against its stream's flow
// control from its send time on. The channels differ only in the message kind and its fields, the
// record that keeps a stream's send times, and their log lines, which keep the sender's own
// function text.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/os/time.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/mutex_guard.h"
#include "zor_remote/channels/remote_channel_objects.h"

namespace zor {

// What one channel's updates are: their message class, and the texts of the sender's log lines.
struct StreamUpdateKind {
  GUID_t m_classGUID;
  // The assertion raised when the message cannot be made.
  const char* m_creation;
  const char* m_noConnection;
  const char* m_noData;
  const char* m_sendFailed;
};

// Sends p_message on p_connection with p_packed's bytes, when there are any, as its payload.
bool_t zor_sendStreamUpdateMessage(IServerToClientRemoteConnection* p_connection, IRemoteMessage* p_message,
                                   const Array<uint8_t>* p_packed);

// The update of p_data for stream p_streamID, logged under p_function. p_fill sets the message's
// own fields from p_data and answers its packed bytes (or null); a sent update that asks for an
// acknowledgement is entered by p_recordSend into its stream's record in p_pending, made for the
// first one, under p_pendingMutex: whatever the acknowledgement will settle is counted in the same
// hold, before the acknowledgement can arrive.
template <typename M, typename D, typename R, typename S, typename F>
bool_t zor_sendStreamUpdate(const StreamUpdateKind& p_kind, const char* p_function,
                            IServerToClientRemoteConnection* p_connection, uint32_t p_streamID, D* p_data,
                            bool_t p_ackRequested, Mutex& p_pendingMutex, HashMap<uint32_t, R>& p_pending,
                            S p_recordSend, F p_fill) {
  if (p_connection == nullptr) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, "%s", p_kind.m_noConnection);
    return FALSE;
  }
  if (p_data == nullptr) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, "%s", p_kind.m_noData);
    return FALSE;
  }
  M* message = createByClass<M>(p_kind.m_classGUID, p_kind.m_creation, p_function);
  const Array<uint8_t>* packed = p_fill(message, p_data);
  message->setAckRequested(p_ackRequested);
  const bool_t sent = zor_sendStreamUpdateMessage(p_connection, message, packed);
  message->release();
  if (!sent) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, "%s", p_kind.m_sendFailed);
    return FALSE;
  }
  if (!p_ackRequested) {
    return TRUE;
  }
  MutexGuard guard(p_pendingMutex);
  auto it = p_pending.find(p_streamID);
  if (it != p_pending.end()) {
    p_recordSend(it->m_second);
  } else {
    R record;
    p_recordSend(record);
    (void)p_pending.pushBack(p_streamID, record, nullptr);
  }
  return TRUE;
}

}  // namespace zor
