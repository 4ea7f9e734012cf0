// The remote module's entry points. The application stores remoteInitialize as the remote
// module's initialise function and asks its application data to initialise the module; from then
// on every remote class is created through the allocator registries, by its class GUID with the
// empty template type name or by its type name ("@200" for the ping).
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_remote/messages/remote_message_classes.h"

namespace zor {

class ApplicationData;
class ThreadJoiner;

// Refuses a missing application data and one whose framework version differs from the module's in
// its major or minor part (WARN lines); otherwise installs it and initialises the common, core,
// picture, sample and system modules in that order, storing each one's own initialise function
// where the application stored none. A failing dependency logs a WARN line and answers false
// before any class is registered; a failing system module ends the process after its ERROR line.
// Then files all 108 classes and lists remoteDeinitialize.
bool_t remoteInitialize(ApplicationData* p_appData);
// Everything the module set up lives in the application data; this only reports a missing one.
void remoteDeinitialize();

// Joins the threads of the module's objects that end where they cannot be joined: a connection
// released from a callback on one of its own threads hands that thread here. It is the module's
// own, made on first use and destroyed with the module's code, so it outlives every connection,
// channel and thread handed to it, whoever owns them; its destruction joins what is still handed.
ThreadJoiner& zor_getRemoteThreadJoiner();

}  // namespace zor
