// The compositor's frame: the checks that refuse a frame, a page without children running and
// drawing nothing, the binding of instance elements to the templates of the "Templates" category
// (unbound references, templates going away, templates without content or of the other number
// type), and the unpacked templates of dynamic resources kept while a frame uses them.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/crypto/guid_generator.h"
#include "zor_common/project/i_scene_2d.h"
#include "zor_engine/compositor_test_fixture.h"

namespace zor_compositor_test {

using zor_core_test::captureStdout;
using zor_core_test::contains;

TEST_F(CompositorTest, RefusesAFrameItCannotRunWithItsReason) {
  IScene* other = zor_createObject<IScene2D<float>>();
  IScene* doubleCanvas = zor_createObject<ICanvas<double>>();
  struct Case {
    const char* m_name;
    IResourcesHandler* m_handler;
    IScene* m_scene;
    const char* m_message;
  };
  const Case cases[] = {
      {"no handler", nullptr, m_canvas, "Compositor engine doesn't have a resources handler. Cannot do anything."},
      {"no scene", m_handler, nullptr, "Current scene is NULL. Cannot do anything."},
      {"not a canvas", m_handler, other, "Current scene is not a canvas. Cannot do anything."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    m_engine->setResourcesHandler(c.m_handler);
    m_engine->setCurrentScene(c.m_scene);
    bool_t begun = TRUE;
    const std::string log = captureStdout([&] { begun = m_engine->beginIteration(); });
    EXPECT_FALSE(begun);
    EXPECT_TRUE(contains(log, c.m_message)) << log;
  }
  // Before a frame has begun, nothing is laid out and nothing is ended.
  m_engine->setResourcesHandler(m_handler);
  m_engine->setCurrentScene(m_canvas);
  bool_t updated = TRUE;
  std::string log = captureStdout([&] {
    updated = m_engine->updateTransforms();
    m_engine->endIteration();
  });
  EXPECT_FALSE(updated);
  EXPECT_TRUE(contains(log, "Iteration has not begun. Cannot do anything.")) << log;
  EXPECT_EQ(occurrences(log, "Iteration has not begun"), 2u) << log;
  // Both number types run.
  m_engine->setCurrentScene(doubleCanvas);
  EXPECT_TRUE(m_engine->beginIteration());
  EXPECT_TRUE(m_engine->updateTransforms());
  m_engine->endIteration();
  m_engine->setCurrentScene(m_canvas);
  other->release();
  doubleCanvas->release();
}

TEST_F(CompositorTest, AFrameWhoseSceneIsTakenAwayEndsOnlyOnceTheSceneIsBack) {
  add<IElement2D<float>>(root(), "a");
  expectTheEndRefusedWhileTheSceneIsAway([&] { return frame(); });
}

TEST_F(CompositorTest, APageWithoutChildrenRunsEveryFrameAndDrawsNothing) {
  // A fresh root has no node list at all: the frame still begins, so updateTransforms succeeds.
  ASSERT_EQ(root()->getNodes(), nullptr);
  for (int frameNumber = 0; frameNumber < 2; ++frameNumber) {
    const std::string log = logOfFrame();
    EXPECT_EQ(log, "");
    EXPECT_TRUE(records().empty());
  }
  const UnfoldedCanvasMetadata<float>* unfolded = m_canvas->getCanvasReserved()->getUnfoldedCanvasMetadata();
  EXPECT_TRUE(unfolded->m_rect == Rect<float>(0, 0, 1600, 900));
}

TEST_F(CompositorTest, BindsAnInstanceToItsTemplateAndLaysItsContentOutUnderIt) {
  ITemplate2D<float>* look = addTemplate("content");
  IInstanceElement2D<float>* instance = addInstance(look->getGUID());
  EXPECT_EQ(logOfFrame(), "");
  EXPECT_EQ(instance->getReference().getObject(), look);
  EXPECT_FALSE(instance->getReference().isDirty());
  IElement2D<float>* aspect = instance->getUnfoldedAspect();
  ASSERT_NE(aspect, nullptr);
  EXPECT_EQ(std::string(aspect->getName().getData()), "content");
  // The frame's list: the instance, then its aspect drawn under it.
  ASSERT_TRUE(frame());
  const std::vector<RecordView> expected = {{0, instance, nullptr}, {0, aspect, instance}};
  EXPECT_EQ(records(), expected);
  m_engine->endIteration();
}

TEST_F(CompositorTest, AReferenceThatFindsNoUsableTemplateIsUnboundAndTheInstanceDrawsWithoutContent) {
  struct Case {
    const char* m_name;
    // The GUID the instance names, made by the case.
    GUID_t (*m_make)(CompositorTest&);
    const char* m_message;  // empty: no line at all
    bool m_zeroGuid;        // the reference ends with the all-zero GUID, else keeps the one named
  };
  const Case cases[] = {
      {"zero GUID", [](CompositorTest&) { return GUID_t(); }, "", true},
      {"unknown GUID",
       [](CompositorTest&) {
         GUID_t guid;
         zor_generateGUID(guid);
         return guid;
       },
       " is NULL. Set object reference to NULL.", false},
      {"pending deletion",
       [](CompositorTest& p_test) {
         ITemplate2D<float>* look = p_test.addTemplate("content");
         look->setDeletePending();
         return look->getGUID();
       },
       "", false},
      {"no content",
       [](CompositorTest& p_test) {
         ITemplate2D<float>* look = p_test.addTemplate("content");
         look->setContent(nullptr);
         return look->getGUID();
       },
       " found in resources doesn't have valid content. Cleanup object reference to null.", true},
      {"other number type",
       [](CompositorTest& p_test) { return p_test.addTemplate<double>("content")->getGUID(); },
       " is not a template 2D of the element's number type. Set object reference to NULL.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    root()->clearNodes();
    const GUID_t guid = c.m_make(*this);
    IInstanceElement2D<float>* instance = addInstance(guid);
    const std::string log = logOfFrame();
    if (c.m_message[0] == '\0') {
      EXPECT_EQ(log, "");
    } else {
      EXPECT_EQ(occurrences(log, c.m_message), 1u) << log;
    }
    EXPECT_EQ(instance->getReference().getObject(), nullptr);
    EXPECT_EQ(instance->getReference().getGUID().isNull(), c.m_zeroGuid);
    EXPECT_EQ(instance->getUnfoldedAspect(), nullptr);
    // Drawn alone, the next frame quiet.
    ASSERT_TRUE(frame());
    const std::vector<RecordView> expected = {{0, instance, nullptr}};
    EXPECT_EQ(records(), expected);
    m_engine->endIteration();
  }
  // The template going away left its category at the end of its frame; the two others stay.
  EXPECT_EQ(m_templates->getResources()->getSize(), 2u);
}

TEST_F(CompositorTest, ADynamicTemplateIsUnpackedOnceWhileFramesUseItAndLetGoAfterAFrameWithout) {
  IDynamicResource* dynamic = addDynamicTemplate("packed content");
  IInstanceElement2D<float>* instance = addInstance(dynamic->getGUID());
  EXPECT_EQ(logOfFrame(), "");
  IResource* unpacked = dynamic->getUnpackedResource(FALSE);
  ASSERT_NE(unpacked, nullptr);
  EXPECT_EQ(instance->getReference().getObject(), unpacked);
  ASSERT_NE(instance->getUnfoldedAspect(), nullptr);
  EXPECT_EQ(std::string(instance->getUnfoldedAspect()->getName().getData()), "packed content");
  // A second unpacking would make a new template without this mark.
  unpacked->setLabel(String("unpacked once"));
  for (int frameNumber = 0; frameNumber < 2; ++frameNumber) {
    EXPECT_EQ(logOfFrame(), "");
    ASSERT_EQ(dynamic->getUnpackedResource(FALSE), unpacked);
    EXPECT_EQ(std::string(dynamic->getUnpackedResource(FALSE)->getLabel().getData()), "unpacked once");
  }
  // A frame without the instance lets the unpacked content go.
  instance->setHidden(TRUE);
  EXPECT_EQ(logOfFrame(), "");
  EXPECT_EQ(dynamic->getUnpackedResource(FALSE), nullptr);
}

TEST_F(CompositorTest, AReferenceToADynamicResourceThatCannotGiveATemplateIsUnboundWithItsReason) {
  IDynamicResource* empty = zor_createObject<IDynamicResource>();
  EXPECT_TRUE(m_templates->pushBackResource(empty));
  empty->release();
  IInstanceElement2D<float>* instance = addInstance(empty->getGUID());
  const std::string log = logOfFrame();
  EXPECT_TRUE(contains(log, "Unable to unpack content from dynamic resource with guid:")) << log;
  EXPECT_EQ(instance->getReference().getObject(), nullptr);
  EXPECT_EQ(instance->getUnfoldedAspect(), nullptr);
}

}  // namespace zor_compositor_test

namespace zor_compositor_test {

using CompositorDeathTest = CompositorTest;

TEST_F(CompositorDeathTest, ADynamicResourceBoundDirectlyWithoutUnpackedContentEndsTheProcess) {
  IDynamicResource* dynamic = addDynamicTemplate("content");
  ObjectGUIDReference reference;
  reference.refObject(dynamic, dynamic->getGUID());
  reference.setDirty(FALSE);
  // The assertion's line goes where the death test reads.
  EXPECT_DEATH(
      {
        m_appData->m_logStream = stderr;
        (void)m_engine->relocateTemplateReference(&reference);
      },
      "assert\\(unpackedResource != NULL\\)");
}

}  // namespace zor_compositor_test
