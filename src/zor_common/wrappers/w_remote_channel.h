// The wrappers of the channel base and of the two main channels (see w_remote_object.h).
#pragma once

#include "zor_common/remote/i_remote_channel.h"
#include "zor_common/wrappers/w_remote_object.h"

ZOR_DEFINE_REMOTE_OBJECT_WRAPPER(RemoteChannel, RemoteObject, ZOR_REMOTE_CHANNEL_OPERATIONS)
ZOR_DEFINE_REMOTE_OBJECT_WRAPPER(ServerMainRemoteChannel, RemoteChannel, ZOR_SERVER_MAIN_REMOTE_CHANNEL_OPERATIONS)
ZOR_DEFINE_REMOTE_OBJECT_WRAPPER(ClientMainRemoteChannel, RemoteChannel, ZOR_CLIENT_MAIN_REMOTE_CHANNEL_OPERATIONS)
