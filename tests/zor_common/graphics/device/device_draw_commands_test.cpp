// The device draw command records: their kinds, identity and initial state, the reference they
// hold to their uniform buffer, the borrowed text arguments, and their own reference count.
#include "zor_common/graphics/device/device_draw_commands.h"

#include <gtest/gtest.h>

#include "zor_common/object/minimal_object.h"
#include "zor_common/records/font_description.h"
#include "zor_common/records/text_page.h"
#include "zor_common/reflection/class_guids_graphics.h"

namespace {

using namespace zor;

// A uniform buffer whose destruction the test sees.
class CountedUniformBuffer : public zor_test::MinimalObjectT<IDeviceUniformBuffer> {
 public:
  // The flag lives in the test and has to outlive this object, since the destructor writes through
  // the pointer.
  explicit CountedUniformBuffer(bool* p_destroyed) : m_destroyed(p_destroyed) {}
  ~CountedUniformBuffer() override { *m_destroyed = true; }
  // The interface's own operations are stubs that answer null or do nothing; the tests below look
  // only at the reference count and the destruction.
  IObject* clone() const override { return nullptr; }
  IGraphicsDevice* getGraphicsDevice(bool_t) const override { return nullptr; }
  void setGraphicsDevice(IGraphicsDevice*) override {}
  IUniformBuffer* getUniformBuffer(bool_t) const override { return nullptr; }
  void setUniformBuffer(IUniformBuffer*) override {}
  DeviceUniformBufferReserved* getDeviceUniformBufferReserved() const override { return nullptr; }

 private:
  bool* m_destroyed;
};

// A record that tells when it is destroyed.
template <typename Base>
class WatchedCommand : public Base {
 public:
  explicit WatchedCommand(bool* p_destroyed) : m_destroyed(p_destroyed) {}
  // Runs even when the record is released through a pointer to Base, because the destructor is
  // virtual there; override would not compile otherwise.
  ~WatchedCommand() override { *m_destroyed = true; }

