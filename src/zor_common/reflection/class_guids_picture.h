// The picture module's classes, one row each (the kinds: reflection/class_guids.h), in the order of
// its table's slots. A GUID once given never changes, and a slot keeps its number: new rows are
// appended. Included by the code that names these classes.
#pragma once

#include "zor_common/reflection/class_guids.h"

#define ZOR_CLASS_GUID_ROWS_PICTURE(p_row) \
  p_row(FUNCTION, ConvertRGBToYUV, CONVERT_RGB_TO_YUV, "") \
  p_row(FUNCTION, ConvertYUVToRGB, CONVERT_YUV_TO_RGB, "") \
  p_row(CLASS, Diffmap, DIFFMAP, "c01048e8-5f00-44ee-bb02-d6ea1c70192a") \
  p_row(CLASS, Palette, PALETTE, "7274d03f-1ef3-4c19-8161-9de500bc5ee0") \
  p_row(CLASS, JpegFormatInfo, JPEG_FORMAT_INFO, "fe267a96-07a2-462b-acf1-14c62da4026b") \
  p_row(CLASS, Image, IMAGE, "6b134e2a-abad-4af1-803d-56bd8df5aa40") \
  p_row(CLASS, ReadbackContext, READBACK_CONTEXT, "182f7b5b-bc62-4059-990b-a1e6eb726c64") \
  p_row(CLASS, SharedTexture, SHARED_TEXTURE, "ab2fc183-07cb-455e-9a48-80ad7ac79339") \
  p_row(CLASS, UnpackedFrameData, UNPACKED_FRAME_DATA, "738cfecb-372c-404a-bc99-48434aeb2a03") \
  p_row(CLASS, PackedFrameData, PACKED_FRAME_DATA, "d95984ee-40f7-4edb-b258-b98401987ab5") \
  p_row(CLASS, FrameDecoder, FRAME_DECODER, "8d3bfe60-d157-4077-8ff0-68af1abc390d") \
  p_row(CLASS, FrameDecoderContext, FRAME_DECODER_CONTEXT, "acdde0f5-4b0e-4040-b606-c32709806422") \
  p_row(CLASS, FrameEncoder, FRAME_ENCODER, "c9d35a11-b322-495c-8ff0-25fd48216ebc") \
  p_row(CLASS, FrameEncoderContext, FRAME_ENCODER_CONTEXT, "0ca52f0f-8c1a-476d-a817-d3dd94f10e41") \
  p_row(BY_NAME, JpegFrameDecoder, JPEG_FRAME_DECODER, "06560b44-b873-455b-b81c-55dc4254c7a6") \
  p_row(BY_NAME, JpegFrameDecoderContext, JPEG_FRAME_DECODER_CONTEXT, "683670c9-79f1-4661-bcef-aeafb9957ca4") \
  p_row(BY_NAME, JpegFrameEncoder, JPEG_FRAME_ENCODER, "a7e01dc6-ab09-4386-91f4-6331dd81c0f4") \
  p_row(BY_NAME, JpegFrameEncoderContext, JPEG_FRAME_ENCODER_CONTEXT, "9ece8aad-2a2a-4726-a8ac-1db761bfc8ce") \
  p_row(BY_NAME, QoiFrameDecoder, QOI_FRAME_DECODER, "3ddb1a57-4cff-4008-8d97-01cb4dbffe1a") \
  p_row(BY_NAME, QoiFrameDecoderContext, QOI_FRAME_DECODER_CONTEXT, "d2bd629d-09c3-4a00-a8fb-c7f81277cba3") \
  p_row(BY_NAME, QoiFrameEncoder, QOI_FRAME_ENCODER, "13f95aa0-1e49-4597-b1a0-f6b59eaaaf8d") \
  p_row(BY_NAME, QoiFrameEncoderContext, QOI_FRAME_ENCODER_CONTEXT, "eef2fbed-4314-4639-90d8-ad6145ef01b8")

ZOR_DECLARE_MODULE_CLASS_GUIDS(Picture, ZOR_CLASS_GUID_ROWS_PICTURE)
