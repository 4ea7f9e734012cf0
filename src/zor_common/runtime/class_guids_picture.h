// The class-GUID rows of the picture module's classes: class name, constant name (ZOR_<name>_CLASS_GUID) and
// text, in the framework's class order. A value once given never changes; a new class of the
// module is appended with a value of its own. Included through class_guids.h only.
#pragma once

#define ZOR_CLASS_GUID_ROWS_PICTURE(p_entry) \
  p_entry(Diffmap, DIFFMAP, "c01048e8-5f00-44ee-bb02-d6ea1c70192a") \
  p_entry(Palette, PALETTE, "7274d03f-1ef3-4c19-8161-9de500bc5ee0") \
  p_entry(JpegFormatInfo, JPEG_FORMAT_INFO, "fe267a96-07a2-462b-acf1-14c62da4026b") \
  p_entry(Image, IMAGE, "6b134e2a-abad-4af1-803d-56bd8df5aa40") \
  p_entry(ReadbackContext, READBACK_CONTEXT, "182f7b5b-bc62-4059-990b-a1e6eb726c64") \
  p_entry(SharedTexture, SHARED_TEXTURE, "ab2fc183-07cb-455e-9a48-80ad7ac79339") \
  p_entry(UnpackedFrameData, UNPACKED_FRAME_DATA, "738cfecb-372c-404a-bc99-48434aeb2a03") \
  p_entry(PackedFrameData, PACKED_FRAME_DATA, "d95984ee-40f7-4edb-b258-b98401987ab5") \
  p_entry(FrameDecoder, FRAME_DECODER, "8d3bfe60-d157-4077-8ff0-68af1abc390d") \
  p_entry(FrameDecoderContext, FRAME_DECODER_CONTEXT, "acdde0f5-4b0e-4040-b606-c32709806422") \
  p_entry(FrameEncoder, FRAME_ENCODER, "c9d35a11-b322-495c-8ff0-25fd48216ebc") \
  p_entry(FrameEncoderContext, FRAME_ENCODER_CONTEXT, "0ca52f0f-8c1a-476d-a817-d3dd94f10e41")
