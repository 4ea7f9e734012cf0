/*
 * Implements the life cycle of a syntax tree node's diagnostic and the helpers that release, share
 * and print the child fields of concrete nodes. Copying is shallow: the diagnostic and the
 * children gain a reference instead of being cloned, so each holder must release its own. Printing
 * recurses through printJson, with the child and list helpers opening and closing the object
 * around each nested node.
 */
#include "zor_common/language/ast_node.h"

#include "zor_common/base/log.h"
#include "zor_common/serialization/i_json_writer.h"

namespace zor {

ASTNode::ASTNode() : logMessage(nullptr) {}

ASTNode::ASTNode(const ASTNode& p_src) : RefCountedData(p_src), logMessage(nullptr) {
  if (p_src.logMessage != nullptr) {
    logMessage = static_cast<ParserLogMessage*>(p_src.logMessage->addRef());
  }
}

ASTNode& ASTNode::operator=(const ASTNode& p_src) {
  if (this != &p_src) {
    // The old message is released only after the new reference is taken, so when both nodes hold
    // the same message its count cannot reach zero in between.
    ParserLogMessage* previous = logMessage;
    logMessage = p_src.logMessage != nullptr ? static_cast<ParserLogMessage*>(p_src.logMessage->addRef()) : nullptr;
    if (previous != nullptr) {
      previous->release();
    }
  }
  return *this;
}

ASTNode::~ASTNode() {
  if (logMessage != nullptr) {
    logMessage->release();
  }
}

void ASTNode::clear() {
  if (logMessage != nullptr) {
    logMessage->release();
    // Without the null, the destructor would release the same message a second time.
    logMessage = nullptr;
  }
}

const String& ASTNode::getTypeName() const {
  static const String s_name("ASTNode");
  return s_name;
}

ASTNodeKindEnum ASTNode::getKind() const { return ZOR_AST_NODE_KIND_UNKNOWN; }

// Decides from the virtual getKind, so a class that overrides getKind gets its answer here: 35
// gives TRUE, 43 gives FALSE.
bool_t ASTNode::isExpression() const {
  const uint32_t kind = getKind();
  return kind >= ZOR_AST_NODE_KIND_IDENTIFIER_EXPRESSION && kind <= ZOR_AST_NODE_KIND_LOGICAL_EXPRESSION ? TRUE
                                                                                                         : FALSE;
}

void ASTNode::beginJson(IJsonWriter* p_writer) { (void)p_writer->beginTag(String(), FALSE); }

void ASTNode::printJson(IJsonWriter* p_writer) const { printKind(p_writer, "Unknown"); }

void ASTNode::endJson(IJsonWriter* p_writer) { (void)p_writer->endTag(FALSE); }

void ASTNode::setLogMessage(ParserLogMessage* p_message) {
  // Storing takes no extra reference. The pointer already held is not released, since it stays in
  // the field; null just drops the old message.
  if (logMessage != nullptr && logMessage != p_message) {
    logMessage->release();
  }
  logMessage = p_message;
}

void ASTNode::printKind(IJsonWriter* p_writer, const char* p_kindText) {
  zor_printASTNodeString(p_writer, "kind", String(p_kindText));
}

// Takes the field by reference and nulls it, so a repeated call does nothing.
void zor_releaseASTNode(ASTNode*& p_node) {
  if (p_node != nullptr) {
    p_node->release();
    p_node = nullptr;
  }
}

void zor_releaseASTNodeList(List<ASTNode*>& p_list) {
  for (List<ASTNode*>::const_iterator it = p_list.beginConst(); it != p_list.endConst(); ++it) {
    ASTNode* node = *it;
    ZOR_ASSERT(node != NULL);
    node->release();
  }
  p_list.clear();
}

ASTNode* zor_shareASTNode(ASTNode* p_src) {
  return p_src != nullptr ? static_cast<ASTNode*>(p_src->addRef()) : nullptr;
}

// Appends without releasing what p_list already holds. Entries must not be null.
void zor_shareASTNodeList(List<ASTNode*>& p_list, const List<ASTNode*>& p_src) {
  for (List<ASTNode*>::const_iterator it = p_src.beginConst(); it != p_src.endConst(); ++it) {
    ASTNode* node = *it;
    ZOR_ASSERT(node != NULL);
    p_list.pushBack(static_cast<ASTNode*>(node->addRef()));
  }
}

void zor_printASTNodeChild(IJsonWriter* p_writer, const char* p_key, const ASTNode* p_child) {
  (void)p_writer->beginTag(String(p_key), FALSE);
  // A null child still gets its key, with nothing written inside it.
  if (p_child != nullptr) {
    p_child->printJson(p_writer);
  }
  (void)p_writer->endTag(FALSE);
}

void zor_printASTNodeList(IJsonWriter* p_writer, const char* p_key, const List<ASTNode*>& p_list) {
  (void)p_writer->beginTag(String(p_key), TRUE);
  for (List<ASTNode*>::const_iterator it = p_list.beginConst(); it != p_list.endConst(); ++it) {
    const ASTNode* node = *it;
    ZOR_ASSERT(node != NULL);
    (void)p_writer->beginTag(String(), FALSE);
    // printJson opens no object, so each element is wrapped here.
    node->printJson(p_writer);
    (void)p_writer->endTag(FALSE);
  }
  (void)p_writer->endTag(TRUE);
}

void zor_printASTNodeString(IJsonWriter* p_writer, const char* p_key, const String& p_value) {
  (void)p_writer->addProperty(String(p_key), p_value, FALSE, TRUE);
}

void zor_printASTNodeFlag(IJsonWriter* p_writer, const char* p_key, uint8_t p_value) {
  // Flags print as the quoted texts, not as JSON booleans.
  static const String s_true("true");
  static const String s_false("false");
  (void)p_writer->addProperty(String(p_key), p_value != 0 ? s_true : s_false, FALSE, TRUE);
}

// Formats as decimal text, 42 becoming "42", and passes TRUE where the quoted values pass FALSE.
void zor_printASTNodeNumber(IJsonWriter* p_writer, const char* p_key, uint32_t p_value) {
  (void)p_writer->addProperty(String(p_key), String::newFormatted("%u", p_value), TRUE, TRUE);
}

}  // namespace zor
