// The display family's messages (stream 3). The viewer asks for the server's monitor layout and
// the server answers it with its virtual screen, and tells the viewer when it changed; the viewer
// asks for a layout to be applied; the viewer names the frame codecs its decoders accept and the
// server those of the encoders it chose. The viewer starts and ends screens; the server opens and
// closes the frame streams of a screen and the viewer answers whether it could. The frequent
// messages ("@302" to "@306": frame and cursor acknowledgements, cursor updates, pointer positions)
// carry compact keys, all of them elements; the cursor image travels as the payload.
//
// A text format writes the identifiers and statuses of a message first and its other fields after.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/layout/rect.h"
#include "zor_common/negotiation/frame_codec_proposal.h"
#include "zor_common/negotiation/frame_codec_request.h"
#include "zor_common/picture/frame_layer_type.h"
#include "zor_common/picture/pointer_cursor_type.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/remote/remote_enums.h"
#include "zor_common/remote/streaming_remote_settings.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/system/display_layout.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_level.h"
#include "zor_remote/messages/remote_class_level.h"
#include "zor_remote/messages/remote_message_families.h"
#include "zor_remote/messages/remote_message_fields.h"

// With p_toValue the name in p_name gives p_value, otherwise p_value gives its name; a name or
// value outside the enumeration answers FALSE and leaves the other argument as it was.
zor::bool_t zor_convertChangeLayoutStatusEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue);
zor::bool_t zor_convertScreenStartStatusEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue);
zor::bool_t zor_convertScreenEndStatusEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue);
zor::bool_t zor_convertFrameLayerTypeEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue);
zor::bool_t zor_convertPointerCursorTypeEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue);

namespace zor {

// ---- Layout and codecs ----

struct LayoutGetDisplayResponseRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(ILayoutGetDisplayResponseRemoteMessage)
#define ZOR_LAYOUT_GET_DISPLAY_RESPONSE_FIELDS(p_row)                                                              \
  p_row(Nested<DisplayLayout>, m_displayLayout, "displayLayout", ELEMENT, DisplayLayout(), GET_SET(getDisplayLayout, setDisplayLayout)) \
  p_row(Nested<Rect<int32_t>>, m_virtualScreenRect, "virtualScreenRect", ELEMENT, Rect<int32_t>(),                 \
        GET(getVirtualScreenRect))
  ZOR_RECORD_FIELDS(LayoutGetDisplayResponseRemoteMessageLevel, ZOR_LAYOUT_GET_DISPLAY_RESPONSE_FIELDS)
#undef ZOR_LAYOUT_GET_DISPLAY_RESPONSE_FIELDS
};

class LayoutGetDisplayResponseRemoteMessage
    : public ObjectLevelT<LayoutGetDisplayResponseRemoteMessage,
                          DisplayResponseRemoteMessageT<ILayoutGetDisplayResponseRemoteMessage>,
                          LayoutGetDisplayResponseRemoteMessageLevel> {
 public:
  DisplayLayout& getMutableDisplayLayout() override { return getLevel().m_displayLayout; }
  Rect<int32_t>& getMutableVirtualScreenRect() override { return getLevel().m_virtualScreenRect; }
  void setVirtualScreenRect(const Rect<int32_t>& p_virtualScreenRect) override {
    getLevel().m_virtualScreenRect = p_virtualScreenRect;
  }
  LayoutGetDisplayResponseRemoteMessageReserved* getLayoutGetDisplayResponseRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

struct ChangeLayoutDisplayRequestRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IChangeLayoutDisplayRequestRemoteMessage)
#define ZOR_CHANGE_LAYOUT_DISPLAY_REQUEST_FIELDS(p_row)                                                            \
  p_row(Nested<DisplayLayout>, m_displayLayout, "displayLayout", ELEMENT, DisplayLayout(), GET_SET(getDisplayLayout, setDisplayLayout))
  ZOR_RECORD_FIELDS(ChangeLayoutDisplayRequestRemoteMessageLevel, ZOR_CHANGE_LAYOUT_DISPLAY_REQUEST_FIELDS)
#undef ZOR_CHANGE_LAYOUT_DISPLAY_REQUEST_FIELDS
};

