// The wrappers of the session components, which only forward (see w_remote_object.h).
#pragma once

#include "zor_common/remote/i_remote_sessions.h"
#include "zor_common/wrappers/w_remote_object.h"

ZOR_DEFINE_REMOTE_SESSION_WRAPPER(RemoteSessionStore, ZOR_REMOTE_SESSION_STORE_OPERATIONS)
ZOR_DEFINE_REMOTE_SESSION_WRAPPER(RemoteSessionManager, ZOR_REMOTE_SESSION_MANAGER_OPERATIONS)
ZOR_DEFINE_REMOTE_SESSION_WRAPPER(RemoteVirtualSessionBackend, ZOR_REMOTE_VIRTUAL_SESSION_BACKEND_OPERATIONS)
