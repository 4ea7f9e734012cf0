// The class GUIDs of every framework class: one constant per class, shared by every module, every
// plug-in, every data file and every message, so a value once given never changes. A class
// template has one constant for all its instances; the registries tell the instances apart by
// the template type name. Beside them, the two data-format GUIDs that a data file's header
// carries.
//
// The constants are converted from their text during static initialisation, before main runs:
// code that itself runs during static initialisation must not rely on them.
#pragma once

#include <cstddef>

#include "zor_common/base/guid.h"

// The single table: class name, constant name (ZOR_<name>_CLASS_GUID) and text, in the framework's
// class order. A new class is appended with a value of its own.
#define ZOR_CLASS_GUID_TABLE(p_entry) \
  p_entry(Object, OBJECT, "98880ce6-8e7d-4d88-89a8-8a97997c03b1") \
  p_entry(DeferredFileObject, DEFERRED_FILE_OBJECT, "a03b5026-7714-4049-a21b-f4d78362fd25") \
  p_entry(DataFormatInfo, DATA_FORMAT_INFO, "7f849d33-5751-42e5-9bad-c274629a89b0") \
  p_entry(NativeFormatInfo, NATIVE_FORMAT_INFO, "8fb966fc-c151-4269-b544-738bc877e5ec") \
  p_entry(CompressionInfo, COMPRESSION_INFO, "ec790a5c-5313-4441-a3d7-786e2b3beaa2") \
  p_entry(Lz4CompressionInfo, LZ4_COMPRESSION_INFO, "9f0809ca-0ecd-4897-83e1-588af18477f4") \
  p_entry(ZipCompressionInfo, ZIP_COMPRESSION_INFO, "d3605c49-dab5-4c91-83c4-9ceef6435737") \
  p_entry(CompressedObject, COMPRESSED_OBJECT, "83582bd1-560c-4772-b68e-12b81a8d53cf") \
  p_entry(ArrayOfObjects, ARRAY_OF_OBJECTS, "deb9249f-e9df-4cd1-9c2e-48be739b95ea") \
  p_entry(TreeNodeArrayOfObjects, TREE_NODE_ARRAY_OF_OBJECTS, "51b37966-523c-4ac5-a8ea-aa76d7e47a24") \
  p_entry(ListOfObjects, LIST_OF_OBJECTS, "5deface1-0c16-47c9-b72a-cb416064089a") \
  p_entry(TreeNodeListOfObjects, TREE_NODE_LIST_OF_OBJECTS, "9600cb99-eb09-4501-a973-2b4acdc28ff7") \
  p_entry(HashMapOfObjects, HASH_MAP_OF_OBJECTS, "764de12e-a712-4ddd-98d9-2e1a820519ef") \
  p_entry(TreeNodeHashMapOfObjects, TREE_NODE_HASH_MAP_OF_OBJECTS, "6ac0eccb-eb2c-432c-bdac-a5c574e132ac") \
  p_entry(HashMultiMapOfObjects, HASH_MULTI_MAP_OF_OBJECTS, "76021e17-68bb-4663-b464-61b82a43c039") \
  p_entry(TreeNodeHashMultiMapOfObjects, TREE_NODE_HASH_MULTI_MAP_OF_OBJECTS, "0213bc85-0409-4c20-85d5-a287d37fd787") \
  p_entry(SortedMapOfObjects, SORTED_MAP_OF_OBJECTS, "1d9404f5-76a2-4e79-bfbb-234107d2651a") \
  p_entry(TreeNodeSortedMapOfObjects, TREE_NODE_SORTED_MAP_OF_OBJECTS, "bcfeed37-92e7-4678-b7e5-1037146bb01d") \
  p_entry(Transport, TRANSPORT, "7e589c0c-39de-411b-844d-736bad9cd0fa") \
  p_entry(ServerTransport, SERVER_TRANSPORT, "eea26fc3-6bd6-41da-a9c7-77d1025baafc") \
  p_entry(ClientTransport, CLIENT_TRANSPORT, "74c53d3e-9726-4fdb-9c30-696ae904780f") \
  p_entry(CertificatesHandler, CERTIFICATES_HANDLER, "5206e2a3-a3fe-4d65-a945-74b7e4d89749") \
  p_entry(AgentDescription, AGENT_DESCRIPTION, "f5c50bd1-07da-49c9-9e28-c2fd2ca38f39") \
  p_entry(FileStream, FILE_STREAM, "569f0e90-5b61-435f-9c14-c023fb6284b9") \
  p_entry(InputStreamFile, INPUT_STREAM_FILE, "17b2252d-a7bf-42c7-8c26-29d29359f655") \
  p_entry(OutputStreamFile, OUTPUT_STREAM_FILE, "613b9bd1-229d-4139-a21b-7daa0b3af5d3") \
  p_entry(IOStreamFile, IO_STREAM_FILE, "a579f95a-b7fd-4410-a6f1-de3fbb3a7bb1") \
  p_entry(JsonParser, JSON_PARSER, "52476996-0760-42f7-9233-25654d5b3e95") \
  p_entry(JsonWriter, JSON_WRITER, "db2bd667-3b09-47a2-a901-285733c5aad2") \
  p_entry(InputStreamMemory, INPUT_STREAM_MEMORY, "1528a7d5-1371-4f32-986f-1b21de73f7d5") \
  p_entry(OutputStreamMemory, OUTPUT_STREAM_MEMORY, "870fbe69-517c-4cbc-acba-c207c59c09b6") \
  p_entry(MemoryStream, MEMORY_STREAM, "fd6991b9-589b-4729-915f-a8760c4dc9df") \
  p_entry(IOStreamMemory, IO_STREAM_MEMORY, "49fc60c0-7906-4a36-8ded-57f72ce0b3a0") \
  p_entry(Lexer, LEXER, "dce04e41-fc22-4f9c-949b-ea34d07c4201") \
  p_entry(Reader, READER, "15f0277b-2a34-47eb-b669-f428421cdb47") \
  p_entry(BinaryReader, BINARY_READER, "078362bd-46b5-4060-aa2f-028b8b40fe73") \
  p_entry(TextParser, TEXT_PARSER, "425330fb-e9a9-4d3b-9835-6e2c525b74e2") \
  p_entry(ConfigParser, CONFIG_PARSER, "4978fd17-a3c6-46be-bd88-e65027572f30") \
  p_entry(SettingsHandler, SETTINGS_HANDLER, "58d3052e-a480-48c0-b124-9b7dec9d1ed9") \
  p_entry(Serializer, SERIALIZER, "aba150e1-f34f-4119-a0e1-386ec3795386") \
  p_entry(Deserializer, DESERIALIZER, "41cd34a3-79f9-43dd-b29f-4812c7d7576e") \
  p_entry(JsonSerializer, JSON_SERIALIZER, "a7a5c50b-f4e1-4c83-a08b-e8aee9b1fe54") \
  p_entry(JsonDeserializer, JSON_DESERIALIZER, "6917ccc3-8096-45f1-9ab8-ffd7ba540ffb") \
  p_entry(RawDeserializer, RAW_DESERIALIZER, "f42e03ab-4811-4cf9-8526-31a5c1cad71b") \
  p_entry(RawSerializer, RAW_SERIALIZER, "916b5dd2-3bec-45de-ac73-5ae0f55b8f2c") \
  p_entry(ZbfDeserializer, ZBF_DESERIALIZER, "01f798cc-d432-4d89-a6ba-c9a7bd4ce2bf") \
  p_entry(ZbfSerializer, ZBF_SERIALIZER, "cab05351-91f0-434c-936e-1c0f042b2e6a") \
  p_entry(XmlSerializer, XML_SERIALIZER, "0d2cf99e-da99-444c-96fe-86b22cce99aa") \
  p_entry(XmlDeserializer, XML_DESERIALIZER, "15632f54-a604-4486-9f30-100da28f19d1") \
  p_entry(Writer, WRITER, "057e7e70-5f55-4bb3-b1ee-9db3373d2fd4") \
  p_entry(BinaryWriter, BINARY_WRITER, "46e96f97-5183-429a-b874-bfc2c0987d16") \
  p_entry(TextWriter, TEXT_WRITER, "a4d6c01f-6f92-4ccd-b30c-eef5a2ba3d75") \
  p_entry(XmlParser, XML_PARSER, "34b06e35-893b-42db-98c5-45fef36456b2") \
  p_entry(XmlWriter, XML_WRITER, "b63db42e-eaa9-4ebd-96a9-f04a67f568ef") \
  p_entry(Resource, RESOURCE, "bfc48a4f-d9d0-435c-9cd8-9da61b6f36d1") \
  p_entry(DynamicResource, DYNAMIC_RESOURCE, "26c976e3-3ede-4094-8dd1-423c51894bff") \
  p_entry(ResourcesCategory, RESOURCES_CATEGORY, "99fb8de3-288b-4ac7-8461-eeb287195b27") \
  p_entry(ResourcesPack, RESOURCES_PACK, "00153802-13ce-4a53-9a05-a37966d7d47b") \
  p_entry(PluginModule, PLUGIN_MODULE, "d455c815-3c90-4884-aced-45a36b9d3c36") \
  p_entry(PluginModulesHandler, PLUGIN_MODULES_HANDLER, "615bb565-60d4-49d6-9587-fcb8f78045ed") \
  p_entry(CollisionDetector, COLLISION_DETECTOR, "b800576a-298c-4839-bc5b-3056ff6b68b7") \
  p_entry(ShapeGenerator, SHAPE_GENERATOR, "5a946331-2ef7-4d8c-8856-bf0d1959aa84") \
  p_entry(ProgramCompiler, PROGRAM_COMPILER, "7c66b59f-2eee-4886-bd7c-234cc392d569") \
  p_entry(ExecutableProgramCompiler, EXECUTABLE_PROGRAM_COMPILER, "892ac1cd-02a9-4685-b4d0-0c949e6b5c63") \
  p_entry(Executor, EXECUTOR, "e9f7e759-6240-4984-9abc-76f42e59a3b1") \
  p_entry(ASTExecutor, AST_EXECUTOR, "5420b664-1634-49c4-9fb3-2e336ff80d2c") \
  p_entry(RuntimeASTExecutor, RUNTIME_AST_EXECUTOR, "274ebafe-e0cc-4f92-8e14-1652b70f7661") \
  p_entry(ProgramExecutor, PROGRAM_EXECUTOR, "2e61c933-4d0b-446e-90a4-58b3d0b002c6") \
  p_entry(ExecutableProgramLauncher, EXECUTABLE_PROGRAM_LAUNCHER, "a8d2f26f-5f4f-49d9-8fff-32521e60c5aa") \
  p_entry(ProgramBinaryParser, PROGRAM_BINARY_PARSER, "f776346d-0baf-4421-9730-ca2ac9f60fae") \
  p_entry(ProgramTextParser, PROGRAM_TEXT_PARSER, "c1c1d8c7-3d2c-4275-87db-55c3eaac2f90") \
  p_entry(ExecutableProgramTextParser, EXECUTABLE_PROGRAM_TEXT_PARSER, "8de053f1-6e75-4ac3-b735-743a95a4c7ac") \
  p_entry(AnsiCParser, ANSI_C_PARSER, "6fa9a6c2-b01a-4f51-a4a6-6353b9dcb2ec") \
  p_entry(Program, PROGRAM, "ab728fa9-8816-4835-9d7b-f77cee72828f") \
  p_entry(BinaryProgram, BINARY_PROGRAM, "372179e7-a5e2-4942-be79-20b17ce43e26") \
  p_entry(TextProgram, TEXT_PROGRAM, "5bbb7100-aafc-4068-a353-433a20a87440") \
  p_entry(ExecutableBinaryProgram, EXECUTABLE_BINARY_PROGRAM, "2123918e-6b38-4d83-92a6-b8029b76b407") \
  p_entry(ExecutableTextProgram, EXECUTABLE_TEXT_PROGRAM, "e07466b9-537c-4aef-8862-e695bee315d7") \
  p_entry(ShaderBinaryProgram, SHADER_BINARY_PROGRAM, "12370dc4-dda9-42b8-b345-1a03878d6c56") \
  p_entry(ShaderTextProgram, SHADER_TEXT_PROGRAM, "fd8c1b7f-1ac2-4506-a274-dcb08fd22c30") \
  p_entry(ShaderProgramCompiler, SHADER_PROGRAM_COMPILER, "b1447ada-0007-4f9e-9825-066ebbfc1174") \
  p_entry(ProgramBinaryWriter, PROGRAM_BINARY_WRITER, "2a0beecf-efba-4b96-bf43-1e474ed3b2b0") \
  p_entry(ProgramTextWriter, PROGRAM_TEXT_WRITER, "4a10cfcb-401c-4489-9752-f72828c613d4") \
  p_entry(AnimationNode, ANIMATION_NODE, "3b12d0d1-3daa-461d-aeda-7c072d6ee4c1") \
  p_entry(AnimationAction, ANIMATION_ACTION, "1a0450eb-cfa7-45a1-bdad-3cfe5d9c020c") \
  p_entry(Animation, ANIMATION, "9f895474-00f8-4fcf-a071-654f11ef09d0") \
  p_entry(Template, TEMPLATE, "1175d6e9-7c94-4d36-a74e-d784d22f17ed") \
  p_entry(Template2D, TEMPLATE_2D, "10a07da9-afd9-4f3a-a6c9-edcfe9aee331") \
  p_entry(Template3D, TEMPLATE_3D, "8855366f-0c77-44cc-bb9b-17fb545f7176") \
  p_entry(GraphicsAttribute, GRAPHICS_ATTRIBUTE, "2b0df875-f1cd-426b-9f5a-75edd80f07ae") \
  p_entry(PhysicsAttribute, PHYSICS_ATTRIBUTE, "0ff6f3af-6236-425a-81c9-bc0841cd62be") \
  p_entry(AudioAttribute, AUDIO_ATTRIBUTE, "208db135-1749-48bb-976a-249d204768cb") \
  p_entry(Element, ELEMENT, "4c6f09e9-49c1-4876-b18f-a4925847008a") \
  p_entry(Element2D, ELEMENT_2D, "0f5f5049-d980-430d-a860-45a3e1771d48") \
  p_entry(Element3D, ELEMENT_3D, "cd5f30d4-d2fd-423f-b275-84904502ac43") \
  p_entry(ViewItem, VIEW_ITEM, "89284ed4-7851-4ef2-bcba-583a57f9f96e") \
  p_entry(ViewColumn, VIEW_COLUMN, "80fe4e69-14fd-44f6-b602-fc66f13f0f84") \
  p_entry(ContainerViewElement2D, CONTAINER_VIEW_ELEMENT_2D, "bfd2b67a-32e7-4057-8472-4956bcd86bd9") \
  p_entry(DockingLayoutElement2D, DOCKING_LAYOUT_ELEMENT_2D, "15d98810-1284-48d8-905e-c82faaf8fe07") \
  p_entry(InstanceElement2D, INSTANCE_ELEMENT_2D, "2703cbf0-c507-40f9-969b-4bf984618415") \
  p_entry(InstanceElement3D, INSTANCE_ELEMENT_3D, "20448491-56f7-4281-b126-b199907d23c1") \
  p_entry(ElementAspect, ELEMENT_ASPECT, "1d98fc6a-966d-4ebe-b13a-6881ab81893a") \
  p_entry(MultiAspectElement2D, MULTI_ASPECT_ELEMENT_2D, "7c2ab30e-e013-4e5b-888b-69aa468310f7") \
  p_entry(MultiAspectElement3D, MULTI_ASPECT_ELEMENT_3D, "7710532b-6671-4167-aeb9-d9ec445de110") \
  p_entry(Project, PROJECT, "d0f90c31-c7e3-49bc-9fd3-eaca85a69f70") \
  p_entry(SceneLevel, SCENE_LEVEL, "e1b33cbb-4ff3-4d22-a315-715241b1151c") \
  p_entry(SceneEnvironmentPart, SCENE_ENVIRONMENT_PART, "7bb4e420-449d-4a9d-985e-25cfbd9fb5df") \
  p_entry(SceneStage, SCENE_STAGE, "25bc7135-daf0-4880-95ef-296149dec9f4") \
  p_entry(Scene, SCENE, "97486df0-a610-419b-b9e2-f4b596aab89c") \
  p_entry(Canvas, CANVAS, "e75ca937-2d8e-4eae-b72f-0c52adfa0f9e") \
  p_entry(SceneEnvironmentPart2D, SCENE_ENVIRONMENT_PART_2D, "049d5186-9f93-4f00-8f5b-6d5fdad73d55") \
  p_entry(SceneStage2D, SCENE_STAGE_2D, "2920bc2e-e95b-44a3-b97e-c5d76562730e") \
  p_entry(Scene2D, SCENE_2D, "e19caf37-b8d3-45db-bef5-54fbeabccdb6") \
  p_entry(SceneEnvironmentPart3D, SCENE_ENVIRONMENT_PART_3D, "56925fe2-3507-4fda-b1fd-10c76a7440ab") \
  p_entry(LightVolumeSceneEnvironmentPart3D, LIGHT_VOLUME_SCENE_ENVIRONMENT_PART_3D, \
          "462facb1-827b-43c0-9727-9d45db8cb814") \
  p_entry(SceneStage3D, SCENE_STAGE_3D, "1f435133-1666-4835-a99c-cd9dbd3de1de") \
  p_entry(GridSceneStage3D, GRID_SCENE_STAGE_3D, "c496bf45-9e32-4650-9fd1-506cd1131f82") \
  p_entry(Scene3D, SCENE_3D, "5a98a517-d78a-4b3e-8ac4-a74344640b7e") \
  p_entry(ShapeElement2D, SHAPE_ELEMENT_2D, "c51d01ba-b7bc-4a0e-9e8c-9c5175b0ef31") \
  p_entry(RectangleElement2D, RECTANGLE_ELEMENT_2D, "b56d929d-0d8a-449b-8cf8-dd54f225e428") \
  p_entry(CircleElement2D, CIRCLE_ELEMENT_2D, "ac58383a-7412-4ca9-93da-fabfe74c5c45") \
  p_entry(EllipseElement2D, ELLIPSE_ELEMENT_2D, "439d33bf-6496-49e3-afd5-71ea21aeeb2c") \
  p_entry(ArcElement2D, ARC_ELEMENT_2D, "d72d7c97-8c61-46cb-86dd-e4b7549f265c") \
  p_entry(SplineElement2D, SPLINE_ELEMENT_2D, "8db88818-c061-448b-a2fe-e33bb38145d0") \
  p_entry(PathElement2D, PATH_ELEMENT_2D, "5bb29722-0765-4eac-aead-e315844b38e3") \
  p_entry(GraphElement2D, GRAPH_ELEMENT_2D, "0e0811f9-141d-40f9-8118-15096cd2415f") \
  p_entry(LineElement2D, LINE_ELEMENT_2D, "e1ab6e48-490d-4595-9762-4872e1605a9c") \
  p_entry(RectElement2D, RECT_ELEMENT_2D, "75412a93-4fa2-4918-980f-7bfbfe768773") \
  p_entry(ClientAreaElement2D, CLIENT_AREA_ELEMENT_2D, "049748dd-b551-466a-8cda-918481790dcf") \
  p_entry(FramedRectElement2D, FRAMED_RECT_ELEMENT_2D, "847a26e6-addf-4f51-94d9-467999e0dee8") \
  p_entry(TextElement2D, TEXT_ELEMENT_2D, "677dc0d3-c847-4c4b-b79e-bb9f52ab6211") \
  p_entry(ShapeElement3D, SHAPE_ELEMENT_3D, "927461ca-31eb-4814-91f2-860cc8841d29") \
  p_entry(CuboidElement3D, CUBOID_ELEMENT_3D, "971b7212-ab69-4027-94b9-cca40d09812c") \
  p_entry(SphereElement3D, SPHERE_ELEMENT_3D, "f443b590-cbd4-4209-906a-d5c47478fcc0") \
  p_entry(TorusElement3D, TORUS_ELEMENT_3D, "5d8fcdbe-64ce-4e79-a580-8be66474d01d") \
  p_entry(CapsuleElement3D, CAPSULE_ELEMENT_3D, "dd579333-35b4-4bb3-8d87-8ec08368c4d5") \
  p_entry(CylinderElement3D, CYLINDER_ELEMENT_3D, "65f408b6-6818-413e-964b-14e08ff206fd") \
  p_entry(ConeElement3D, CONE_ELEMENT_3D, "31702dde-49c5-4b9f-afd7-769fe1c2c532") \
  p_entry(TubeElement3D, TUBE_ELEMENT_3D, "79526d83-e575-4c69-a2fc-baf0219da18c") \
  p_entry(PlaneElement3D, PLANE_ELEMENT_3D, "8a670a8b-1d4e-41f1-b391-11d180e488d2") \
  p_entry(ExtrusionElement3D, EXTRUSION_ELEMENT_3D, "b57adfea-45f4-4839-8d7c-adc89547a097") \
  p_entry(LatheElement3D, LATHE_ELEMENT_3D, "249be469-880b-41e9-83c8-b8b5380e584e") \
  p_entry(BoneBinding3D, BONE_BINDING_3D, "364c5be7-604b-4356-8281-5214dd997838") \
  p_entry(PolygonHullElement3D, POLYGON_HULL_ELEMENT_3D, "16eb9c10-d1d4-4a01-9081-d46367844848") \
  p_entry(MeshVertexAttributes, MESH_VERTEX_ATTRIBUTES, "8e095736-ad27-4584-9a05-6b06eefbfa8b") \
  p_entry(MeshSlice3D, MESH_SLICE_3D, "7c92cdb5-7142-4c8d-9f53-de795f05757c") \
  p_entry(MeshElement3D, MESH_ELEMENT_3D, "1ee04fb8-c56c-4997-b872-e916ff8dd2c3") \
  p_entry(ResourcesHandler, RESOURCES_HANDLER, "8683eaad-b7f9-4846-a76d-58694bd63bca") \
  p_entry(CompositorEngine, COMPOSITOR_ENGINE, "e1510c6c-7759-427a-8f64-124d36c6eab6") \
  p_entry(GeometryEngine2D, GEOMETRY_ENGINE_2D, "fd3708d1-5aac-4519-ae4f-e5c92a130124") \
  p_entry(GeometryEngine3D, GEOMETRY_ENGINE_3D, "c8973019-46cb-408d-9e4a-602cb720b353") \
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
  p_entry(FrameEncoderContext, FRAME_ENCODER_CONTEXT, "0ca52f0f-8c1a-476d-a817-d3dd94f10e41") \
  p_entry(OggVorbisFormatInfo, OGG_VORBIS_FORMAT_INFO, "9cbcf5b5-50f4-4e39-8822-cc297f804d4c") \
  p_entry(AudioTrack, AUDIO_TRACK, "a62f4c55-69e9-43e2-b8b2-58ad93d12265") \
  p_entry(PackedAudioData, PACKED_AUDIO_DATA, "6c99b6a6-341e-49e7-a300-b2ef0e9cdf35") \
  p_entry(AudioDecoder, AUDIO_DECODER, "b9bf39e5-8f31-41c0-9718-42d1062bf894") \
  p_entry(AudioDecoderContext, AUDIO_DECODER_CONTEXT, "18558f1a-d994-4e05-bb01-92b679a4b36c") \
  p_entry(AudioEncoder, AUDIO_ENCODER, "df8c8670-78ef-469c-a2dd-d89aa851f040") \
  p_entry(AudioEncoderContext, AUDIO_ENCODER_CONTEXT, "c97dbb20-a5ad-4836-816d-c50a1e9d16b8") \
  p_entry(AudioCapture, AUDIO_CAPTURE, "19ff0666-3144-4884-9dbb-09726d9da4f2") \
  p_entry(ClipboardManager, CLIPBOARD_MANAGER, "96145373-339f-4c3e-8490-9cf033aa4e6b") \
  p_entry(DisplayLayoutManager, DISPLAY_LAYOUT_MANAGER, "3cd8aeb4-48eb-43df-add8-b7986012cccd") \
  p_entry(ScreenData, SCREEN_DATA, "ac7f4fbd-44b5-4bd0-9880-326c78e52966") \
  p_entry(PointerCursorData, POINTER_CURSOR_DATA, "4729afa3-e4a6-42ad-b4cd-2fc7c9d7d1d2") \
  p_entry(ScreenCapture, SCREEN_CAPTURE, "70a9f344-d825-4c46-bc0f-337b9be56d25") \
  p_entry(SystemDisplay, SYSTEM_DISPLAY, "a613f80a-8dd8-4428-849a-45c391105511") \
  p_entry(Window, WINDOW, "e1ea79eb-b482-49d0-b0fd-42a2179bcdd8") \
  p_entry(AudioContext, AUDIO_CONTEXT, "398914f5-f520-4787-ba1b-d7f21f1313a7") \
  p_entry(AudioDevice, AUDIO_DEVICE, "b831fc79-17b0-45ef-b6dd-248ce101fbab") \
  p_entry(Sound, SOUND, "1a42d22f-f967-431a-beef-0e1e93287930") \
  p_entry(DeviceSound, DEVICE_SOUND, "d4659980-1bb5-4f58-a0e4-0430cf3f77d6") \
  p_entry(MaterialGraphicsAttribute, MATERIAL_GRAPHICS_ATTRIBUTE, "f45ae4de-70d9-4139-b786-0c0b23704c13") \
  p_entry(TextureGraphicsAttribute, TEXTURE_GRAPHICS_ATTRIBUTE, "34163a18-8591-4c54-9754-4433e738158a") \
  p_entry(DrawingAttribute, DRAWING_ATTRIBUTE, "032bc80d-2ad2-4d94-86f5-46db2ee765c9") \
  p_entry(MeshGraphicsAttribute, MESH_GRAPHICS_ATTRIBUTE, "13327496-2aa0-488f-a014-fb5e12bfe70d") \
  p_entry(UniformBufferDescriptor, UNIFORM_BUFFER_DESCRIPTOR, "09a64193-54f5-4994-874e-af082c1b50af") \
  p_entry(UniformBuffer, UNIFORM_BUFFER, "fcdf0287-cc62-460d-bf28-f30eac48568a") \
  p_entry(VertexAttributesLayout, VERTEX_ATTRIBUTES_LAYOUT, "34a22199-4d3a-4512-9ac7-5effbdd54d78") \
  p_entry(GraphicsShaderGenerator, GRAPHICS_SHADER_GENERATOR, "3f15fadd-7a44-4aa3-90db-567b2b0ba88f") \
  p_entry(GraphicsDevice, GRAPHICS_DEVICE, "c8cbc4a1-11d0-4541-a75a-596564ca94b2") \
  p_entry(GLSLGenerator, GLSL_GENERATOR, "9b1c52e9-38b6-436b-9ad4-6bd55cadd424") \
  p_entry(GraphicsEngine, GRAPHICS_ENGINE, "d11730c7-fb48-49ad-b540-6417c8e6a3fa") \
  p_entry(IllustratorEngine, ILLUSTRATOR_ENGINE, "fe6af28b-e4af-4c89-a114-66937d260bc2") \
  p_entry(GraphicsEngine2D, GRAPHICS_ENGINE_2D, "6c3c8e54-b6cf-41c5-9380-ad31e52efbc3") \
  p_entry(GraphicsEngine3D, GRAPHICS_ENGINE_3D, "010e0a36-9909-40b1-83d8-6a4613bdfe29") \
  p_entry(MaterialNode, MATERIAL_NODE, "9ee05bdc-a844-4797-8a31-60215c916570") \
  p_entry(ScalarMaterialNode, SCALAR_MATERIAL_NODE, "f47ccd03-bed5-4751-afe1-b1ec4c4c56f4") \
  p_entry(Vector2MaterialNode, VECTOR_2_MATERIAL_NODE, "db4877af-98c8-4ae0-9597-8c1a796f7503") \
  p_entry(Vector3MaterialNode, VECTOR_3_MATERIAL_NODE, "987cbd25-037f-4a63-96d9-c78883d3acae") \
  p_entry(Vector4MaterialNode, VECTOR_4_MATERIAL_NODE, "a28e95e6-e4c8-472e-97e8-6caf1cf3b40f") \
  p_entry(Matrix3x3MaterialNode, MATRIX_3X3_MATERIAL_NODE, "5d605b50-0863-4d89-927f-08c7c197724a") \
  p_entry(Matrix4x4MaterialNode, MATRIX_4X4_MATERIAL_NODE, "a1411ab1-33f1-4297-b34d-50a5821cd50c") \
  p_entry(ColorRGBMaterialNode, COLOR_RGB_MATERIAL_NODE, "b660d606-c148-4e2f-8286-ad2451662488") \
  p_entry(ColorRGBAMaterialNode, COLOR_RGBA_MATERIAL_NODE, "d9208a81-0c6e-47b4-a1d1-032f0a0515b6") \
  p_entry(PatternTexture2DMaterialNode, PATTERN_TEXTURE_2D_MATERIAL_NODE, "365a18cf-2f2e-4a39-ab44-3d43c4deacb9") \
  p_entry(LinearPatternTexture2DMaterialNode, LINEAR_PATTERN_TEXTURE_2D_MATERIAL_NODE, \
          "0b60d5d8-dbb3-460d-9b97-82ca7238a85a") \
  p_entry(RadialPatternTexture2DMaterialNode, RADIAL_PATTERN_TEXTURE_2D_MATERIAL_NODE, \
          "d2a57b75-0278-40fe-8eb7-d92c77666180") \
  p_entry(ShaderProgramTexture2DMaterialNode, SHADER_PROGRAM_TEXTURE_2D_MATERIAL_NODE, \
          "ceded267-8c4f-4ec7-bacb-51f55d999f5f") \
  p_entry(ImageTexture2DMaterialNode, IMAGE_TEXTURE_2D_MATERIAL_NODE, "94a7f65e-5561-489f-869b-784cc952a878") \
  p_entry(OperatorMaterialNode, OPERATOR_MATERIAL_NODE, "b957261f-a82e-4608-97f4-898ac9299d25") \
  p_entry(FunctionMaterialNode, FUNCTION_MATERIAL_NODE, "af1837ad-4d67-4ae7-a8cc-a66e31ee693e") \
  p_entry(MaterialStage, MATERIAL_STAGE, "4f89f6ee-ae6e-40e4-8135-aa432718c48e") \
  p_entry(DisplacementMaterialStage, DISPLACEMENT_MATERIAL_STAGE, "36b61c17-d0ec-4e4b-af0c-f9974d095f94") \
  p_entry(BaseColorMaterialStage, BASE_COLOR_MATERIAL_STAGE, "496ea4e7-8091-43b4-b5d8-5d6a2416b6b4") \
  p_entry(LightingMaterialStage, LIGHTING_MATERIAL_STAGE, "4d2b83e3-676a-4376-bd79-120cbe40d15a") \
  p_entry(OpacityMaterialStage, OPACITY_MATERIAL_STAGE, "3f15975e-2a63-448a-b44f-9f35b3fa7a4a") \
  p_entry(EmissiveMaterialStage, EMISSIVE_MATERIAL_STAGE, "15b1ad56-b675-445d-9518-daefb23d9a40") \
  p_entry(Material, MATERIAL, "1d2a949a-4fce-4cd2-83b2-6a57963d7af0") \
  p_entry(Texture, TEXTURE, "22f76a43-2b00-4bf2-852d-a17c918ae6d0") \
  p_entry(Texture1D, TEXTURE_1D, "89a08a4b-a602-4ee1-868c-6f6d008b2efa") \
  p_entry(ImageTexture1D, IMAGE_TEXTURE_1D, "324a0668-5940-401f-a284-fc6137c8430f") \
  p_entry(Texture2D, TEXTURE_2D, "a16dc182-8efe-4108-8b9c-5232d1016000") \
  p_entry(ImageTexture2D, IMAGE_TEXTURE_2D, "05ccff72-279c-41f5-bc62-593017d9c182") \
  p_entry(Texture3D, TEXTURE_3D, "beb9d4c8-bfd2-495e-b8f6-c80084b47074") \
  p_entry(ImageTexture3D, IMAGE_TEXTURE_3D, "58108697-88b2-490d-a27c-f87b072bfa7c") \
  p_entry(DeviceDraw2DCommand, DEVICE_DRAW_2D_COMMAND, "f19e0a34-7104-4716-b156-681d4aff059c") \
  p_entry(DeviceDraw2DTextCommand, DEVICE_DRAW_2D_TEXT_COMMAND, "c396b24d-2f4d-4b60-9b10-be79abede5ab") \
  p_entry(DeviceCommandBuffer2D, DEVICE_COMMAND_BUFFER_2D, "492a5690-a8b5-4a13-861a-177d900131d5") \
  p_entry(DeviceDraw3DCommand, DEVICE_DRAW_3D_COMMAND, "2840641b-43ca-425f-a281-a3582a9fe1db") \
  p_entry(DeviceCommandBuffer3D, DEVICE_COMMAND_BUFFER_3D, "a07bb6d3-9502-4c90-b3f6-fab66be1f209") \
  p_entry(DeviceDrawable, DEVICE_DRAWABLE, "313c7852-a84c-4244-a8e1-58640c1644c4") \
  p_entry(DeviceWindowDrawable, DEVICE_WINDOW_DRAWABLE, "70c87896-f2f2-4dee-87ab-a4f4bf2f38af") \
  p_entry(DeviceOffscreenDrawable, DEVICE_OFFSCREEN_DRAWABLE, "9d43d6eb-52f1-47f0-84b3-e99f42dbdd3d") \
  p_entry(DeviceTexture, DEVICE_TEXTURE, "d4f0a65a-167d-4650-a510-3ebd58de359c") \
  p_entry(DeviceTexture1D, DEVICE_TEXTURE_1D, "2e3d22b7-127e-4a21-b52a-aa909cafe156") \
  p_entry(DeviceImageTexture1D, DEVICE_IMAGE_TEXTURE_1D, "7cde210c-e384-4cec-b6f6-699f150f378d") \
  p_entry(DeviceTexture2D, DEVICE_TEXTURE_2D, "d17687e9-81ee-4ee5-bbc1-e0cd8a12acae") \
  p_entry(DeviceImageTexture2D, DEVICE_IMAGE_TEXTURE_2D, "01d1266e-7f59-49b3-b1b6-5c051fe53f14") \
  p_entry(DeviceTexture3D, DEVICE_TEXTURE_3D, "3e44c1ee-f9e0-4bcb-918f-7d8e9d7f4038") \
  p_entry(DeviceImageTexture3D, DEVICE_IMAGE_TEXTURE_3D, "faf68c3d-7666-4f0a-8e06-77b9a3121141") \
  p_entry(DeviceFontFace, DEVICE_FONT_FACE, "15ce1f94-d9f5-4eac-94b3-a13c0dcf9787") \
  p_entry(DeviceLight, DEVICE_LIGHT, "c0bfc6cf-4cd9-4e48-aeb3-d9616169f97c") \
  p_entry(DeviceMaterial, DEVICE_MATERIAL, "d0584148-7f5f-4f02-a54d-438ad8e13983") \
  p_entry(DevicePathBuffer, DEVICE_PATH_BUFFER, "a8938159-ad0e-4e8f-854e-95be23bf3177") \
  p_entry(DeviceStorageBuffer, DEVICE_STORAGE_BUFFER, "f5e8be25-c687-4377-84f5-be6e955f1669") \
  p_entry(DeviceUniformBuffer, DEVICE_UNIFORM_BUFFER, "efacaf80-9548-4c27-af4c-918ff55b5421") \
  p_entry(DeviceVertexBuffer, DEVICE_VERTEX_BUFFER, "59063a59-69b7-4984-b7fd-58e8f7b5d406") \
  p_entry(DeviceIndexBuffer, DEVICE_INDEX_BUFFER, "455cd1a4-9dba-41b3-a586-c16a56dd8cd1") \
  p_entry(TesterEngine, TESTER_ENGINE, "e28a5ebf-a1b5-4ec8-95b5-105a69012331") \
  p_entry(PhysicsEngine2D, PHYSICS_ENGINE_2D, "58acca28-3441-41eb-940c-dfa1c72b95cf") \
  p_entry(PhysicsEngine3D, PHYSICS_ENGINE_3D, "36c48e50-6e82-44b7-a832-af920aa0b834") \
  p_entry(HitTestAttribute, HIT_TEST_ATTRIBUTE, "26d5f972-8210-46d8-aaae-d3643cf3ac0f") \
  p_entry(Collision3DAttribute, COLLISION_3D_ATTRIBUTE, "10a0d77f-71ad-41aa-8bd6-6b5da4df47b5") \
  p_entry(RigidBody3DAttribute, RIGID_BODY_3D_ATTRIBUTE, "511efde9-796d-4777-ac79-2caa755ff3cf") \
  p_entry(ButtonWidget, BUTTON_WIDGET, "06bc67b9-b576-4d0d-afe5-6a4d87ae20ce") \
  p_entry(ComboBoxWidget, COMBO_BOX_WIDGET, "890b6d90-8be5-4aa1-95a0-1d5990d6c8db") \
  p_entry(DockingLayoutWidget, DOCKING_LAYOUT_WIDGET, "ecdc9f1d-f631-49da-ba91-52d8a0ad86a2") \
  p_entry(ExpressionNodeItem, EXPRESSION_NODE_ITEM, "b9eb9243-2215-4f76-b0cf-a2a61e3730b8") \
  p_entry(ExpressionNodeViewWidget, EXPRESSION_NODE_VIEW_WIDGET, "5430939d-dc9d-408a-bf48-35e18efbcadc") \
  p_entry(FormWindowWidget, FORM_WINDOW_WIDGET, "89ab00de-005b-4f10-8156-e084931b8940") \
  p_entry(FrameBoxWidget, FRAME_BOX_WIDGET, "fc87271f-482f-413d-a241-55afc96fa4a7") \
  p_entry(FrameWindowWidget, FRAME_WINDOW_WIDGET, "1ebf5d00-4034-4db9-a88e-aa02aad63a2e") \
  p_entry(GuiEngine, GUI_ENGINE, "78a08ec9-f825-455b-afc9-ec477ae162eb") \
  p_entry(GuiPage, GUI_PAGE, "660eebc0-0096-48e2-aa5f-93c476485a84") \
  p_entry(ListItem, LIST_ITEM, "55b34867-ab57-4761-9a41-f43550fd6f5c") \
  p_entry(ListColumn2D, LIST_COLUMN_2D, "db3ee1f2-05cf-43ab-9e80-a401ac8a5fff") \
  p_entry(ListViewWidget, LIST_VIEW_WIDGET, "d6cfdd2c-7a98-44ac-85ac-0edba8ec9dee") \
  p_entry(MdiClientWidget, MDI_CLIENT_WIDGET, "035bf6fb-2032-4aae-8a64-340a437d9d40") \
  p_entry(MenuItem, MENU_ITEM, "fbfcd125-4856-4df6-b3ef-5401116a7131") \
  p_entry(MenuBoxWidget, MENU_BOX_WIDGET, "ce1ebf52-5fb2-43c2-876b-e894d5eddc87") \
  p_entry(NumberBoxWidget, NUMBER_BOX_WIDGET, "9a979828-638a-41df-840b-25c1f887fdfe") \
  p_entry(PictureBoxWidget, PICTURE_BOX_WIDGET, "5bdb7bd5-3b67-4611-9a12-6083f7dc34e7") \
  p_entry(ProgressBarWidget, PROGRESS_BAR_WIDGET, "0b400897-0c9e-4788-8506-8bf1f51c32bc") \
  p_entry(PropertyItem, PROPERTY_ITEM, "96283e54-6e55-4bae-a071-5067f07b1e5c") \
  p_entry(BooleanPropertyItem, BOOLEAN_PROPERTY_ITEM, "f44de9e2-5430-4e30-881e-40c0451e5614") \
  p_entry(NumberPropertyItem, NUMBER_PROPERTY_ITEM, "96c1d5b0-e1f1-452e-aded-ec4ccbcb738c") \
  p_entry(TextPropertyItem, TEXT_PROPERTY_ITEM, "0371d1f4-602c-4ebd-9025-6e6b9b7085b0") \
  p_entry(ListPropertyItem, LIST_PROPERTY_ITEM, "1d03daba-4f38-4a55-802b-c7f39762c158") \
  p_entry(PropertyViewWidget, PROPERTY_VIEW_WIDGET, "24107e24-96cc-4411-acc4-2f64756dd87c") \
  p_entry(ScreenGuiEngine, SCREEN_GUI_ENGINE, "ce556b37-98a6-4fcb-b58a-4048fce884db") \
  p_entry(ScrollBarWidget, SCROLL_BAR_WIDGET, "c5e5e037-0881-41fd-981a-0ca64fa57d48") \
  p_entry(ScrollClientAreaWidget, SCROLL_CLIENT_AREA_WIDGET, "692a8d91-0bf7-48af-adae-1c83ee7dd606") \
  p_entry(SeparatorWidget, SEPARATOR_WIDGET, "bd98aabb-98f1-4c6c-80f6-b2ea57467aef") \
  p_entry(GuiSkin, GUI_SKIN, "cfbbad9f-826d-4106-bb10-5a8e0b101cd7") \
  p_entry(TableWidget, TABLE_WIDGET, "c2ede656-2405-4198-8f12-bff97ca27553") \
  p_entry(TabPageItem, TAB_PAGE_ITEM, "cbe1a018-11f5-413b-ab35-87c20d178fd4") \
  p_entry(TabStripWidget, TAB_STRIP_WIDGET, "1fe78829-85f5-4b7b-bb1d-88d150d38a66") \
  p_entry(TextBoxWidget, TEXT_BOX_WIDGET, "95204b50-7c2c-42cd-8f2f-b2a96b1afe4c") \
  p_entry(ToolBarWidget, TOOL_BAR_WIDGET, "1e9078a3-9178-462f-9a4c-e7174e165cc8") \
  p_entry(TreeItem, TREE_ITEM, "9228a512-40f6-4003-b2a5-42bb8355534f") \
  p_entry(TreeViewWidget, TREE_VIEW_WIDGET, "eb389047-2cdc-445d-a992-3f183990ed30") \
  p_entry(WidgetItem, WIDGET_ITEM, "fd73408e-2558-4bb5-871e-f2709b062ca4") \
  p_entry(WidgetColumn2D, WIDGET_COLUMN_2D, "df6e6d8f-ce76-4aa9-92e7-fc36476ef7b9") \
  p_entry(Widget, WIDGET, "2800dc9c-6e00-4831-b5bf-1d2e4e584357") \
  p_entry(RemoteSessionManager, REMOTE_SESSION_MANAGER, "06211e76-f052-4306-a894-fc84703cf338") \
  p_entry(RemoteSessionStore, REMOTE_SESSION_STORE, "89d91f5b-fd62-493d-b0c5-a6e81b647104") \
  p_entry(RemoteVirtualSessionBackend, REMOTE_VIRTUAL_SESSION_BACKEND, "7b4ebd04-d74a-4dd1-851e-8a8f2c95a4f1") \
  p_entry(RemoteConnection, REMOTE_CONNECTION, "a6f8471f-493f-4ca2-8212-923e37cf3c48") \
  p_entry(ServerToClientRemoteConnection, SERVER_TO_CLIENT_REMOTE_CONNECTION, "00b90271-355d-4d0a-bedf-b0be89417725") \
  p_entry(ClientToServerRemoteConnection, CLIENT_TO_SERVER_REMOTE_CONNECTION, "0d8cba5f-dc5a-4e65-9f37-7ec1c429a8ee") \
  p_entry(RemoteChannel, REMOTE_CHANNEL, "7d55d058-a0c6-4e89-87e9-76edae47ff50") \
  p_entry(RemoteMessage, REMOTE_MESSAGE, "9f538d65-1dc0-4d39-aa74-5b6b924ef05b") \
  p_entry(RequestRemoteMessage, REQUEST_REMOTE_MESSAGE, "3771ba7d-afe9-4c32-8779-07501f629160") \
  p_entry(ResponseRemoteMessage, RESPONSE_REMOTE_MESSAGE, "a58207c2-62bd-4063-a8be-68761a8d004d") \
  p_entry(ControlRemoteMessage, CONTROL_REMOTE_MESSAGE, "218442b7-91da-4b06-a562-7c00da1f6d6b") \
  p_entry(ControlRequestRemoteMessage, CONTROL_REQUEST_REMOTE_MESSAGE, "e48bcbc7-a2b7-45dd-8ffc-16fc0ab1dc88") \
  p_entry(ControlResponseRemoteMessage, CONTROL_RESPONSE_REMOTE_MESSAGE, "48978425-3d90-4e2d-ad22-31909999eb62") \
  p_entry(ConnectionControlRequestRemoteMessage, CONNECTION_CONTROL_REQUEST_REMOTE_MESSAGE, \
          "fe1720c8-ab7d-47ab-895c-67fd1635566b") \
  p_entry(ConnectionControlResponseRemoteMessage, CONNECTION_CONTROL_RESPONSE_REMOTE_MESSAGE, \
          "ac63acfb-720a-4612-bb93-596d1d341641") \
  p_entry(MainChannelActionControlRemoteMessage, MAIN_CHANNEL_ACTION_CONTROL_REMOTE_MESSAGE, \
          "ea239996-747d-48ec-b412-02d63c008901") \
  p_entry(AuthenticationControlRequestRemoteMessage, AUTHENTICATION_CONTROL_REQUEST_REMOTE_MESSAGE, \
          "f299a3f0-86bc-4fab-9b8c-fcf5d672160e") \
  p_entry(AuthenticationControlResponseRemoteMessage, AUTHENTICATION_CONTROL_RESPONSE_REMOTE_MESSAGE, \
          "9b483934-ea90-4a42-83f5-aee0d12dd9c8") \
  p_entry(ClientOwnershipControlRemoteMessage, CLIENT_OWNERSHIP_CONTROL_REMOTE_MESSAGE, \
          "870e18a3-7b64-4201-a179-8d533c3a5f6d") \
  p_entry(ServerMainRemoteChannel, SERVER_MAIN_REMOTE_CHANNEL, "fbf2af09-0ee5-46d0-b0df-9c169bf78d93") \
  p_entry(ClientMainRemoteChannel, CLIENT_MAIN_REMOTE_CHANNEL, "65d21ec8-14fc-410b-a432-4fb9efa65c9f") \
  p_entry(MainRemoteMessage, MAIN_REMOTE_MESSAGE, "fcd2783e-8ff0-427a-9a12-d1a7becb9f5c") \
  p_entry(MainRequestRemoteMessage, MAIN_REQUEST_REMOTE_MESSAGE, "0cc94f1c-24c4-4fd5-add9-cf0d09f02e91") \
  p_entry(MainResponseRemoteMessage, MAIN_RESPONSE_REMOTE_MESSAGE, "57c63bf3-5a55-4eca-99f2-ed359fabe4b4") \
  p_entry(ChannelMainRequestRemoteMessage, CHANNEL_MAIN_REQUEST_REMOTE_MESSAGE, \
          "a92cf1dc-1784-4c53-8be4-34b8068ed7e5") \
  p_entry(ChannelMainResponseRemoteMessage, CHANNEL_MAIN_RESPONSE_REMOTE_MESSAGE, \
          "eb5f8b1b-fd70-4df0-942e-d0e892d5ec82") \
  p_entry(StreamingSettingsMainRequestRemoteMessage, STREAMING_SETTINGS_MAIN_REQUEST_REMOTE_MESSAGE, \
          "d868903e-ab94-4f1f-83a6-2c67c80a83cb") \
  p_entry(StreamingSettingsMainResponseRemoteMessage, STREAMING_SETTINGS_MAIN_RESPONSE_REMOTE_MESSAGE, \
          "66a1ddb6-5d7f-49ed-b3b3-5e686cfbfa5f") \
  p_entry(PingMainRemoteMessage, PING_MAIN_REMOTE_MESSAGE, "781af443-5f9d-418b-a5d7-26710655b962") \
  p_entry(PongMainRemoteMessage, PONG_MAIN_REMOTE_MESSAGE, "62567974-3f63-42f8-82eb-12ba88b6d0ac") \
  p_entry(ServerAudioRemoteChannel, SERVER_AUDIO_REMOTE_CHANNEL, "a8746284-cc1c-4d10-bb3f-5fd8fb37f0ca") \
  p_entry(ClientAudioRemoteChannel, CLIENT_AUDIO_REMOTE_CHANNEL, "fd619e85-9f62-4e6e-a135-83889a2f0275") \
  p_entry(AudioRemoteMessage, AUDIO_REMOTE_MESSAGE, "e5c74d8e-7ce9-449b-9158-4fa360ed60a9") \
  p_entry(AudioRequestRemoteMessage, AUDIO_REQUEST_REMOTE_MESSAGE, "61e5f827-761f-4b17-9200-80ef1b67713d") \
  p_entry(AudioResponseRemoteMessage, AUDIO_RESPONSE_REMOTE_MESSAGE, "e9d22146-c533-4fc4-8651-4cb4c9063e63") \
  p_entry(LayoutGetAudioRequestRemoteMessage, LAYOUT_GET_AUDIO_REQUEST_REMOTE_MESSAGE, \
          "436cdbe4-6477-4a53-ac38-d6c081e5d918") \
  p_entry(LayoutGetAudioResponseRemoteMessage, LAYOUT_GET_AUDIO_RESPONSE_REMOTE_MESSAGE, \
          "49b8429b-27e2-4944-b5fb-9f58f38fda6f") \
  p_entry(LayoutChangedEventAudioRemoteMessage, LAYOUT_CHANGED_EVENT_AUDIO_REMOTE_MESSAGE, \
          "16a5c282-1e89-44de-a6e2-45115c336ae9") \
  p_entry(TrackUpdateAudioRemoteMessage, TRACK_UPDATE_AUDIO_REMOTE_MESSAGE, "a254c1b7-c6aa-4cdf-8e48-78739e68dbdd") \
  p_entry(TrackAckAudioRemoteMessage, TRACK_ACK_AUDIO_REMOTE_MESSAGE, "138570c1-cffc-4ce2-b1f4-7fddbebed6a5") \
  p_entry(AudioCodecsAudioRequestRemoteMessage, AUDIO_CODECS_AUDIO_REQUEST_REMOTE_MESSAGE, \
          "05f7849e-830e-42b4-903d-a38d57bc0209") \
  p_entry(AudioCodecsAudioResponseRemoteMessage, AUDIO_CODECS_AUDIO_RESPONSE_REMOTE_MESSAGE, \
          "181ad27a-5d6b-4ae8-be2c-9e321af15014") \
  p_entry(AudioStreamStartAudioRequestRemoteMessage, AUDIO_STREAM_START_AUDIO_REQUEST_REMOTE_MESSAGE, \
          "005f99ca-1bea-4190-9148-074a7e83c9db") \
  p_entry(AudioStreamStartAudioResponseRemoteMessage, AUDIO_STREAM_START_AUDIO_RESPONSE_REMOTE_MESSAGE, \
          "2a603464-7c21-4074-b102-33c07e55f0ef") \
  p_entry(AudioStreamEndAudioRequestRemoteMessage, AUDIO_STREAM_END_AUDIO_REQUEST_REMOTE_MESSAGE, \
          "bc71b477-0c2d-444c-9457-f8337a1233ac") \
  p_entry(AudioStreamEndAudioResponseRemoteMessage, AUDIO_STREAM_END_AUDIO_RESPONSE_REMOTE_MESSAGE, \
          "239341c9-bbab-4c31-b07b-1512d2392726") \
  p_entry(ServerDisplayRemoteChannel, SERVER_DISPLAY_REMOTE_CHANNEL, "f1156c1e-8977-4d82-91f6-5f6b0b0cc0a1") \
  p_entry(ClientDisplayRemoteChannel, CLIENT_DISPLAY_REMOTE_CHANNEL, "233f14ae-9449-4695-a72c-376d10f65515") \
  p_entry(DisplayRemoteMessage, DISPLAY_REMOTE_MESSAGE, "2302a0c1-d96a-4873-84ae-89bd1586162b") \
  p_entry(DisplayRequestRemoteMessage, DISPLAY_REQUEST_REMOTE_MESSAGE, "1f5942ac-95cb-40ae-a3ad-3956f3349955") \
  p_entry(DisplayResponseRemoteMessage, DISPLAY_RESPONSE_REMOTE_MESSAGE, "b68b7f29-2059-4493-8478-8055320cf69e") \
  p_entry(LayoutGetDisplayRequestRemoteMessage, LAYOUT_GET_DISPLAY_REQUEST_REMOTE_MESSAGE, \
          "62ca3fd8-c753-4328-8523-12924f9404d3") \
  p_entry(LayoutGetDisplayResponseRemoteMessage, LAYOUT_GET_DISPLAY_RESPONSE_REMOTE_MESSAGE, \
          "1f71cf13-bec7-49c5-9bd4-06daf80a166e") \
  p_entry(LayoutChangedEventDisplayRemoteMessage, LAYOUT_CHANGED_EVENT_DISPLAY_REMOTE_MESSAGE, \
          "3457e7a7-d3fb-4eb7-a011-b8cf7aa82f19") \
  p_entry(ChangeLayoutDisplayRequestRemoteMessage, CHANGE_LAYOUT_DISPLAY_REQUEST_REMOTE_MESSAGE, \
          "cc15c3a1-2763-41f6-ab1a-103ba0cebf16") \
  p_entry(ChangeLayoutDisplayResponseRemoteMessage, CHANGE_LAYOUT_DISPLAY_RESPONSE_REMOTE_MESSAGE, \
          "7ccdecb7-3d09-46fc-82cf-066e6aa4ea0b") \
  p_entry(FrameUpdateDisplayRemoteMessage, FRAME_UPDATE_DISPLAY_REMOTE_MESSAGE, \
          "89d7e0ac-154a-4ac0-a5e7-2a4a7c280b29") \
  p_entry(FrameAckDisplayRemoteMessage, FRAME_ACK_DISPLAY_REMOTE_MESSAGE, "3710d1fa-60b9-41fc-85fb-cf4981fd93ba") \
  p_entry(FrameCodecsDisplayRequestRemoteMessage, FRAME_CODECS_DISPLAY_REQUEST_REMOTE_MESSAGE, \
          "529afba9-1b85-4598-b994-93c51efb4ca2") \
  p_entry(FrameCodecsDisplayResponseRemoteMessage, FRAME_CODECS_DISPLAY_RESPONSE_REMOTE_MESSAGE, \
          "6961196c-6272-4a2b-a87e-9b7168f4dcee") \
  p_entry(ScreenStartDisplayRequestRemoteMessage, SCREEN_START_DISPLAY_REQUEST_REMOTE_MESSAGE, \
          "af02ba1e-4de7-4679-bd21-e2bb269bea54") \
  p_entry(ScreenStartDisplayResponseRemoteMessage, SCREEN_START_DISPLAY_RESPONSE_REMOTE_MESSAGE, \
          "a2f6e5cf-8f6b-4274-8869-38bebb14af7e") \
  p_entry(ScreenEndDisplayRequestRemoteMessage, SCREEN_END_DISPLAY_REQUEST_REMOTE_MESSAGE, \
          "0d26e506-b5a2-4382-b172-ec96356a8032") \
  p_entry(ScreenEndDisplayResponseRemoteMessage, SCREEN_END_DISPLAY_RESPONSE_REMOTE_MESSAGE, \
          "1da6f44b-8885-40aa-af37-36189fff7536") \
  p_entry(FrameStreamStartDisplayRequestRemoteMessage, FRAME_STREAM_START_DISPLAY_REQUEST_REMOTE_MESSAGE, \
          "baf6774e-c6cc-442f-9234-6890648c48bc") \
  p_entry(FrameStreamStartDisplayResponseRemoteMessage, FRAME_STREAM_START_DISPLAY_RESPONSE_REMOTE_MESSAGE, \
          "09129e38-d1d3-4c3c-a48c-2f19520adbd3") \
  p_entry(FrameStreamEndDisplayRequestRemoteMessage, FRAME_STREAM_END_DISPLAY_REQUEST_REMOTE_MESSAGE, \
          "e731ad34-9b53-427d-ae29-a10d4fb119fe") \
  p_entry(FrameStreamEndDisplayResponseRemoteMessage, FRAME_STREAM_END_DISPLAY_RESPONSE_REMOTE_MESSAGE, \
          "ef9750c8-40bf-49a3-97db-bc6d9a16afcb") \
  p_entry(CursorUpdateDisplayRemoteMessage, CURSOR_UPDATE_DISPLAY_REMOTE_MESSAGE, \
          "6dc51902-fc66-428d-887d-118f0b8ea0ec") \
  p_entry(CursorAckDisplayRemoteMessage, CURSOR_ACK_DISPLAY_REMOTE_MESSAGE, "deb4387f-faaa-40d8-b59e-0b275b2495bc") \
  p_entry(PointerPositionDisplayRemoteMessage, POINTER_POSITION_DISPLAY_REMOTE_MESSAGE, \
          "9aac4df4-29ee-4ded-b40d-67f86fda6946") \
  p_entry(PointerPositionAckDisplayRemoteMessage, POINTER_POSITION_ACK_DISPLAY_REMOTE_MESSAGE, \
          "50787e88-e8e4-4261-a0a3-adb6142a536c") \
  p_entry(ServerInputRemoteChannel, SERVER_INPUT_REMOTE_CHANNEL, "eb9c6a2d-d29a-483b-8544-819140c13694") \
  p_entry(ClientInputRemoteChannel, CLIENT_INPUT_REMOTE_CHANNEL, "e5c0aad9-59cd-4782-8d6f-31f5ef550e79") \
  p_entry(InputRemoteMessage, INPUT_REMOTE_MESSAGE, "abae018f-df40-4c18-be51-1c40a82504a2") \
  p_entry(InputRequestRemoteMessage, INPUT_REQUEST_REMOTE_MESSAGE, "750e0566-2cd3-4eac-a3f8-2f272d092c1c") \
  p_entry(InputResponseRemoteMessage, INPUT_RESPONSE_REMOTE_MESSAGE, "7ed19bf9-0abc-4974-98b7-d7e6c458c374") \
  p_entry(MouseEventInputRemoteMessage, MOUSE_EVENT_INPUT_REMOTE_MESSAGE, "1c6685fa-2834-4aae-a1c4-28ebdeb61290") \
  p_entry(KeyboardEventInputRemoteMessage, KEYBOARD_EVENT_INPUT_REMOTE_MESSAGE, \
          "53d5d641-7293-4588-b683-c42efa59d414") \
  p_entry(ServerClipboardRemoteChannel, SERVER_CLIPBOARD_REMOTE_CHANNEL, "b16d92c6-85c0-4c9a-a5d9-ca2da2134e59") \
  p_entry(ClientClipboardRemoteChannel, CLIENT_CLIPBOARD_REMOTE_CHANNEL, "e9a74ff0-eb31-47ed-9bae-0f59dc106627") \
  p_entry(ClipboardRemoteMessage, CLIPBOARD_REMOTE_MESSAGE, "236e0d40-b52a-44d3-ae80-7bdafb073a9f") \
  p_entry(ClipboardRequestRemoteMessage, CLIPBOARD_REQUEST_REMOTE_MESSAGE, "0314ace6-35bf-4a54-9b5d-f4dfe2937a02") \
  p_entry(ClipboardResponseRemoteMessage, CLIPBOARD_RESPONSE_REMOTE_MESSAGE, "d8e039b9-894e-4a43-baf5-c1d5acb639bf") \
  p_entry(FetchClipboardFileRequestRemoteMessage, FETCH_CLIPBOARD_FILE_REQUEST_REMOTE_MESSAGE, \
          "fcc72c1d-941f-474f-93dd-8276557b4c5e") \
  p_entry(FetchClipboardFileResponseRemoteMessage, FETCH_CLIPBOARD_FILE_RESPONSE_REMOTE_MESSAGE, \
          "ee37fb04-1e7e-4c7a-bf4f-b32e9820b1da") \
  p_entry(ItemBeginClipboardRemoteMessage, ITEM_BEGIN_CLIPBOARD_REMOTE_MESSAGE, \
          "e5d10915-1cc3-4688-ac3e-73e4fb695db0") \
  p_entry(DataUpdateClipboardRemoteMessage, DATA_UPDATE_CLIPBOARD_REMOTE_MESSAGE, \
          "27296de4-b0c7-456f-888b-65bcb17c9fa2") \
  p_entry(ItemEndClipboardRemoteMessage, ITEM_END_CLIPBOARD_REMOTE_MESSAGE, "86c4cd08-a0ff-4738-88d0-44e6edadd734") \
  p_entry(ServerFileRemoteChannel, SERVER_FILE_REMOTE_CHANNEL, "48949d25-5e68-4db6-bda7-4df598009eac") \
  p_entry(ClientFileRemoteChannel, CLIENT_FILE_REMOTE_CHANNEL, "c903bc88-b0df-4e06-b558-7be9f6cc1ff8") \
  p_entry(FileRemoteMessage, FILE_REMOTE_MESSAGE, "283a08d8-81e1-4ff6-bfb1-dbe3fd8c54e0") \
  p_entry(FileRequestRemoteMessage, FILE_REQUEST_REMOTE_MESSAGE, "6167fbe8-c5dd-4653-a71c-fb409b5f0b5c") \
  p_entry(FileResponseRemoteMessage, FILE_RESPONSE_REMOTE_MESSAGE, "16cf0782-a77e-4e29-a439-bc37223c5201") \
  p_entry(ItemBeginFileRequestRemoteMessage, ITEM_BEGIN_FILE_REQUEST_REMOTE_MESSAGE, \
          "d8e059dc-6042-47d6-8715-7ec830e0ecbd") \
  p_entry(ItemBeginFileResponseRemoteMessage, ITEM_BEGIN_FILE_RESPONSE_REMOTE_MESSAGE, \
          "6240a137-eb06-453e-a731-757c7e66549d") \
  p_entry(DataUpdateFileRequestRemoteMessage, DATA_UPDATE_FILE_REQUEST_REMOTE_MESSAGE, \
          "c3ec46d9-5a60-44b9-a532-8a0628830b3d") \
  p_entry(DataUpdateFileResponseRemoteMessage, DATA_UPDATE_FILE_RESPONSE_REMOTE_MESSAGE, \
          "783ca9ff-4e36-4336-bc25-cc630b758552") \
  p_entry(ItemEndFileRequestRemoteMessage, ITEM_END_FILE_REQUEST_REMOTE_MESSAGE, \
          "5f0250f8-4dd2-48db-824f-5c65af32e559") \
  p_entry(ItemEndFileResponseRemoteMessage, ITEM_END_FILE_RESPONSE_REMOTE_MESSAGE, \
          "b1ec9575-4892-4924-ab82-ec8c029ddecc") \
  p_entry(AudioGrabber, AUDIO_GRABBER, "307c79f6-3905-40c3-ad8f-c55628c01d57") \
  p_entry(Tracker, TRACKER, "f3bcc99d-c413-4cbc-b56e-99c8d5a6ac4b") \
  p_entry(DisplayHandler, DISPLAY_HANDLER, "e6825e4d-62a7-4aa8-90a4-0388bf05b898") \
  p_entry(ScreenGrabber, SCREEN_GRABBER, "d0affedf-3a03-495a-8f1d-375a27649073") \
  p_entry(PointerCursorGrabber, POINTER_CURSOR_GRABBER, "1151a190-f4cb-457f-ad08-801b0824e546") \
  p_entry(Slicer, SLICER, "8f1ff454-1665-4f77-827b-5ccbd1beb033")