class ChangeLayoutDisplayRequestRemoteMessage
    : public ObjectLevelT<ChangeLayoutDisplayRequestRemoteMessage,
                          DisplayRequestRemoteMessageT<IChangeLayoutDisplayRequestRemoteMessage>,
                          ChangeLayoutDisplayRequestRemoteMessageLevel> {
 public:
  DisplayLayout& getMutableDisplayLayout() override { return getLevel().m_displayLayout; }
  ChangeLayoutDisplayRequestRemoteMessageReserved* getChangeLayoutDisplayRequestRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

struct ChangeLayoutDisplayResponseRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IChangeLayoutDisplayResponseRemoteMessage)
#define ZOR_CHANGE_LAYOUT_DISPLAY_RESPONSE_FIELDS(p_row)                                                  \
  p_row(EnumByte<ChangeLayoutStatusEnum>, m_status, "status", ATTRIBUTE, ChangeLayoutStatusEnum::SUCCESS, \
        GET_SET(getStatus, setStatus),                                                                                  \
        &zor_convertChangeLayoutStatusEnum)
  ZOR_RECORD_FIELDS(ChangeLayoutDisplayResponseRemoteMessageLevel, ZOR_CHANGE_LAYOUT_DISPLAY_RESPONSE_FIELDS)
#undef ZOR_CHANGE_LAYOUT_DISPLAY_RESPONSE_FIELDS
};

class ChangeLayoutDisplayResponseRemoteMessage
    : public ObjectLevelT<ChangeLayoutDisplayResponseRemoteMessage,
                          DisplayResponseRemoteMessageT<IChangeLayoutDisplayResponseRemoteMessage>,
                          ChangeLayoutDisplayResponseRemoteMessageLevel> {
 public:
  ChangeLayoutDisplayResponseRemoteMessageReserved* getChangeLayoutDisplayResponseRemoteMessageReserved()
      const override {
    return getLevelReserved();
  }
};

struct FrameCodecsDisplayRequestRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IFrameCodecsDisplayRequestRemoteMessage)
#define ZOR_FRAME_CODECS_DISPLAY_REQUEST_FIELDS(p_row)                                   \
  p_row(CodecArray<FrameCodecRequest>, m_codecs, "codecs", ELEMENT, {}, GET_SET(getCodecs, setCodecs))
  ZOR_RECORD_FIELDS(FrameCodecsDisplayRequestRemoteMessageLevel, ZOR_FRAME_CODECS_DISPLAY_REQUEST_FIELDS)
#undef ZOR_FRAME_CODECS_DISPLAY_REQUEST_FIELDS
};

class FrameCodecsDisplayRequestRemoteMessage
    : public ObjectLevelT<FrameCodecsDisplayRequestRemoteMessage,
                          DisplayRequestRemoteMessageT<IFrameCodecsDisplayRequestRemoteMessage>,
                          FrameCodecsDisplayRequestRemoteMessageLevel> {
 public:
  Array<FrameCodecRequest>& getMutableCodecs() override { return getLevel().m_codecs; }
  FrameCodecsDisplayRequestRemoteMessageReserved* getFrameCodecsDisplayRequestRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

struct FrameCodecsDisplayResponseRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IFrameCodecsDisplayResponseRemoteMessage)
#define ZOR_FRAME_CODECS_DISPLAY_RESPONSE_FIELDS(p_row)                                   \
  p_row(CodecArray<FrameCodecProposal>, m_codecs, "codecs", ELEMENT, {}, GET_SET(getCodecs, setCodecs))
  ZOR_RECORD_FIELDS(FrameCodecsDisplayResponseRemoteMessageLevel, ZOR_FRAME_CODECS_DISPLAY_RESPONSE_FIELDS)
#undef ZOR_FRAME_CODECS_DISPLAY_RESPONSE_FIELDS
};

class FrameCodecsDisplayResponseRemoteMessage
    : public ObjectLevelT<FrameCodecsDisplayResponseRemoteMessage,
                          DisplayResponseRemoteMessageT<IFrameCodecsDisplayResponseRemoteMessage>,
                          FrameCodecsDisplayResponseRemoteMessageLevel> {
 public:
  Array<FrameCodecProposal>& getMutableCodecs() override { return getLevel().m_codecs; }
  FrameCodecsDisplayResponseRemoteMessageReserved* getFrameCodecsDisplayResponseRemoteMessageReserved()
      const override {
    return getLevelReserved();
  }
};

