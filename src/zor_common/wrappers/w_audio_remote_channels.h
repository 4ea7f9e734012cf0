// The wrappers of the two ends of the audio channel (see w_remote_object.h).
#pragma once

#include "zor_common/remote/i_audio_remote_channels.h"
#include "zor_common/wrappers/w_remote_channel.h"

ZOR_DEFINE_REMOTE_OBJECT_WRAPPER(ServerAudioRemoteChannel, RemoteChannel, ZOR_SERVER_AUDIO_REMOTE_CHANNEL_OPERATIONS)
ZOR_DEFINE_REMOTE_OBJECT_WRAPPER(ClientAudioRemoteChannel, RemoteChannel, ZOR_CLIENT_AUDIO_REMOTE_CHANNEL_OPERATIONS)
