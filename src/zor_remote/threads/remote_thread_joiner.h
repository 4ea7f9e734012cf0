// The joiner of the remote module's threads that end where they cannot be joined.
#pragma once

namespace zor {

class ThreadJoiner;

// Joins the threads of the module's objects that end where they cannot be joined: a connection
// released from a callback on one of its own threads hands that thread here. It is the module's
// own, made on first use and destroyed with the module's code, so it outlives every connection,
// channel and thread handed to it, whoever owns them; its destruction joins what is still handed.
ThreadJoiner& zor_getRemoteThreadJoiner();

}  // namespace zor