// ---- Screens and frame streams ----

struct ScreenStartDisplayRequestRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IScreenStartDisplayRequestRemoteMessage)
#define ZOR_SCREEN_START_DISPLAY_REQUEST_FIELDS(p_row)                                               \
  p_row(UInt32, m_screenIndex, "screenIndex", ELEMENT, 0, GET_SET(getScreenIndex, setScreenIndex))                      \
  p_row(String, m_monitorName, "monitorName", ELEMENT, String(), GET_SET(getMonitorName, setMonitorName))               \
  p_row(UInt32, m_diffmapBlockWidth, "diffmapBlockWidth", ELEMENT, 0, GET_SET(getDiffmapBlockWidth, setDiffmapBlockWidth))    \
  p_row(UInt32, m_diffmapBlockHeight, "diffmapBlockHeight", ELEMENT, 0, GET_SET(getDiffmapBlockHeight, setDiffmapBlockHeight))
  ZOR_RECORD_FIELDS(ScreenStartDisplayRequestRemoteMessageLevel, ZOR_SCREEN_START_DISPLAY_REQUEST_FIELDS)
#undef ZOR_SCREEN_START_DISPLAY_REQUEST_FIELDS
};

class ScreenStartDisplayRequestRemoteMessage
    : public ObjectLevelT<ScreenStartDisplayRequestRemoteMessage,
                          DisplayRequestRemoteMessageT<IScreenStartDisplayRequestRemoteMessage>,
                          ScreenStartDisplayRequestRemoteMessageLevel> {
 public:
  ScreenStartDisplayRequestRemoteMessageReserved* getScreenStartDisplayRequestRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

struct ScreenStartDisplayResponseRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IScreenStartDisplayResponseRemoteMessage)
#define ZOR_SCREEN_START_DISPLAY_RESPONSE_FIELDS(p_row)                                                 \
  p_row(UInt32, m_screenIndex, "screenIndex", ELEMENT, 0, GET_SET(getScreenIndex, setScreenIndex))                         \
  p_row(EnumByte<ScreenStartStatusEnum>, m_status, "status", ATTRIBUTE, ScreenStartStatusEnum::SUCCESS, \
        GET_SET(getStatus, setStatus),                                                                                \
        &zor_convertScreenStartStatusEnum)
  ZOR_RECORD_FIELDS(ScreenStartDisplayResponseRemoteMessageLevel, ZOR_SCREEN_START_DISPLAY_RESPONSE_FIELDS)
#undef ZOR_SCREEN_START_DISPLAY_RESPONSE_FIELDS
};

class ScreenStartDisplayResponseRemoteMessage
    : public ObjectLevelT<ScreenStartDisplayResponseRemoteMessage,
                          DisplayResponseRemoteMessageT<IScreenStartDisplayResponseRemoteMessage>,
                          ScreenStartDisplayResponseRemoteMessageLevel> {
 public:
  ScreenStartDisplayResponseRemoteMessageReserved* getScreenStartDisplayResponseRemoteMessageReserved()
      const override {
    return getLevelReserved();
  }
};

struct ScreenEndDisplayRequestRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IScreenEndDisplayRequestRemoteMessage)
#define ZOR_SCREEN_END_DISPLAY_REQUEST_FIELDS(p_row) \
  p_row(UInt32, m_screenIndex, "screenIndex", ELEMENT, 0, GET_SET(getScreenIndex, setScreenIndex))
  ZOR_RECORD_FIELDS(ScreenEndDisplayRequestRemoteMessageLevel, ZOR_SCREEN_END_DISPLAY_REQUEST_FIELDS)
#undef ZOR_SCREEN_END_DISPLAY_REQUEST_FIELDS
};