 private:
  bool* m_destroyed;
};

TEST(DeviceDrawCommands, NewRecordsAnswerTheirKindIdentityAndInitialState) {
  DeviceDraw2DCommand* plain = new DeviceDraw2DCommand();
  DeviceDraw2DTextCommand* text = new DeviceDraw2DTextCommand();
  DeviceDraw3DCommand* solid = new DeviceDraw3DCommand();

  // The plain 2D record and the 3D record both answer kind 0, so the kind alone does not tell a 2D
  // command from a 3D one; the class GUID does.
  EXPECT_EQ(plain->getCommandKind(), 0u);
  EXPECT_EQ(text->getCommandKind(), 6u);
  EXPECT_EQ(solid->getCommandKind(), 0u);
  EXPECT_STREQ(plain->getClassName().getData(), "DeviceDraw2DCommand");
  EXPECT_STREQ(text->getClassName().getData(), "DeviceDraw2DTextCommand");
  EXPECT_STREQ(solid->getClassName().getData(), "DeviceDraw3DCommand");
  EXPECT_TRUE(plain->getClassGUID() == ZOR_DEVICE_DRAW_2D_COMMAND_CLASS_GUID);
  EXPECT_TRUE(text->getClassGUID() == ZOR_DEVICE_DRAW_2D_TEXT_COMMAND_CLASS_GUID);
  EXPECT_TRUE(solid->getClassGUID() == ZOR_DEVICE_DRAW_3D_COMMAND_CLASS_GUID);

  Matrix3x3<float> identity3;
  identity3.setIdentity();
  Matrix4x4<float> identity4;
  identity4.setIdentity();
  EXPECT_TRUE(plain->getTransform() == identity3);
  EXPECT_TRUE(text->getTransform() == identity3);
  EXPECT_TRUE(solid->getTransform() == identity4);
  // TRUE asks for a reference of the caller's own; with no buffer held there is nothing to count
  // and the answer is plain null, so nothing has to be released here.
  EXPECT_EQ(plain->getUniformBuffer(TRUE), nullptr);
  EXPECT_EQ(solid->getUniformBuffer(TRUE), nullptr);

  EXPECT_EQ(text->getText(), nullptr);
  EXPECT_EQ(text->getTextLength(), 0u);
  EXPECT_EQ(static_cast<int32_t>(text->getIndentation()), 0);
  EXPECT_EQ(text->getFontDescription(), nullptr);
  EXPECT_EQ(text->getTextPage(), nullptr);
  EXPECT_EQ(text->getTextRect(), nullptr);

  plain->release();
  text->release();
  solid->release();
}

TEST(DeviceDrawCommands, TheTextRecordAnswersItsOwnAndThe2DGuidTheOthersTheirOwnOnly) {
  DeviceDraw2DCommand* plain = new DeviceDraw2DCommand();
  DeviceDraw2DTextCommand* text = new DeviceDraw2DTextCommand();
  DeviceDraw3DCommand* solid = new DeviceDraw3DCommand();
  const GUID_t* guids[] = {&ZOR_DEVICE_DRAW_2D_COMMAND_CLASS_GUID, &ZOR_DEVICE_DRAW_2D_TEXT_COMMAND_CLASS_GUID,
                           &ZOR_DEVICE_DRAW_3D_COMMAND_CLASS_GUID};
  // One row for each record (plain, text, solid), one column for each GUID in the order of guids.
  // Row 1 is true twice because the text record answers the plain 2D GUID besides its own; row 0
  // shows that the reverse does not hold.
  const bool expected[3][3] = {{true, false, false}, {true, true, false}, {false, false, true}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(plain->findClassGUID(*guids[i]) != 0, expected[0][i]) << i;
    EXPECT_EQ(text->findClassGUID(*guids[i]) != 0, expected[1][i]) << i;
    EXPECT_EQ(solid->findClassGUID(*guids[i]) != 0, expected[2][i]) << i;
  }
  plain->release();
  text->release();
  solid->release();
}

// The 2D and 3D records hold their uniform buffer the same way.
template <typename Command>
void checkUniformBufferReference() {
  bool bufferDestroyed = false;
  CountedUniformBuffer* buffer = new CountedUniformBuffer(&bufferDestroyed);
  Command* command = new Command();

  command->setUniformBuffer(buffer);
  // The count holds the references beyond the creator's: a new object stands at 0, and the
  // command's own reference makes it 1.
  EXPECT_EQ(buffer->getRefCount(), 1u);
  // The buffer already held stays held once.
  command->setUniformBuffer(buffer);
  EXPECT_EQ(buffer->getRefCount(), 1u);
  EXPECT_EQ(command->getUniformBuffer(FALSE), buffer);
  EXPECT_EQ(buffer->getRefCount(), 1u);
  // TRUE adds a reference for the caller, 1 to 2, which the release below gives back; FALSE above
  // lent the pointer without counting.
  EXPECT_EQ(command->getUniformBuffer(TRUE), buffer);
  EXPECT_EQ(buffer->getRefCount(), 2u);
  buffer->release();

  // Null drops the command's reference.
  command->setUniformBuffer(nullptr);
  // Back at 0 the buffer is still alive, held by the test's own reference, so it can be given to
  // the command again.
  EXPECT_EQ(buffer->getRefCount(), 0u);
  EXPECT_EQ(command->getUniformBuffer(TRUE), nullptr);

  // Destroying the command releases the last reference.
  command->setUniformBuffer(buffer);
  // The test gives up its own reference first, so the count goes from 1 to 0 and the command is
  // the sole owner. The buffer must survive this and go only with the command.
  buffer->release();
  EXPECT_FALSE(bufferDestroyed);
  command->release();
  EXPECT_TRUE(bufferDestroyed);
}

TEST(DeviceDrawCommands, ARecordHoldsOneReferenceToItsUniformBuffer) {
  checkUniformBufferReference<DeviceDraw2DCommand>();
  checkUniformBufferReference<DeviceDraw2DTextCommand>();
  checkUniformBufferReference<DeviceDraw3DCommand>();
}

TEST(DeviceDrawCommands, TheTextRecordStoresAndLeavesItsBorrowedArguments) {
  const char text[] = "Hello";
  FontDescription font;
  TextPage page;
  const Rect<float> rect(1, 2, 3, 4);
  DeviceDraw2DTextCommand* command = new DeviceDraw2DTextCommand();
  command->setText(text);
  // The length leaves out the terminating null: the array has 6 bytes, the text 5 characters.
  command->setTextLength(5);
  command->setIndentation(TextIndentationEnum::RIGHT);
  command->setFontDescription(&font);
  command->setTextPage(&page);
  command->setTextRect(&rect);
  // Compares the addresses, not the characters, so a copy of the text made by the record would
  // fail here.
  EXPECT_EQ(command->getText(), text);
  EXPECT_EQ(command->getTextLength(), 5u);
  EXPECT_EQ(command->getIndentation(), TextIndentationEnum::RIGHT);
  EXPECT_EQ(command->getFontDescription(), &font);
  EXPECT_EQ(command->getTextPage(), &page);
  EXPECT_EQ(command->getTextRect(), &rect);
  command->release();
  // Still whole: the record freed none of them (AddressSanitizer would report a free of the stack).
  EXPECT_STREQ(text, "Hello");
  EXPECT_TRUE(rect == Rect<float>(1, 2, 3, 4));
}

TEST(DeviceDrawCommands, ANewRecordGoesWithOneReleaseAndWithTwoAfterAnAddRef) {
  bool destroyed = false;
  DeviceDraw2DTextCommand* once = new WatchedCommand<DeviceDraw2DTextCommand>(&destroyed);
  once->release();
  EXPECT_TRUE(destroyed);

  destroyed = false;
  DeviceDraw3DCommand* twice = new WatchedCommand<DeviceDraw3DCommand>(&destroyed);
  // addRef takes the count from 0 to 1; the first release brings it back to 0 and the second,
  // finding it at 0, destroys the record.
  twice->addRef();
  twice->release();
  EXPECT_FALSE(destroyed);
  twice->release();
  EXPECT_TRUE(destroyed);
}

}  // namespace
