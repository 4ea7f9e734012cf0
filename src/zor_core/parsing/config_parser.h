// ConfigParser, the core's configuration-file parser behind IConfigParser: a text parser that sets
// up its own lexer for the format (blanks and line ends separate; "[", "]" and "=" are punctuators;
// "#" comments run to the end of the line; values are words, numbers or double-quoted strings) and
// reads the tokens into sections of key and value pairs; an "=" with nothing after it on its line
// gives an empty value. Malformed text is never an error: tokens that fit no rule are passed over.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/parsing/config_section.h"
#include "zor_common/parsing/i_config_parser.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/parsing/text_parser.h"

namespace zor {

class IDeserializer;
class ISerializer;

// Sections are read from the input, never copied: a copy has none.
class ConfigParserLevel : public TransientLevelSteps {
 public:
  ZOR_CLASS_IDENTITY("ConfigParser", ZOR_CONFIG_PARSER_CLASS_GUID)

  ConfigParserLevel() {}
  ConfigParserLevel(const ConfigParserLevel&) = delete;
  ConfigParserLevel& operator=(const ConfigParserLevel&) = delete;

  void init_This() { m_sections.clear(); }
  // Releases every section.
  void release_This() { releaseSections(); }

  // The first steps of initialize, on the top-level object: a lexer for the format over the
  // parser's input when none is set, and the line terminators. False, without a lexer, when there
  // is no input.
  [[nodiscard]] bool_t prepareInitialize(ITextParser* p_tli);
  // Reads the tokens from the current position to the end into sections.
  [[nodiscard]] bool_t parse(ITextParser* p_parser);
  void releaseSections();

  // One reference held to each, in the order read.
  List<ConfigSection*> m_sections;
};

template <typename I>
class ConfigParserT : public ObjectLevelT<ConfigParserT<I>, TextParserT<I>, ConfigParserLevel> {
 public:
  bool_t parse() override { return this->getLevel().parse(this); }
  bool_t initialize() override {
    if (!this->getLevel().prepareInitialize(this->getTopLevelParser())) {
      return FALSE;
    }
    return TextParserT<I>::initialize();
  }
  // The sections go first, whether or not the parser was initialized.
  bool_t deinitialize() override {
    this->getLevel().releaseSections();
    return TextParserT<I>::deinitialize();
  }
  const List<ConfigSection*>& getSections() const override { return this->getLevel().m_sections; }
  ConfigParserReserved* getConfigParserReserved() const override { return this->getLevelReserved(); }
};

class ConfigParser : public ConfigParserT<IConfigParser> {
 public:
  IObject* clone() const override;
};

}  // namespace zor
