#include "zor_remote/remote_module.h"

#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "zor_common/application/application_data.h"
#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/remote/i_remote_message.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/runtime/core_module.h"
#include "zor_picture/picture_module.h"
#include "zor_remote/messages/control_remote_messages.h"
#include "zor_remote/messages/main_remote_messages.h"
#include "zor_remote/messages/remote_message.h"
#include "zor_remote/messages/remote_message_families.h"
#include "zor_remote/stand_ins/remote_stand_ins.h"

namespace zor {

namespace {

// Every class of the module, in its registration order.
#define ZOR_REMOTE_CLASSES(p_class)                      \
  p_class(RemoteSessionStore)                            \
  p_class(RemoteSessionManager)                          \
  p_class(RemoteVirtualSessionBackend)                   \
  p_class(RemoteConnection)                              \
  p_class(ServerToClientRemoteConnection)                \
  p_class(ClientToServerRemoteConnection)                \
  p_class(RemoteChannel)                                 \
  p_class(RemoteMessage)                                 \
  p_class(RequestRemoteMessage)                          \
  p_class(ResponseRemoteMessage)                         \
  p_class(ControlRemoteMessage)                          \
  p_class(ControlRequestRemoteMessage)                   \
  p_class(ControlResponseRemoteMessage)                  \
  p_class(ConnectionControlRequestRemoteMessage)         \
  p_class(ConnectionControlResponseRemoteMessage)        \
  p_class(MainChannelActionControlRemoteMessage)         \
  p_class(AuthenticationControlRequestRemoteMessage)     \
  p_class(AuthenticationControlResponseRemoteMessage)    \
  p_class(ClientOwnershipControlRemoteMessage)           \
  p_class(ServerMainRemoteChannel)                       \
  p_class(ClientMainRemoteChannel)                       \
  p_class(MainRemoteMessage)                             \
  p_class(MainRequestRemoteMessage)                      \
  p_class(MainResponseRemoteMessage)                     \
  p_class(ChannelMainRequestRemoteMessage)               \
  p_class(ChannelMainResponseRemoteMessage)              \
  p_class(StreamingSettingsMainRequestRemoteMessage)     \
  p_class(StreamingSettingsMainResponseRemoteMessage)    \
  p_class(PingMainRemoteMessage)                         \
  p_class(PongMainRemoteMessage)                         \
  p_class(ServerAudioRemoteChannel)                      \
  p_class(ClientAudioRemoteChannel)                      \
  p_class(AudioRemoteMessage)                            \
  p_class(AudioRequestRemoteMessage)                     \
  p_class(AudioResponseRemoteMessage)                    \
  p_class(LayoutGetAudioRequestRemoteMessage)            \
  p_class(LayoutGetAudioResponseRemoteMessage)           \
  p_class(LayoutChangedEventAudioRemoteMessage)          \
  p_class(TrackUpdateAudioRemoteMessage)                 \
  p_class(TrackAckAudioRemoteMessage)                    \
  p_class(AudioCodecsAudioRequestRemoteMessage)          \
  p_class(AudioCodecsAudioResponseRemoteMessage)         \
  p_class(AudioStreamStartAudioRequestRemoteMessage)     \
  p_class(AudioStreamStartAudioResponseRemoteMessage)    \
  p_class(AudioStreamEndAudioRequestRemoteMessage)       \
  p_class(AudioStreamEndAudioResponseRemoteMessage)      \
  p_class(ServerDisplayRemoteChannel)                    \
  p_class(ClientDisplayRemoteChannel)                    \
  p_class(DisplayRemoteMessage)                          \
  p_class(DisplayRequestRemoteMessage)                   \
  p_class(DisplayResponseRemoteMessage)                  \
  p_class(LayoutGetDisplayRequestRemoteMessage)          \
  p_class(LayoutGetDisplayResponseRemoteMessage)         \
  p_class(LayoutChangedEventDisplayRemoteMessage)        \
  p_class(ChangeLayoutDisplayRequestRemoteMessage)       \
  p_class(ChangeLayoutDisplayResponseRemoteMessage)      \
  p_class(FrameUpdateDisplayRemoteMessage)               \
  p_class(FrameAckDisplayRemoteMessage)                  \
  p_class(FrameCodecsDisplayRequestRemoteMessage)        \
  p_class(FrameCodecsDisplayResponseRemoteMessage)       \
  p_class(ScreenStartDisplayRequestRemoteMessage)        \
  p_class(ScreenStartDisplayResponseRemoteMessage)       \
  p_class(ScreenEndDisplayRequestRemoteMessage)          \
  p_class(ScreenEndDisplayResponseRemoteMessage)         \
  p_class(FrameStreamStartDisplayRequestRemoteMessage)   \
  p_class(FrameStreamStartDisplayResponseRemoteMessage)  \
  p_class(FrameStreamEndDisplayRequestRemoteMessage)     \
  p_class(FrameStreamEndDisplayResponseRemoteMessage)    \
  p_class(CursorUpdateDisplayRemoteMessage)              \
  p_class(CursorAckDisplayRemoteMessage)                 \
  p_class(PointerPositionDisplayRemoteMessage)           \
  p_class(PointerPositionAckDisplayRemoteMessage)        \
  p_class(ServerInputRemoteChannel)                      \
  p_class(ClientInputRemoteChannel)                      \
  p_class(InputRemoteMessage)                            \
  p_class(InputRequestRemoteMessage)                     \
  p_class(InputResponseRemoteMessage)                    \
  p_class(MouseEventInputRemoteMessage)                  \
  p_class(KeyboardEventInputRemoteMessage)               \
  p_class(ServerClipboardRemoteChannel)                  \
  p_class(ClientClipboardRemoteChannel)                  \
  p_class(ClipboardRemoteMessage)                        \
  p_class(ClipboardRequestRemoteMessage)                 \
  p_class(ClipboardResponseRemoteMessage)                \
  p_class(FetchClipboardFileRequestRemoteMessage)        \
  p_class(FetchClipboardFileResponseRemoteMessage)       \
  p_class(ItemBeginClipboardRemoteMessage)               \
  p_class(DataUpdateClipboardRemoteMessage)              \
  p_class(ItemEndClipboardRemoteMessage)                 \
  p_class(ServerFileRemoteChannel)                       \
  p_class(ClientFileRemoteChannel)                       \
  p_class(FileRemoteMessage)                             \
  p_class(FileRequestRemoteMessage)                      \
  p_class(FileResponseRemoteMessage)                     \
  p_class(ItemBeginFileRequestRemoteMessage)             \
  p_class(ItemBeginFileResponseRemoteMessage)            \
  p_class(DataUpdateFileRequestRemoteMessage)            \
  p_class(DataUpdateFileResponseRemoteMessage)           \
  p_class(ItemEndFileRequestRemoteMessage)               \
  p_class(ItemEndFileResponseRemoteMessage)              \
  p_class(AudioGrabber)                                  \
  p_class(DisplayHandler)                                \
  p_class(AMFBrokerScreenCapture)                        \
  p_class(AMFWorkerSharedTexture)                        \
  p_class(ScreenGrabber)                                 \
  p_class(PointerCursorGrabber)                          \
  p_class(Tracker)                                       \
  p_class(Slicer)

// The sample and system modules are initialised through these until their own initialise functions
// exist; the modules that bring them replace these two.
bool_t sampleInitializeStandIn(ApplicationData*) { return TRUE; }
bool_t systemInitializeStandIn(ApplicationData*) { return TRUE; }

#define ZOR_REMOTE_REGISTER_CLASS(p_class) zor_addObjectAllocator<p_class>();

// One registry write lock per class, so creation by other threads interleaves with registration.
void registerClasses() { ZOR_REMOTE_CLASSES(ZOR_REMOTE_REGISTER_CLASS) }

#undef ZOR_REMOTE_REGISTER_CLASS

const Array<GUID_t>& getMessageClassGUIDs() {
  static const Array<GUID_t>* const s_guids = [] {
    Array<GUID_t>* guids = new Array<GUID_t>();
#define ZOR_REMOTE_ADD_MESSAGE_CLASS(p_class)                 \
  if constexpr (std::is_base_of_v<IRemoteMessage, p_class>) { \
    guids->pushBack(p_class::LevelState::getLevelClassGUID()); \
  }
    ZOR_REMOTE_CLASSES(ZOR_REMOTE_ADD_MESSAGE_CLASS)
#undef ZOR_REMOTE_ADD_MESSAGE_CLASS
    return guids;
  }();
  return *s_guids;
}

}  // namespace

bool_t remoteInitialize(ApplicationData* p_appData) {
  if (p_appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot initialize component module: remote");
    return FALSE;
  }
  if (!zor_checkComponentModuleVersion(p_appData, zor_getFrameworkVersion(), "remote", ZOR_FUNCTION)) {
    return FALSE;
  }
  zor_setApplicationData(p_appData);
  if (!p_appData->commonInitialize()) {
    ZOR_LOG_WARN("Unable to initialize component module dependency: common");
    return FALSE;
  }
  if (p_appData->m_coreInitializeFunction == nullptr) {
    p_appData->m_coreInitializeFunction = &coreInitialize;
  }
  if (!p_appData->coreInitialize()) {
    ZOR_LOG_WARN("Unable to initialize component module dependency: core");
    return FALSE;
  }
  if (p_appData->m_pictureInitializeFunction == nullptr) {
    p_appData->m_pictureInitializeFunction = &pictureInitialize;
  }
  if (!p_appData->pictureInitialize()) {
    ZOR_LOG_WARN("Unable to initialize component module dependency: picture");
    return FALSE;
  }
  if (p_appData->m_sampleInitializeFunction == nullptr) {
    p_appData->m_sampleInitializeFunction = &sampleInitializeStandIn;
  }
  if (!p_appData->sampleInitialize()) {
    ZOR_LOG_WARN("Unable to initialize component module dependency: sample");
    return FALSE;
  }
  if (p_appData->m_systemInitializeFunction == nullptr) {
    p_appData->m_systemInitializeFunction = &systemInitializeStandIn;
  }
  if (!p_appData->systemInitialize()) {
    // Nothing of the remote side runs without the platform layer.
    ZOR_LOG(LogLevelEnum::ERROR, TRUE, "Unable to initialize component module dependency: system");
    fflush(nullptr);
    abort();
  }

  registerClasses();
  p_appData->m_deinitializeFunctions.pushFront(&remoteDeinitialize);
  return TRUE;
}

void remoteDeinitialize() {
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot deinitialize module: remote");
  }
}

const AllowedClasses& getRemoteMessageClasses() {
  static const AllowedClasses s_allowed = {getMessageClassGUIDs().getData(),
                                           static_cast<uint32_t>(getMessageClassGUIDs().getSize())};
  return s_allowed;
}

}  // namespace zor
