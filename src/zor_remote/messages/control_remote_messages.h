// The control family's messages (stream 0): the connection request that opens a session and its
// answer, the main-channel action, the authentication request and its answer, and the
// client-ownership notice. Their enumerations travel as one byte; the connections that send and
// handle them are built elsewhere. A text format writes the texts and enumerations of a message
// first and its truth values after them.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/remote/i_control_remote_messages.h"
#include "zor_common/remote/streaming_remote_settings.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_level.h"
#include "zor_remote/messages/remote_class_level.h"
#include "zor_remote/messages/remote_message_families.h"

// With p_toValue the name in p_name gives p_value, otherwise p_value gives its name; a name or
// value outside the enumeration answers FALSE and leaves the other argument as it was.
zor::bool_t zor_convertAuthenticationMethodEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue);
zor::bool_t zor_convertMainChannelActionEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue);

namespace zor {

struct ConnectionControlRequestRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IConnectionControlRequestRemoteMessage)
#define ZOR_CONNECTION_CONTROL_REQUEST_FIELDS(p_row)                                           \
  p_row(String, m_machineUserID, "machineUserID", ATTRIBUTE, String(), GET_SET(getMachineUserID, setMachineUserID)) \
  p_row(String, m_sessionID, "sessionID", ATTRIBUTE, String(), GET_SET(getSessionID, setSessionID))
  ZOR_RECORD_FIELDS(ConnectionControlRequestRemoteMessageLevel, ZOR_CONNECTION_CONTROL_REQUEST_FIELDS)
#undef ZOR_CONNECTION_CONTROL_REQUEST_FIELDS
};

class ConnectionControlRequestRemoteMessage
    : public ObjectLevelT<ConnectionControlRequestRemoteMessage,
                          ControlRequestRemoteMessageT<IConnectionControlRequestRemoteMessage>,
                          ConnectionControlRequestRemoteMessageLevel> {
 public:
  ConnectionControlRequestRemoteMessageReserved* getConnectionControlRequestRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

struct ConnectionControlResponseRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IConnectionControlResponseRemoteMessage)
#define ZOR_CONNECTION_CONTROL_RESPONSE_FIELDS(p_row)                                                    \
  p_row(EnumByte<AuthenticationMethodEnum>, m_authenticationMethod, "authenticationMethod", ATTRIBUTE,   \
        AuthenticationMethodEnum::NONE, GET(getAuthenticationMethod), &zor_convertAuthenticationMethodEnum) \
  p_row(Boolean, m_sessionSelection, "sessionSelection", ELEMENT, FALSE, GET_SET(isSessionSelection, setSessionSelection))
  ZOR_RECORD_FIELDS(ConnectionControlResponseRemoteMessageLevel, ZOR_CONNECTION_CONTROL_RESPONSE_FIELDS)
#undef ZOR_CONNECTION_CONTROL_RESPONSE_FIELDS
};

class ConnectionControlResponseRemoteMessage
    : public ObjectLevelT<ConnectionControlResponseRemoteMessage,
                          ControlResponseRemoteMessageT<IConnectionControlResponseRemoteMessage>,
                          ConnectionControlResponseRemoteMessageLevel> {
 public:
  void setAuthenticationMethod(AuthenticationMethodEnum p_method) override {
    getLevel().m_authenticationMethod = p_method;
  }
  ConnectionControlResponseRemoteMessageReserved* getConnectionControlResponseRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

struct MainChannelActionControlRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IMainChannelActionControlRemoteMessage)
#define ZOR_MAIN_CHANNEL_ACTION_FIELDS(p_row)                                                                         \
  p_row(EnumByte<MainChannelActionEnum>, m_action, "action", ATTRIBUTE, MainChannelActionEnum::NONE, GET_SET(getAction, setAction), \
        &zor_convertMainChannelActionEnum)
  ZOR_RECORD_FIELDS(MainChannelActionControlRemoteMessageLevel, ZOR_MAIN_CHANNEL_ACTION_FIELDS)