// Turns one table row into a declaration: the row of Object, with OBJECT in the middle, gives
// extern const zor::GUID_t ZOR_OBJECT_CLASS_GUID;. The class name and the text are not used here,
// but the macro must still take them because the table passes three arguments to whatever it is
// given. The extern matters: a const at namespace scope otherwise has internal linkage in C++, and
// each source file would then need a constant of its own. Since the middle argument is an operand
// of ##, it is pasted as spelled, even if some included header defines a macro called WINDOW or
// IMAGE.
#define ZOR_DECLARE_CLASS_GUID(p_class, p_constant, p_text) extern const zor::GUID_t ZOR_##p_constant##_CLASS_GUID;
// Each row brings its own semicolon, so none follows the call. The declarations land at global
// scope, outside namespace zor, which is why the type is qualified and users write the constants
// without a prefix. They reserve no storage: each constant needs exactly one definition in the
// program, and because the row array takes the address of every one of them, a row whose constant
// is not defined fails at link time. Repeating an extern declaration is legal, so this expansion
// does not report a constant name that two rows share.
ZOR_CLASS_GUID_TABLE(ZOR_DECLARE_CLASS_GUID)
#undef ZOR_DECLARE_CLASS_GUID

// The format of a data file's payload. Raw shares its 16 bytes with the class GUID of Object.
#define ZOR_RAW_FORMAT_GUID_TEXT "98880ce6-8e7d-4d88-89a8-8a97997c03b1"
#define ZOR_ZBF_FORMAT_GUID_TEXT "b136dd6d-3d1d-45e6-81ab-6897c140739b"
extern const zor::GUID_t ZOR_RAW_FORMAT_GUID;
// The two format constants are not rows of the class table, so a walk over zor_getClassGUIDTable
// does not meet them as formats. The raw value does turn up there, as the row of Object, so a GUID
// alone cannot tell the raw format from that class: the place it was read from has to decide. The
// ZBF format has a value of its own, different from the class GUIDs of ZbfSerializer and
// ZbfDeserializer, so neither of those can stand in for it when a payload format is compared.
extern const zor::GUID_t ZOR_ZBF_FORMAT_GUID;

