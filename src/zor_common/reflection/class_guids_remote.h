// The remote module's classes, one row each (the kinds: reflection/class_guids.h), in the order the
// module registers them; it has no table, so every row is created by name or GUID only. A GUID once
// given never changes: new rows are appended. Included by the code that names these classes.
#pragma once

#include "zor_common/reflection/class_guids.h"

#define ZOR_CLASS_GUID_ROWS_REMOTE(p_row) \
  p_row(BY_GUID, RemoteSessionManager, REMOTE_SESSION_MANAGER, "06211e76-f052-4306-a894-fc84703cf338") \
  p_row(BY_GUID, RemoteSessionStore, REMOTE_SESSION_STORE, "89d91f5b-fd62-493d-b0c5-a6e81b647104") \
  p_row(BY_GUID, RemoteVirtualSessionBackend, REMOTE_VIRTUAL_SESSION_BACKEND, "7b4ebd04-d74a-4dd1-851e-8a8f2c95a4f1") \
  p_row(BY_GUID, RemoteConnection, REMOTE_CONNECTION, "a6f8471f-493f-4ca2-8212-923e37cf3c48") \
  p_row(BY_GUID, ServerToClientRemoteConnection, SERVER_TO_CLIENT_REMOTE_CONNECTION, "00b90271-355d-4d0a-bedf-b0be89417725") \
  p_row(BY_GUID, ClientToServerRemoteConnection, CLIENT_TO_SERVER_REMOTE_CONNECTION, "0d8cba5f-dc5a-4e65-9f37-7ec1c429a8ee") \
  p_row(BY_GUID, RemoteChannel, REMOTE_CHANNEL, "7d55d058-a0c6-4e89-87e9-76edae47ff50") \
  p_row(BY_GUID, RemoteMessage, REMOTE_MESSAGE, "9f538d65-1dc0-4d39-aa74-5b6b924ef05b") \
  p_row(BY_GUID, RequestRemoteMessage, REQUEST_REMOTE_MESSAGE, "3771ba7d-afe9-4c32-8779-07501f629160") \
  p_row(BY_GUID, ResponseRemoteMessage, RESPONSE_REMOTE_MESSAGE, "a58207c2-62bd-4063-a8be-68761a8d004d") \
  p_row(BY_GUID, ControlRemoteMessage, CONTROL_REMOTE_MESSAGE, "218442b7-91da-4b06-a562-7c00da1f6d6b") \
  p_row(BY_GUID, ControlRequestRemoteMessage, CONTROL_REQUEST_REMOTE_MESSAGE, "e48bcbc7-a2b7-45dd-8ffc-16fc0ab1dc88") \
  p_row(BY_GUID, ControlResponseRemoteMessage, CONTROL_RESPONSE_REMOTE_MESSAGE, "48978425-3d90-4e2d-ad22-31909999eb62") \
  p_row(BY_GUID, ConnectionControlRequestRemoteMessage, CONNECTION_CONTROL_REQUEST_REMOTE_MESSAGE, \
          "fe1720c8-ab7d-47ab-895c-67fd1635566b") \
  p_row(BY_GUID, ConnectionControlResponseRemoteMessage, CONNECTION_CONTROL_RESPONSE_REMOTE_MESSAGE, \
          "ac63acfb-720a-4612-bb93-596d1d341641") \
  p_row(BY_GUID, MainChannelActionControlRemoteMessage, MAIN_CHANNEL_ACTION_CONTROL_REMOTE_MESSAGE, \
          "ea239996-747d-48ec-b412-02d63c008901") \
  p_row(BY_GUID, AuthenticationControlRequestRemoteMessage, AUTHENTICATION_CONTROL_REQUEST_REMOTE_MESSAGE, \
          "f299a3f0-86bc-4fab-9b8c-fcf5d672160e") \
  p_row(BY_GUID, AuthenticationControlResponseRemoteMessage, AUTHENTICATION_CONTROL_RESPONSE_REMOTE_MESSAGE, \
          "9b483934-ea90-4a42-83f5-aee0d12dd9c8") \
  p_row(BY_GUID, ClientOwnershipControlRemoteMessage, CLIENT_OWNERSHIP_CONTROL_REMOTE_MESSAGE, \
          "870e18a3-7b64-4201-a179-8d533c3a5f6d") \
  p_row(BY_GUID, ServerMainRemoteChannel, SERVER_MAIN_REMOTE_CHANNEL, "fbf2af09-0ee5-46d0-b0df-9c169bf78d93") \
  p_row(BY_GUID, ClientMainRemoteChannel, CLIENT_MAIN_REMOTE_CHANNEL, "65d21ec8-14fc-410b-a432-4fb9efa65c9f") \
  p_row(BY_GUID, MainRemoteMessage, MAIN_REMOTE_MESSAGE, "fcd2783e-8ff0-427a-9a12-d1a7becb9f5c") \
  p_row(BY_GUID, MainRequestRemoteMessage, MAIN_REQUEST_REMOTE_MESSAGE, "0cc94f1c-24c4-4fd5-add9-cf0d09f02e91") \
  p_row(BY_GUID, MainResponseRemoteMessage, MAIN_RESPONSE_REMOTE_MESSAGE, "57c63bf3-5a55-4eca-99f2-ed359fabe4b4") \
  p_row(BY_GUID, ChannelMainRequestRemoteMessage, CHANNEL_MAIN_REQUEST_REMOTE_MESSAGE, \
          "a92cf1dc-1784-4c53-8be4-34b8068ed7e5") \
  p_row(BY_GUID, ChannelMainResponseRemoteMessage, CHANNEL_MAIN_RESPONSE_REMOTE_MESSAGE, \
          "eb5f8b1b-fd70-4df0-942e-d0e892d5ec82") \
  p_row(BY_GUID, StreamingSettingsMainRequestRemoteMessage, STREAMING_SETTINGS_MAIN_REQUEST_REMOTE_MESSAGE, \
          "d868903e-ab94-4f1f-83a6-2c67c80a83cb") \
  p_row(BY_GUID, StreamingSettingsMainResponseRemoteMessage, STREAMING_SETTINGS_MAIN_RESPONSE_REMOTE_MESSAGE, \
          "66a1ddb6-5d7f-49ed-b3b3-5e686cfbfa5f") \
  p_row(BY_GUID, PingMainRemoteMessage, PING_MAIN_REMOTE_MESSAGE, "781af443-5f9d-418b-a5d7-26710655b962") \
  p_row(BY_GUID, PongMainRemoteMessage, PONG_MAIN_REMOTE_MESSAGE, "62567974-3f63-42f8-82eb-12ba88b6d0ac") \
  p_row(BY_GUID, ServerAudioRemoteChannel, SERVER_AUDIO_REMOTE_CHANNEL, "a8746284-cc1c-4d10-bb3f-5fd8fb37f0ca") \
  p_row(BY_GUID, ClientAudioRemoteChannel, CLIENT_AUDIO_REMOTE_CHANNEL, "fd619e85-9f62-4e6e-a135-83889a2f0275") \
  p_row(BY_GUID, AudioRemoteMessage, AUDIO_REMOTE_MESSAGE, "e5c74d8e-7ce9-449b-9158-4fa360ed60a9") \
  p_row(BY_GUID, AudioRequestRemoteMessage, AUDIO_REQUEST_REMOTE_MESSAGE, "61e5f827-761f-4b17-9200-80ef1b67713d") \
  p_row(BY_GUID, AudioResponseRemoteMessage, AUDIO_RESPONSE_REMOTE_MESSAGE, "e9d22146-c533-4fc4-8651-4cb4c9063e63") \
  p_row(BY_GUID, LayoutGetAudioRequestRemoteMessage, LAYOUT_GET_AUDIO_REQUEST_REMOTE_MESSAGE, \
          "436cdbe4-6477-4a53-ac38-d6c081e5d918") \
  p_row(BY_GUID, LayoutGetAudioResponseRemoteMessage, LAYOUT_GET_AUDIO_RESPONSE_REMOTE_MESSAGE, \
          "49b8429b-27e2-4944-b5fb-9f58f38fda6f") \
  p_row(BY_GUID, LayoutChangedEventAudioRemoteMessage, LAYOUT_CHANGED_EVENT_AUDIO_REMOTE_MESSAGE, \
          "16a5c282-1e89-44de-a6e2-45115c336ae9") \
  p_row(BY_GUID, TrackUpdateAudioRemoteMessage, TRACK_UPDATE_AUDIO_REMOTE_MESSAGE, "a254c1b7-c6aa-4cdf-8e48-78739e68dbdd") \
  p_row(BY_GUID, TrackAckAudioRemoteMessage, TRACK_ACK_AUDIO_REMOTE_MESSAGE, "138570c1-cffc-4ce2-b1f4-7fddbebed6a5") \
  p_row(BY_GUID, AudioCodecsAudioRequestRemoteMessage, AUDIO_CODECS_AUDIO_REQUEST_REMOTE_MESSAGE, \
          "05f7849e-830e-42b4-903d-a38d57bc0209") \
  p_row(BY_GUID, AudioCodecsAudioResponseRemoteMessage, AUDIO_CODECS_AUDIO_RESPONSE_REMOTE_MESSAGE, \
          "181ad27a-5d6b-4ae8-be2c-9e321af15014") \
  p_row(BY_GUID, AudioStreamStartAudioRequestRemoteMessage, AUDIO_STREAM_START_AUDIO_REQUEST_REMOTE_MESSAGE, \
          "005f99ca-1bea-4190-9148-074a7e83c9db") \
  p_row(BY_GUID, AudioStreamStartAudioResponseRemoteMessage, AUDIO_STREAM_START_AUDIO_RESPONSE_REMOTE_MESSAGE, \
          "2a603464-7c21-4074-b102-33c07e55f0ef") \
  p_row(BY_GUID, AudioStreamEndAudioRequestRemoteMessage, AUDIO_STREAM_END_AUDIO_REQUEST_REMOTE_MESSAGE, \
          "bc71b477-0c2d-444c-9457-f8337a1233ac") \
  p_row(BY_GUID, AudioStreamEndAudioResponseRemoteMessage, AUDIO_STREAM_END_AUDIO_RESPONSE_REMOTE_MESSAGE, \
          "239341c9-bbab-4c31-b07b-1512d2392726") \
  p_row(BY_GUID, ServerDisplayRemoteChannel, SERVER_DISPLAY_REMOTE_CHANNEL, "f1156c1e-8977-4d82-91f6-5f6b0b0cc0a1") \
  p_row(BY_GUID, ClientDisplayRemoteChannel, CLIENT_DISPLAY_REMOTE_CHANNEL, "233f14ae-9449-4695-a72c-376d10f65515") \
  p_row(BY_GUID, DisplayRemoteMessage, DISPLAY_REMOTE_MESSAGE, "2302a0c1-d96a-4873-84ae-89bd1586162b") \
  p_row(BY_GUID, DisplayRequestRemoteMessage, DISPLAY_REQUEST_REMOTE_MESSAGE, "1f5942ac-95cb-40ae-a3ad-3956f3349955") \
  p_row(BY_GUID, DisplayResponseRemoteMessage, DISPLAY_RESPONSE_REMOTE_MESSAGE, "b68b7f29-2059-4493-8478-8055320cf69e") \
  p_row(BY_GUID, LayoutGetDisplayRequestRemoteMessage, LAYOUT_GET_DISPLAY_REQUEST_REMOTE_MESSAGE, \
          "62ca3fd8-c753-4328-8523-12924f9404d3") \
  p_row(BY_GUID, LayoutGetDisplayResponseRemoteMessage, LAYOUT_GET_DISPLAY_RESPONSE_REMOTE_MESSAGE, \
          "1f71cf13-bec7-49c5-9bd4-06daf80a166e") \
  p_row(BY_GUID, LayoutChangedEventDisplayRemoteMessage, LAYOUT_CHANGED_EVENT_DISPLAY_REMOTE_MESSAGE, \
          "3457e7a7-d3fb-4eb7-a011-b8cf7aa82f19") \
  p_row(BY_GUID, ChangeLayoutDisplayRequestRemoteMessage, CHANGE_LAYOUT_DISPLAY_REQUEST_REMOTE_MESSAGE, \
          "cc15c3a1-2763-41f6-ab1a-103ba0cebf16") \
  p_row(BY_GUID, ChangeLayoutDisplayResponseRemoteMessage, CHANGE_LAYOUT_DISPLAY_RESPONSE_REMOTE_MESSAGE, \
          "7ccdecb7-3d09-46fc-82cf-066e6aa4ea0b") \
  p_row(BY_GUID, FrameUpdateDisplayRemoteMessage, FRAME_UPDATE_DISPLAY_REMOTE_MESSAGE, \
          "89d7e0ac-154a-4ac0-a5e7-2a4a7c280b29") \
  p_row(BY_GUID, FrameAckDisplayRemoteMessage, FRAME_ACK_DISPLAY_REMOTE_MESSAGE, "3710d1fa-60b9-41fc-85fb-cf4981fd93ba") \
  p_row(BY_GUID, FrameCodecsDisplayRequestRemoteMessage, FRAME_CODECS_DISPLAY_REQUEST_REMOTE_MESSAGE, \
          "529afba9-1b85-4598-b994-93c51efb4ca2") \
  p_row(BY_GUID, FrameCodecsDisplayResponseRemoteMessage, FRAME_CODECS_DISPLAY_RESPONSE_REMOTE_MESSAGE, \
          "6961196c-6272-4a2b-a87e-9b7168f4dcee") \
  p_row(BY_GUID, ScreenStartDisplayRequestRemoteMessage, SCREEN_START_DISPLAY_REQUEST_REMOTE_MESSAGE, \
          "af02ba1e-4de7-4679-bd21-e2bb269bea54") \
  p_row(BY_GUID, ScreenStartDisplayResponseRemoteMessage, SCREEN_START_DISPLAY_RESPONSE_REMOTE_MESSAGE, \
          "a2f6e5cf-8f6b-4274-8869-38bebb14af7e") \
  p_row(BY_GUID, ScreenEndDisplayRequestRemoteMessage, SCREEN_END_DISPLAY_REQUEST_REMOTE_MESSAGE, \
          "0d26e506-b5a2-4382-b172-ec96356a8032") \
  p_row(BY_GUID, ScreenEndDisplayResponseRemoteMessage, SCREEN_END_DISPLAY_RESPONSE_REMOTE_MESSAGE, \
          "1da6f44b-8885-40aa-af37-36189fff7536") \
  p_row(BY_GUID, FrameStreamStartDisplayRequestRemoteMessage, FRAME_STREAM_START_DISPLAY_REQUEST_REMOTE_MESSAGE, \
          "baf6774e-c6cc-442f-9234-6890648c48bc") \
  p_row(BY_GUID, FrameStreamStartDisplayResponseRemoteMessage, FRAME_STREAM_START_DISPLAY_RESPONSE_REMOTE_MESSAGE, \
          "09129e38-d1d3-4c3c-a48c-2f19520adbd3") \
  p_row(BY_GUID, FrameStreamEndDisplayRequestRemoteMessage, FRAME_STREAM_END_DISPLAY_REQUEST_REMOTE_MESSAGE, \
          "e731ad34-9b53-427d-ae29-a10d4fb119fe") \
  p_row(BY_GUID, FrameStreamEndDisplayResponseRemoteMessage, FRAME_STREAM_END_DISPLAY_RESPONSE_REMOTE_MESSAGE, \
          "ef9750c8-40bf-49a3-97db-bc6d9a16afcb") \
  p_row(BY_GUID, CursorUpdateDisplayRemoteMessage, CURSOR_UPDATE_DISPLAY_REMOTE_MESSAGE, \
          "6dc51902-fc66-428d-887d-118f0b8ea0ec") \
  p_row(BY_GUID, CursorAckDisplayRemoteMessage, CURSOR_ACK_DISPLAY_REMOTE_MESSAGE, "deb4387f-faaa-40d8-b59e-0b275b2495bc") \
  p_row(BY_GUID, PointerPositionDisplayRemoteMessage, POINTER_POSITION_DISPLAY_REMOTE_MESSAGE, \
          "9aac4df4-29ee-4ded-b40d-67f86fda6946") \
  p_row(BY_GUID, PointerPositionAckDisplayRemoteMessage, POINTER_POSITION_ACK_DISPLAY_REMOTE_MESSAGE, \
          "50787e88-e8e4-4261-a0a3-adb6142a536c") \
  p_row(BY_GUID, ServerInputRemoteChannel, SERVER_INPUT_REMOTE_CHANNEL, "eb9c6a2d-d29a-483b-8544-819140c13694") \
  p_row(BY_GUID, ClientInputRemoteChannel, CLIENT_INPUT_REMOTE_CHANNEL, "e5c0aad9-59cd-4782-8d6f-31f5ef550e79") \
  p_row(BY_GUID, InputRemoteMessage, INPUT_REMOTE_MESSAGE, "abae018f-df40-4c18-be51-1c40a82504a2") \
  p_row(BY_GUID, InputRequestRemoteMessage, INPUT_REQUEST_REMOTE_MESSAGE, "750e0566-2cd3-4eac-a3f8-2f272d092c1c") \
  p_row(BY_GUID, InputResponseRemoteMessage, INPUT_RESPONSE_REMOTE_MESSAGE, "7ed19bf9-0abc-4974-98b7-d7e6c458c374") \
  p_row(BY_GUID, MouseEventInputRemoteMessage, MOUSE_EVENT_INPUT_REMOTE_MESSAGE, "1c6685fa-2834-4aae-a1c4-28ebdeb61290") \
  p_row(BY_GUID, KeyboardEventInputRemoteMessage, KEYBOARD_EVENT_INPUT_REMOTE_MESSAGE, \
          "53d5d641-7293-4588-b683-c42efa59d414") \
  p_row(BY_GUID, ServerClipboardRemoteChannel, SERVER_CLIPBOARD_REMOTE_CHANNEL, "b16d92c6-85c0-4c9a-a5d9-ca2da2134e59") \
  p_row(BY_GUID, ClientClipboardRemoteChannel, CLIENT_CLIPBOARD_REMOTE_CHANNEL, "e9a74ff0-eb31-47ed-9bae-0f59dc106627") \
  p_row(BY_GUID, ClipboardRemoteMessage, CLIPBOARD_REMOTE_MESSAGE, "236e0d40-b52a-44d3-ae80-7bdafb073a9f") \
  p_row(BY_GUID, ClipboardRequestRemoteMessage, CLIPBOARD_REQUEST_REMOTE_MESSAGE, "0314ace6-35bf-4a54-9b5d-f4dfe2937a02") \
  p_row(BY_GUID, ClipboardResponseRemoteMessage, CLIPBOARD_RESPONSE_REMOTE_MESSAGE, "d8e039b9-894e-4a43-baf5-c1d5acb639bf") \
  p_row(BY_GUID, FetchClipboardFileRequestRemoteMessage, FETCH_CLIPBOARD_FILE_REQUEST_REMOTE_MESSAGE, \
          "fcc72c1d-941f-474f-93dd-8276557b4c5e") \
  p_row(BY_GUID, FetchClipboardFileResponseRemoteMessage, FETCH_CLIPBOARD_FILE_RESPONSE_REMOTE_MESSAGE, \
          "ee37fb04-1e7e-4c7a-bf4f-b32e9820b1da") \
  p_row(BY_GUID, ItemBeginClipboardRemoteMessage, ITEM_BEGIN_CLIPBOARD_REMOTE_MESSAGE, \
          "e5d10915-1cc3-4688-ac3e-73e4fb695db0") \
  p_row(BY_GUID, DataUpdateClipboardRemoteMessage, DATA_UPDATE_CLIPBOARD_REMOTE_MESSAGE, \
          "27296de4-b0c7-456f-888b-65bcb17c9fa2") \
  p_row(BY_GUID, ItemEndClipboardRemoteMessage, ITEM_END_CLIPBOARD_REMOTE_MESSAGE, "86c4cd08-a0ff-4738-88d0-44e6edadd734") \
  p_row(BY_GUID, ServerFileRemoteChannel, SERVER_FILE_REMOTE_CHANNEL, "48949d25-5e68-4db6-bda7-4df598009eac") \
  p_row(BY_GUID, ClientFileRemoteChannel, CLIENT_FILE_REMOTE_CHANNEL, "c903bc88-b0df-4e06-b558-7be9f6cc1ff8") \
  p_row(BY_GUID, FileRemoteMessage, FILE_REMOTE_MESSAGE, "283a08d8-81e1-4ff6-bfb1-dbe3fd8c54e0") \
  p_row(BY_GUID, FileRequestRemoteMessage, FILE_REQUEST_REMOTE_MESSAGE, "6167fbe8-c5dd-4653-a71c-fb409b5f0b5c") \
  p_row(BY_GUID, FileResponseRemoteMessage, FILE_RESPONSE_REMOTE_MESSAGE, "16cf0782-a77e-4e29-a439-bc37223c5201") \
  p_row(BY_GUID, ItemBeginFileRequestRemoteMessage, ITEM_BEGIN_FILE_REQUEST_REMOTE_MESSAGE, \
          "d8e059dc-6042-47d6-8715-7ec830e0ecbd") \
  p_row(BY_GUID, ItemBeginFileResponseRemoteMessage, ITEM_BEGIN_FILE_RESPONSE_REMOTE_MESSAGE, \
          "6240a137-eb06-453e-a731-757c7e66549d") \
  p_row(BY_GUID, DataUpdateFileRequestRemoteMessage, DATA_UPDATE_FILE_REQUEST_REMOTE_MESSAGE, \
          "c3ec46d9-5a60-44b9-a532-8a0628830b3d") \
  p_row(BY_GUID, DataUpdateFileResponseRemoteMessage, DATA_UPDATE_FILE_RESPONSE_REMOTE_MESSAGE, \
          "783ca9ff-4e36-4336-bc25-cc630b758552") \
  p_row(BY_GUID, ItemEndFileRequestRemoteMessage, ITEM_END_FILE_REQUEST_REMOTE_MESSAGE, \
          "5f0250f8-4dd2-48db-824f-5c65af32e559") \
  p_row(BY_GUID, ItemEndFileResponseRemoteMessage, ITEM_END_FILE_RESPONSE_REMOTE_MESSAGE, \
          "b1ec9575-4892-4924-ab82-ec8c029ddecc") \
  p_row(BY_GUID, AudioGrabber, AUDIO_GRABBER, "307c79f6-3905-40c3-ad8f-c55628c01d57") \
  p_row(BY_GUID, Tracker, TRACKER, "f3bcc99d-c413-4cbc-b56e-99c8d5a6ac4b") \
  p_row(BY_GUID, DisplayHandler, DISPLAY_HANDLER, "e6825e4d-62a7-4aa8-90a4-0388bf05b898") \
  p_row(BY_GUID, ScreenGrabber, SCREEN_GRABBER, "d0affedf-3a03-495a-8f1d-375a27649073") \
  p_row(BY_GUID, PointerCursorGrabber, POINTER_CURSOR_GRABBER, "1151a190-f4cb-457f-ad08-801b0824e546") \
  p_row(BY_GUID, Slicer, SLICER, "8f1ff454-1665-4f77-827b-5ccbd1beb033") \
  p_row(BY_NAME, AMFBrokerScreenCapture, AMF_BROKER_SCREEN_CAPTURE, "362b8b75-7c15-4192-bd32-b0c2dac84897") \
  p_row(BY_NAME, AMFWorkerSharedTexture, AMF_WORKER_SHARED_TEXTURE, "fba7ed7c-f50a-4d04-bc38-7a9153d25acf")

ZOR_DECLARE_MODULE_CLASS_GUIDS(Remote, ZOR_CLASS_GUID_ROWS_REMOTE)
