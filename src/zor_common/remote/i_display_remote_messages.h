// The interfaces of the display family's messages (stream 3): the monitor layout and its changes,
// screen start and end, frame-stream start and end, the frame codecs the viewer decodes, and the
// frame updates, cursor updates and pointer positions with their acknowledgements. The six frequent
// messages travel under the compact type names "@301" to "@306". The encoded frame and cursor bytes
// travel as the message's payload, not as fields.
//
// Each field has its accessors in the field's order: a plain value a getter and a setter, a
// truth value is<Name> and a setter, a text a getter of the held String and a copying setter, a
// record held in the message a getter, a getMutable getter of the same object and a copying
// setter; the companion getter comes last. The order is frozen: plug-ins call through these slots.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/layout/rect.h"
#include "zor_common/negotiation/frame_codec_proposal.h"
#include "zor_common/negotiation/frame_codec_request.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/picture/frame_layer_type.h"
#include "zor_common/picture/pointer_cursor_type.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/remote/i_remote_message_families.h"
#include "zor_common/remote/remote_enums.h"
#include "zor_common/system/display_layout.h"
#include "zor_common/text/string.h"

namespace zor {

// A forward declaration is enough because the frame update only passes IDiffmap by pointer. Code
// that calls operations on the map has to include its full definition itself.
class IDiffmap;

// As with the other Reserved names below, this is only another name for ObjectReserved. It
// documents which message the companion belongs to, but gives no type checking between messages.
typedef ObjectReserved LayoutGetDisplayRequestRemoteMessageReserved;

// The request has no fields: its type alone says what is wanted, and the companion getter is its
// single row.
#define ZOR_LAYOUT_GET_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS(X)                                                        \
  X(PLAIN, LayoutGetDisplayRequestRemoteMessageReserved*, getLayoutGetDisplayRequestRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ILayoutGetDisplayRequestRemoteMessage, IDisplayRequestRemoteMessage,
                      ZOR_LAYOUT_GET_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved LayoutGetDisplayResponseRemoteMessageReserved;

// Each of the two records takes three rows, so the layout has rows 0 to 2, the rectangle 3 to 5
// and the companion getter row 6. The getMutable rows are not const, so a holder of a const
// message can read the records but not change them. A sender can fill a record in place through
// getMutable and spare the copy that the setter makes. The rectangle is signed because a virtual
// screen may start below zero: a monitor 1920 wide placed left of the primary one begins at x =
// -1920.
#define ZOR_LAYOUT_GET_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS(X)                                                         \
  X(PLAIN, const DisplayLayout&, getDisplayLayout, (), (), const)                                                            \
  X(PLAIN, DisplayLayout&, getMutableDisplayLayout, (), (), )                                                                \
  X(PLAIN, void, setDisplayLayout, (const DisplayLayout& p_displayLayout), (p_displayLayout), )                              \
  X(PLAIN, const Rect<int32_t>&, getVirtualScreenRect, (), (), const)                                                        \
  X(PLAIN, Rect<int32_t>&, getMutableVirtualScreenRect, (), (), )                                                            \
  X(PLAIN, void, setVirtualScreenRect, (const Rect<int32_t>& p_virtualScreenRect), (p_virtualScreenRect), )                  \
  X(PLAIN, LayoutGetDisplayResponseRemoteMessageReserved*, getLayoutGetDisplayResponseRemoteMessageReserved, (), (), const)

// Derives from the response branch of the display family, as the matching request derives from the
// request branch. The same split holds for each request and answer pair below, while events,
// updates and acknowledgements derive from IDisplayRemoteMessage directly.
ZOR_DECLARE_INTERFACE(ILayoutGetDisplayResponseRemoteMessage, IDisplayResponseRemoteMessage,
                      ZOR_LAYOUT_GET_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved LayoutChangedEventDisplayRemoteMessageReserved;

// The event carries no layout, just as sendLayoutChangedEvent of the server channel takes no
// argument. It only says that something changed; a viewer that wants the new state has to ask for
// it with the layout request above.
#define ZOR_LAYOUT_CHANGED_EVENT_DISPLAY_REMOTE_MESSAGE_OPERATIONS(X)                                                          \
  X(PLAIN, LayoutChangedEventDisplayRemoteMessageReserved*, getLayoutChangedEventDisplayRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ILayoutChangedEventDisplayRemoteMessage, IDisplayRemoteMessage,
                      ZOR_LAYOUT_CHANGED_EVENT_DISPLAY_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved ChangeLayoutDisplayRequestRemoteMessageReserved;

// The layout accessors have the same names and signatures as in the layout answer, but they are
// separate operations of an unrelated interface. Code that handles both messages has to go through
// each interface in turn. There is no virtual screen rectangle here, so the companion getter is
// row 3 and not row 6.
#define ZOR_CHANGE_LAYOUT_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS(X)                                                           \
  X(PLAIN, const DisplayLayout&, getDisplayLayout, (), (), const)                                                                \
  X(PLAIN, DisplayLayout&, getMutableDisplayLayout, (), (), )                                                                    \
  X(PLAIN, void, setDisplayLayout, (const DisplayLayout& p_displayLayout), (p_displayLayout), )                                  \
  X(PLAIN, ChangeLayoutDisplayRequestRemoteMessageReserved*, getChangeLayoutDisplayRequestRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IChangeLayoutDisplayRequestRemoteMessage, IDisplayRequestRemoteMessage,
                      ZOR_CHANGE_LAYOUT_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved ChangeLayoutDisplayResponseRemoteMessageReserved;

// Only a status comes back, not the layout that resulted. A requester that needs to know the
// arrangement now in force has to send a layout request after this answer.
#define ZOR_CHANGE_LAYOUT_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS(X)                                                            \
  X(PLAIN, ChangeLayoutStatusEnum, getStatus, (), (), const)                                                                       \
  X(PLAIN, void, setStatus, (ChangeLayoutStatusEnum p_status), (p_status), )                                                       \
  X(PLAIN, ChangeLayoutDisplayResponseRemoteMessageReserved*, getChangeLayoutDisplayResponseRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IChangeLayoutDisplayResponseRemoteMessage, IDisplayResponseRemoteMessage,
                      ZOR_CHANGE_LAYOUT_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

// setCodecs empties the held array, then copies every element of the argument into it.
typedef ObjectReserved FrameCodecsDisplayRequestRemoteMessageReserved;

// An array counts as a held record and gets the three-row form, with the companion getter in row
// 3. Through getMutableCodecs a sender can append entries one by one to what is already there,
// whereas setCodecs replaces the whole content. This is the message type that updateFrameCodecs of
// the viewer channel accepts from its caller or makes itself when it is given null.
#define ZOR_FRAME_CODECS_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS(X)                                                          \
  X(PLAIN, const Array<FrameCodecRequest>&, getCodecs, (), (), const)                                                          \
  X(PLAIN, Array<FrameCodecRequest>&, getMutableCodecs, (), (), )                                                              \
  X(PLAIN, void, setCodecs, (const Array<FrameCodecRequest>& p_codecs), (p_codecs), )                                          \
  X(PLAIN, FrameCodecsDisplayRequestRemoteMessageReserved*, getFrameCodecsDisplayRequestRemoteMessageReserved, (), (), const)

// Travels from viewer to server, since the server end of the channel pair is the one that answers
// codec requests.
ZOR_DECLARE_INTERFACE(IFrameCodecsDisplayRequestRemoteMessage, IDisplayRequestRemoteMessage,
                      ZOR_FRAME_CODECS_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved FrameCodecsDisplayResponseRemoteMessageReserved;

// The names match those of the request, but the elements are FrameCodecProposal and not
// FrameCodecRequest. The arrays are therefore different types, and one cannot be handed to the
// other message's setter.
#define ZOR_FRAME_CODECS_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS(X)                                                           \
  X(PLAIN, const Array<FrameCodecProposal>&, getCodecs, (), (), const)                                                           \
  X(PLAIN, Array<FrameCodecProposal>&, getMutableCodecs, (), (), )                                                               \
  X(PLAIN, void, setCodecs, (const Array<FrameCodecProposal>& p_codecs), (p_codecs), )                                           \
  X(PLAIN, FrameCodecsDisplayResponseRemoteMessageReserved*, getFrameCodecsDisplayResponseRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IFrameCodecsDisplayResponseRemoteMessage, IDisplayResponseRemoteMessage,
                      ZOR_FRAME_CODECS_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved ScreenStartDisplayRequestRemoteMessageReserved;

// Four plain fields take rows 0 to 7 and the companion getter row 8. The screen is given both by
// index and by monitor name, and the answer repeats only the index. Block width and height are
// independent values, so the interface does not require square blocks; they concern the change
// map, which the frame updates further down carry as an IDiffmap.
#define ZOR_SCREEN_START_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS(X)                                                          \
  X(PLAIN, uint32_t, getScreenIndex, (), (), const)                                                                            \
  X(PLAIN, void, setScreenIndex, (uint32_t p_screenIndex), (p_screenIndex), )                                                  \
  X(PLAIN, const String&, getMonitorName, (), (), const)                                                                       \
  X(PLAIN, void, setMonitorName, (const String& p_monitorName), (p_monitorName), )                                             \
  X(PLAIN, uint32_t, getDiffmapBlockWidth, (), (), const)                                                                      \
  X(PLAIN, void, setDiffmapBlockWidth, (uint32_t p_diffmapBlockWidth), (p_diffmapBlockWidth), )                                \
  X(PLAIN, uint32_t, getDiffmapBlockHeight, (), (), const)                                                                     \
  X(PLAIN, void, setDiffmapBlockHeight, (uint32_t p_diffmapBlockHeight), (p_diffmapBlockHeight), )                             \
  X(PLAIN, ScreenStartDisplayRequestRemoteMessageReserved*, getScreenStartDisplayRequestRemoteMessageReserved, (), (), const)

// Sent by the viewer and answered by the server end, like the layout and codec requests. The
// frame-stream requests below differ from it: they follow from startFrameStream and
// endFrameStream, which are operations of the server end.
ZOR_DECLARE_INTERFACE(IScreenStartDisplayRequestRemoteMessage, IDisplayRequestRemoteMessage,
                      ZOR_SCREEN_START_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved ScreenStartDisplayResponseRemoteMessageReserved;

// The answer names its screen, so a viewer that has asked for screens 0 and 1 can tell which of
// the two a status belongs to without relying on the order of arrival.
#define ZOR_SCREEN_START_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS(X)                                                           \
  X(PLAIN, uint32_t, getScreenIndex, (), (), const)                                                                              \
  X(PLAIN, void, setScreenIndex, (uint32_t p_screenIndex), (p_screenIndex), )                                                    \
  X(PLAIN, ScreenStartStatusEnum, getStatus, (), (), const)                                                                      \
  X(PLAIN, void, setStatus, (ScreenStartStatusEnum p_status), (p_status), )                                                      \
  X(PLAIN, ScreenStartDisplayResponseRemoteMessageReserved*, getScreenStartDisplayResponseRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IScreenStartDisplayResponseRemoteMessage, IDisplayResponseRemoteMessage,
                      ZOR_SCREEN_START_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved ScreenEndDisplayRequestRemoteMessageReserved;

// The index alone identifies the screen to end. The monitor name and block sizes of the start
// request are not repeated, so whatever depends on them has to be found through the index.
#define ZOR_SCREEN_END_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS(X)                                                        \
  X(PLAIN, uint32_t, getScreenIndex, (), (), const)                                                                        \
  X(PLAIN, void, setScreenIndex, (uint32_t p_screenIndex), (p_screenIndex), )                                              \
  X(PLAIN, ScreenEndDisplayRequestRemoteMessageReserved*, getScreenEndDisplayRequestRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IScreenEndDisplayRequestRemoteMessage, IDisplayRequestRemoteMessage,
                      ZOR_SCREEN_END_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved ScreenEndDisplayResponseRemoteMessageReserved;

// Row for row this has the shape of the start answer, but getStatus returns ScreenEndStatusEnum
// where the other returns ScreenStartStatusEnum. Keep the two enums apart when moving code from
// one handler to the other, since a value of one says nothing about the other.
#define ZOR_SCREEN_END_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS(X)                                                         \
  X(PLAIN, uint32_t, getScreenIndex, (), (), const)                                                                          \
  X(PLAIN, void, setScreenIndex, (uint32_t p_screenIndex), (p_screenIndex), )                                                \
  X(PLAIN, ScreenEndStatusEnum, getStatus, (), (), const)                                                                    \
  X(PLAIN, void, setStatus, (ScreenEndStatusEnum p_status), (p_status), )                                                    \
  X(PLAIN, ScreenEndDisplayResponseRemoteMessageReserved*, getScreenEndDisplayResponseRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IScreenEndDisplayResponseRemoteMessage, IDisplayResponseRemoteMessage,
                      ZOR_SCREEN_END_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved FrameStreamStartDisplayRequestRemoteMessageReserved;

// Five fields take rows 0 to 9 and the companion getter row 10. Screen index, adapter and layer
// are the values that startFrameStream of the server channel is called with, and the stream
// identifier is what it answers. Adapter and codec name together are the two arguments of
// getFrameDecoder in the viewer channel, so the receiver has here what it needs to look up a
// decoder. Later messages name the stream by its identifier only, which makes this the one place
// that links the identifier to screen, adapter, layer and codec.
#define ZOR_FRAME_STREAM_START_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS(X)                                                              \
  X(PLAIN, uint32_t, getFrameStreamID, (), (), const)                                                                                    \
  X(PLAIN, void, setFrameStreamID, (uint32_t p_frameStreamID), (p_frameStreamID), )                                                      \
  X(PLAIN, const String&, getCodecName, (), (), const)                                                                                   \
  X(PLAIN, void, setCodecName, (const String& p_codecName), (p_codecName), )                                                             \
  X(PLAIN, uint32_t, getScreenIndex, (), (), const)                                                                                      \
  X(PLAIN, void, setScreenIndex, (uint32_t p_screenIndex), (p_screenIndex), )                                                            \
  X(PLAIN, uint64_t, getAdapterID, (), (), const)                                                                                        \
  X(PLAIN, void, setAdapterID, (uint64_t p_adapterID), (p_adapterID), )                                                                  \
  X(PLAIN, FrameLayerTypeEnum, getLayer, (), (), const)                                                                                  \
  X(PLAIN, void, setLayer, (FrameLayerTypeEnum p_layer), (p_layer), )                                                                    \
  X(PLAIN, FrameStreamStartDisplayRequestRemoteMessageReserved*, getFrameStreamStartDisplayRequestRemoteMessageReserved, (), (), const)

// The adapter identifier is 64 bits wide, as are the adapter parameters of both channels and the
// key of the map that getFrameEncoderAdapters fills. Narrowing it anywhere on the way could make
// two adapters look alike.
ZOR_DECLARE_INTERFACE(IFrameStreamStartDisplayRequestRemoteMessage, IDisplayRequestRemoteMessage,
                      ZOR_FRAME_STREAM_START_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved FrameStreamStartDisplayResponseRemoteMessageReserved;

// The flag is worded the opposite way to isValid in the authentication answer: TRUE stands for a
// negative answer, FALSE for agreement. The stream identifier is repeated so that the answer can
// be matched when several streams are being started at once.
#define ZOR_FRAME_STREAM_START_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS(X)                                                               \
  X(PLAIN, uint32_t, getFrameStreamID, (), (), const)                                                                                      \
  X(PLAIN, void, setFrameStreamID, (uint32_t p_frameStreamID), (p_frameStreamID), )                                                        \
  X(PLAIN, bool_t, isNegative, (), (), const)                                                                                              \
  X(PLAIN, void, setNegative, (bool_t p_negative), (p_negative), )                                                                         \
  X(PLAIN, FrameStreamStartDisplayResponseRemoteMessageReserved*, getFrameStreamStartDisplayResponseRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IFrameStreamStartDisplayResponseRemoteMessage, IDisplayResponseRemoteMessage,
                      ZOR_FRAME_STREAM_START_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved FrameStreamEndDisplayRequestRemoteMessageReserved;

// Although endFrameStream of the server channel takes the screen index and layer as well, only the
// stream identifier is in the message. The receiver therefore has to find everything else about
// the stream from what it kept when the stream was started.
#define ZOR_FRAME_STREAM_END_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS(X)                                                            \
  X(PLAIN, uint32_t, getFrameStreamID, (), (), const)                                                                                \
  X(PLAIN, void, setFrameStreamID, (uint32_t p_frameStreamID), (p_frameStreamID), )                                                  \
  X(PLAIN, FrameStreamEndDisplayRequestRemoteMessageReserved*, getFrameStreamEndDisplayRequestRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IFrameStreamEndDisplayRequestRemoteMessage, IDisplayRequestRemoteMessage,
                      ZOR_FRAME_STREAM_END_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved FrameStreamEndDisplayResponseRemoteMessageReserved;

// These are the same five rows as in the start answer, with the same inverted sense of the flag.
// The interfaces are still distinct, each with its own GUID and type name, so a handler for one
// does not receive the other through a shared base of that shape.
#define ZOR_FRAME_STREAM_END_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS(X)                                                             \
  X(PLAIN, uint32_t, getFrameStreamID, (), (), const)                                                                                  \
  X(PLAIN, void, setFrameStreamID, (uint32_t p_frameStreamID), (p_frameStreamID), )                                                    \
  X(PLAIN, bool_t, isNegative, (), (), const)                                                                                          \
  X(PLAIN, void, setNegative, (bool_t p_negative), (p_negative), )                                                                     \
  X(PLAIN, FrameStreamEndDisplayResponseRemoteMessageReserved*, getFrameStreamEndDisplayResponseRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IFrameStreamEndDisplayResponseRemoteMessage, IDisplayResponseRemoteMessage,
                      ZOR_FRAME_STREAM_END_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

// getDiffmap(TRUE) retains the held change map for the caller first; setDiffmap retains the new
// one before it releases the one held, so setting the held map again keeps it.
typedef ObjectReserved FrameUpdateDisplayRemoteMessageReserved;

// Nine fields take rows 0 to 17 and the companion getter row 18. Stream, frame and slice identify
// the piece of picture; the slice is 8 bits wide, so its values run from 0 to 255 and a wider
// number would wrap. A caller that asks for the map with TRUE owes a release for it. With FALSE
// the pointer is borrowed: it can be relied on only while the message holds the map, and a later
// setDiffmap may end that. The uncompressed size is 32 bits wide, so 4 GiB or more cannot be
// expressed.
#define ZOR_FRAME_UPDATE_DISPLAY_REMOTE_MESSAGE_OPERATIONS(X)                                                    \
  X(PLAIN, uint32_t, getFrameStreamID, (), (), const)                                                            \
  X(PLAIN, void, setFrameStreamID, (uint32_t p_frameStreamID), (p_frameStreamID), )                              \
  X(PLAIN, uint64_t, getFrameID, (), (), const)                                                                  \
  X(PLAIN, void, setFrameID, (uint64_t p_frameID), (p_frameID), )                                                \
  X(PLAIN, uint8_t, getSlice, (), (), const)                                                                     \
  X(PLAIN, void, setSlice, (uint8_t p_slice), (p_slice), )                                                       \
  X(PLAIN, uint32_t, getWidth, (), (), const)                                                                    \
  X(PLAIN, void, setWidth, (uint32_t p_width), (p_width), )                                                      \
  X(PLAIN, uint32_t, getHeight, (), (), const)                                                                   \
  X(PLAIN, void, setHeight, (uint32_t p_height), (p_height), )                                                   \
  X(PLAIN, uint64_t, getVideoFrameID, (), (), const)                                                             \
  X(PLAIN, void, setVideoFrameID, (uint64_t p_videoFrameID), (p_videoFrameID), )                                 \
  X(PLAIN, IDiffmap*, getDiffmap, (bool_t p_addRef), (p_addRef), const)                                          \
  X(PLAIN, void, setDiffmap, (IDiffmap * p_diffmap), (p_diffmap), )                                              \
  X(PLAIN, uint32_t, getUncompressedSize, (), (), const)                                                         \
  X(PLAIN, void, setUncompressedSize, (uint32_t p_uncompressedSize), (p_uncompressedSize), )                     \
  X(PLAIN, bool_t, isAckRequested, (), (), const)                                                                \
  X(PLAIN, void, setAckRequested, (bool_t p_ackRequested), (p_ackRequested), )                                   \
  X(PLAIN, FrameUpdateDisplayRemoteMessageReserved*, getFrameUpdateDisplayRemoteMessageReserved, (), (), const)

// An update is a one-way message and not a request, even when isAckRequested is TRUE. The
// acknowledgement is a message type of its own, declared next, and is matched by the stream and
// frame identifiers that both carry.
ZOR_DECLARE_INTERFACE(IFrameUpdateDisplayRemoteMessage, IDisplayRemoteMessage,
                      ZOR_FRAME_UPDATE_DISPLAY_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved FrameAckDisplayRemoteMessageReserved;

// There is no slice here, so an acknowledgement speaks for a frame and not for one of its slices.
// Stream and frame are both needed because the server channel throttles by stream:
// canSendFrameUpdate and getLastFrameRoundTripTime each take a stream identifier. The viewer's
// frame rate is 16 bits wide while getDynamicFramerate of the server answers 32 bits. A wider
// value has to be limited before setViewerFramerate, as 65535 still fits but 65536 would arrive as
// 0.
#define ZOR_FRAME_ACK_DISPLAY_REMOTE_MESSAGE_OPERATIONS(X)                                                 \
  X(PLAIN, uint32_t, getFrameStreamID, (), (), const)                                                      \
  X(PLAIN, void, setFrameStreamID, (uint32_t p_frameStreamID), (p_frameStreamID), )                        \
  X(PLAIN, uint64_t, getFrameID, (), (), const)                                                            \
  X(PLAIN, void, setFrameID, (uint64_t p_frameID), (p_frameID), )                                          \
  X(PLAIN, uint16_t, getViewerFramerate, (), (), const)                                                    \
  X(PLAIN, void, setViewerFramerate, (uint16_t p_viewerFramerate), (p_viewerFramerate), )                  \
  X(PLAIN, FrameAckDisplayRemoteMessageReserved*, getFrameAckDisplayRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IFrameAckDisplayRemoteMessage, IDisplayRemoteMessage,
                      ZOR_FRAME_ACK_DISPLAY_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved CursorUpdateDisplayRemoteMessageReserved;

// Eight fields take rows 0 to 15 and the companion getter row 16. They follow the parameters of
// sendCursorFrameUpdate in order, except that the hot spot, one Vector2 there, is split here into
// two signed values. The data array of that call has no accessor, because the image goes out as
// payload; the uncompressed size describes the image before packing. Image format and compression
// format are separate texts: one tells how the pixels are laid out, the other how the bytes were
// packed.
#define ZOR_CURSOR_UPDATE_DISPLAY_REMOTE_MESSAGE_OPERATIONS(X)                                                     \
  X(PLAIN, uint32_t, getScreenIndex, (), (), const)                                                                \
  X(PLAIN, void, setScreenIndex, (uint32_t p_screenIndex), (p_screenIndex), )                                      \
  X(PLAIN, uint64_t, getFrameID, (), (), const)                                                                    \
  X(PLAIN, void, setFrameID, (uint64_t p_frameID), (p_frameID), )                                                  \
  X(PLAIN, const String&, getImageFormat, (), (), const)                                                           \
  X(PLAIN, void, setImageFormat, (const String& p_imageFormat), (p_imageFormat), )                                 \
  X(PLAIN, int32_t, getHotSpotX, (), (), const)                                                                    \
  X(PLAIN, void, setHotSpotX, (int32_t p_hotSpotX), (p_hotSpotX), )                                                \
  X(PLAIN, int32_t, getHotSpotY, (), (), const)                                                                    \
  X(PLAIN, void, setHotSpotY, (int32_t p_hotSpotY), (p_hotSpotY), )                                                \
  X(PLAIN, PointerCursorTypeEnum, getCursorType, (), (), const)                                                    \
  X(PLAIN, void, setCursorType, (PointerCursorTypeEnum p_cursorType), (p_cursorType), )                            \
  X(PLAIN, const String&, getCompressionFormat, (), (), const)                                                     \
  X(PLAIN, void, setCompressionFormat, (const String& p_compressionFormat), (p_compressionFormat), )               \
  X(PLAIN, uint32_t, getUncompressedSize, (), (), const)                                                           \
  X(PLAIN, void, setUncompressedSize, (uint32_t p_uncompressedSize), (p_uncompressedSize), )                       \
  X(PLAIN, CursorUpdateDisplayRemoteMessageReserved*, getCursorUpdateDisplayRemoteMessageReserved, (), (), const)

// A cursor belongs to a screen and not to a frame stream, so the screen index takes the place that
// the stream identifier has in the frame update.
ZOR_DECLARE_INTERFACE(ICursorUpdateDisplayRemoteMessage, IDisplayRemoteMessage,
                      ZOR_CURSOR_UPDATE_DISPLAY_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved CursorAckDisplayRemoteMessageReserved;

// Screen index and frame identifier repeat those of the cursor update being acknowledged. The
// server's check before sending, canSendCursorFrameUpdate, takes no screen index, unlike the frame
// check, which is made for one stream.
#define ZOR_CURSOR_ACK_DISPLAY_REMOTE_MESSAGE_OPERATIONS(X)                                                  \
  X(PLAIN, uint32_t, getScreenIndex, (), (), const)                                                          \
  X(PLAIN, void, setScreenIndex, (uint32_t p_screenIndex), (p_screenIndex), )                                \
  X(PLAIN, uint64_t, getFrameID, (), (), const)                                                              \
  X(PLAIN, void, setFrameID, (uint64_t p_frameID), (p_frameID), )                                            \
  X(PLAIN, CursorAckDisplayRemoteMessageReserved*, getCursorAckDisplayRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ICursorAckDisplayRemoteMessage, IDisplayRemoteMessage,
                      ZOR_CURSOR_ACK_DISPLAY_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved PointerPositionDisplayRemoteMessageReserved;

// The two coordinates are doubles, as in sendPointerPosition, and can therefore hold fractions.
// The message has neither a screen index nor an identifier of its own, so one position cannot be
// told from another with the same values.
#define ZOR_POINTER_POSITION_DISPLAY_REMOTE_MESSAGE_OPERATIONS(X)                                                        \
  X(PLAIN, double, getX, (), (), const)                                                                                  \
  X(PLAIN, void, setX, (double p_x), (p_x), )                                                                            \
  X(PLAIN, double, getY, (), (), const)                                                                                  \
  X(PLAIN, void, setY, (double p_y), (p_y), )                                                                            \
  X(PLAIN, PointerPositionDisplayRemoteMessageReserved*, getPointerPositionDisplayRemoteMessageReserved, (), (), const)

// With no identifier to refer to, this message can be acknowledged only as one of several. That is
// why the acknowledgement below has no fields.
ZOR_DECLARE_INTERFACE(IPointerPositionDisplayRemoteMessage, IDisplayRemoteMessage,
                      ZOR_POINTER_POSITION_DISPLAY_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved PointerPositionAckDisplayRemoteMessageReserved;

// The single row is the companion getter. Two positions sent in a row bring back two
// acknowledgements that look the same, so a sender can count them but cannot learn from their
// content which position each one answers.
#define ZOR_POINTER_POSITION_ACK_DISPLAY_REMOTE_MESSAGE_OPERATIONS(X)                                                          \
  X(PLAIN, PointerPositionAckDisplayRemoteMessageReserved*, getPointerPositionAckDisplayRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IPointerPositionAckDisplayRemoteMessage, IDisplayRemoteMessage,
                      ZOR_POINTER_POSITION_ACK_DISPLAY_REMOTE_MESSAGE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(ILayoutGetDisplayRequestRemoteMessage, "LayoutGetDisplayRequestRemoteMessage",
                             Remote, LAYOUT_GET_DISPLAY_REQUEST_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(ILayoutGetDisplayResponseRemoteMessage, "LayoutGetDisplayResponseRemoteMessage",
                             Remote, LAYOUT_GET_DISPLAY_RESPONSE_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(ILayoutChangedEventDisplayRemoteMessage, "LayoutChangedEventDisplayRemoteMessage",
                             Remote, LAYOUT_CHANGED_EVENT_DISPLAY_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IChangeLayoutDisplayRequestRemoteMessage, "ChangeLayoutDisplayRequestRemoteMessage",
                             Remote, CHANGE_LAYOUT_DISPLAY_REQUEST_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IChangeLayoutDisplayResponseRemoteMessage, "ChangeLayoutDisplayResponseRemoteMessage",
                             Remote, CHANGE_LAYOUT_DISPLAY_RESPONSE_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IFrameCodecsDisplayRequestRemoteMessage, "FrameCodecsDisplayRequestRemoteMessage",
                             Remote, FRAME_CODECS_DISPLAY_REQUEST_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IFrameCodecsDisplayResponseRemoteMessage, "FrameCodecsDisplayResponseRemoteMessage",
                             Remote, FRAME_CODECS_DISPLAY_RESPONSE_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IScreenStartDisplayRequestRemoteMessage, "ScreenStartDisplayRequestRemoteMessage",
                             Remote, SCREEN_START_DISPLAY_REQUEST_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IScreenStartDisplayResponseRemoteMessage, "ScreenStartDisplayResponseRemoteMessage",
                             Remote, SCREEN_START_DISPLAY_RESPONSE_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IScreenEndDisplayRequestRemoteMessage, "ScreenEndDisplayRequestRemoteMessage",
                             Remote, SCREEN_END_DISPLAY_REQUEST_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IScreenEndDisplayResponseRemoteMessage, "ScreenEndDisplayResponseRemoteMessage",
                             Remote, SCREEN_END_DISPLAY_RESPONSE_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IFrameStreamStartDisplayRequestRemoteMessage, "FrameStreamStartDisplayRequestRemoteMessage",
                             Remote, FRAME_STREAM_START_DISPLAY_REQUEST_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IFrameStreamStartDisplayResponseRemoteMessage, "FrameStreamStartDisplayResponseRemoteMessage",
                             Remote, FRAME_STREAM_START_DISPLAY_RESPONSE_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IFrameStreamEndDisplayRequestRemoteMessage, "FrameStreamEndDisplayRequestRemoteMessage",
                             Remote, FRAME_STREAM_END_DISPLAY_REQUEST_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IFrameStreamEndDisplayResponseRemoteMessage, "FrameStreamEndDisplayResponseRemoteMessage",
                             Remote, FRAME_STREAM_END_DISPLAY_RESPONSE_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IFrameUpdateDisplayRemoteMessage, "@301", Remote, FRAME_UPDATE_DISPLAY_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IFrameAckDisplayRemoteMessage, "@302", Remote, FRAME_ACK_DISPLAY_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(ICursorUpdateDisplayRemoteMessage, "@303", Remote, CURSOR_UPDATE_DISPLAY_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(ICursorAckDisplayRemoteMessage, "@304", Remote, CURSOR_ACK_DISPLAY_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IPointerPositionDisplayRemoteMessage, "@305",
                             Remote, POINTER_POSITION_DISPLAY_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IPointerPositionAckDisplayRemoteMessage, "@306",
                             Remote, POINTER_POSITION_ACK_DISPLAY_REMOTE_MESSAGE)
