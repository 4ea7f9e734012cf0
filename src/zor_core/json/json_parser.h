// JsonParser, the core implementation of IJsonParser over the text parser. It reads the input
// bytes itself, without the lexer or the tokens of its base, and builds the element tree in one
// pass of a small state machine per object and per array; every text in the tree is a view into
// the input. JsonParserLevel holds the tree and the nesting count of the walk; JsonParser hands
// them out as IJsonParser through the level helper.
//
// Each nested object or array costs one level of recursion, so the nesting is bounded: a document
// deeper than MAX_NESTING_DEPTH fails to parse instead of exhausting the stack.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/parsing/i_json_parser.h"
#include "zor_common/parsing/json_element.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/parsing/text_parser.h"

namespace zor {

class IDeserializer;
class ISerializer;

// A tree is read from the parser's own input, never copied: a copy has none.
class JsonParserLevel : public TransientLevelSteps {
 public:
  ZOR_CLASS_IDENTITY("JsonParser", ZOR_JSON_PARSER_CLASS_GUID)

  // The deepest nesting of objects and arrays below the top-level member list.
  static constexpr uint32_t MAX_NESTING_DEPTH = 256;

  JsonParserLevel() {}
  JsonParserLevel(const JsonParserLevel&) = delete;
  JsonParserLevel& operator=(const JsonParserLevel&) = delete;

  // No tree.
  void init_This();
  // Gives back the tree.
  void release_This();

  // One reference held; null before the first parse and after a failed one.
  JsonElement* m_elementTree = nullptr;
  // The objects and arrays open in the walk of the current parse.
  uint32_t m_depth = 0;
  // Set when the walk met a level deeper than MAX_NESTING_DEPTH; the walk then stops.
  bool_t m_tooDeep = FALSE;
};

class JsonParser : public ObjectLevelT<JsonParser, TextParserT<IJsonParser>, JsonParserLevel> {
 public:
  // Builds a new tree from the input data; false without input data or when the document is
  // nested too deeply (no tree then).
  bool_t parse() override;
  JsonElement* getElementTree() const override { return getLevel().m_elementTree; }
  JsonParserReserved* getJsonParserReserved() const override { return getLevelReserved(); }


 private:
  // Reads the members of one object into p_element and returns on the "}" that ends it, leaving
  // p_cursor on it, or at the end of the input.
  void parseElement(const char*& p_cursor, const char* p_end, JsonElement* p_element);
  // Reads the items of one array (p_cursor after its "[") into p_element and returns on the "]"
  // that ends it, leaving p_cursor on it, or at the end of the input.
  void parseElementArray(const char*& p_cursor, const char* p_end, JsonElement* p_element);
  // Reads one nested object (p_array false) or array into p_element, p_cursor after its opening
  // bracket. At the nesting limit nothing is read and p_cursor goes to the end, so that every
  // enclosing level stops.
  void parseNested(const char*& p_cursor, const char* p_end, JsonElement* p_element, bool_t p_array);
};

}  // namespace zor
