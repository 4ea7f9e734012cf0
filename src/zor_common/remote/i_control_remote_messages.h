// The interfaces of the control family's messages (stream 0): the connection request and answer
// that open a session, the main-channel action, the authentication request and answer, and the
// client-ownership notice. Operations that follow a companion getter were appended after it and
// keep their places.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/remote/i_remote_message_families.h"
#include "zor_common/remote/remote_enums.h"
#include "zor_common/text/string.h"

namespace zor {

// Each Reserved name in this header is an alias of the one ObjectReserved type, so the compiler
// does not tell one message's companion from another's. What keeps them apart is the getter, which
// bears the full message name, so a class that offers several of these interfaces has no clash
// between their companion getters.
typedef ObjectReserved ConnectionControlRequestRemoteMessageReserved;

// A row gives X the wrapper kind, return type, name, typed parameters, bare argument names and
// qualifier. The two lists stand in parentheses so that a comma inside them cannot split the row,
// and an empty last column leaves the operation non-const. For setSessionID this yields void,
// (const String& p_sessionID) and (p_sessionID). Counted from 0, the companion getter is row 2 and
// the session pair rows 3 and 4; moving the pair up beside the first field would push the getter
// to row 4.
#define ZOR_CONNECTION_CONTROL_REQUEST_REMOTE_MESSAGE_OPERATIONS(X)                                                          \
  X(PLAIN, const String&, getMachineUserID, (), (), const)                                                                   \
  X(PLAIN, void, setMachineUserID, (const String& p_machineUserID), (p_machineUserID), )                                     \
  X(PLAIN, ConnectionControlRequestRemoteMessageReserved*, getConnectionControlRequestRemoteMessageReserved, (), (), const)  \
  X(PLAIN, const String&, getSessionID, (), (), const)                                                                       \
  X(PLAIN, void, setSessionID, (const String& p_sessionID), (p_sessionID), )

// The operation list is passed by its bare name. With no parenthesis after it the preprocessor
// leaves it unexpanded until the declaring macro applies it to an X of its own.
ZOR_DECLARE_INTERFACE(IConnectionControlRequestRemoteMessage, IControlRequestRemoteMessage,
                      ZOR_CONNECTION_CONTROL_REQUEST_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved ConnectionControlResponseRemoteMessageReserved;

// The session-selection pair sits in rows 3 and 4, behind the companion getter in row 2. A further
// field belongs after row 4, not next to the authentication method.
#define ZOR_CONNECTION_CONTROL_RESPONSE_REMOTE_MESSAGE_OPERATIONS(X)                                                           \
  X(PLAIN, AuthenticationMethodEnum, getAuthenticationMethod, (), (), const)                                                   \
  X(PLAIN, void, setAuthenticationMethod, (AuthenticationMethodEnum p_method), (p_method), )                                   \
  X(PLAIN, ConnectionControlResponseRemoteMessageReserved*, getConnectionControlResponseRemoteMessageReserved, (), (), const)  \
  X(PLAIN, bool_t, isSessionSelection, (), (), const)                                                                          \
  X(PLAIN, void, setSessionSelection, (bool_t p_sessionSelection), (p_sessionSelection), )

ZOR_DECLARE_INTERFACE(IConnectionControlResponseRemoteMessage, IControlResponseRemoteMessage,
                      ZOR_CONNECTION_CONTROL_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved MainChannelActionControlRemoteMessageReserved;

// One field takes two rows, so the companion getter is row 2 and the last one here. A later
// operation goes below it, as in the two connection messages above.
#define ZOR_MAIN_CHANNEL_ACTION_CONTROL_REMOTE_MESSAGE_OPERATIONS(X)                                                         \
  X(PLAIN, MainChannelActionEnum, getAction, (), (), const)                                                                  \
  X(PLAIN, void, setAction, (MainChannelActionEnum p_action), (p_action), )                                                  \
  X(PLAIN, MainChannelActionControlRemoteMessageReserved*, getMainChannelActionControlRemoteMessageReserved, (), (), const)

// Derives from IControlRemoteMessage directly, not from the request or response branch, and no
// answer type for it is declared beside it.
ZOR_DECLARE_INTERFACE(IMainChannelActionControlRemoteMessage, IControlRemoteMessage,
                      ZOR_MAIN_CHANNEL_ACTION_CONTROL_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved AuthenticationControlRequestRemoteMessageReserved;

// Both texts are handed out as const references, so a caller that needs one for longer than the
// message lives has to copy it. The two setters take the same parameter type, which means the
// compiler does not notice a user name and password given the wrong way round.
#define ZOR_AUTHENTICATION_CONTROL_REQUEST_REMOTE_MESSAGE_OPERATIONS(X)                                                              \
  X(PLAIN, const String&, getUsername, (), (), const)                                                                                \
  X(PLAIN, void, setUsername, (const String& p_username), (p_username), )                                                            \
  X(PLAIN, const String&, getPassword, (), (), const)                                                                                \
  X(PLAIN, void, setPassword, (const String& p_password), (p_password), )                                                            \
  X(PLAIN, AuthenticationControlRequestRemoteMessageReserved*, getAuthenticationControlRequestRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IAuthenticationControlRequestRemoteMessage, IControlRequestRemoteMessage,
                      ZOR_AUTHENTICATION_CONTROL_REQUEST_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved AuthenticationControlResponseRemoteMessageReserved;

// The verdict and the error text are separate fields with separate setters. The text came in as
// rows 3 and 4, which leaves isValid, setValid and the companion getter at rows 0 to 2.
#define ZOR_AUTHENTICATION_CONTROL_RESPONSE_REMOTE_MESSAGE_OPERATIONS(X)                                                               \
  X(PLAIN, bool_t, isValid, (), (), const)                                                                                             \
  X(PLAIN, void, setValid, (bool_t p_valid), (p_valid), )                                                                              \
  X(PLAIN, AuthenticationControlResponseRemoteMessageReserved*, getAuthenticationControlResponseRemoteMessageReserved, (), (), const)  \
  X(PLAIN, const String&, getSessionError, (), (), const)                                                                              \
  X(PLAIN, void, setSessionError, (const String& p_sessionError), (p_sessionError), )

ZOR_DECLARE_INTERFACE(IAuthenticationControlResponseRemoteMessage, IControlResponseRemoteMessage,
                      ZOR_AUTHENTICATION_CONTROL_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved ClientOwnershipControlRemoteMessageReserved;

// The getter is named with has, not with is as the other truth values of this family are; the
// setter still drops that prefix and is setOwnership.
#define ZOR_CLIENT_OWNERSHIP_CONTROL_REMOTE_MESSAGE_OPERATIONS(X)                                                        \
  X(PLAIN, bool_t, hasOwnership, (), (), const)                                                                          \
  X(PLAIN, void, setOwnership, (bool_t p_ownership), (p_ownership), )                                                    \
  X(PLAIN, ClientOwnershipControlRemoteMessageReserved*, getClientOwnershipControlRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IClientOwnershipControlRemoteMessage, IControlRemoteMessage,
                      ZOR_CLIENT_OWNERSHIP_CONTROL_REMOTE_MESSAGE_OPERATIONS)

}  // namespace zor

// These lines stand after the namespace is closed and need the interfaces declared above them.
// Each ties an interface to its type name, which is the interface name without the leading I, and
// to a constant of the Remote GUID group. Group and constant are bare tokens that the macro puts
// together, so a new message needs its GUID constant as well as a line here.
ZOR_INTERFACE_TRAITS_BY_GUID(IConnectionControlRequestRemoteMessage, "ConnectionControlRequestRemoteMessage",
                             Remote, CONNECTION_CONTROL_REQUEST_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IConnectionControlResponseRemoteMessage, "ConnectionControlResponseRemoteMessage",
                             Remote, CONNECTION_CONTROL_RESPONSE_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IMainChannelActionControlRemoteMessage, "MainChannelActionControlRemoteMessage",
                             Remote, MAIN_CHANNEL_ACTION_CONTROL_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IAuthenticationControlRequestRemoteMessage, "AuthenticationControlRequestRemoteMessage",
                             Remote, AUTHENTICATION_CONTROL_REQUEST_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IAuthenticationControlResponseRemoteMessage, "AuthenticationControlResponseRemoteMessage",
                             Remote, AUTHENTICATION_CONTROL_RESPONSE_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IClientOwnershipControlRemoteMessage, "ClientOwnershipControlRemoteMessage",
                             Remote, CLIENT_OWNERSHIP_CONTROL_REMOTE_MESSAGE)