class ScreenEndDisplayRequestRemoteMessage
    : public ObjectLevelT<ScreenEndDisplayRequestRemoteMessage,
                          DisplayRequestRemoteMessageT<IScreenEndDisplayRequestRemoteMessage>,
                          ScreenEndDisplayRequestRemoteMessageLevel> {
 public:
  ScreenEndDisplayRequestRemoteMessageReserved* getScreenEndDisplayRequestRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

struct ScreenEndDisplayResponseRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IScreenEndDisplayResponseRemoteMessage)
#define ZOR_SCREEN_END_DISPLAY_RESPONSE_FIELDS(p_row)                                                                \
  p_row(UInt32, m_screenIndex, "screenIndex", ELEMENT, 0, GET_SET(getScreenIndex, setScreenIndex))                                      \
  p_row(EnumByte<ScreenEndStatusEnum>, m_status, "status", ATTRIBUTE, ScreenEndStatusEnum::SUCCESS, GET_SET(getStatus, setStatus), \
        &zor_convertScreenEndStatusEnum)
  ZOR_RECORD_FIELDS(ScreenEndDisplayResponseRemoteMessageLevel, ZOR_SCREEN_END_DISPLAY_RESPONSE_FIELDS)
#undef ZOR_SCREEN_END_DISPLAY_RESPONSE_FIELDS
};

class ScreenEndDisplayResponseRemoteMessage
    : public ObjectLevelT<ScreenEndDisplayResponseRemoteMessage,
                          DisplayResponseRemoteMessageT<IScreenEndDisplayResponseRemoteMessage>,
                          ScreenEndDisplayResponseRemoteMessageLevel> {
 public:
  ScreenEndDisplayResponseRemoteMessageReserved* getScreenEndDisplayResponseRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

struct FrameStreamStartDisplayRequestRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IFrameStreamStartDisplayRequestRemoteMessage)
#define ZOR_FRAME_STREAM_START_DISPLAY_REQUEST_FIELDS(p_row)                                               \
  p_row(UInt32, m_frameStreamID, "frameStreamID", ELEMENT, 0, GET_SET(getFrameStreamID, setFrameStreamID))                      \
  p_row(String, m_codecName, "codecName", ELEMENT, String(), GET_SET(getCodecName, setCodecName))                           \
  p_row(UInt32, m_screenIndex, "screenIndex", ELEMENT, 0, GET_SET(getScreenIndex, setScreenIndex))                            \
  p_row(UInt64, m_adapterID, "adapterID", ELEMENT, 0, GET_SET(getAdapterID, setAdapterID))                                  \
  p_row(EnumByte<FrameLayerTypeEnum>, m_layer, "layer", ELEMENT, FrameLayerTypeEnum::NONE, GET_SET(getLayer, setLayer), \
        &zor_convertFrameLayerTypeEnum)
  ZOR_RECORD_FIELDS(FrameStreamStartDisplayRequestRemoteMessageLevel, ZOR_FRAME_STREAM_START_DISPLAY_REQUEST_FIELDS)
#undef ZOR_FRAME_STREAM_START_DISPLAY_REQUEST_FIELDS
};

class FrameStreamStartDisplayRequestRemoteMessage
    : public ObjectLevelT<FrameStreamStartDisplayRequestRemoteMessage,
                          DisplayRequestRemoteMessageT<IFrameStreamStartDisplayRequestRemoteMessage>,
                          FrameStreamStartDisplayRequestRemoteMessageLevel> {
 public:
  FrameStreamStartDisplayRequestRemoteMessageReserved* getFrameStreamStartDisplayRequestRemoteMessageReserved()
      const override {
    return getLevelReserved();
  }
};

struct FrameStreamEndDisplayRequestRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IFrameStreamEndDisplayRequestRemoteMessage)
#define ZOR_FRAME_STREAM_END_DISPLAY_REQUEST_FIELDS(p_row) \
  p_row(UInt32, m_frameStreamID, "frameStreamID", ELEMENT, 0, GET_SET(getFrameStreamID, setFrameStreamID))
  ZOR_RECORD_FIELDS(FrameStreamEndDisplayRequestRemoteMessageLevel, ZOR_FRAME_STREAM_END_DISPLAY_REQUEST_FIELDS)
#undef ZOR_FRAME_STREAM_END_DISPLAY_REQUEST_FIELDS
};

class FrameStreamEndDisplayRequestRemoteMessage
    : public ObjectLevelT<FrameStreamEndDisplayRequestRemoteMessage,
                          DisplayRequestRemoteMessageT<IFrameStreamEndDisplayRequestRemoteMessage>,
                          FrameStreamEndDisplayRequestRemoteMessageLevel> {
 public:
  FrameStreamEndDisplayRequestRemoteMessageReserved* getFrameStreamEndDisplayRequestRemoteMessageReserved()
      const override {
    return getLevelReserved();
  }
};

