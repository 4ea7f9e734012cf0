// The 2D shape made of drawing commands: an ordered list of path commands inside a reference
// rectangle of the path's width and height, appended by the builders or from SVG path data. The
// path holds one reference on every command it lists and computes nothing: its consumers resolve
// the commands' anchored points against the rectangle from (0, 0).
#pragma once

#include <cstdint>
#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/list.h"
#include "zor_common/reflection/unknown_variables.h"
#include "zor_common/serialization/object_entries.h"
#include "zor_common/shape2d/path2d_command.h"
#include "zor_common/shape2d/shape2d.h"
#include "zor_common/shape2d/svg_path_data.h"

namespace zor {

template <typename T>
class Path2D : public Shape2D<T> {
 public:
  typedef List<Path2DCommand<T>*> Commands;

  Path2D(const ExtVector2<T>& p_origin, const T& p_width, const T& p_height)
      : Shape2D<T>(p_origin), width(p_width), height(p_height) {}

  // The own level's rows are the width and the height; the commands are the steps below.
  Path2D() : Shape2D<T>() { init_This(); }
  Path2D(const Path2D& p_other) : Shape2D<T>() { copy_Backwards(p_other); }
  ~Path2D() override { release_This(); }
  void init_This() { ShapeFieldTable::init(*this); }
  void release_This() { eraseCommands(); }
  void clear() override {
    release_This();
    Shape2D<T>::clear();
    init_This();
  }
  // Deep: every command is cloned, so two paths never share one.
  void copy_Backwards(const Path2D& p_other) {
    Shape2D<T>::copy_Backwards(p_other);
    ShapeFieldTable::copy(*this, p_other);
    for (typename Commands::const_iterator it = p_other.m_commands.beginConst(); it != p_other.m_commands.endConst();
         ++it) {
      ZOR_ASSERT(*it != NULL);
      m_commands.pushBack((*it)->clone());
    }
  }
  Path2D& operator=(const Path2D& p_other) {
    if (&p_other != this) {
      clear();
      copy_Backwards(p_other);
    }
    return *this;
  }
  // The commands pairwise, each of the same class with the same fields.
  bool_t compare_Backwards(const Path2D& p_other) const {
    if (!Shape2D<T>::compare_Backwards(p_other) || !ShapeFieldTable::compare(*this, p_other)) {
      return FALSE;
    }
    if (m_commands.getSize() != p_other.m_commands.getSize()) {
      return FALSE;
    }
    typename Commands::const_iterator other = p_other.m_commands.beginConst();
    for (typename Commands::const_iterator it = m_commands.beginConst(); it != m_commands.endConst(); ++it, ++other) {
      if (!compareCommands(**it, **other)) {
        return FALSE;
      }
    }
    return TRUE;
  }
  bool_t operator==(const Path2D& p_other) const { return compare_Backwards(p_other); }
  bool_t operator!=(const Path2D& p_other) const { return compare_Backwards(p_other) ? FALSE : TRUE; }

  const String& getClassName() const override { return zor_getNameAssociatedToType<Path2D<T>>(); }
  uint32_t getID() const override { return 9; }
  // The commands are not reached by path.
  VariableReference* getVariableReferenceByPath(const String& p_path) override {
    VariableReference* reference = nullptr;
    if (ShapeFieldTable::refer(*this, p_path, reference)) {
      return reference;
    }
    return Shape2D<T>::getVariableReferenceByPath(p_path);
  }
  bool_t readSerialized(IDeserializer* p_deserializer) override { return readSerialized_Backwards(p_deserializer); }
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const override {
    return ValueServices::writeInPasses(p_serializer, [&](bool_t p_simple) {
      return writeSerialized_Backwards(p_serializer, p_simple, p_header, p_flag);
    });
  }

