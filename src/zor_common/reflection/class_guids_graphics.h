// The graphics module's classes, one row each (the kinds: reflection/class_guids.h), in the order of
// its table's slots. A GUID once given never changes, and a slot keeps its number: new rows are
// appended. Included by the code that names these classes.
//
// The table's 67 creation slots come first, one per graphics interface, then the module's four
// cross-module functions. The three device draw command records are no framework objects: they are
// created directly, never through the table.
#pragma once

#include "zor_common/reflection/class_guids.h"

#define ZOR_CLASS_GUID_ROWS_GRAPHICS(p_row) \
  p_row(CLASS, MaterialGraphicsAttribute, MATERIAL_GRAPHICS_ATTRIBUTE, "f45ae4de-70d9-4139-b786-0c0b23704c13") \
  p_row(CLASS, TextureGraphicsAttribute, TEXTURE_GRAPHICS_ATTRIBUTE, "34163a18-8591-4c54-9754-4433e738158a") \
  p_row(CLASS, DrawingAttribute, DRAWING_ATTRIBUTE, "032bc80d-2ad2-4d94-86f5-46db2ee765c9") \
  p_row(CLASS, MeshGraphicsAttribute, MESH_GRAPHICS_ATTRIBUTE, "13327496-2aa0-488f-a014-fb5e12bfe70d") \
  p_row(CLASS, MaterialNode, MATERIAL_NODE, "9ee05bdc-a844-4797-8a31-60215c916570") \
  p_row(CLASS, ScalarMaterialNode, SCALAR_MATERIAL_NODE, "f47ccd03-bed5-4751-afe1-b1ec4c4c56f4") \
  p_row(CLASS, Vector2MaterialNode, VECTOR_2_MATERIAL_NODE, "db4877af-98c8-4ae0-9597-8c1a796f7503") \
  p_row(CLASS, Vector3MaterialNode, VECTOR_3_MATERIAL_NODE, "987cbd25-037f-4a63-96d9-c78883d3acae") \
  p_row(CLASS, Vector4MaterialNode, VECTOR_4_MATERIAL_NODE, "a28e95e6-e4c8-472e-97e8-6caf1cf3b40f") \
  p_row(CLASS, Matrix3x3MaterialNode, MATRIX_3X3_MATERIAL_NODE, "5d605b50-0863-4d89-927f-08c7c197724a") \
  p_row(CLASS, Matrix4x4MaterialNode, MATRIX_4X4_MATERIAL_NODE, "a1411ab1-33f1-4297-b34d-50a5821cd50c") \
  p_row(CLASS, ColorRGBMaterialNode, COLOR_RGB_MATERIAL_NODE, "b660d606-c148-4e2f-8286-ad2451662488") \
  p_row(CLASS, ColorRGBAMaterialNode, COLOR_RGBA_MATERIAL_NODE, "d9208a81-0c6e-47b4-a1d1-032f0a0515b6") \
  p_row(CLASS, PatternTexture2DMaterialNode, PATTERN_TEXTURE_2D_MATERIAL_NODE, "365a18cf-2f2e-4a39-ab44-3d43c4deacb9") \
  p_row(CLASS, LinearPatternTexture2DMaterialNode, LINEAR_PATTERN_TEXTURE_2D_MATERIAL_NODE, "0b60d5d8-dbb3-460d-9b97-82ca7238a85a") \
  p_row(CLASS, RadialPatternTexture2DMaterialNode, RADIAL_PATTERN_TEXTURE_2D_MATERIAL_NODE, "d2a57b75-0278-40fe-8eb7-d92c77666180") \
  p_row(CLASS, ShaderProgramTexture2DMaterialNode, SHADER_PROGRAM_TEXTURE_2D_MATERIAL_NODE, "ceded267-8c4f-4ec7-bacb-51f55d999f5f") \
  p_row(CLASS, ImageTexture2DMaterialNode, IMAGE_TEXTURE_2D_MATERIAL_NODE, "94a7f65e-5561-489f-869b-784cc952a878") \
  p_row(CLASS, OperatorMaterialNode, OPERATOR_MATERIAL_NODE, "b957261f-a82e-4608-97f4-898ac9299d25") \
  p_row(CLASS, FunctionMaterialNode, FUNCTION_MATERIAL_NODE, "af1837ad-4d67-4ae7-a8cc-a66e31ee693e") \
  p_row(CLASS, MaterialStage, MATERIAL_STAGE, "4f89f6ee-ae6e-40e4-8135-aa432718c48e") \
  p_row(CLASS, DisplacementMaterialStage, DISPLACEMENT_MATERIAL_STAGE, "36b61c17-d0ec-4e4b-af0c-f9974d095f94") \
  p_row(CLASS, BaseColorMaterialStage, BASE_COLOR_MATERIAL_STAGE, "496ea4e7-8091-43b4-b5d8-5d6a2416b6b4") \
  p_row(CLASS, LightingMaterialStage, LIGHTING_MATERIAL_STAGE, "4d2b83e3-676a-4376-bd79-120cbe40d15a") \
  p_row(CLASS, OpacityMaterialStage, OPACITY_MATERIAL_STAGE, "3f15975e-2a63-448a-b44f-9f35b3fa7a4a") \
  p_row(CLASS, EmissiveMaterialStage, EMISSIVE_MATERIAL_STAGE, "15b1ad56-b675-445d-9518-daefb23d9a40") \
  p_row(CLASS, Material, MATERIAL, "1d2a949a-4fce-4cd2-83b2-6a57963d7af0") \
  p_row(CLASS, Texture, TEXTURE, "22f76a43-2b00-4bf2-852d-a17c918ae6d0") \
  p_row(CLASS, Texture1D, TEXTURE_1D, "89a08a4b-a602-4ee1-868c-6f6d008b2efa") \
  p_row(CLASS, ImageTexture1D, IMAGE_TEXTURE_1D, "324a0668-5940-401f-a284-fc6137c8430f") \
  p_row(CLASS, Texture2D, TEXTURE_2D, "a16dc182-8efe-4108-8b9c-5232d1016000") \
  p_row(CLASS, ImageTexture2D, IMAGE_TEXTURE_2D, "05ccff72-279c-41f5-bc62-593017d9c182") \
  p_row(CLASS, Texture3D, TEXTURE_3D, "beb9d4c8-bfd2-495e-b8f6-c80084b47074") \
  p_row(CLASS, ImageTexture3D, IMAGE_TEXTURE_3D, "58108697-88b2-490d-a27c-f87b072bfa7c") \
  p_row(CLASS, UniformBuffer, UNIFORM_BUFFER, "fcdf0287-cc62-460d-bf28-f30eac48568a") \
  p_row(CLASS, UniformBufferDescriptor, UNIFORM_BUFFER_DESCRIPTOR, "09a64193-54f5-4994-874e-af082c1b50af") \
  p_row(CLASS, VertexAttributesLayout, VERTEX_ATTRIBUTES_LAYOUT, "34a22199-4d3a-4512-9ac7-5effbdd54d78") \
  p_row(CLASS, GraphicsContext, GRAPHICS_CONTEXT, "9a29c924-f475-4047-a840-e55860833e13") \
  p_row(CLASS, GraphicsShaderGenerator, GRAPHICS_SHADER_GENERATOR, "3f15fadd-7a44-4aa3-90db-567b2b0ba88f") \
  p_row(CLASS, GraphicsDevice, GRAPHICS_DEVICE, "c8cbc4a1-11d0-4541-a75a-596564ca94b2") \
  p_row(CLASS, Draw2DRenderingLayer, DRAW_2D_RENDERING_LAYER, "4e76596c-6ac7-4051-9e02-f41e02ada909") \
  p_row(CLASS, Draw3DRenderingLayer, DRAW_3D_RENDERING_LAYER, "51bbd259-b248-4a28-ae30-884f328210a8") \
  p_row(CLASS, DeviceTexture, DEVICE_TEXTURE, "d4f0a65a-167d-4650-a510-3ebd58de359c") \
  p_row(CLASS, DeviceTexture1D, DEVICE_TEXTURE_1D, "2e3d22b7-127e-4a21-b52a-aa909cafe156") \
  p_row(CLASS, DeviceImageTexture1D, DEVICE_IMAGE_TEXTURE_1D, "7cde210c-e384-4cec-b6f6-699f150f378d") \
  p_row(CLASS, DeviceTexture2D, DEVICE_TEXTURE_2D, "d17687e9-81ee-4ee5-bbc1-e0cd8a12acae") \
  p_row(CLASS, DeviceImageTexture2D, DEVICE_IMAGE_TEXTURE_2D, "01d1266e-7f59-49b3-b1b6-5c051fe53f14") \
  p_row(CLASS, DeviceTexture3D, DEVICE_TEXTURE_3D, "3e44c1ee-f9e0-4bcb-918f-7d8e9d7f4038") \
  p_row(CLASS, DeviceImageTexture3D, DEVICE_IMAGE_TEXTURE_3D, "faf68c3d-7666-4f0a-8e06-77b9a3121141") \
  p_row(CLASS, DeviceVertexBuffer, DEVICE_VERTEX_BUFFER, "59063a59-69b7-4984-b7fd-58e8f7b5d406") \
  p_row(CLASS, DeviceIndexBuffer, DEVICE_INDEX_BUFFER, "455cd1a4-9dba-41b3-a586-c16a56dd8cd1") \
  p_row(CLASS, DeviceUniformBuffer, DEVICE_UNIFORM_BUFFER, "efacaf80-9548-4c27-af4c-918ff55b5421") \
  p_row(CLASS, DeviceMaterial, DEVICE_MATERIAL, "d0584148-7f5f-4f02-a54d-438ad8e13983") \
  p_row(CLASS, DeviceCommandBuffer2D, DEVICE_COMMAND_BUFFER_2D, "492a5690-a8b5-4a13-861a-177d900131d5") \
  p_row(CLASS, DeviceCommandBuffer3D, DEVICE_COMMAND_BUFFER_3D, "a07bb6d3-9502-4c90-b3f6-fab66be1f209") \
  p_row(CLASS, DeviceDrawable, DEVICE_DRAWABLE, "313c7852-a84c-4244-a8e1-58640c1644c4") \
  p_row(CLASS, DeviceWindowDrawable, DEVICE_WINDOW_DRAWABLE, "70c87896-f2f2-4dee-87ab-a4f4bf2f38af") \
  p_row(CLASS, DeviceOffscreenDrawable, DEVICE_OFFSCREEN_DRAWABLE, "9d43d6eb-52f1-47f0-84b3-e99f42dbdd3d") \
  p_row(CLASS, GLSLGenerator, GLSL_GENERATOR, "9b1c52e9-38b6-436b-9ad4-6bd55cadd424") \
  p_row(CLASS, GraphicsEngine, GRAPHICS_ENGINE, "d11730c7-fb48-49ad-b540-6417c8e6a3fa") \
  p_row(CLASS, IllustratorEngine, ILLUSTRATOR_ENGINE, "fe6af28b-e4af-4c89-a114-66937d260bc2") \
  p_row(CLASS, GraphicsEngine2D, GRAPHICS_ENGINE_2D, "6c3c8e54-b6cf-41c5-9380-ad31e52efbc3") \
  p_row(CLASS, GraphicsEngine3D, GRAPHICS_ENGINE_3D, "010e0a36-9909-40b1-83d8-6a4613bdfe29") \
  p_row(CLASS, DeviceFontFace, DEVICE_FONT_FACE, "15ce1f94-d9f5-4eac-94b3-a13c0dcf9787") \
  p_row(CLASS, DeviceLight, DEVICE_LIGHT, "c0bfc6cf-4cd9-4e48-aeb3-d9616169f97c") \
  p_row(CLASS, DevicePathBuffer, DEVICE_PATH_BUFFER, "a8938159-ad0e-4e8f-854e-95be23bf3177") \
  p_row(CLASS, DeviceStorageBuffer, DEVICE_STORAGE_BUFFER, "f5e8be25-c687-4377-84f5-be6e955f1669") \
  p_row(FUNCTION, CreateGPUGraphicsDevice, CREATE_GPU_GRAPHICS_DEVICE, "") \
  p_row(FUNCTION, CreateSoftwareGraphicsDevice, CREATE_SOFTWARE_GRAPHICS_DEVICE, "") \
  p_row(FUNCTION, BuildGPUPathShaderData, BUILD_GPU_PATH_SHADER_DATA, "") \
  p_row(FUNCTION, BuildGPUPathDataFromShape2D, BUILD_GPU_PATH_DATA_FROM_SHAPE_2D, "") \
  p_row(GUID_ONLY, DeviceDraw2DCommand, DEVICE_DRAW_2D_COMMAND, "f19e0a34-7104-4716-b156-681d4aff059c") \
  p_row(GUID_ONLY, DeviceDraw2DTextCommand, DEVICE_DRAW_2D_TEXT_COMMAND, "c396b24d-2f4d-4b60-9b10-be79abede5ab") \
  p_row(GUID_ONLY, DeviceDraw3DCommand, DEVICE_DRAW_3D_COMMAND, "2840641b-43ca-425f-a281-a3582a9fe1db") \
  p_row(GUID_ONLY, ComposedDraw2DCommand, COMPOSED_DRAW_2D_COMMAND, "d3062859-919d-45f6-b7a4-51cb6d4ddd2f") \
  p_row(GUID_ONLY, ComposedDraw2DTextCommand, COMPOSED_DRAW_2D_TEXT_COMMAND, "97115b86-5ed0-4a31-97e7-259708279298")

ZOR_DECLARE_MODULE_CLASS_GUIDS(Graphics, ZOR_CLASS_GUID_ROWS_GRAPHICS)
