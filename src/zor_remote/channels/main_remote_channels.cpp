#include "zor_remote/channels/main_remote_channels.h"

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/os/time.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_audio_remote_channels.h"
#include "zor_common/remote/i_display_remote_channels.h"
#include "zor_common/remote/i_input_clipboard_file_remote_channels.h"
#include "zor_common/remote/i_main_remote_messages.h"
#include "zor_common/remote/remote_enums.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_remote/channels/remote_channel_objects.h"

// A log line under p_function: the steps below log as the operation that runs them.
#define ZOR_LOG_AS(p_function, p_level, ...) zor_printLog(ZOR_MODULE_NAME, FALSE, (p_level), (p_function), __VA_ARGS__)

namespace zor {

namespace {

// What the log lines, the assertions and the viewer's follow-up say about one channel.
struct ChannelNames {
  RemoteChannelTypeEnum m_type;
  const char* m_name;
  const char* m_title;
  const char* m_assertion;
  // The level of the viewer's "request rejected" lines.
  LogLevelEnum m_rejectionLevel;
  // The layout request the viewer sends once its end started, or null.
  const GUID_t* m_layoutRequestGUID;
  const char* m_layoutRequestAssertion;
};

const ChannelNames AUDIO_NAMES = {RemoteChannelTypeEnum::AUDIO, "audio", "Audio", "audioChannel != NULL",
                                  LogLevelEnum::WARN, &ZOR_LAYOUT_GET_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID,
                                  "layoutGetRequestAudio != NULL"};
const ChannelNames DISPLAY_NAMES = {RemoteChannelTypeEnum::DISPLAY, "display", "Display", "displayChannel != NULL",
                                    LogLevelEnum::WARN, &ZOR_LAYOUT_GET_DISPLAY_REQUEST_REMOTE_MESSAGE_CLASS_GUID,
                                    "layoutGetRequestDisplay != NULL"};
const ChannelNames INPUT_NAMES = {RemoteChannelTypeEnum::INPUT, "input", "Input", "inputChannel != NULL",
                                  LogLevelEnum::INFO, nullptr, nullptr};
const ChannelNames CLIPBOARD_NAMES = {RemoteChannelTypeEnum::CLIPBOARD, "clipboard", "Clipboard",
                                      "clipboardChannel != NULL", LogLevelEnum::INFO, nullptr, nullptr};
const ChannelNames FILE_NAMES = {RemoteChannelTypeEnum::FILE, "file", "File", "fileChannel != NULL",
                                 LogLevelEnum::INFO, nullptr, nullptr};

// One channel of a connection end: its names, its slot in the connection, the class of this end
// and the configuration flag that enables it.
template <typename Connection, typename Channel, typename Settings>
struct ChannelSlot {
  typedef Channel ChannelType;
  const ChannelNames& m_names;
  Channel* (Connection::*m_get)() const;
  void (Connection::*m_set)(Channel*);
  const GUID_t& m_classGUID;
  uint8_t (*m_enabled)(const Settings&);
};

// The five channels of each end, in the order they are asked for, stopped and told the
// round-trip time: audio, display, input, clipboard, file.
template <typename F>
void forEachServerChannel(F&& p_step) {
  typedef IServerToClientRemoteConnection C;
  typedef ServerRemoteSettings S;
  p_step(ChannelSlot<C, IServerAudioRemoteChannel, S>{AUDIO_NAMES, &C::getAudioChannel, &C::setAudioChannel,
                                                      ZOR_SERVER_AUDIO_REMOTE_CHANNEL_CLASS_GUID,
                                                      [](const S& p_s) { return p_s.m_audio.m_channelEnabled; }});
  p_step(ChannelSlot<C, IServerDisplayRemoteChannel, S>{DISPLAY_NAMES, &C::getDisplayChannel, &C::setDisplayChannel,
                                                        ZOR_SERVER_DISPLAY_REMOTE_CHANNEL_CLASS_GUID,
                                                        [](const S& p_s) { return p_s.m_display.m_channelEnabled; }});
  p_step(ChannelSlot<C, IServerInputRemoteChannel, S>{INPUT_NAMES, &C::getInputChannel, &C::setInputChannel,
                                                      ZOR_SERVER_INPUT_REMOTE_CHANNEL_CLASS_GUID,
                                                      [](const S& p_s) { return p_s.m_input.m_channelEnabled; }});
  p_step(ChannelSlot<C, IServerClipboardRemoteChannel, S>{
      CLIPBOARD_NAMES, &C::getClipboardChannel, &C::setClipboardChannel, ZOR_SERVER_CLIPBOARD_REMOTE_CHANNEL_CLASS_GUID,
      [](const S& p_s) { return p_s.m_clipboard.m_channelEnabled; }});
  p_step(ChannelSlot<C, IServerFileRemoteChannel, S>{FILE_NAMES, &C::getFileChannel, &C::setFileChannel,
                                                     ZOR_SERVER_FILE_REMOTE_CHANNEL_CLASS_GUID,
                                                     [](const S& p_s) { return p_s.m_file.m_channelEnabled; }});
}

template <typename F>
void forEachClientChannel(F&& p_step) {
  typedef IClientToServerRemoteConnection C;
  typedef ClientRemoteSettings S;
  p_step(ChannelSlot<C, IClientAudioRemoteChannel, S>{AUDIO_NAMES, &C::getAudioChannel, &C::setAudioChannel,
                                                      ZOR_CLIENT_AUDIO_REMOTE_CHANNEL_CLASS_GUID,
                                                      [](const S& p_s) { return p_s.m_audio.m_channelEnabled; }});
  p_step(ChannelSlot<C, IClientDisplayRemoteChannel, S>{DISPLAY_NAMES, &C::getDisplayChannel, &C::setDisplayChannel,
                                                        ZOR_CLIENT_DISPLAY_REMOTE_CHANNEL_CLASS_GUID,
                                                        [](const S& p_s) { return p_s.m_display.m_channelEnabled; }});
  p_step(ChannelSlot<C, IClientInputRemoteChannel, S>{INPUT_NAMES, &C::getInputChannel, &C::setInputChannel,
                                                      ZOR_CLIENT_INPUT_REMOTE_CHANNEL_CLASS_GUID,
                                                      [](const S& p_s) { return p_s.m_input.m_channelEnabled; }});
  p_step(ChannelSlot<C, IClientClipboardRemoteChannel, S>{
      CLIPBOARD_NAMES, &C::getClipboardChannel, &C::setClipboardChannel, ZOR_CLIENT_CLIPBOARD_REMOTE_CHANNEL_CLASS_GUID,
      [](const S& p_s) { return p_s.m_clipboard.m_channelEnabled; }});
  p_step(ChannelSlot<C, IClientFileRemoteChannel, S>{FILE_NAMES, &C::getFileChannel, &C::setFileChannel,
                                                     ZOR_CLIENT_FILE_REMOTE_CHANNEL_CLASS_GUID,
                                                     [](const S& p_s) { return p_s.m_file.m_channelEnabled; }});
}

// Stops the channel of p_slot, when the connection has one, and takes it off the connection;
// false when its stop failed.
template <typename Connection, typename Slot>
bool_t stopChannel(Connection* p_connection, const Slot& p_slot, const char* p_function) {
  typename Slot::ChannelType* channel = (p_connection->*p_slot.m_get)();
  if (channel == nullptr) {
    return TRUE;
  }
  zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::INFO, p_function, "Stop %s channel", p_slot.m_names.m_name);
  bool_t result = TRUE;
  if (!channel->stop()) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, "Unable to stop %s channel",
                 p_slot.m_names.m_name);
    result = FALSE;
  }
  (p_connection->*p_slot.m_set)(nullptr);
  zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::INFO, p_function, "%s channel stopped", p_slot.m_names.m_title);
  return result;
}

