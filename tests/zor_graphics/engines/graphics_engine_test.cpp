// The graphics engine base against the real resources handler and the real graphics context over
// the recording fake device: how a texture or material reference resolves in the handler's
// categories, how the device objects are shared through the handler's maps and refreshed, what
// endIteration removes and drops, and the layer time.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>

#include "zor_common/graphics/materials/i_uniform_buffer.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_graphics/engines/engine_test_fixture.h"
#include "zor_graphics/engines/graphics_engine.h"

namespace zor_graphics_engines_test {
namespace {

// The buffer bounds what snprintf may write: a GUID in the 8-4-4-4-12 form used by the literals
// below takes 36 characters plus the terminator, which fits in 40.
std::string guidText(const GUID_t& p_guid) {
  char text[40];
  snprintf(text, sizeof(text), ZOR_GUID_FORMAT, ZOR_GUID_BYTES(p_guid));
  return text;
}

// The members are public because the case tables hold plain lambdas that receive the fixture as an
// argument and reach its resources from outside the class.
class GraphicsEngineTest : public EngineTest {
 public:
  // The base runs first because it provides the handler and the context that the engine is given
  // here.
  void SetUp() override {
    EngineTest::SetUp();
    m_engine = zor_createObject<IGraphicsEngine>();
    ASSERT_NE(m_engine, nullptr);
    m_engine->setResourcesHandler(m_handler);
    m_engine->setGraphicsContext(m_context);
  }
  // Releases in the reverse order of SetUp, so the engine is let go while the handler and the
  // context it was given still exist.
  void TearDown() override {
    m_engine->release();
    EngineTest::TearDown();
  }
  // The tests create the engine through its interface, but
  // updateDeviceTextureAssociatedToReference is called on the concrete class, hence the cast. It
  // gives null if the factory's object is not a GraphicsEngine.
  GraphicsEngine* base() const { return dynamic_cast<GraphicsEngine*>(m_engine); }

  // One visit of p_reference inside the current iteration: its log, the updated flag and the
  // device texture (which p_device holds).
  std::string visit(ObjectGUIDReference& p_reference, IDeviceTexture*& p_device, bool_t& p_updated) {
    // The call has to return TRUE even for a reference that cannot be resolved: such a failure
    // shows only in the log, the null object and the null device texture. p_device goes in and
    // out, so passing the same variable again presents the texture already held.
    return captureStdout(
        [&] { EXPECT_TRUE(base()->updateDeviceTextureAssociatedToReference(p_reference, &p_device, &p_updated, "fill")); });
  }

