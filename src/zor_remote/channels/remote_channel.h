// The base of every channel: the round-trip time of its connection, in nanoseconds, which the main
// channel measures and hands to every other channel through updateNetworkRTT. Stored atomically:
// the main channel writes it on the connection's reader thread while a channel's own threads read
// it. A channel keeps nothing that a copy or a document would carry.
//
// A channel's messages come on one thread: the connection's receive thread, or its task thread for
// the server's input and clipboard channels. Debug builds assert it: the first message after a
// start binds the handling to its thread.
#pragma once

#include <cstdint>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/base/atomic.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/remote/i_remote_channel.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/wrappers/w_object.h"
#include "zor_common/zor_threading/sequence_checker.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_remote/messages/remote_class_level.h"

namespace zor {

struct RemoteChannelLevel : StatelessLevelSteps {
  ZOR_REMOTE_CLASS_IDENTITY(IRemoteChannel)

  Atomic<int64_t> m_networkRTT;
  // The thread of handleMessage.
  [[no_unique_address]] SequenceChecker m_handlerSequence;

  void init_This() { m_networkRTT.exchange(0); }
};

template <typename I>
class RemoteChannelT : public WrapperLevelT<RemoteChannelT<I>, WObjectT<I, IObject>, RemoteChannelLevel> {
 public:
  void updateNetworkRTT(int64_t p_rtt) override { this->getLevel().m_networkRTT.exchange(p_rtt); }
  RemoteChannelReserved* getRemoteChannelReserved() const override { return this->getLevelReserved(); }

  // The last round-trip time handed in, in nanoseconds; 0 before the first.
  int64_t getNetworkRTT() const { return this->getLevel().m_networkRTT.get(); }

 protected:
  // The start of a channel, which may run on another thread than the last one's messages did.
  void detachHandlerSequence() { this->getLevel().m_handlerSequence.detach(); }
  // A failed assertion, in debug builds, when a message comes on another thread than the first
  // one since the start.
  void assertHandlerSequence() const { ZOR_ASSERT_SEQUENCE(this->getLevel().m_handlerSequence); }
};

typedef RemoteChannelT<IRemoteChannel> RemoteChannel;

}  // namespace zor
