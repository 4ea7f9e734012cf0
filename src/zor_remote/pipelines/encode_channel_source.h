// Where the server's encode pipelines find the channel an encoded item goes to. The connection's
// channel getters hand out their member without a reference, and the viewer may stop the main
// channel (which drops the display and audio channels) while results are on their way; a
// connection that lets that happen gives its pipelines a source that reads and retains the channel
// under the same lock as its setter swaps it, so the send under way keeps a whole channel.
#pragma once

namespace zor {

class IServerAudioRemoteChannel;
class IServerDisplayRemoteChannel;
class IServerToClientRemoteConnection;

// Each answers the connection's channel with a reference for the caller, or null when it has none.
struct EncodeChannelSource {
  IServerDisplayRemoteChannel* (*m_acquireDisplayChannel)(IServerToClientRemoteConnection* p_connection);
  IServerAudioRemoteChannel* (*m_acquireAudioChannel)(IServerToClientRemoteConnection* p_connection);
};

// Reads the connection's getters and takes the reference after them: enough for a connection whose
// channels stay while its pipelines run.
const EncodeChannelSource& zor_getPlainEncodeChannelSource();

// The channels through p_source, or through the plain source when p_source is null.
IServerDisplayRemoteChannel* zor_acquireEncodeDisplayChannel(const EncodeChannelSource* p_source,
                                                             IServerToClientRemoteConnection* p_connection);
IServerAudioRemoteChannel* zor_acquireEncodeAudioChannel(const EncodeChannelSource* p_source,
                                                         IServerToClientRemoteConnection* p_connection);

}  // namespace zor
