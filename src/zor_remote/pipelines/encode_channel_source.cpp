#include "zor_remote/pipelines/encode_channel_source.h"

#include "zor_common/base/log.h"
#include "zor_common/remote/i_audio_remote_channels.h"
#include "zor_common/remote/i_display_remote_channels.h"
#include "zor_common/remote/i_remote_connection.h"

namespace zor {

namespace {

IServerDisplayRemoteChannel* acquirePlainDisplayChannel(IServerToClientRemoteConnection* p_connection) {
  IServerDisplayRemoteChannel* channel = p_connection->getDisplayChannel();
  if (channel != nullptr) {
    channel->addRef();
  }
  return channel;
}

IServerAudioRemoteChannel* acquirePlainAudioChannel(IServerToClientRemoteConnection* p_connection) {
  IServerAudioRemoteChannel* channel = p_connection->getAudioChannel();
  if (channel != nullptr) {
    channel->addRef();
  }
  return channel;
}

const EncodeChannelSource PLAIN_SOURCE{&acquirePlainDisplayChannel, &acquirePlainAudioChannel};

}  // namespace

const EncodeChannelSource& zor_getPlainEncodeChannelSource() { return PLAIN_SOURCE; }

IServerDisplayRemoteChannel* zor_acquireEncodeDisplayChannel(const EncodeChannelSource* p_source,
                                                             IServerToClientRemoteConnection* p_connection) {
  ZOR_ASSERT(p_connection != NULL);
  const EncodeChannelSource& source = p_source != nullptr ? *p_source : PLAIN_SOURCE;
  ZOR_ASSERT(source.m_acquireDisplayChannel != NULL);
  return source.m_acquireDisplayChannel(p_connection);
}

IServerAudioRemoteChannel* zor_acquireEncodeAudioChannel(const EncodeChannelSource* p_source,
                                                         IServerToClientRemoteConnection* p_connection) {
  ZOR_ASSERT(p_connection != NULL);
  const EncodeChannelSource& source = p_source != nullptr ? *p_source : PLAIN_SOURCE;
  ZOR_ASSERT(source.m_acquireAudioChannel != NULL);
  return source.m_acquireAudioChannel(p_connection);
}

}  // namespace zor
