// The wrappers of the display channel pair (see w_remote_object.h).
#pragma once

#include "zor_common/remote/i_display_remote_channels.h"
#include "zor_common/wrappers/w_remote_channel.h"

ZOR_DEFINE_REMOTE_OBJECT_WRAPPER(ServerDisplayRemoteChannel, RemoteChannel, ZOR_SERVER_DISPLAY_REMOTE_CHANNEL_OPERATIONS)
ZOR_DEFINE_REMOTE_OBJECT_WRAPPER(ClientDisplayRemoteChannel, RemoteChannel, ZOR_CLIENT_DISPLAY_REMOTE_CHANNEL_OPERATIONS)