// Creates this end of p_slot's channel, starts it and puts it in the connection; a channel already
// open there is stopped and released first, so two never run side by side. The channel is
// published only once started, so the connection's other threads never see it half made; the
// messages it is to handle arrive on this thread, after the publication. A channel that does not
// start leaves the slot empty. Either way the connection holds the only reference kept.
template <typename Connection, typename Slot>
bool_t openChannel(Connection* p_connection, const Slot& p_slot, const char* p_function) {
  typedef typename Slot::ChannelType Channel;
  Channel* channel = createByClass<Channel>(p_slot.m_classGUID, p_slot.m_names.m_assertion, p_function);
  (void)stopChannel(p_connection, p_slot, p_function);
  const bool_t started = channel->start(p_connection);
  if (started) {
    (p_connection->*p_slot.m_set)(channel);
  }
  channel->release();
  return started;
}

template <typename Connection, typename ForEach>
bool_t stopChannels(Connection* p_connection, ForEach p_forEach, const char* p_function) {
  if (p_connection == nullptr) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, "Cannot stop main channel with NULL connection");
    return FALSE;
  }
  bool_t result = TRUE;
  p_forEach([&](const auto& p_slot) {
    if (!stopChannel(p_connection, p_slot, p_function)) {
      result = FALSE;
    }
  });
  return result;
}