  IGraphicsEngine* m_engine = nullptr;
};

// What one first resolution of a reference gives: the object it binds (null for none), whether a
// device texture comes with it, and a text its log holds ("" for a silent resolution).
struct Resolved {
  // Compared by address only; the struct takes no reference on it.
  IObject* m_bound;
  bool m_device;
  std::string m_log;
};

struct ResolutionCase {
  const char* m_name;
  // Prepares the resources and sets the reference's GUID.
  std::function<Resolved(GraphicsEngineTest&, ObjectGUIDReference&)> m_prepare;
  // When false only beginIteration is skipped; the loop still calls endIteration, so the engine
  // has to accept that call with no iteration open.
  bool m_inIteration = true;
};

TEST_F(GraphicsEngineTest, AReferenceResolvesInTheTexturesCategoriesAsItsCaseSays) {
  const ResolutionCase cases[] = {
      {"the first matching category wins",
       [](GraphicsEngineTest& t, ObjectGUIDReference& r) {
         IImageTexture2D* first = t.addTexture();
         IResourcesCategory* second = EngineTest::categoryOf(t.addPack(), "Textures");
         // The clone has the same GUID, as the next check confirms, so the GUID alone matches in
         // both packs and only the order of the packs can decide which object is bound.
         IImageTexture2D* twin = dynamic_cast<IImageTexture2D*>(first->clone());
         EXPECT_TRUE(twin->getGUID() == first->getGUID());
         EXPECT_TRUE(second->pushBackResource(twin));
         // Drops the reference clone gave to this lambda; the category keeps its own.
         twin->release();
         r.setGUID(first->getGUID());
         return Resolved{first, true, ""};
       }},
      {"a texture found only in the second category",
       [](GraphicsEngineTest& t, ObjectGUIDReference& r) {
         IResourcesCategory* second = EngineTest::categoryOf(t.addPack(), "Textures");
         IImageTexture2D* texture = t.addTexture(second);
         r.setGUID(texture->getGUID());
         return Resolved{texture, true, ""};
       }},
      {"a zero GUID binds nothing and says nothing",
       [](GraphicsEngineTest&, ObjectGUIDReference& r) {
         // A zero GUID means that no texture is wanted, so unlike an unknown GUID it must not
         // produce a warning.
         r.setGUID(GUID_t());
         return Resolved{nullptr, false, ""};
       }},
      {"a GUID found nowhere",
       [](GraphicsEngineTest&, ObjectGUIDReference& r) {
         const GUID_t missing = zor_makeGUID("0a0b0c0d-0102-0304-0506-0708090a0b0c");
         r.setGUID(missing);
         return Resolved{nullptr, false,
                         "System texture with guid:0a0b0c0d-0102-0304-0506-0708090a0b0c cannot be found in textures "
                         "category. Cannot set the device texture for fill"};
       }},
      {"a resource of another class counts as not found",
       [](GraphicsEngineTest& t, ObjectGUIDReference& r) {
         IMaterial* material = EngineTest::newMaterial(GUID_t());
         EXPECT_TRUE(t.m_textures->pushBackResource(material));
         // The GUID is read from the material after this release, which relies on the category
         // holding a reference of its own.
         material->release();
         r.setGUID(material->getGUID());
         return Resolved{nullptr, false,
                         "Texture with guid:" + guidText(material->getGUID()) +
                             " is not valid texture. Set object reference to NULL."};
       }},
      {"a texture pending deletion binds nothing",
       [](GraphicsEngineTest& t, ObjectGUIDReference& r) {
         IImageTexture2D* texture = t.addTexture();
         // The texture is still in its category, so the lookup finds it; the pending flag alone
         // keeps it from being bound, and without a warning.
         texture->setDeletePending();
         r.setGUID(texture->getGUID());
         return Resolved{nullptr, false, ""};
       }},
      {"a dynamic resource binds itself and lends its unpacked texture",
       [](GraphicsEngineTest& t, ObjectGUIDReference& r) {
         // The reference must end up bound to the dynamic resource itself, not to the texture
         // inside it, while the device texture is made from that inner texture.
         CountingDynamicResource* dynamic = t.addDynamic(EngineTest::newTexture(), t.m_textures);
         r.setGUID(dynamic->getGUID());
         return Resolved{dynamic, true, ""};
       }},
      {"a dynamic resource holding no texture",
       [](GraphicsEngineTest& t, ObjectGUIDReference& r) {
         // The wrapper is found, but its content is a material, so nothing is bound and the
         // warning names the GUID of the wrapper, not that of the content.
         CountingDynamicResource* dynamic = t.addDynamic(EngineTest::newMaterial(GUID_t()), t.m_textures);
         r.setGUID(dynamic->getGUID());
         return Resolved{nullptr, false,
                         "Unpacked content from dynamic resource with guid:" + guidText(dynamic->getGUID()) +
                             " is not valid texture. Set object reference to NULL."};
       }},
      {"outside an iteration there is no category to look in",
       [](GraphicsEngineTest& t, ObjectGUIDReference& r) {
         // The texture does exist in a category, so only the iteration that was not begun can
         // explain the failure.
         IImageTexture2D* texture = t.addTexture();
         r.setGUID(texture->getGUID());
         return Resolved{nullptr, false,
                         "There is no textures category on current resources packs. Cannot find texture with guid:" +
                             guidText(texture->getGUID())};
       },
       false},
  };
  for (const ResolutionCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    // The framework has already run SetUp before the body, so each case first tears that state
    // down and builds a new one. The device's call counts and the maps then start afresh, and the
    // SetUp of the last case is matched by the framework's own TearDown.
    TearDown();
    SetUp();
    ObjectGUIDReference reference;
    const Resolved expected = c.m_prepare(*this, reference);
    // Taken before the visit so that the check below can show that resolving, or failing to,
    // leaves the GUID as it was.
    const GUID_t guid = reference.getGUID();
    if (c.m_inIteration) {
      ASSERT_TRUE(m_engine->beginIteration());
    }
    IDeviceTexture* device = nullptr;
    bool_t updated = FALSE;
    const std::string log = visit(reference, device, updated);
    EXPECT_EQ(reference.getObject(), expected.m_bound);
    EXPECT_TRUE(reference.getGUID() == guid);
    // A failed resolution also leaves the reference clean and reports an update, so these two
    // checks hold for every case in the table.
    EXPECT_FALSE(reference.isDirty());
    EXPECT_TRUE(updated);
    EXPECT_EQ(device != nullptr, expected.m_device);
    // One creation and one map entry go together: a case that lends no texture must leave neither
    // behind.
    EXPECT_EQ(m_device->count("createDeviceImageTexture2D"), expected.m_device ? 1u : 0u);
    EXPECT_EQ(sizeOf(deviceTextures()), expected.m_device ? 1u : 0u);
    if (expected.m_log.empty()) {
      EXPECT_EQ(log, "");
    } else {
      EXPECT_TRUE(contains(log, "WARN") && contains(log, expected.m_log)) << log;
    }
    if (device != nullptr) {
      // The visit left this variable holding a reference of its own, separate from the one in the
      // map.
      device->release();
    }
    m_engine->endIteration();
  }
}

// The categories of one iteration are taken again by the next only while the packs still give
// the same ones: a pack added, a category added to a pack or a pack removed in between is seen.
TEST_F(GraphicsEngineTest, EachIterationSeesThePacksCategoriesAsTheyAreThen) {
  IImageTexture2D* first = addTexture();
  // This pack is filled now but stays out of the handler until later, so its texture cannot be
  // found at first.
  IResourcesPack* later = zor_createObject<IResourcesPack>();
  IImageTexture2D* second = addTexture(EngineTest::categoryOf(later, "Textures"));
  IResourcesPack* thirdPack = addPack();
  // Whether a reference to p_guid binds something in a whole iteration of its own.
  auto resolves = [&](const GUID_t& p_guid) {
    // A new reference for each call starts unbound, so the answer comes from a lookup in this
    // iteration and not from an earlier binding.
    ObjectGUIDReference reference;
    reference.setGUID(p_guid);
    EXPECT_TRUE(m_engine->beginIteration());
    IDeviceTexture* device = nullptr;
    bool_t updated = FALSE;
    (void)visit(reference, device, updated);
    // Read before endIteration, while the result of the visit is still untouched by the cleanup.
    const bool found = reference.getObject() != nullptr;
    if (device != nullptr) {
      device->release();
    }
    m_engine->endIteration();
    return found;
  };
  // The GUIDs are copied because removing the first pack below may destroy the texture they would
  // otherwise be read from.
  const GUID_t firstGuid = first->getGUID();
  const GUID_t secondGuid = second->getGUID();
  EXPECT_TRUE(resolves(firstGuid));
  EXPECT_FALSE(resolves(secondGuid));
  // The pack joins the handler.
  EXPECT_TRUE(m_handler->getMutableResourcesPacks(FALSE)->pushBack(later));
  EXPECT_TRUE(resolves(secondGuid));
  // Asked twice with no change in between, so the second iteration covers the path where the
  // categories are the same as before.
  EXPECT_TRUE(resolves(secondGuid));
  // A category joins a pack already there.
  IImageTexture2D* third = addTexture(EngineTest::categoryOf(thirdPack, "Textures"));
  EXPECT_TRUE(resolves(third->getGUID()));
  // The first pack leaves the handler, and its categories and texture with it.
  IListOfObjects* packs = m_handler->getMutableResourcesPacks(FALSE);
  IListOfObjects::iterator it = packs->begin();
  packs->remove(it);
  EXPECT_FALSE(resolves(firstGuid));
  // The remaining packs must still be searched after the removal, which shows that the change did
  // not simply empty the list of categories.
  EXPECT_TRUE(resolves(secondGuid));
  later->release();
}

TEST_F(GraphicsEngineTest, ACleanBindingIsLeftAloneAndADirtyTextureRefreshesTheSharedDeviceTexture) {
  IImageTexture2D* texture = addTexture();
  ASSERT_TRUE(m_engine->beginIteration());
  // Both references carry a GUID and no object, so each has to be resolved by its own first visit.
  ObjectGUIDReference first(nullptr, texture->getGUID());
  ObjectGUIDReference second(nullptr, texture->getGUID());
  IDeviceTexture* firstDevice = nullptr;
  IDeviceTexture* secondDevice = nullptr;
  bool_t updated = FALSE;
  visit(first, firstDevice, updated);
  visit(second, secondDevice, updated);
  EXPECT_EQ(firstDevice, secondDevice);  // one device texture, shared through the map
  EXPECT_EQ(m_device->count("createDeviceImageTexture2D"), 1u);
  EXPECT_EQ(firstDevice->getRefCount(), 2u);  // the map and the two holders

  // The flag still has its value from the visit before, so reading FALSE afterwards shows that the
  // engine writes it even when there is nothing to do.
  visit(first, firstDevice, updated);
  EXPECT_FALSE(updated);
  EXPECT_EQ(m_device->count("updateImageTexture2D"), 0u);

  // The dirty flag asks for the refresh and the secondary rectangle describes a part of the
  // texture. The refresh must use up both: the flag is cleared and the list of rectangles is gone,
  // or the next visit would update again.
  texture->setDirty(TRUE);
  texture->pushBackSecondaryRect(Rect<int>(0, 0, 2, 2));
  visit(first, firstDevice, updated);
  EXPECT_TRUE(updated);
  // The refresh keeps the same device object, so the second holder gets the new content without
  // being visited.
  EXPECT_EQ(firstDevice, secondDevice);
  EXPECT_EQ(m_device->count("updateImageTexture2D"), 1u);
  EXPECT_FALSE(texture->isDirty());
  EXPECT_EQ(texture->getSecondaryRects(), nullptr);
  m_engine->endIteration();
  // Each variable holds its own reference although both point to the same device texture, so there
  // are two releases.
  firstDevice->release();
  secondDevice->release();
}

TEST_F(GraphicsEngineTest, ATexturePendingDeletionIsUnboundDroppedFromTheMapAndRemovedAtTheEnd) {
  IImageTexture2D* texture = addTexture();
  const GUID_t guid = texture->getGUID();
  ASSERT_TRUE(m_engine->beginIteration());
  ITextureGraphicsAttribute* attribute = zor_createObject<ITextureGraphicsAttribute>();
  // Only the GUID is set; the first update below binds the object and creates the device texture.
  attribute->getMutableTexture().setGUID(guid);
  EXPECT_TRUE(m_engine->updateTextureAssociatedToAttribute(attribute, "fill"));
  ASSERT_NE(attribute->getDeviceTexture(FALSE), nullptr);
  EXPECT_EQ(sizeOf(deviceTextures()), 1u);

  // From here the removal goes in two steps. The next visit unbinds the attribute and drops the
  // device texture from the map at once, while the resource itself stays in its category until
  // endIteration.
  texture->setDeletePending();
  EXPECT_EQ(captureStdout([&] { EXPECT_TRUE(m_engine->updateTextureAssociatedToAttribute(attribute, "fill")); }), "");
  EXPECT_EQ(attribute->getTexture().getObject(), nullptr);
  // The GUID outlives the binding, so the attribute still tells which texture it named.
  EXPECT_TRUE(attribute->getTexture().getGUID() == guid);
  EXPECT_EQ(attribute->getDeviceTexture(FALSE), nullptr);
  EXPECT_EQ(sizeOf(deviceTextures()), 0u);
  EXPECT_NE(m_textures->getResource(FALSE, guid), nullptr);
  m_engine->endIteration();
  EXPECT_EQ(m_textures->getResource(FALSE, guid), nullptr);
  attribute->release();
}

TEST_F(GraphicsEngineTest, OnlyTheDynamicResourcesAVisitedReferenceUsedKeepTheirContentPastTheIteration) {
  CountingDynamicResource* visited = addDynamic(newTexture(), m_textures);
  CountingDynamicResource* unvisited = addDynamic(newTexture(), m_textures);
  ObjectGUIDReference toVisited(nullptr, visited->getGUID());
  ObjectGUIDReference toUnvisited(nullptr, unvisited->getGUID());
  IDeviceTexture* device = nullptr;
  IDeviceTexture* other = nullptr;
  bool_t updated = FALSE;
  // Both resources are visited in this first iteration, so both are unpacked and start the second
  // one on equal terms.
  ASSERT_TRUE(m_engine->beginIteration());
  visit(toVisited, device, updated);
  visit(toUnvisited, other, updated);
  m_engine->endIteration();

  ASSERT_TRUE(m_engine->beginIteration());
  // Only one of the two is visited this time; at the end of the iteration the other must lose its
  // content even though its reference is still bound from before.
  visit(toVisited, device, updated);
  m_engine->endIteration();
  EXPECT_NE(visited->getUnpackedResource(FALSE), nullptr);
  EXPECT_EQ(unvisited->getUnpackedResource(FALSE), nullptr);
  // The device textures belong to these variables and are released separately from the unpacked
  // content, whose loss does not take them away.
  device->release();
  other->release();
}

// An element hidden for a frame is not visited, so its dynamic resource loses its content at that
// frame's end; the next visit resolves the reference again and unpacks anew instead of asserting.
TEST_F(GraphicsEngineTest, AReferenceWhoseDynamicResourceLostItsContentIsResolvedAgain) {
  CountingDynamicResource* dynamic = addDynamic(newTexture(), m_textures);
  ITextureGraphicsAttribute* attribute = zor_createObject<ITextureGraphicsAttribute>();
  attribute->getMutableTexture().setGUID(dynamic->getGUID());
  // The attribute lives across all three frames, so in the third it still carries the binding made
  // in the first, to a resource that has been emptied meanwhile.
  for (bool shown : {true, false, true}) {
    ASSERT_TRUE(m_engine->beginIteration());
    if (shown) {
      EXPECT_EQ(captureStdout([&] { EXPECT_TRUE(m_engine->updateTextureAssociatedToAttribute(attribute, "fill")); }),
                "");
      EXPECT_EQ(attribute->getTexture().getObject(), dynamic);
      EXPECT_NE(attribute->getDeviceTexture(FALSE), nullptr);
    }
    m_engine->endIteration();
  }
  // The first frame unpacks once, the hidden frame drops the content and the third unpacks again,
  // which makes 2. A count of 1 would mean that the content survived the hidden frame.
  EXPECT_EQ(dynamic->m_unpacks, 2);
  attribute->release();

  // The same holds for a material kept in a dynamic resource.
  IImageTexture2D* texture = addTexture();
  // The inner material names a real texture, so visiting it goes through the node's texture as
  // well as the material.
  CountingDynamicResource* material = addDynamic(newMaterial(texture->getGUID()), m_materials);
  IDrawingAttribute* fill = zor_createObject<IDrawingAttribute>();
  fill->getMutableMaterial().setGUID(material->getGUID());
  for (bool shown : {true, false, true}) {
    ASSERT_TRUE(m_engine->beginIteration());
    if (shown) {
      EXPECT_TRUE(m_engine->updateMaterialAssociatedToAttribute(fill, "fill"));
      EXPECT_EQ(fill->getMaterial().getObject(), material);
      EXPECT_NE(fill->getDeviceMaterial(FALSE), nullptr);
    }
    m_engine->endIteration();
  }
  EXPECT_EQ(material->m_unpacks, 2);
  fill->release();
}

TEST_F(GraphicsEngineTest, AMaterialGetsOneSharedDeviceMaterialItsSlotTexturesAndItsUniformBuffer) {
  IImageTexture2D* texture = addTexture();
  IImageTexture2D* slotTexture = addTexture();
  IMaterial* material = addMaterial(texture->getGUID());
  IDrawingAttribute* fill = zor_createObject<IDrawingAttribute>();
  IDrawingAttribute* stroke = zor_createObject<IDrawingAttribute>();
  for (IDrawingAttribute* attribute : {fill, stroke}) {
    attribute->getMutableMaterial().setGUID(material->getGUID());
  }
  // Filling slot 1 and leaving slot 0 empty makes the list of device textures two long with a null
  // first entry, which the checks below rely on.
  EXPECT_TRUE(fill->setTextureSlot(1, ObjectGUIDReference(nullptr, slotTexture->getGUID())));
  // Only the fill gets a uniform, so only the fill may end up with a uniform buffer, although both
  // attributes share the material.
  EXPECT_TRUE(fill->insertMaterialUniform(0, zor_createVariableValue<float>(String("alpha"), 1.5f)));
  ASSERT_TRUE(m_engine->beginIteration());
  // Compared as a difference, so that device materials created before this point do not count.
  const size_t before = m_device->count("createDeviceMaterial");
  EXPECT_EQ(captureStdout([&] {
              EXPECT_TRUE(m_engine->updateMaterialAssociatedToAttribute(fill, "fill"));
              EXPECT_TRUE(m_engine->updateMaterialAssociatedToAttribute(stroke, "stroke"));
            }),
            "");
  EXPECT_EQ(m_device->count("createDeviceMaterial") - before, 1u);
  ASSERT_NE(fill->getDeviceMaterial(FALSE), nullptr);
  EXPECT_EQ(fill->getDeviceMaterial(FALSE), stroke->getDeviceMaterial(FALSE));
  EXPECT_EQ(sizeOf(deviceMaterials()), 1u);
  // The node's texture and the slot's: both in the map, the slot's at its index.
  EXPECT_EQ(sizeOf(deviceTextures()), 2u);
  // A fatal check, because the lines after it index the list.
  ASSERT_EQ(fill->getDeviceTextures().getSize(), 2u);
  EXPECT_EQ(fill->getDeviceTextures()[0], nullptr);
  EXPECT_NE(fill->getDeviceTextures()[1], nullptr);
  EXPECT_NE(fill->getDeviceUniformBuffer(FALSE), nullptr);
  EXPECT_EQ(stroke->getDeviceUniformBuffer(FALSE), nullptr);
  EXPECT_EQ(m_device->count("createDeviceUniformBuffer"), 1u);

  // Clean: nothing is made or updated again; dirty uniforms are updated in place.
  const size_t calls = m_device->m_calls.size();
  EXPECT_TRUE(m_engine->updateMaterialAssociatedToAttribute(fill, "fill"));
  EXPECT_EQ(m_device->m_calls.size(), calls);
  // The creation count has to stay at 1 while the update count goes to 1: the existing buffer is
  // reused, not replaced.
  fill->getMaterialUniforms(FALSE)->setDirty(TRUE);
  EXPECT_TRUE(m_engine->updateMaterialAssociatedToAttribute(fill, "fill"));
  EXPECT_EQ(m_device->count("updateDeviceUniformBuffer"), 1u);
  EXPECT_EQ(m_device->count("createDeviceUniformBuffer"), 1u);
  m_engine->endIteration();
  fill->release();
  stroke->release();
}

TEST_F(GraphicsEngineTest, AMaterialReferenceFailsSoftlyOnWhatItCannotFind) {
  struct Case {
    const char* m_name;
    // A function rather than a value, because a case may first have to put a resource into a
    // category of the fixture.
    std::function<GUID_t(GraphicsEngineTest&)> m_guid;
    std::string m_log;
  };
  const Case cases[] = {
      {"found nowhere", [](GraphicsEngineTest&) { return zor_makeGUID("0a0b0c0d-0102-0304-0506-0708090a0b0c"); },
       "System material with guid:0a0b0c0d-0102-0304-0506-0708090a0b0c cannot be found in materials category on current "
       "resource. Cannot set the device material for stroke"},
      {"a texture in the materials category",
       [](GraphicsEngineTest& t) {
         IImageTexture2D* texture = EngineTest::newTexture();
         EXPECT_TRUE(t.m_materials->pushBackResource(texture));
         texture->release();
         // Read after the release above, so it depends on the materials category keeping the
         // texture alive.
         return texture->getGUID();
       },
       "is not valid material. Set object reference to NULL."},
      {"a zero GUID", [](GraphicsEngineTest&) { return GUID_t(); }, ""},
  };
  // These cases share one fixture, so the texture put into the materials category by the second
  // case is still there for the third. That does no harm, since the third uses a zero GUID.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    IDrawingAttribute* stroke = zor_createObject<IDrawingAttribute>();
    stroke->getMutableMaterial().setGUID(c.m_guid(*this));
    ASSERT_TRUE(m_engine->beginIteration());
    const std::string log =
        captureStdout([&] { EXPECT_TRUE(m_engine->updateMaterialAssociatedToAttribute(stroke, "stroke")); });
    m_engine->endIteration();
    if (c.m_log.empty()) {
      EXPECT_EQ(log, "");
    } else {
      EXPECT_TRUE(contains(log, c.m_log)) << log;
    }
    // Whatever the reason, a failed reference leaves neither an object nor a device material on
    // the attribute, and the update itself still returns TRUE.
    EXPECT_EQ(stroke->getMaterial().getObject(), nullptr);
    EXPECT_EQ(stroke->getDeviceMaterial(FALSE), nullptr);
    stroke->release();
  }
  // Outside an iteration there is no category at all.
  IDrawingAttribute* late = zor_createObject<IDrawingAttribute>();
  // The material is really in its category and the last iteration has ended, so the message can
  // only come from the missing iteration.
  late->getMutableMaterial().setGUID(addMaterial(GUID_t())->getGUID());
  EXPECT_TRUE(contains(captureStdout([&] { EXPECT_TRUE(m_engine->updateMaterialAssociatedToAttribute(late, "fill")); }),
                       "There is no materials category on current resources packs. Cannot set the device material for "
                       "fill"));
  late->release();
}

TEST_F(GraphicsEngineTest, AMaterialIsModifiedWhenANodesTextureIsDirtyOrPendingDeletion) {
  IImageTexture2D* texture = addTexture();
  IMaterial* material = addMaterial(texture->getGUID());
  ASSERT_TRUE(m_engine->beginIteration());
  // Visits the textures of the material first, so that its node's reference is resolved before the
  // questions below are asked about it.
  m_engine->updateTexturesAssociatedToMaterial(material);
  bool_t deletePending = FALSE;
  EXPECT_FALSE(m_engine->isMaterialTextureModified(material, &deletePending));
  texture->setDirty(TRUE);
  EXPECT_TRUE(m_engine->isMaterialTextureModified(material, &deletePending));
  // A dirty texture counts as modified but must not be reported as pending deletion; the two
  // conditions are told apart only by this flag.
  EXPECT_FALSE(deletePending);
  texture->setDeletePending();
  EXPECT_TRUE(m_engine->isMaterialTextureModified(material, &deletePending));
  EXPECT_TRUE(deletePending);
  // The second argument is optional: a caller that only needs the yes or no may pass null.
  EXPECT_TRUE(m_engine->isMaterialTextureModified(material, nullptr));
  m_engine->endIteration();
}

TEST_F(GraphicsEngineTest, WithoutAResourcesHandlerAnIterationCannotBegin) {
  // SetUp has already given the engine a handler, so it is taken away here. The refusal is a FALSE
  // result with a message, and no endIteration follows the failed begin.
  m_engine->setResourcesHandler(nullptr);
  const std::string log = captureStdout([&] { EXPECT_FALSE(m_engine->beginIteration()); });
  EXPECT_TRUE(contains(log, "Graphics engine doesn't have a resources handler. Cannot do anything.")) << log;
}

TEST(GraphicsEngineLayerTime, NanosecondsBecomeSecondsWithMillisecondResolution) {
  const struct {
    int64_t m_nanoseconds;
    // The time is cut to whole milliseconds toward zero before it becomes seconds. 1999999999 ns
    // is 1999 ms, so 1.999 and not 2.0; 999999 ns is 0 ms; -1500000 ns is -1 ms, so -0.001, where
    // rounding down would give -0.002.
    float m_seconds;
  } cases[] = {{1999999999, 1.999f}, {999999, 0.0f}, {-1500000, -0.001f}, {0, 0.0f}};
  for (const auto& c : cases) {
    EXPECT_EQ(zor_getGraphicsEngineLayerTime(c.m_nanoseconds), c.m_seconds) << c.m_nanoseconds;
  }
}

#ifndef NDEBUG
// Compiled only without NDEBUG, since the assertion it waits for exists only in such builds.
TEST_F(GraphicsEngineTest, AnEngineUsedFromASecondThreadIsAFailedAssertion) {
  // A complete iteration on this thread comes first, so the engine has already been used here when
  // the second thread calls it.
  ASSERT_TRUE(m_engine->beginIteration());
  m_engine->endIteration();
  // The statement runs in a child process, so the abort ends that process and not the test run.
  // Death tests match their pattern against standard error, so standard output is redirected there
  // first and the assertion's text is seen whichever of the two it is written to.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        std::thread other([&] { (void)m_engine->beginIteration(); });
        other.join();
      },
      testing::KilledBySignal(SIGABRT), "isCalledOnValidSequence");
}
#endif

}  // namespace
}  // namespace zor_graphics_engines_test
