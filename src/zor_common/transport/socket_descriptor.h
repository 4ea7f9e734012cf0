// The option, blocking and time-out calls on a socket descriptor that the network sockets and the
// Unix-domain sockets share word for word. Each takes the function text of the socket operation
// that asked, so its log lines name that operation.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"

// The system's text for an error number; never null, safe from any thread.
const char* zor_describeSocketError(int p_error);

// The outcome of one send (p_receive false) or receive call that returned p_result, taken before
// anything else can touch errno: true with *p_done (unless null) the bytes it moved, none when the
// call would have blocked or, unless p_failOnInterrupt, was interrupted; false when the
// connection failed, p_reason then saying why (a receive's 0 is the peer's close).
[[nodiscard]] zor::bool_t zor_settleSocketTransfer(ssize_t p_result, zor::bool_t p_receive, size_t* p_done,
                                                   zor::bool_t p_failOnInterrupt, const char*& p_reason);

// A socket created from here on is close-on-exec: a program started by this process never
// inherits a connection.
int32_t zor_openSocketDescriptor(const char* p_function, int p_family, int p_type, int p_protocol);

// An integer option read as a flag: true only when it reads exactly 1. p_label names the option
// in the failure line ("no_delay").
[[nodiscard]] zor::bool_t zor_getSocketFlag(const char* p_function, int32_t p_socket, int p_level, int p_name,
                                            const char* p_label);
[[nodiscard]] zor::bool_t zor_setSocketFlag(const char* p_function, int32_t p_socket, int p_level, int p_name,
                                            zor::bool_t p_value, const char* p_label);

[[nodiscard]] zor::bool_t zor_getSocketLinger(const char* p_function, int32_t p_socket, zor::bool_t& p_enabled,
                                              uint32_t& p_seconds);
[[nodiscard]] zor::bool_t zor_setSocketLinger(const char* p_function, int32_t p_socket, zor::bool_t p_enabled,
                                              uint32_t p_seconds);

// SO_SNDBUF or SO_RCVBUF as the system reports it; 0 on failure. The setter returns 1 or 0.
uint32_t zor_getSocketBufferSize(const char* p_function, int32_t p_socket, int p_name, const char* p_label);
uint32_t zor_setSocketBufferSize(const char* p_function, int32_t p_socket, int p_name, uint32_t p_size,
                                 const char* p_label);

// Sets or clears O_NONBLOCK and records the new mode in p_blocking; a request for the recorded
// mode makes no system call.
[[nodiscard]] zor::bool_t zor_setSocketBlocking(const char* p_function, int32_t p_socket, zor::bool_t& p_blocking,
                                                zor::bool_t p_wanted);

// Bounds every blocking send, receive, accept and connect on the descriptor by p_milliseconds.
[[nodiscard]] zor::bool_t zor_setSocketWaitTimeout(const char* p_function, int32_t p_socket, uint32_t p_milliseconds);
