#include "zor_common/language/ast_nodes.h"

#include "zor_common/base/log.h"
#include "zor_common/serialization/i_json_writer.h"

namespace zor {

#define ZOR_AST_RELEASE_CHILD(p_member) zor_releaseASTNode(p_member);
#define ZOR_AST_RELEASE_LIST(p_member) zor_releaseASTNodeList(p_member);
#define ZOR_AST_RELEASE_STRING(p_member) p_member.clear();
#define ZOR_AST_RELEASE_FLAG(p_member)
#define ZOR_AST_RELEASE_NUMBER(p_member)
#define ZOR_AST_RELEASE_NUMBER8(p_member)
#define ZOR_AST_RELEASE_FLAG_LIST(p_member) p_member.clear();
#define ZOR_AST_RELEASE_SIZE_LIST(p_member) p_member.clear();
#define ZOR_AST_RELEASE(p_kind, p_member, p_key) ZOR_AST_RELEASE_##p_kind(p_member)

#define ZOR_AST_RESET_CHILD(p_member)
#define ZOR_AST_RESET_LIST(p_member)
#define ZOR_AST_RESET_STRING(p_member)
#define ZOR_AST_RESET_FLAG(p_member) p_member = 0;
#define ZOR_AST_RESET_NUMBER(p_member) p_member = 0;
#define ZOR_AST_RESET_NUMBER8(p_member) p_member = 0;
#define ZOR_AST_RESET_FLAG_LIST(p_member)
#define ZOR_AST_RESET_SIZE_LIST(p_member)
#define ZOR_AST_RESET(p_kind, p_member, p_key) ZOR_AST_RESET_##p_kind(p_member)

#define ZOR_AST_COPY_CHILD(p_member) p_member = zor_shareASTNode(p_src.p_member);
#define ZOR_AST_COPY_LIST(p_member) zor_shareASTNodeList(p_member, p_src.p_member);
#define ZOR_AST_COPY_STRING(p_member) p_member = p_src.p_member;
#define ZOR_AST_COPY_FLAG(p_member) p_member = p_src.p_member;
#define ZOR_AST_COPY_NUMBER(p_member) p_member = p_src.p_member;
#define ZOR_AST_COPY_NUMBER8(p_member) p_member = p_src.p_member;
#define ZOR_AST_COPY_FLAG_LIST(p_member) p_member = p_src.p_member;
#define ZOR_AST_COPY_SIZE_LIST(p_member) p_member = p_src.p_member;
#define ZOR_AST_COPY(p_kind, p_member, p_key) ZOR_AST_COPY_##p_kind(p_member)

#define ZOR_AST_PRINT_CHILD(p_member, p_key) zor_printASTNodeChild(p_writer, p_key, p_member);
#define ZOR_AST_PRINT_LIST(p_member, p_key) zor_printASTNodeList(p_writer, p_key, p_member);
#define ZOR_AST_PRINT_STRING(p_member, p_key) zor_printASTNodeString(p_writer, p_key, p_member);
#define ZOR_AST_PRINT_FLAG(p_member, p_key) zor_printASTNodeFlag(p_writer, p_key, p_member);
#define ZOR_AST_PRINT_NUMBER(p_member, p_key) zor_printASTNodeNumber(p_writer, p_key, p_member);
#define ZOR_AST_PRINT_NUMBER8(p_member, p_key) zor_printASTNodeNumber(p_writer, p_key, p_member);
#define ZOR_AST_PRINT_FLAG_LIST(p_member, p_key)
#define ZOR_AST_PRINT_SIZE_LIST(p_member, p_key)
#define ZOR_AST_PRINT(p_kind, p_member, p_key) ZOR_AST_PRINT_##p_kind(p_member, p_key)

#define ZOR_DEFINE_AST_NODE_ROW(p_class, p_kind, p_kindText, p_fields, p_extra) \
  p_class::p_class(const p_class& p_src) : ASTNode(p_src) { copy_This(p_src); }  \
  p_class& p_class::operator=(const p_class& p_src) {                           \
    if (this != &p_src) {                                                       \
      release_This();                                                           \
      reset_This();                                                             \
      copy_Backwards(p_src);                                                    \
    }                                                                           \
    return *this;                                                               \
  }                                                                             \
  p_class::~p_class() { release_This(); }                                       \
  void p_class::clear() {                                                       \
    release_This();                                                             \
    reset_This();                                                               \
  }                                                                             \
  const String& p_class::getTypeName() const {                                  \
    static const String s_name(#p_class);                                       \
    return s_name;                                                              \
  }                                                                             \
  ASTNodeKindEnum p_class::getKind() const { return ZOR_AST_NODE_KIND_##p_kind; } \
  void p_class::printJson(IJsonWriter* p_writer) const {                        \
    printKind(p_writer, p_kindText);                                            \
    p_fields(ZOR_AST_PRINT)                                                     \
  }                                                                             \
  void p_class::copy_Backwards(const p_class& p_src) {                          \
    ASTNode::operator=(p_src);                                                  \
    copy_This(p_src);                                                           \
  }                                                                             \
  void p_class::release_This() { p_fields(ZOR_AST_RELEASE) }                    \
  void p_class::reset_This() { p_fields(ZOR_AST_RESET) }                        \
  void p_class::copy_This(const p_class& p_src) {                               \
    (void)p_src;                                                                \
    p_fields(ZOR_AST_COPY)                                                      \
  }

ZOR_AST_NODE_CLASSES(ZOR_DEFINE_AST_NODE_ROW)

ASTNode* MemberExpressionASTNode::getRootIdentifier() const {
  if (object == nullptr) {
    return nullptr;
  }
  switch (object->getKind()) {
    case ZOR_AST_NODE_KIND_IDENTIFIER_EXPRESSION:
      return object;
    case ZOR_AST_NODE_KIND_MEMBER_EXPRESSION:
      return static_cast<const MemberExpressionASTNode*>(object)->getRootIdentifier();
    default:
      return nullptr;
  }
}

}  // namespace zor
