/*
 * Exercises uniform buffers, their descriptors and the device resource that refers to a buffer,
 * with most attention on who owns a reference after a call and on null entries keeping their
 * positions. Objects are filled by the shared fixtures, then cloned or saved and loaded again, and
 * XML documents altered as text show what the reader accepts. A reference count of 0 means one
 * holder, since the count covers only the references beyond the first. Log output is captured
 * where a refusal has to be reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/shape2d/path2d_command.h"
#include "zor_common/support/recording_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/every_class_checks.h"
#include "zor_graphics/graphics_test_support.h"
#include "zor_graphics/resources/resource_fixtures.h"

namespace zor_uniform_buffers_test {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_core_test::document;
using zor_graphics_test::fillUniformBuffer;
using zor_graphics_test::fillUniformBufferDescriptor;
using zor_graphics_test::floatValue;
using zor_graphics_test::memberOf;

class UniformBuffersTest : public zor_graphics_test::GraphicsTest {};

const char* const FORMATS[] = {"raw", "zbf", "xml", "json"};

// Saves and loads in one format. The result is a separate object that the caller casts and
// releases, or null when the saving failed.
IObject* reloaded(IObject* p_object, const char* p_format) {
  Array<unsigned char> data;
  if (!zor_saveToData(p_object, data, String(p_format), FALSE, String())) {
    return nullptr;
  }
  return zor_loadFromData(data, String(p_format), String());
}

// Passes the characters on as bytes without a terminating zero, so the reader gets exactly the
// length of the text.
IObject* fromText(const std::string& p_text, const char* p_format) {
  Array<unsigned char> data;
  for (char c : p_text) {
    data.pushBack(static_cast<unsigned char>(c));
  }
  return zor_loadFromData(data, String(p_format), String());
}

// The uniform buffer's document in XML, a null value at position 0 written as an item without
// a body.
const char* const UNIFORM_BUFFER_XML =
    "<fileObject className=\"UniformBuffer\" classGUID=\"fcdf0287-cc62-460d-bf28-f30eac48568a\" guid=\"\" "
    "name=\"lighting\">\n"
    "    <uniforms>\n"
    "        <item />\n"
    "        <item struct=\"VariableValue\" name=\"gain\" type=\"FLOAT\">\n"
    "            <valueFloat v=\"0.500000000\" />\n"
    "        </item>\n"
    "        <item struct=\"VariableValue\" name=\"gain\" type=\"FLOAT\">\n"
    "            <valueFloat v=\"2\" />\n"
    "        </item>\n"
    "    </uniforms>\n"
    "</fileObject>";

// One test compares a saved document with this text in full, so the spaces and line breaks here
// are part of the expected output.
std::string withHeader(const std::string& p_object) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<fileHeader format=\"xml\" version=\"100\">\n"
         "    <info> \"\" </info>\n</fileHeader>\n" +
         p_object;
}

// Only the first occurrence is replaced. When the text is not found, the test is marked as failed
// and the input comes back unchanged, so that a changed document layout cannot quietly turn a case
// into a test of the unaltered document.
std::string replaced(std::string p_text, const std::string& p_from, const std::string& p_to) {
  const size_t at = p_text.find(p_from);
  EXPECT_NE(at, std::string::npos) << p_from;
  if (at != std::string::npos) {
    p_text.replace(at, p_from.size(), p_to);
  }
  return p_text;
}

TEST_F(UniformBuffersTest, SettingPastTheEndGrowsWithNullsAndAnIndexBeyondTheLimitIsRefused) {
  IUniformBuffer* buffer = zor_createObject<IUniformBuffer>();
  // Clears the flag first, so that the later TRUE can only come from setting a uniform.
  buffer->setDirty(FALSE);
  VariableValue* v = floatValue(1.0f);
  // The buffer takes over the caller's reference, which is why v is never released here. Index 3
  // on an empty buffer gives a size of 4, with nulls at 0 to 2.
  EXPECT_TRUE(buffer->setUniform(3, v));
  ASSERT_EQ(buffer->getUniforms().getSize(), 4u);
  EXPECT_EQ(buffer->getUniform(0), nullptr);
  EXPECT_EQ(buffer->getUniform(1), nullptr);
  EXPECT_EQ(buffer->getUniform(2), nullptr);
  EXPECT_EQ(buffer->getUniform(3), v);
  // Reading one past the end gives null and does not grow the buffer.
  EXPECT_EQ(buffer->getUniform(4), nullptr);
  EXPECT_TRUE(buffer->isDirty());

  // Replacing gives the old value back (a leak would show under the sanitizer).
  VariableValue* w = floatValue(2.0f);
  EXPECT_TRUE(buffer->setUniform(3, w));
  EXPECT_EQ(buffer->getUniforms().getSize(), 4u);
  EXPECT_EQ(buffer->getUniform(3), w);

  VariableValue* far = floatValue(3.0f);
  // A refused call gives back the reference it was handed as well. The extra one keeps the value
  // alive so its count can be read: 0 at first, 1 after this line, 0 after the refusal.
  far->addRef();
  buffer->setDirty(FALSE);
  {
    bool_t result = TRUE;
    // The limit itself is the first index refused: with 256 uniforms at most, the indices run from
    // 0 to 255.
    const std::string log = captureStdout([&] { result = buffer->setUniform(IUniformBuffer::MAX_UNIFORM_COUNT, far); });
    EXPECT_FALSE(result);
    EXPECT_TRUE(contains(log, "WARN")) << log;
    EXPECT_TRUE(contains(log, "Unable to set uniform 256: at most 256 uniforms are accepted")) << log;
  }
  EXPECT_EQ(far->getRefCount(), 0u);
  far->release();
  // The refusal comes before any change, so neither the size nor the dirty flag has moved.
  EXPECT_EQ(buffer->getUniforms().getSize(), 4u);
  EXPECT_FALSE(buffer->isDirty());

  buffer->clearUniforms();
  EXPECT_EQ(buffer->getUniforms().getSize(), 0u);
  buffer->release();
}

TEST_F(UniformBuffersTest, ADescriptorSumsItsMembersSizesAndRefusesAnIndexPastTheEnd) {
  IUniformBufferDescriptor* descriptor = zor_createObject<IUniformBufferDescriptor>();
  EXPECT_EQ(descriptor->getBindingPoint(), 0u);
  EXPECT_EQ(descriptor->getTotalTypeSize(), 0u);
  descriptor->setDirty(FALSE);
  fillUniformBufferDescriptor(descriptor);
  EXPECT_TRUE(descriptor->isDirty());
  // A float takes 4 bytes, a vector of three floats 12 and a 4 x 4 matrix 64, which makes 80. The
  // null member adds nothing, and no padding is counted.
  EXPECT_EQ(descriptor->getTotalTypeSize(), 4u + 12u + 64u);

  VariableDescriptor* extra = memberOf(VariableTypeEnum::ZOR_VARIABLE_FLOAT, "extra");
  // The descriptor has four members, so 4 is the first index past the end. Unlike a uniform buffer
  // it does not grow to fit, and on refusal it leaves the reference with the caller.
  EXPECT_FALSE(descriptor->setDescriptor(4, extra));
  EXPECT_EQ(descriptor->getDescriptors().getSize(), 4u);
  EXPECT_EQ(descriptor->getDescriptor(4), nullptr);
  EXPECT_EQ(extra->getRefCount(), 0u);  // still the caller's one reference
  // The accepted call takes over the reference that the refused one left, and the member fills the
  // null place at 1, which raises the total from 80 to 84.
  EXPECT_TRUE(descriptor->setDescriptor(1, extra));
  EXPECT_EQ(descriptor->getDescriptor(1), extra);
  EXPECT_EQ(descriptor->getTotalTypeSize(), 4u + 4u + 12u + 64u);
  descriptor->release();
}

TEST_F(UniformBuffersTest, NullEntriesKeepTheirPositionsThroughCopiesAndEveryFormat) {
  IUniformBuffer* buffer = zor_createObject<IUniformBuffer>();
  fillUniformBuffer(buffer);
  IUniformBufferDescriptor* descriptor = zor_createObject<IUniformBufferDescriptor>();
  fillUniformBufferDescriptor(descriptor);

  IUniformBuffer* copy = dynamic_cast<IUniformBuffer*>(buffer->clone());
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->getUniforms().getSize(), 3u);
  EXPECT_EQ(copy->getUniform(0), nullptr);
  ASSERT_NE(copy->getUniform(1), nullptr);
  // The value must be another object with the same content, so that changing the copy leaves the
  // source alone.
  EXPECT_NE(copy->getUniform(1), buffer->getUniform(1));
  EXPECT_EQ(copy->getUniform(1)->getValueFloat(), 0.5f);
  copy->release();

  for (const char* format : FORMATS) {
    SCOPED_TRACE(format);
    IUniformBuffer* values = dynamic_cast<IUniformBuffer*>(reloaded(buffer, format));
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(std::string(values->getName().getData()), "lighting");
    ASSERT_EQ(values->getUniforms().getSize(), 3u);
    EXPECT_EQ(values->getUniform(0), nullptr);
    ASSERT_NE(values->getUniform(2), nullptr);
    // Both 0.5 and 2 have exact binary forms, so an exact comparison holds even after a trip
    // through text.
    EXPECT_EQ(values->getUniform(2)->getValueFloat(), 2.0f);
    values->release();

    IUniformBufferDescriptor* members = dynamic_cast<IUniformBufferDescriptor*>(reloaded(descriptor, format));
    ASSERT_NE(members, nullptr);
    EXPECT_EQ(std::string(members->getTypeName().getData()), "MaterialBlock");
    EXPECT_EQ(members->getBindingPoint(), 3u);
    ASSERT_EQ(members->getDescriptors().getSize(), 4u);
    EXPECT_EQ(members->getDescriptor(1), nullptr);
    ASSERT_NE(members->getDescriptor(3), nullptr);
    EXPECT_EQ(std::string(members->getDescriptor(3)->getName().getData()), "transform");
    EXPECT_EQ(members->getTotalTypeSize(), 80u);
    members->release();
  }

  EXPECT_EQ(document(buffer, "xml"), withHeader(UNIFORM_BUFFER_XML));
  // The zbf header declares each array by its entries' type name and a "*".
  for (IObject* object : std::vector<IObject*>{buffer, descriptor}) {
    zor_test::RecordingSerializer header(zor_test::RecordingFormatEnum::ZBF);
    bool_t flag = FALSE;
    // With TRUE as the second argument the object writes its header declarations to the recorder.
    ASSERT_TRUE(object->writeSerialized(&header, TRUE, flag));
    std::string calls;
    for (const std::string& call : header.m_calls) {
      calls += call + "\n";
    }
    // Each recorded call ends in a line break, so including it in the expected text makes the type
    // name match up to its end and rules out a longer one.
    EXPECT_TRUE(contains(calls, object == buffer ? "writeHeaderVariable uniforms 253 254 VariableValue*\n"
                                                 : "writeHeaderVariable descriptors 253 254 VariableDescriptor*\n"))
        << calls;
  }
  buffer->release();
  descriptor->release();
}

TEST_F(UniformBuffersTest, ReadingTakesWhatTheDocumentHoldsAndNoMore) {
  // Without the array: the name still read, no values.
  IUniformBuffer* bare = dynamic_cast<IUniformBuffer*>(fromText(
      withHeader("<fileObject className=\"UniformBuffer\" classGUID=\"fcdf0287-cc62-460d-bf28-f30eac48568a\" "
                 "guid=\"\" name=\"plain\">\n</fileObject>"),
      "xml"));
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(std::string(bare->getName().getData()), "plain");
  EXPECT_EQ(bare->getUniforms().getSize(), 0u);
  bare->release();

  // A stored type name cannot put another registered type where a value belongs.
  const std::string command = zor_getNameAssociatedToType<MoveToPath2DCommand<float>>().getData();
  // Only the first value's type name is swapped, which is the one at position 1. It must still be
  // read as a value holding 0.5, so the type comes from the array and not from the document.
  IUniformBuffer* foreign = dynamic_cast<IUniformBuffer*>(fromText(
      withHeader(replaced(UNIFORM_BUFFER_XML, "struct=\"VariableValue\"", "struct=\"" + command + "\"")), "xml"));
  ASSERT_NE(foreign, nullptr);
  ASSERT_EQ(foreign->getUniforms().getSize(), 3u);
  ASSERT_NE(foreign->getUniform(1), nullptr);
  EXPECT_EQ(foreign->getUniform(1)->getValueFloat(), 0.5f);
  foreign->release();

  // More values than a buffer may hold are refused.
  std::string items;
  // The loop runs up to and including the limit, so it makes 257 empty items. They take the place
  // of the single empty item, and the two filled ones remain, which gives the 259 in the message.
  for (uint32_t i = 0; i <= IUniformBuffer::MAX_UNIFORM_COUNT; ++i) {
    items += "        <item />\n";
  }
  const std::string many = withHeader(replaced(
      UNIFORM_BUFFER_XML,
      "        <item />\n", items));
  IObject* refused = nullptr;
  const std::string log = captureStdout([&] { refused = fromText(many, "xml"); });
  // Too many items fail the whole document; no buffer cut down to 256 values comes back.
  EXPECT_EQ(refused, nullptr);
  EXPECT_TRUE(contains(log, "Unable to read 259 items of uniforms: at most 256 are accepted")) << log;
}

TEST_F(UniformBuffersTest, ADeviceUniformBufferHoldsItsSourceWithAReferenceOfItsOwn) {
  IDeviceUniformBuffer* device = zor_createObject<IDeviceUniformBuffer>();
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->getUniformBuffer(TRUE), nullptr);
  IUniformBuffer* source = zor_createObject<IUniformBuffer>();
  // The device resource adds a reference of its own, so the test can give up the one from creation
  // straight away.
  device->setUniformBuffer(source);
  source->release();
  // The device resource is the only holder: setting the same source again must keep it.
  device->setUniformBuffer(source);
  EXPECT_EQ(source->getRefCount(), 0u);
  // Passing TRUE adds a reference for the caller, seen as the count going from 0 to 1, and the
  // caller has to release it.
  EXPECT_EQ(device->getUniformBuffer(TRUE), source);
  EXPECT_EQ(source->getRefCount(), 1u);
  IUniformBuffer* other = zor_createObject<IUniformBuffer>();
  // Switching to another buffer gives back the device's reference to the old one. The reference
  // obtained above keeps the source alive long enough to check its count.
  device->setUniformBuffer(other);
  EXPECT_EQ(source->getRefCount(), 0u);
  source->release();
  other->release();
  // Destruction gives back the last reference to the new source (a leak shows under the sanitizer).
  device->release();
}

}  // namespace zor_uniform_buffers_test