template <typename T>
T* createMessage(const GUID_t& p_classGUID, const char* p_assertion, const char* p_function) {
  return createByClass<T>(p_classGUID, p_assertion, p_function);
}

// The first half of the ping loop's step on a pong: the round trip since the ping left, stored as
// p_mainChannel's own and handed to every other channel of the connection; answers it in whole
// milliseconds.
template <typename Connection, typename MainChannel, typename ForEach>
uint32_t measureRoundTrip(Connection* p_connection, MainChannel* p_mainChannel, int64_t p_pingSendTime,
                          ForEach p_forEach, const char* p_function) {
  const int64_t rtt = zor_getCurrentTime() - p_pingSendTime;
  p_mainChannel->updateNetworkRTT(rtt);
  const uint32_t ms = static_cast<uint32_t>(rtt / 1000000);
  zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::TRACE, p_function, "Network RTT:%u ms", ms);
  p_forEach([&](const auto& p_slot) {
    typename std::decay_t<decltype(p_slot)>::ChannelType* channel = (p_connection->*p_slot.m_get)();
    if (channel != nullptr) {
      channel->updateNetworkRTT(rtt);
    }
  });
  return ms;
}

// Pings leave every 200 ms, or at once after a round trip that took longer.
uint64_t nextPingDelay(uint32_t p_ms) { return p_ms <= 199 ? static_cast<uint64_t>(200 - p_ms) * 1000 : 0; }

template <typename Connection>
void sendPingOn(Connection* p_connection, Atomic<int64_t>& p_pingSendTime, const char* p_function) {
  IPingMainRemoteMessage* ping =
      createMessage<IPingMainRemoteMessage>(ZOR_PING_MAIN_REMOTE_MESSAGE_CLASS_GUID, "ping != NULL", p_function);
  (void)p_connection->sendMessageAsync(ping, nullptr);
  p_pingSendTime.exchange(zor_getCurrentTime());
  ping->release();
}

template <typename Connection>
void sendPongOn(Connection* p_connection, const char* p_function) {
  IPongMainRemoteMessage* pong =
      createMessage<IPongMainRemoteMessage>(ZOR_PONG_MAIN_REMOTE_MESSAGE_CLASS_GUID, "pong != NULL", p_function);
  (void)p_connection->sendMessageAsync(pong, nullptr);
  pong->release();
}

}  // namespace

// ---- Server ----

bool_t ServerMainRemoteChannel::start(IServerToClientRemoteConnection* p_connection) {
  detachHandlerSequence();
  if (p_connection == nullptr) {
    ZOR_LOG_WARN("Cannot start main channel with NULL connection");
    return FALSE;
  }
  getLevel().m_connection = p_connection;
  sendPing();
  return TRUE;
}

bool_t ServerMainRemoteChannel::stop() {
  return stopChannels(getLevel().m_connection, [](auto&& p_step) { forEachServerChannel(p_step); }, ZOR_FUNCTION);
}