  // Reading never clears: the commands read are appended after those the path holds. A read
  // that fails inside the commands adds none of them.
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) {
    if (!Shape2D<T>::readSerialized_Backwards(p_deserializer) || !ShapeFieldTable::read(*this, p_deserializer)) {
      return FALSE;
    }
    return readCommands(p_deserializer);
  }
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_simple, bool_t p_header,
                                   bool_t& p_flag) const {
    if (!Shape2D<T>::writeSerialized_Backwards(p_serializer, p_simple, p_header, p_flag) ||
        !ShapeFieldTable::write(*this, p_serializer, p_simple, p_header, p_flag)) {
      return FALSE;
    }
    if (p_header) {
      return writeHeaderCommands(p_serializer, p_flag);
    }
    if (!LayoutSerialization::writesNestedMembers(p_serializer, p_simple)) {
      return TRUE;
    }
    return writeCommands(p_serializer);
  }

  // ---- Own operations, in their slot order ----

  virtual const Commands& getCommands() const { return m_commands; }
  // Width, height and origin stay.
  virtual void eraseCommands() {
    for (typename Commands::iterator it = m_commands.begin(); it != m_commands.end(); ++it) {
      ZOR_ASSERT(*it != NULL);
      (*it)->release();
    }
    m_commands.clear();
  }
  virtual void moveTo(const ExtVector2<T>& p_position) {
    MoveToPath2DCommand<T>* command = new MoveToPath2DCommand<T>();
    command->position = p_position;
    m_commands.pushBack(command);
  }
  virtual void lineTo(const ExtVector2<T>& p_position) {
    LineToPath2DCommand<T>* command = new LineToPath2DCommand<T>();
    command->position = p_position;
    m_commands.pushBack(command);
  }
  virtual void curveTo(const ExtVector2<T>& p_p1, const ExtVector2<T>& p_p2, const ExtVector2<T>& p_p3) {
    CurveToPath2DCommand<T>* command = new CurveToPath2DCommand<T>();
    command->p1 = p_p1;
    command->p2 = p_p2;
    command->p3 = p_p3;
    m_commands.pushBack(command);
  }
  virtual void smooth(const ExtVector2<T>& p_p2, const ExtVector2<T>& p_p3) {
    SmoothPath2DCommand<T>* command = new SmoothPath2DCommand<T>();
    command->p2 = p_p2;
    command->p3 = p_p3;
    m_commands.pushBack(command);
  }
  virtual void quadCurveTo(const ExtVector2<T>& p_p1, const ExtVector2<T>& p_p2) {
    QuadCurveToPath2DCommand<T>* command = new QuadCurveToPath2DCommand<T>();
    command->p1 = p_p1;
    command->p2 = p_p2;
    m_commands.pushBack(command);
  }
  virtual void quadSmooth(const ExtVector2<T>& p_p2) {
    QuadSmoothPath2DCommand<T>* command = new QuadSmoothPath2DCommand<T>();
    command->p2 = p_p2;
    m_commands.pushBack(command);
  }
  virtual void arc(const Vector2<T>& p_radius, const T& p_rotation, bool_t p_largeArc, bool_t p_clockwise,
                   const ExtVector2<T>& p_endArc) {
    ArcPath2DCommand<T>* command = new ArcPath2DCommand<T>();
    command->radius = p_radius;
    command->rotation = p_rotation;
    command->largeArc = p_largeArc;
    command->clockwise = p_clockwise;
    command->endArc = p_endArc;
    m_commands.pushBack(command);
  }
  virtual void close() { m_commands.pushBack(new ClosePath2DCommand<T>()); }
  // Appends the commands of SVG path data through the builders above; relative commands keep
  // their points as offsets (anchors PREV_LEFT, PREV_TOP). TRUE when the whole text was read; at
  // the first byte that fits no rule the commands before it stay, a WARN line names its offset
  // and the answer is FALSE.
  virtual bool_t pushBackSVGPath(const String& p_svgPathData) {
    Sink sink(*this);
    return zor_scanSVGPathData(p_svgPathData.getData(), p_svgPathData.getLength(), sink);
  }

#define ZOR_PATH2D_FIELDS(p_row) p_row(Number, T, width, "width", 0) p_row(Number, T, height, "height", 0)
  ZOR_SHAPE_FIELDS(Path2D, ZOR_PATH2D_FIELDS)