namespace zor {

// One row of the class-GUID table.
struct ClassGUIDEntry {
  // The first column of the table turned into a string literal, so it is spelled exactly as there,
  // with no namespace and no leading I: "ResourcesPack", not "IResourcesPack". It lives as long as
  // the program and must not be freed. Look-ups have to compare characters, since an equal name
  // elsewhere may be a different literal. The three fields are filled by position when the array
  // is built, so changing their order here means changing the row macro with it; this field and
  // the next have the same type, and swapping them would still compile.
  const char* m_className;
  // The same literal that stands in the table, such as "98880ce6-8e7d-4d88-89a8-8a97997c03b1" for
  // Object. Being a literal, it is readable even while static initialisation is still running,
  // when the constant behind m_guid may not have been converted yet. Like the name, it is not
  // owned by the row.
  const char* m_text;
  // The address of the shared constant, so for Object it equals &ZOR_OBJECT_CLASS_GUID and is
  // never null in a row of the table. Storing the address rather than a copy lets the array be
  // built without depending on the order in which source files are initialised: a copy taken too
  // early would keep the unconverted value for good, whereas the pointer shows the converted one
  // as soon as it exists. Dereference it only once static initialisation is over.
  const GUID_t* m_guid;
};

}  // namespace zor

// The rows of the table in its order; *p_count receives their number.
const zor::ClassGUIDEntry* zor_getClassGUIDTable(size_t* p_count);