// The viewer's answer to a frame stream's start or end: the stream and whether it failed it.
#define ZOR_FRAME_STREAM_RESPONSE_FIELDS(p_row)                                       \
  p_row(UInt32, m_frameStreamID, "frameStreamID", ELEMENT, 0, GET_SET(getFrameStreamID, setFrameStreamID)) \
  p_row(Boolean, m_negative, "negative", ELEMENT, FALSE, GET_SET(isNegative, setNegative))

struct FrameStreamStartDisplayResponseRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IFrameStreamStartDisplayResponseRemoteMessage)
  ZOR_RECORD_FIELDS(FrameStreamStartDisplayResponseRemoteMessageLevel, ZOR_FRAME_STREAM_RESPONSE_FIELDS)
};

struct FrameStreamEndDisplayResponseRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IFrameStreamEndDisplayResponseRemoteMessage)
  ZOR_RECORD_FIELDS(FrameStreamEndDisplayResponseRemoteMessageLevel, ZOR_FRAME_STREAM_RESPONSE_FIELDS)
};

#undef ZOR_FRAME_STREAM_RESPONSE_FIELDS

class FrameStreamStartDisplayResponseRemoteMessage
    : public ObjectLevelT<FrameStreamStartDisplayResponseRemoteMessage,
                          DisplayResponseRemoteMessageT<IFrameStreamStartDisplayResponseRemoteMessage>,
                          FrameStreamStartDisplayResponseRemoteMessageLevel> {
 public:
  FrameStreamStartDisplayResponseRemoteMessageReserved* getFrameStreamStartDisplayResponseRemoteMessageReserved()
      const override {
    return getLevelReserved();
  }
};

class FrameStreamEndDisplayResponseRemoteMessage
    : public ObjectLevelT<FrameStreamEndDisplayResponseRemoteMessage,
                          DisplayResponseRemoteMessageT<IFrameStreamEndDisplayResponseRemoteMessage>,
                          FrameStreamEndDisplayResponseRemoteMessageLevel> {
 public:
  FrameStreamEndDisplayResponseRemoteMessageReserved* getFrameStreamEndDisplayResponseRemoteMessageReserved()
      const override {
    return getLevelReserved();
  }
};

// ---- Acknowledgements, cursors and pointer positions ----

struct FrameAckDisplayRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IFrameAckDisplayRemoteMessage)
#define ZOR_FRAME_ACK_DISPLAY_FIELDS(p_row)                                     \
  p_row(UInt32, m_frameStreamID, "@1", ELEMENT, 0, GET_SET(getFrameStreamID, setFrameStreamID))      \
  p_row(UInt64, m_frameID, "@10", ELEMENT, 0, GET_SET(getFrameID, setFrameID))                 \
  p_row(UInt16, m_viewerFramerate, "@20", ELEMENT, 0, GET_SET(getViewerFramerate, setViewerFramerate))
  ZOR_RECORD_FIELDS(FrameAckDisplayRemoteMessageLevel, ZOR_FRAME_ACK_DISPLAY_FIELDS)
#undef ZOR_FRAME_ACK_DISPLAY_FIELDS
};