#undef ZOR_PATH2D_FIELDS

 private:
  static constexpr uint8_t ANCHOR_ABSOLUTE = 0;
  static constexpr uint8_t ANCHOR_PREVIOUS = 5;

  // The one structure every command describes its fields into, whatever its class.
  static const String& getCommandStructureName() {
    static const String* const s_name = new String(zor_getNameAssociatedToType<Path2DCommand<T>>() + "*");
    return *s_name;
  }

  bool_t writeHeaderCommands(ISerializer* p_serializer, bool_t& p_flag) const {
    ISerializer* tli = zor_getEntrySerializer(p_serializer);
    const String& structure = getCommandStructureName();
    for (typename Commands::const_iterator it = m_commands.beginConst(); it != m_commands.endConst(); ++it) {
      ZOR_ASSERT(*it != NULL);
      if (tli->beginWriteHeaderStructure(structure)) {
        (*it)->writeSerialized(p_serializer, TRUE, p_flag);
        tli->endWriteHeaderStructure();
      }
    }
    return p_serializer->writeHeaderVariable(getCommandsKey(), 253, 254, structure);
  }

  // Each item carries its command's class name, which a reader recreates it by.
  bool_t writeCommands(ISerializer* p_serializer) const {
    ISerializer* tli = zor_getEntrySerializer(p_serializer);
    const uint32_t count = static_cast<uint32_t>(m_commands.getSize());
    if (!tli->beginWriteMultipleVariables(getCommandsKey(), count, 254)) {
      return FALSE;
    }
    uint32_t index = 0;
    for (typename Commands::const_iterator it = m_commands.beginConst(); it != m_commands.endConst(); ++it, ++index) {
      ZOR_ASSERT(*it != NULL);
      if (!tli->beginWriteUnknownSingleVariableItem(index, (*it)->getClassName())) {
        tli->endWriteMultipleVariables();
        return FALSE;
      }
      bool_t flag = FALSE;
      if (!(*it)->writeSerialized(p_serializer, FALSE, flag)) {
        tli->endWriteSingleVariableItem();
        tli->endWriteMultipleVariables();
        return FALSE;
      }
      tli->endWriteSingleVariableItem();
    }
    tli->endWriteMultipleVariables();
    return TRUE;
  }

  // The commands are collected as they are read, never sized by the stored count, and released
  // again when an item fails.
  bool_t readCommands(IDeserializer* p_deserializer) {
    IDeserializer* tli = zor_getEntryDeserializer(p_deserializer);
    bool_t found = FALSE;
    if (!tli->beginReadMultipleVariables(getCommandsKey(), found, nullptr)) {
      return FALSE;
    }
    if (!found) {
      return TRUE;
    }
    const uint32_t count = tli->getNumberOfItems();
    Array<Path2DCommand<T>*> read;
    bool_t succeeded = TRUE;
    for (uint32_t i = 0; i < count; ++i) {
      String typeName;
      if (!tli->beginReadUnknownSingleVariableItem(i, typeName)) {
        succeeded = FALSE;
        break;
      }
      // An empty name stands for a null entry, which has no end call.
      if (typeName.getLength() == 0) {
        continue;
      }
      Path2DCommand<T>* command = createCommand(typeName);
      if (!command->readSerialized(p_deserializer)) {
        command->release();
        tli->endReadSingleVariableItem();
        succeeded = FALSE;
        break;
      }
      tli->endReadSingleVariableItem();
      read.pushBack(command);
    }
    tli->endReadMultipleVariables(254);
    for (size_t i = 0; i < read.getSize(); ++i) {
      if (succeeded) {
        m_commands.pushBack(read[i]);
      } else {
        read[i]->release();
      }
    }
    return succeeded;
  }

  // A command of this instance's classes through the registry of variable allocators; any other
  // name (an unregistered one, another instance's command, another type) gives the empty
  // command, so that the item keeps its place and nothing is taken for a command that is none.
  static Path2DCommand<T>* createCommand(const String& p_typeName) {
    Path2DCommand<T>* command = nullptr;
    (void)(tryCreate<Path2DCommand<T>>(p_typeName, command) || tryCreate<MoveToPath2DCommand<T>>(p_typeName, command) ||
           tryCreate<LineToPath2DCommand<T>>(p_typeName, command) ||
           tryCreate<CurveToPath2DCommand<T>>(p_typeName, command) ||
           tryCreate<SmoothPath2DCommand<T>>(p_typeName, command) ||
           tryCreate<QuadCurveToPath2DCommand<T>>(p_typeName, command) ||
           tryCreate<QuadSmoothPath2DCommand<T>>(p_typeName, command) ||
           tryCreate<ArcPath2DCommand<T>>(p_typeName, command) ||
           tryCreate<ClosePath2DCommand<T>>(p_typeName, command));
    return command != nullptr ? command : new Path2DCommand<T>();
  }
  template <typename C>
  static bool tryCreate(const String& p_typeName, Path2DCommand<T>*& p_command) {
    const String& name = zor_getNameAssociatedToType<C>();
    if (!(p_typeName == name)) {
      return false;
    }
    // The registry made a C for this name, as the common module registered it.
    p_command = static_cast<C*>(zor_createUnknownVariableFromName(name));
    return true;
  }

  static bool_t compareCommands(const Path2DCommand<T>& p_a, const Path2DCommand<T>& p_b) {
    if (p_a.getID() != p_b.getID() || !(p_a.getClassName() == p_b.getClassName())) {
      return FALSE;
    }
    switch (p_a.getID()) {
      case 1:
        return compareAs<MoveToPath2DCommand<T>>(p_a, p_b);
      case 2:
        return compareAs<LineToPath2DCommand<T>>(p_a, p_b);
      case 3:
        return compareAs<CurveToPath2DCommand<T>>(p_a, p_b);
      case 4:
        return compareAs<SmoothPath2DCommand<T>>(p_a, p_b);
      case 5:
        return compareAs<QuadCurveToPath2DCommand<T>>(p_a, p_b);
      case 6:
        return compareAs<QuadSmoothPath2DCommand<T>>(p_a, p_b);
      case 7:
        return compareAs<ArcPath2DCommand<T>>(p_a, p_b);
      default:
        // The empty and the closing command have no fields.
        return TRUE;
    }
  }
  template <typename C>
  static bool_t compareAs(const Path2DCommand<T>& p_a, const Path2DCommand<T>& p_b) {
    return static_cast<const C&>(p_a) == static_cast<const C&>(p_b);
  }

  static const String& getCommandsKey() {
    static const String* const s_key = new String("commands");
    return *s_key;
  }

  ExtVector2<T> point(double p_x, double p_y, uint8_t p_xAnchor, uint8_t p_yAnchor) const {
    return ExtVector2<T>(Vector2<T>(static_cast<T>(p_x), static_cast<T>(p_y)), p_xAnchor, p_yAnchor);
  }

  // Turns each group of SVG path data into its command; a float path takes the float nearest to
  // each number.
  class Sink : public SvgPathSink {
   public:
    explicit Sink(Path2D& p_path) : m_path(p_path) {}
    void appendGroup(const SvgPathGroup& p_group) override {
      const uint8_t anchor = p_group.m_relative ? ANCHOR_PREVIOUS : ANCHOR_ABSOLUTE;
      const double* n = p_group.m_numbers;
      switch (p_group.m_command) {
        case 'M':
          if (p_group.m_firstOfCommand) {
            m_path.moveTo(m_path.point(n[0], n[1], anchor, anchor));
          } else {
            m_path.lineTo(m_path.point(n[0], n[1], anchor, anchor));
          }
          break;
        case 'L':
          m_path.lineTo(m_path.point(n[0], n[1], anchor, anchor));
          break;
        case 'H':
          m_path.lineTo(m_path.point(n[0], 0, anchor, ANCHOR_PREVIOUS));
          break;
        case 'V':
          m_path.lineTo(m_path.point(0, n[0], ANCHOR_PREVIOUS, anchor));
          break;
        case 'C':
          m_path.curveTo(m_path.point(n[0], n[1], anchor, anchor), m_path.point(n[2], n[3], anchor, anchor),
                         m_path.point(n[4], n[5], anchor, anchor));
          break;
        case 'S':
          m_path.smooth(m_path.point(n[0], n[1], anchor, anchor), m_path.point(n[2], n[3], anchor, anchor));
          break;
        case 'Q':
          m_path.quadCurveTo(m_path.point(n[0], n[1], anchor, anchor), m_path.point(n[2], n[3], anchor, anchor));
          break;
        case 'T':
          m_path.quadSmooth(m_path.point(n[0], n[1], anchor, anchor));
          break;
        case 'A':
          m_path.arc(Vector2<T>(static_cast<T>(n[0]), static_cast<T>(n[1])), static_cast<T>(n[2]),
                     n[3] == 1.0 ? TRUE : FALSE, n[4] == 1.0 ? TRUE : FALSE,
                     m_path.point(n[5], n[6], anchor, anchor));
          break;
        default:
          m_path.close();
          break;
      }
    }

   private:
    Path2D& m_path;
  };

  Commands m_commands;
};

}  // namespace zor