bool_t ServerMainRemoteChannel::handleMessage(IRemoteMessage* p_message, DataMessage*) {
  assertHandlerSequence();
  IServerToClientRemoteConnection* connection = getLevel().m_connection;
  if (p_message->findClassGUID(ZOR_STREAMING_SETTINGS_MAIN_REQUEST_REMOTE_MESSAGE_CLASS_GUID)) {
    auto* request = dynamic_cast<IStreamingSettingsMainRequestRemoteMessage*>(p_message);
    ZOR_LOG_INFO("Received streaming settings request from client");
    // The viewer's bounds on the dynamic quality are kept only within the server's own. The
    // settings are stored once narrowed, in one step: the slicer reads them from its thread, and
    // sees one request's values whole.
    StreamingRemoteSettings settings = request->getSettings();
    DisplayStreamingRemoteSettings& display = settings.m_display;
    const DisplayServerRemoteSettings& limits = connection->getServerSettings().m_display;
    if (limits.m_dynamicQualityMin > display.m_dynamicQualityMin) {
      display.m_dynamicQualityMin = limits.m_dynamicQualityMin;
    }
    if (limits.m_dynamicQualityMax < display.m_dynamicQualityMax) {
      display.m_dynamicQualityMax = limits.m_dynamicQualityMax;
    }
    connection->setStreamingSettings(settings);
    auto* response = createMessage<IStreamingSettingsMainResponseRemoteMessage>(
        ZOR_STREAMING_SETTINGS_MAIN_RESPONSE_REMOTE_MESSAGE_CLASS_GUID, "streamingSettingsReponse != NULL",
        ZOR_FUNCTION);
    response->setRequestID(request->getRequestID());
    (void)connection->sendMessageAsync(response, nullptr);
    response->release();
  } else if (p_message->findClassGUID(ZOR_CHANNEL_MAIN_REQUEST_REMOTE_MESSAGE_CLASS_GUID)) {
    auto* request = dynamic_cast<IChannelMainRequestRemoteMessage*>(p_message);
    auto* response = createMessage<IChannelMainResponseRemoteMessage>(
        ZOR_CHANNEL_MAIN_RESPONSE_REMOTE_MESSAGE_CLASS_GUID, "channelResponse != NULL", ZOR_FUNCTION);
    response->setRequestID(request->getRequestID());
    response->setType(request->getType());
    RemoteChannelStatusEnum status = RemoteChannelStatusEnum::UNSUPPORTED;
    bool_t known = FALSE;
    const char* const function = ZOR_FUNCTION;
    forEachServerChannel([&](const auto& p_slot) {
      if (p_slot.m_names.m_type != request->getType()) {
        return;
      }
      known = TRUE;
      ZOR_LOG_AS(function, LogLevelEnum::INFO, "Received request for %s channel", p_slot.m_names.m_name);
      if (p_slot.m_enabled(connection->getServerSettings()) == 0) {
        status = RemoteChannelStatusEnum::DISABLED;
      } else if (openChannel(connection, p_slot, function)) {
        status = RemoteChannelStatusEnum::ACCEPTED;
      } else {
        ZOR_LOG_AS(function, LogLevelEnum::WARN, "Unable to start %s channel. Reject with negative response",
                   p_slot.m_names.m_name);
        status = RemoteChannelStatusEnum::DISABLED;
      }
    });
    if (!known) {
      ZOR_LOG_INFO("Received request for unknown channel. Reject with negative response");
    }
    response->setStatus(status);
    (void)connection->sendMessageAsync(response, nullptr);
    response->release();
  } else if (p_message->findClassGUID(ZOR_PING_MAIN_REMOTE_MESSAGE_CLASS_GUID)) {
    const ServerEventPing_FUNC onPing = connection->getEventPing();
    if (onPing != nullptr) {
      onPing(connection);
    }
    sendPongOn(connection, ZOR_FUNCTION);
  } else if (p_message->findClassGUID(ZOR_PONG_MAIN_REMOTE_MESSAGE_CLASS_GUID)) {
    const uint32_t ms = measureRoundTrip(connection, this, getLevel().m_pingSendTime.get(),
                                         [](auto&& p_step) { forEachServerChannel(p_step); }, ZOR_FUNCTION);
    SendServerPingMessage* data = new SendServerPingMessage(connection, this);
    (void)connection->pushBackNewTask(&ServerMainRemoteChannel::asyncTaskSendPingMessage, data, FALSE,
                                      nextPingDelay(ms));
    data->release();
  }
  return TRUE;
}

void ServerMainRemoteChannel::sendPing() { sendPingOn(getLevel().m_connection, getLevel().m_pingSendTime, ZOR_FUNCTION); }

void ServerMainRemoteChannel::asyncTaskSendPingMessage(AsyncData* p_asyncData, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_asyncData != NULL);
  ZOR_ASSERT(p_taskQueue != NULL);
  SendServerPingMessage* data = static_cast<SendServerPingMessage*>(p_asyncData);
  IServerToClientRemoteConnection* connection = data->m_connection;
  ServerMainRemoteChannel* mainChannel = data->m_mainChannel;
  ZOR_ASSERT(connection != NULL);
  ZOR_ASSERT(mainChannel != NULL);
  sendPingOn(connection, mainChannel->getLevel().m_pingSendTime, ZOR_FUNCTION);
}

