// The settings handler's sources other than the command line: defaults, configuration files and
// the environment, applied in that order of precedence.
#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/os/environment.h"
#include "zor_common/parsing/config_pair.h"
#include "zor_common/parsing/config_section.h"
#include "zor_common/parsing/i_config_parser.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/stream/i_input_stream_file.h"
#include "zor_common/text/text_escaping.h"
#include "zor_core/settings/setting_conversion.h"
#include "zor_core/settings/settings_handler.h"

namespace zor {

namespace {

// A configuration file is a few kilobytes; anything far larger is not one, and is refused before
// it is read into memory.
constexpr uint64_t MAX_CONF_FILE_SIZE = 16u * 1024u * 1024u;

// The format's double quote begins a text: such an entry is one by the writer's choice.
bool_t isQuotedEntry(const ConfigPair& p_pair) {
  return !p_pair.isNumeric() && p_pair.getWrittenValue().getData()[0] == '"' ? TRUE : FALSE;
}

// A quoted text that is all its line gives as the value: its closing quote ends what is written.
bool_t isQuotedEntryAlone(const ConfigPair& p_pair) {
  const String& written = p_pair.getWrittenValue();
  return isQuotedEntry(p_pair) && written.getLength() == p_pair.getValue().getLength() + 2 &&
                 written.getData()[written.getLength() - 1] == '"'
             ? TRUE
             : FALSE;
}

// Whether an entry of its kind suits the setting: numbers take any entry but a quoted text, texts
// any entry but a number, enumerations any entry but a number alone on its line ("4 x" is a name
// it does not know, not a number), and a flag either.
bool_t isPairOfSuitableKind(VariableTypeEnum p_type, const ConfigPair& p_pair) {
  switch (p_type) {
    case VariableTypeEnum::ZOR_VARIABLE_BOOL:
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_STRING:
      return p_pair.isNumeric() ? FALSE : TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_ENUM:
      return p_pair.isNumeric() && p_pair.getWrittenValue() == p_pair.getValue() ? FALSE : TRUE;
    default:
      return isQuotedEntry(p_pair) ? FALSE : TRUE;
  }
}

// The text a number, a flag or an enumeration reads from an entry: all that stands on the entry's
// line as its value, as the environment gives a variable's whole text ("81x", not the 81 the parser
// reads first; "debug trace", not its first word; "" for an "=" with nothing after it), or a quoted
// text's content where nothing follows the text on its line. Texts take the value the parser read:
// a quoted text's content, or an unquoted value's first word.
const String& entryText(VariableTypeEnum p_type, const ConfigPair& p_pair) {
  if (p_type == VariableTypeEnum::ZOR_VARIABLE_STRING || isQuotedEntryAlone(p_pair)) {
    return p_pair.getValue();
  }
  return p_pair.getWrittenValue();
}

// Reads the whole file; null, logged, when it cannot be opened or read.
Array<unsigned char>* readConfFile(const String& p_path) {
  RefPtr<IInputStreamFile> inputStreamFile = RefPtr<IInputStreamFile>::adopt(zor_createObject<IInputStreamFile>());
  ZOR_ASSERT(inputStreamFile != NULL);
  if (!inputStreamFile->open(p_path)) {
    ZOR_LOG_DEBUG("Unable to open conf file %s for reading", zor_escapeLogText(p_path).getData());
    return nullptr;
  }
  const uint64_t size = inputStreamFile->getFileSize();
  if (size > MAX_CONF_FILE_SIZE) {
    ZOR_LOG_WARN("Unable to read conf file %s: it is too large (%llu bytes)", zor_escapeLogText(p_path).getData(),
                 static_cast<unsigned long long>(size));
    return nullptr;
  }
  RefPtr<Array<unsigned char>> bytes = RefPtr<Array<unsigned char>>::adopt(new Array<unsigned char>());
  bytes->resize(static_cast<size_t>(size));
  const uint64_t read = size == 0 ? 0 : inputStreamFile->readBytes(bytes->getData(), size);
  inputStreamFile.reset();
  if (read != size) {
    ZOR_LOG_WARN("Unable to read conf file %s", zor_escapeLogText(p_path).getData());
    return nullptr;
  }
  return bytes.detach();
}

}  // namespace

bool_t SettingsHandlerLevel::transfer(const String& p_systemConfPath, bool_t p_environment,
                                      const String& p_localConfPath) const {
  for (List<SettingValue*>::const_iterator it = m_settings.beginConst(); it != m_settings.endConst(); ++it) {
    ZOR_ASSERT(*it != NULL);
    zor_applySettingDefault(**it);
  }
  if (p_systemConfPath.getLength() != 0) {
    transferFromConf(p_systemConfPath);
  }
  if (p_environment) {
    for (List<SettingValue*>::const_iterator it = m_settings.beginConst(); it != m_settings.endConst(); ++it) {
      ZOR_ASSERT(*it != NULL);
      const String& name = (*it)->getEnvName();
      String text;
      if (name.getLength() != 0 && zor_getEnvironmentVariableString(name, text)) {
        zor_applySettingText(**it, text, name, SettingReadingEnum::WHOLE);
      }
    }
  }
  if (p_localConfPath.getLength() != 0) {
    transferFromConf(p_localConfPath);
  }
  return TRUE;
}

bool_t SettingsHandlerLevel::transferFromConf(const String& p_path) const {
  String path(p_path);
  path.setCoherentPathSlashes();
  Array<unsigned char>* bytes = readConfFile(path);
  if (bytes == nullptr) {
    return FALSE;
  }
  RefPtr<IConfigParser> configParser = RefPtr<IConfigParser>::adopt(zor_createObject<IConfigParser>());
  ZOR_ASSERT(configParser != NULL);
  configParser->setInputData(bytes);
  bytes->release();
  if (!configParser->initialize()) {
    ZOR_LOG_WARN("Unable to initialize config parser for %s", zor_escapeLogText(path).getData());
    return FALSE;
  }
  if (!configParser->parse()) {
    ZOR_LOG_WARN("Unable to parse config %s", zor_escapeLogText(path).getData());
    return FALSE;
  }

  // The first occurrence of a section and key wins.
  HashMap<String, ConfigPair*> pairs;
  const List<ConfigSection*>& sections = configParser->getSections();
  for (List<ConfigSection*>::const_iterator it2 = sections.beginConst(); it2 != sections.endConst(); ++it2) {
    ZOR_ASSERT(*it2 != NULL);
    const List<ConfigPair*>& sectionPairs = (*it2)->getPairs();
    for (List<ConfigPair*>::const_iterator it3 = sectionPairs.beginConst(); it3 != sectionPairs.endConst(); ++it3) {
      ZOR_ASSERT(*it3 != NULL);
      pairs.pushBack((*it2)->getName() + "." + (*it3)->getName(), *it3, nullptr);
    }
  }

  for (List<SettingValue*>::const_iterator it = m_settings.beginConst(); it != m_settings.endConst(); ++it) {
    ZOR_ASSERT(*it != NULL);
    const SettingValue& setting = **it;
    if (setting.getConfName().getLength() == 0 || setting.getConfSection().getLength() == 0) {
      continue;
    }
    const String key = setting.getConfSection() + "." + setting.getConfName();
    HashMap<String, ConfigPair*>::iterator it4 = pairs.find(key);
    if (it4 == pairs.end()) {
      continue;
    }
    ZOR_ASSERT(it4->m_second != NULL);
    if (isPairOfSuitableKind(setting.getType(), *it4->m_second)) {
      zor_applySettingText(setting, entryText(setting.getType(), *it4->m_second), key, SettingReadingEnum::WHOLE);
    } else {
      zor_refuseSettingText(setting, it4->m_second->getValue(), key);
    }
  }
  return TRUE;
}

}  // namespace zor
