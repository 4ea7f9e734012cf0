// The wrappers of the two connection ends (see w_remote_object.h).
#pragma once

#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/wrappers/w_remote_object.h"

ZOR_DEFINE_REMOTE_OBJECT_WRAPPER(RemoteConnection, RemoteObject, ZOR_REMOTE_CONNECTION_OPERATIONS)
ZOR_DEFINE_REMOTE_OBJECT_WRAPPER(ServerToClientRemoteConnection, RemoteConnection,
                                 ZOR_SERVER_TO_CLIENT_REMOTE_CONNECTION_OPERATIONS)
ZOR_DEFINE_REMOTE_OBJECT_WRAPPER(ClientToServerRemoteConnection, RemoteConnection,
                                 ZOR_CLIENT_TO_SERVER_REMOTE_CONNECTION_OPERATIONS)