SendServerPingMessage::SendServerPingMessage(IServerToClientRemoteConnection* p_connection,
                                             ServerMainRemoteChannel* p_mainChannel)
    : m_connection(p_connection), m_mainChannel(p_mainChannel) {
  ZOR_ASSERT(p_connection != NULL);
  m_connection->addRef();
  if (m_mainChannel != nullptr) {
    m_mainChannel->addRef();
  }
}

SendServerPingMessage::~SendServerPingMessage() {
  ZOR_ASSERT(m_connection != NULL);
  ZOR_ASSERT(m_mainChannel != NULL);
  m_mainChannel->release();
  m_connection->release();
}

// ---- Viewer ----

namespace {

// The end of a failed start: the connection's status callback hears that it ended.
bool_t failClientStart(IClientToServerRemoteConnection* p_connection) {
  const ClientEventStatus_FUNC onStatus = p_connection->getEventStatus();
  if (onStatus != nullptr) {
    onStatus(p_connection, 1);
  }
  return FALSE;
}

const String& connectionDroppedText() {
  static const String s_text("Connection dropped");
  return s_text;
}

}  // namespace

bool_t ClientMainRemoteChannel::start(IClientToServerRemoteConnection* p_connection) {
  detachHandlerSequence();
  if (p_connection == nullptr) {
    ZOR_LOG_WARN("Cannot start main channel with NULL connection");
    return FALSE;
  }
  getLevel().m_connection = p_connection;
  auto* settings = createMessage<IStreamingSettingsMainRequestRemoteMessage>(
      ZOR_STREAMING_SETTINGS_MAIN_REQUEST_REMOTE_MESSAGE_CLASS_GUID, "streamingSettingsRequest != NULL", ZOR_FUNCTION);
  settings->setSettings(p_connection->getStreamingSettings());
  const bool_t settingsSent = p_connection->sendMessage(settings, nullptr);
  settings->release();
  if (!settingsSent) {
    ZOR_LOG_WARN("Unable to send streaming settings request to server");
    p_connection->setLastError(connectionDroppedText());
    return failClientStart(p_connection);
  }
  bool_t sent = TRUE;
  const char* const function = ZOR_FUNCTION;
  forEachClientChannel([&](const auto& p_slot) {
    if (!sent || p_slot.m_enabled(p_connection->getClientSettings()) == 0) {
      return;
    }
    ZOR_LOG_AS(function, LogLevelEnum::INFO, "Send %s channel request to server", p_slot.m_names.m_name);
    auto* request = createMessage<IChannelMainRequestRemoteMessage>(ZOR_CHANNEL_MAIN_REQUEST_REMOTE_MESSAGE_CLASS_GUID,
                                                                    "channelRequest != NULL", function);
    request->setType(p_slot.m_names.m_type);
    sent = p_connection->sendMessage(request, nullptr);
    request->release();
    if (!sent) {
      ZOR_LOG_AS(function, LogLevelEnum::WARN, "Unable to send %s channel request to server", p_slot.m_names.m_name);
      p_connection->setLastError(connectionDroppedText());
    }
  });
  if (!sent) {
    return failClientStart(p_connection);
  }
  sendPing();
  return TRUE;
}

bool_t ClientMainRemoteChannel::stop() {
  return stopChannels(getLevel().m_connection, [](auto&& p_step) { forEachClientChannel(p_step); }, ZOR_FUNCTION);
}