#undef ZOR_MAIN_CHANNEL_ACTION_FIELDS
};

class MainChannelActionControlRemoteMessage
    : public ObjectLevelT<MainChannelActionControlRemoteMessage,
                          ControlRemoteMessageT<IMainChannelActionControlRemoteMessage>,
                          MainChannelActionControlRemoteMessageLevel> {
 public:
  MainChannelActionControlRemoteMessageReserved* getMainChannelActionControlRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

struct AuthenticationControlRequestRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IAuthenticationControlRequestRemoteMessage)
#define ZOR_AUTHENTICATION_CONTROL_REQUEST_FIELDS(p_row)                        \
  p_row(String, m_username, "username", ATTRIBUTE, String(), GET_SET(getUsername, setUsername)) \
  p_row(String, m_password, "password", ATTRIBUTE, String(), GET_SET(getPassword, setPassword))
  ZOR_RECORD_FIELDS(AuthenticationControlRequestRemoteMessageLevel, ZOR_AUTHENTICATION_CONTROL_REQUEST_FIELDS)
#undef ZOR_AUTHENTICATION_CONTROL_REQUEST_FIELDS
};

class AuthenticationControlRequestRemoteMessage
    : public ObjectLevelT<AuthenticationControlRequestRemoteMessage,
                          ControlRequestRemoteMessageT<IAuthenticationControlRequestRemoteMessage>,
                          AuthenticationControlRequestRemoteMessageLevel> {
 public:
  AuthenticationControlRequestRemoteMessageReserved* getAuthenticationControlRequestRemoteMessageReserved()
      const override {
    return getLevelReserved();
  }
};

struct AuthenticationControlResponseRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IAuthenticationControlResponseRemoteMessage)
#define ZOR_AUTHENTICATION_CONTROL_RESPONSE_FIELDS(p_row)                                   \
  p_row(Boolean, m_valid, "valid", ELEMENT, FALSE, GET_SET(isValid, setValid))                           \
  p_row(String, m_sessionError, "sessionError", ATTRIBUTE, String(), GET_SET(getSessionError, setSessionError))
  ZOR_RECORD_FIELDS(AuthenticationControlResponseRemoteMessageLevel, ZOR_AUTHENTICATION_CONTROL_RESPONSE_FIELDS)
#undef ZOR_AUTHENTICATION_CONTROL_RESPONSE_FIELDS
};

class AuthenticationControlResponseRemoteMessage
    : public ObjectLevelT<AuthenticationControlResponseRemoteMessage,
                          ControlResponseRemoteMessageT<IAuthenticationControlResponseRemoteMessage>,
                          AuthenticationControlResponseRemoteMessageLevel> {
 public:
  AuthenticationControlResponseRemoteMessageReserved* getAuthenticationControlResponseRemoteMessageReserved()
      const override {
    return getLevelReserved();
  }
};

struct ClientOwnershipControlRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IClientOwnershipControlRemoteMessage)
#define ZOR_CLIENT_OWNERSHIP_FIELDS(p_row) p_row(Boolean, m_ownership, "ownership", ELEMENT, FALSE)
  ZOR_RECORD_FIELDS(ClientOwnershipControlRemoteMessageLevel, ZOR_CLIENT_OWNERSHIP_FIELDS)
#undef ZOR_CLIENT_OWNERSHIP_FIELDS
};

class ClientOwnershipControlRemoteMessage
    : public ObjectLevelT<ClientOwnershipControlRemoteMessage,
                          ControlRemoteMessageT<IClientOwnershipControlRemoteMessage>,
                          ClientOwnershipControlRemoteMessageLevel> {
 public:
  bool_t hasOwnership() const override { return getLevel().m_ownership; }
  void setOwnership(bool_t p_ownership) override { getLevel().m_ownership = p_ownership; }
  ClientOwnershipControlRemoteMessageReserved* getClientOwnershipControlRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

}  // namespace zor