class FrameAckDisplayRemoteMessage
    : public ObjectLevelT<FrameAckDisplayRemoteMessage, DisplayRemoteMessageT<IFrameAckDisplayRemoteMessage>,
                          FrameAckDisplayRemoteMessageLevel> {
 public:
  FrameAckDisplayRemoteMessageReserved* getFrameAckDisplayRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

// The image bytes travel as the payload; "@51" is their size before the compressor named by "@50"
// (none when it is empty).
struct CursorUpdateDisplayRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(ICursorUpdateDisplayRemoteMessage)
#define ZOR_CURSOR_UPDATE_DISPLAY_FIELDS(p_row)                                                     \
  p_row(UInt32, m_screenIndex, "@1", ELEMENT, 0, GET_SET(getScreenIndex, setScreenIndex))                              \
  p_row(UInt64, m_frameID, "@10", ELEMENT, 0, GET_SET(getFrameID, setFrameID))                                     \
  p_row(String, m_imageFormat, "@20", ELEMENT, String(), GET_SET(getImageFormat, setImageFormat))                      \
  p_row(Int32, m_hotSpotX, "@30", ELEMENT, 0, GET_SET(getHotSpotX, setHotSpotX))                                    \
  p_row(Int32, m_hotSpotY, "@31", ELEMENT, 0, GET_SET(getHotSpotY, setHotSpotY))                                    \
  p_row(EnumByte<PointerCursorTypeEnum>, m_cursorType, "@40", ELEMENT, PointerCursorTypeEnum::NONE, \
        GET_SET(getCursorType, setCursorType),                                                                        \
        &zor_convertPointerCursorTypeEnum)                                                          \
  p_row(String, m_compressionFormat, "@50", ELEMENT, String(), GET(getCompressionFormat))              \
  p_row(UInt32, m_uncompressedSize, "@51", ELEMENT, 0, GET_SET(getUncompressedSize, setUncompressedSize))
  ZOR_RECORD_FIELDS(CursorUpdateDisplayRemoteMessageLevel, ZOR_CURSOR_UPDATE_DISPLAY_FIELDS)
#undef ZOR_CURSOR_UPDATE_DISPLAY_FIELDS
};

class CursorUpdateDisplayRemoteMessage
    : public ObjectLevelT<CursorUpdateDisplayRemoteMessage, DisplayRemoteMessageT<ICursorUpdateDisplayRemoteMessage>,
                          CursorUpdateDisplayRemoteMessageLevel> {
 public:
  void setCompressionFormat(const String& p_compressionFormat) override {
    getLevel().m_compressionFormat = p_compressionFormat;
  }
  CursorUpdateDisplayRemoteMessageReserved* getCursorUpdateDisplayRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

struct CursorAckDisplayRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(ICursorAckDisplayRemoteMessage)
#define ZOR_CURSOR_ACK_DISPLAY_FIELDS(p_row)                           \
  p_row(UInt32, m_screenIndex, "@1", ELEMENT, 0, GET_SET(getScreenIndex, setScreenIndex)) \
  p_row(UInt64, m_frameID, "@10", ELEMENT, 0, GET_SET(getFrameID, setFrameID))
  ZOR_RECORD_FIELDS(CursorAckDisplayRemoteMessageLevel, ZOR_CURSOR_ACK_DISPLAY_FIELDS)
#undef ZOR_CURSOR_ACK_DISPLAY_FIELDS
};

class CursorAckDisplayRemoteMessage
    : public ObjectLevelT<CursorAckDisplayRemoteMessage, DisplayRemoteMessageT<ICursorAckDisplayRemoteMessage>,
                          CursorAckDisplayRemoteMessageLevel> {
 public:
  CursorAckDisplayRemoteMessageReserved* getCursorAckDisplayRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

struct PointerPositionDisplayRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IPointerPositionDisplayRemoteMessage)
#define ZOR_POINTER_POSITION_DISPLAY_FIELDS(p_row)  \
  p_row(Double, m_x, "x", ELEMENT, 0.0, GET_SET(getX, setX)) \
  p_row(Double, m_y, "y", ELEMENT, 0.0, GET_SET(getY, setY))
  ZOR_RECORD_FIELDS(PointerPositionDisplayRemoteMessageLevel, ZOR_POINTER_POSITION_DISPLAY_FIELDS)
#undef ZOR_POINTER_POSITION_DISPLAY_FIELDS
};

class PointerPositionDisplayRemoteMessage
    : public ObjectLevelT<PointerPositionDisplayRemoteMessage,
                          DisplayRemoteMessageT<IPointerPositionDisplayRemoteMessage>,
                          PointerPositionDisplayRemoteMessageLevel> {
 public:
  PointerPositionDisplayRemoteMessageReserved* getPointerPositionDisplayRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

}  // namespace zor

ZOR_DEFINE_EMPTY_REMOTE_LEVEL(LayoutGetDisplayRequestRemoteMessage, DisplayRequestRemoteMessage)
ZOR_DEFINE_EMPTY_REMOTE_LEVEL(LayoutChangedEventDisplayRemoteMessage, DisplayRemoteMessage)
ZOR_DEFINE_EMPTY_REMOTE_LEVEL(PointerPositionAckDisplayRemoteMessage, DisplayRemoteMessage)