bool_t ClientMainRemoteChannel::handleMessage(IRemoteMessage* p_message, DataMessage*) {
  assertHandlerSequence();
  IClientToServerRemoteConnection* connection = getLevel().m_connection;
  if (p_message->getClassGUID() == ZOR_CHANNEL_MAIN_RESPONSE_REMOTE_MESSAGE_CLASS_GUID) {
    auto* response = dynamic_cast<IChannelMainResponseRemoteMessage*>(p_message);
    ZOR_LOG_INFO("Received channel response from server");
    const RemoteChannelStatusEnum status = response->getStatus();
    bool_t known = FALSE;
    const char* const function = ZOR_FUNCTION;
    forEachClientChannel([&](const auto& p_slot) {
      if (p_slot.m_names.m_type != response->getType()) {
        return;
      }
      known = TRUE;
      const ChannelNames& names = p_slot.m_names;
      if (p_slot.m_enabled(connection->getClientSettings()) == 0) {
        ZOR_LOG_AS(function, LogLevelEnum::WARN, "Received response for disabled %s channel. It should never happen",
                   names.m_name);
        return;
      }
      switch (status) {
        case RemoteChannelStatusEnum::ACCEPTED:
          if (!openChannel(connection, p_slot, function)) {
            ZOR_LOG_AS(function, LogLevelEnum::WARN, "Unable to start %s channel. Request rejected", names.m_name);
            return;
          }
          if (names.m_layoutRequestGUID != nullptr) {
            IRemoteMessage* layout =
                createMessage<IRemoteMessage>(*names.m_layoutRequestGUID, names.m_layoutRequestAssertion, function);
            (void)connection->sendMessageAsync(layout, nullptr);
            layout->release();
          }
          ZOR_LOG_AS(function, LogLevelEnum::INFO, "%s channel request accepted", names.m_title);
          return;
        case RemoteChannelStatusEnum::UNSUPPORTED:
          ZOR_LOG_AS(function, names.m_rejectionLevel, "%s channel request rejected with status: unsupported", names.m_title);
          return;
        case RemoteChannelStatusEnum::DISABLED:
          ZOR_LOG_AS(function, names.m_rejectionLevel, "%s channel request rejected with status: disabled", names.m_title);
          return;
        default:
          ZOR_LOG_AS(function, names.m_rejectionLevel, "%s channel request rejected with unknown status", names.m_title);
          return;
      }
    });
    if (!known) {
      switch (status) {
        case RemoteChannelStatusEnum::ACCEPTED:
          ZOR_LOG_WARN("Received response for unknown channel with status: accepted");
          break;
        case RemoteChannelStatusEnum::UNSUPPORTED:
          ZOR_LOG_WARN("Received response for unknown channel with status: unsupported");
          break;
        case RemoteChannelStatusEnum::DISABLED:
          ZOR_LOG_WARN("Received response for unknown channel with status: disabled");
          break;
        default:
          ZOR_LOG_WARN("Received response for unknown channel with unknown status");
          break;
      }
    }
  } else if (p_message->findClassGUID(ZOR_PING_MAIN_REMOTE_MESSAGE_CLASS_GUID)) {
    sendPongOn(connection, ZOR_FUNCTION);
  } else if (p_message->findClassGUID(ZOR_PONG_MAIN_REMOTE_MESSAGE_CLASS_GUID)) {
    const uint32_t ms = measureRoundTrip(connection, this, getLevel().m_pingSendTime.get(),
                                         [](auto&& p_step) { forEachClientChannel(p_step); }, ZOR_FUNCTION);
    const ClientEventUpdateNetworkLatency_FUNC onLatency = connection->getEventUpdateNetworkLatency();
    if (onLatency != nullptr) {
      onLatency(connection, ms);
    }
    SendClientPingMessage* data = new SendClientPingMessage(connection, this);
    (void)connection->pushBackNewTask(&ClientMainRemoteChannel::asyncTaskSendPingMessage, data, FALSE,
                                      nextPingDelay(ms));
    data->release();
  }
  return TRUE;
}

void ClientMainRemoteChannel::sendPing() { sendPingOn(getLevel().m_connection, getLevel().m_pingSendTime, ZOR_FUNCTION); }

void ClientMainRemoteChannel::asyncTaskSendPingMessage(AsyncData* p_asyncData, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_asyncData != NULL);
  ZOR_ASSERT(p_taskQueue != NULL);
  SendClientPingMessage* data = static_cast<SendClientPingMessage*>(p_asyncData);
  IClientToServerRemoteConnection* connection = data->m_connection;
  ClientMainRemoteChannel* mainChannel = data->m_mainChannel;
  ZOR_ASSERT(connection != NULL);
  ZOR_ASSERT(mainChannel != NULL);
  sendPingOn(connection, mainChannel->getLevel().m_pingSendTime, ZOR_FUNCTION);
}

SendClientPingMessage::SendClientPingMessage(IClientToServerRemoteConnection* p_connection,
                                             ClientMainRemoteChannel* p_mainChannel)
    : m_connection(p_connection), m_mainChannel(p_mainChannel) {
  ZOR_ASSERT(p_connection != NULL);
  m_connection->addRef();
  if (m_mainChannel != nullptr) {
    m_mainChannel->addRef();
  }
}

SendClientPingMessage::~SendClientPingMessage() {
  ZOR_ASSERT(m_connection != NULL);
  ZOR_ASSERT(m_mainChannel != NULL);
  m_mainChannel->release();
  m_connection->release();
}

}  // namespace zor
