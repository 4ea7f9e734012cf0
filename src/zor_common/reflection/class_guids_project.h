// The project module's classes, one row each (the kinds: reflection/class_guids.h), in the order of
// its table's slots: a class template takes two, float first. A GUID once given never changes, and
// a slot keeps its number: new rows are appended. A class not built yet keeps its slots empty
// (creating from them answers null) until its row's kind names it built. Included by the code
// that names these classes.
#pragma once

#include "zor_common/reflection/class_guids.h"

#define ZOR_CLASS_GUID_ROWS_PROJECT(p_row) \
  p_row(TEMPLATE_CLASS, AnimationNode, ANIMATION_NODE, "3b12d0d1-3daa-461d-aeda-7c072d6ee4c1") \
  p_row(TEMPLATE_CLASS, AnimationAction, ANIMATION_ACTION, "1a0450eb-cfa7-45a1-bdad-3cfe5d9c020c") \
  p_row(TEMPLATE_CLASS, Animation, ANIMATION, "9f895474-00f8-4fcf-a071-654f11ef09d0") \
  p_row(CLASS, Template, TEMPLATE, "1175d6e9-7c94-4d36-a74e-d784d22f17ed") \
  p_row(TEMPLATE_CLASS, Template2D, TEMPLATE_2D, "10a07da9-afd9-4f3a-a6c9-edcfe9aee331") \
  p_row(TEMPLATE_CLASS, Template3D, TEMPLATE_3D, "8855366f-0c77-44cc-bb9b-17fb545f7176") \
  p_row(CLASS, GraphicsAttribute, GRAPHICS_ATTRIBUTE, "2b0df875-f1cd-426b-9f5a-75edd80f07ae") \
  p_row(CLASS, AudioAttribute, AUDIO_ATTRIBUTE, "208db135-1749-48bb-976a-249d204768cb") \
  p_row(CLASS, PhysicsAttribute, PHYSICS_ATTRIBUTE, "0ff6f3af-6236-425a-81c9-bc0841cd62be") \
  p_row(TEMPLATE_CLASS, ViewItem, VIEW_ITEM, "89284ed4-7851-4ef2-bcba-583a57f9f96e") \
  p_row(TEMPLATE_CLASS, ViewColumn, VIEW_COLUMN, "80fe4e69-14fd-44f6-b602-fc66f13f0f84") \
  p_row(TEMPLATE_CLASS, ContainerViewElement2D, CONTAINER_VIEW_ELEMENT_2D, "bfd2b67a-32e7-4057-8472-4956bcd86bd9") \
  p_row(TEMPLATE_CLASS, DockingLayoutElement2D, DOCKING_LAYOUT_ELEMENT_2D, "15d98810-1284-48d8-905e-c82faaf8fe07") \
  p_row(CLASS, Element, ELEMENT, "4c6f09e9-49c1-4876-b18f-a4925847008a") \
  p_row(TEMPLATE_CLASS, Element2D, ELEMENT_2D, "0f5f5049-d980-430d-a860-45a3e1771d48") \
  p_row(TEMPLATE_CLASS, Element3D, ELEMENT_3D, "cd5f30d4-d2fd-423f-b275-84904502ac43") \
  p_row(TEMPLATE_CLASS, InstanceElement2D, INSTANCE_ELEMENT_2D, "2703cbf0-c507-40f9-969b-4bf984618415") \
  p_row(TEMPLATE_CLASS, InstanceElement3D, INSTANCE_ELEMENT_3D, "20448491-56f7-4281-b126-b199907d23c1") \
  p_row(CLASS, ElementAspect, ELEMENT_ASPECT, "1d98fc6a-966d-4ebe-b13a-6881ab81893a") \
  p_row(TEMPLATE_CLASS, MultiAspectElement2D, MULTI_ASPECT_ELEMENT_2D, "7c2ab30e-e013-4e5b-888b-69aa468310f7") \
  p_row(TEMPLATE_CLASS, MultiAspectElement3D, MULTI_ASPECT_ELEMENT_3D, "7710532b-6671-4167-aeb9-d9ec445de110") \
  p_row(CLASS, Project, PROJECT, "d0f90c31-c7e3-49bc-9fd3-eaca85a69f70") \
  p_row(CLASS, SceneLevel, SCENE_LEVEL, "e1b33cbb-4ff3-4d22-a315-715241b1151c") \
  p_row(CLASS, SceneEnvironmentPart, SCENE_ENVIRONMENT_PART, "7bb4e420-449d-4a9d-985e-25cfbd9fb5df") \
  p_row(CLASS, SceneStage, SCENE_STAGE, "25bc7135-daf0-4880-95ef-296149dec9f4") \
  p_row(CLASS, Scene, SCENE, "97486df0-a610-419b-b9e2-f4b596aab89c") \
  p_row(TEMPLATE_CLASS, Canvas, CANVAS, "e75ca937-2d8e-4eae-b72f-0c52adfa0f9e") \
  p_row(TEMPLATE_CLASS, SceneEnvironmentPart2D, SCENE_ENVIRONMENT_PART_2D, "049d5186-9f93-4f00-8f5b-6d5fdad73d55") \
  p_row(TEMPLATE_CLASS, SceneStage2D, SCENE_STAGE_2D, "2920bc2e-e95b-44a3-b97e-c5d76562730e") \
  p_row(TEMPLATE_CLASS, Scene2D, SCENE_2D, "e19caf37-b8d3-45db-bef5-54fbeabccdb6") \
  p_row(TEMPLATE_CLASS, SceneEnvironmentPart3D, SCENE_ENVIRONMENT_PART_3D, "56925fe2-3507-4fda-b1fd-10c76a7440ab") \
  p_row(TEMPLATE_CLASS, LightVolumeSceneEnvironmentPart3D, LIGHT_VOLUME_SCENE_ENVIRONMENT_PART_3D, "462facb1-827b-43c0-9727-9d45db8cb814") \
  p_row(TEMPLATE_CLASS, SceneStage3D, SCENE_STAGE_3D, "1f435133-1666-4835-a99c-cd9dbd3de1de") \
  p_row(TEMPLATE_CLASS, GridSceneStage3D, GRID_SCENE_STAGE_3D, "c496bf45-9e32-4650-9fd1-506cd1131f82") \
  p_row(TEMPLATE_CLASS, Scene3D, SCENE_3D, "5a98a517-d78a-4b3e-8ac4-a74344640b7e") \
  p_row(TEMPLATE_CLASS, ShapeElement2D, SHAPE_ELEMENT_2D, "c51d01ba-b7bc-4a0e-9e8c-9c5175b0ef31") \
  p_row(TEMPLATE_CLASS, RectangleElement2D, RECTANGLE_ELEMENT_2D, "b56d929d-0d8a-449b-8cf8-dd54f225e428") \
  p_row(TEMPLATE_CLASS, CircleElement2D, CIRCLE_ELEMENT_2D, "ac58383a-7412-4ca9-93da-fabfe74c5c45") \
  p_row(TEMPLATE_CLASS, EllipseElement2D, ELLIPSE_ELEMENT_2D, "439d33bf-6496-49e3-afd5-71ea21aeeb2c") \
  p_row(TEMPLATE_CLASS, ArcElement2D, ARC_ELEMENT_2D, "d72d7c97-8c61-46cb-86dd-e4b7549f265c") \
  p_row(TEMPLATE_CLASS, SplineElement2D, SPLINE_ELEMENT_2D, "8db88818-c061-448b-a2fe-e33bb38145d0") \
  p_row(TEMPLATE_CLASS, PathElement2D, PATH_ELEMENT_2D, "5bb29722-0765-4eac-aead-e315844b38e3") \
  p_row(TEMPLATE_CLASS, GraphElement2D, GRAPH_ELEMENT_2D, "0e0811f9-141d-40f9-8118-15096cd2415f") \
  p_row(TEMPLATE_CLASS, LineElement2D, LINE_ELEMENT_2D, "e1ab6e48-490d-4595-9762-4872e1605a9c") \
  p_row(TEMPLATE_CLASS, RectElement2D, RECT_ELEMENT_2D, "75412a93-4fa2-4918-980f-7bfbfe768773") \
  p_row(TEMPLATE_CLASS, ClientAreaElement2D, CLIENT_AREA_ELEMENT_2D, "049748dd-b551-466a-8cda-918481790dcf") \
  p_row(TEMPLATE_CLASS, FramedRectElement2D, FRAMED_RECT_ELEMENT_2D, "847a26e6-addf-4f51-94d9-467999e0dee8") \
  p_row(TEMPLATE_CLASS, TextElement2D, TEXT_ELEMENT_2D, "677dc0d3-c847-4c4b-b79e-bb9f52ab6211") \
  p_row(TEMPLATE_CLASS, ShapeElement3D, SHAPE_ELEMENT_3D, "927461ca-31eb-4814-91f2-860cc8841d29") \
  p_row(TEMPLATE_CLASS, CuboidElement3D, CUBOID_ELEMENT_3D, "971b7212-ab69-4027-94b9-cca40d09812c") \
  p_row(TEMPLATE_CLASS, SphereElement3D, SPHERE_ELEMENT_3D, "f443b590-cbd4-4209-906a-d5c47478fcc0") \
  p_row(TEMPLATE_CLASS, TorusElement3D, TORUS_ELEMENT_3D, "5d8fcdbe-64ce-4e79-a580-8be66474d01d") \
  p_row(TEMPLATE_CLASS, CapsuleElement3D, CAPSULE_ELEMENT_3D, "dd579333-35b4-4bb3-8d87-8ec08368c4d5") \
  p_row(TEMPLATE_CLASS, CylinderElement3D, CYLINDER_ELEMENT_3D, "65f408b6-6818-413e-964b-14e08ff206fd") \
  p_row(TEMPLATE_CLASS, ConeElement3D, CONE_ELEMENT_3D, "31702dde-49c5-4b9f-afd7-769fe1c2c532") \
  p_row(TEMPLATE_CLASS, TubeElement3D, TUBE_ELEMENT_3D, "79526d83-e575-4c69-a2fc-baf0219da18c") \
  p_row(TEMPLATE_CLASS, PlaneElement3D, PLANE_ELEMENT_3D, "8a670a8b-1d4e-41f1-b391-11d180e488d2") \
  p_row(TEMPLATE_CLASS, ExtrusionElement3D, EXTRUSION_ELEMENT_3D, "b57adfea-45f4-4839-8d7c-adc89547a097") \
  p_row(TEMPLATE_CLASS, LatheElement3D, LATHE_ELEMENT_3D, "249be469-880b-41e9-83c8-b8b5380e584e") \
  p_row(TEMPLATE_CLASS, BoneBinding3D, BONE_BINDING_3D, "364c5be7-604b-4356-8281-5214dd997838") \
  p_row(TEMPLATE_CLASS, PolygonHullElement3D, POLYGON_HULL_ELEMENT_3D, "16eb9c10-d1d4-4a01-9081-d46367844848") \
  p_row(CLASS, MeshVertexAttributes, MESH_VERTEX_ATTRIBUTES, "8e095736-ad27-4584-9a05-6b06eefbfa8b") \
  p_row(TEMPLATE_CLASS, MeshSlice3D, MESH_SLICE_3D, "7c92cdb5-7142-4c8d-9f53-de795f05757c") \
  p_row(TEMPLATE_CLASS, MeshElement3D, MESH_ELEMENT_3D, "1ee04fb8-c56c-4997-b872-e916ff8dd2c3")

ZOR_DECLARE_MODULE_CLASS_GUIDS(Project, ZOR_CLASS_GUID_ROWS_PROJECT)
