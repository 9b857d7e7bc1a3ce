/*
 * The host's record layouts, checked at compile time. Built twice: as a
 * 64-bit C99 program in the test suite and with -m32 by `make layout32`.
 *
 * In a 32-bit build every offset and size is the host's own. With 8-byte
 * pointers the members keep their order, exact types (width and signedness)
 * and natural alignment, and only the members after a pointer move. The
 * program also compiles the public headers as strict C99 and checks the
 * field codes and the entry-point prototypes.
 */
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include "cardfields/cardfields.h"
#include "cardfields/lexorin.h"
#include "cardfields/lexorin_lists.h"

#define CAT2(a, b) a##b
#define CAT(a, b) CAT2(a, b)
/* A C99 static assertion: a negative array size stops the build. */
#define CHECK(cond) typedef char CAT(layout_check_, __LINE__)[(cond) ? 1 : -1]

#define IS_32 (sizeof(void*) == 4)
#define IS_64 (sizeof(void*) == 8)
CHECK(IS_32 || IS_64);

/* Offset in the host's 32-bit layout and in the 64-bit one, exact type. */
#define MEMBER(T, m, off32, off64, type)                       \
  CHECK(offsetof(T, m) == (IS_32 ? (off32) : (off64)) &&       \
        sizeof(((T*)0)->m) == sizeof(type) &&                  \
        __builtin_types_compatible_p(__typeof__(((T*)0)->m), type))

#define SIZE(T, size32, size64) CHECK(sizeof(T) == (IS_32 ? (size32) : (size64)))

SIZE(NodeBox, 10, 10);
MEMBER(NodeBox, left, 0, 0, int16_t);
MEMBER(NodeBox, bottom, 2, 2, int16_t);
MEMBER(NodeBox, right, 4, 4, int16_t);
MEMBER(NodeBox, top, 6, 6, int16_t);
MEMBER(NodeBox, extra, 8, 8, int16_t);

SIZE(LayoutNode, 116, 136);
MEMBER(LayoutNode, left, 0, 0, int16_t);
MEMBER(LayoutNode, bottom, 2, 2, int16_t);
MEMBER(LayoutNode, right, 4, 4, int16_t);
MEMBER(LayoutNode, top, 6, 6, int16_t);
MEMBER(LayoutNode, extra, 8, 8, int16_t);
MEMBER(LayoutNode, reserved0, 10, 10, uint8_t[2]);
MEMBER(LayoutNode, kind, 12, 12, int32_t);
MEMBER(LayoutNode, active, 16, 16, int16_t);
MEMBER(LayoutNode, reserved1, 18, 18, uint8_t[2]);
MEMBER(LayoutNode, recognition0, 20, 20, uint8_t[8]);
MEMBER(LayoutNode, recognised, 28, 28, int16_t);
MEMBER(LayoutNode, code, 30, 30, uint16_t);
MEMBER(LayoutNode, recognition1, 32, 32, uint8_t[64]);
MEMBER(LayoutNode, id, 96, 96, int32_t);
MEMBER(LayoutNode, prev, 100, 104, LayoutNode*);
MEMBER(LayoutNode, next, 104, 112, LayoutNode*);
MEMBER(LayoutNode, parent, 108, 120, LayoutNode*);
MEMBER(LayoutNode, firstChild, 112, 128, LayoutNode*);
/* The box members lead the node in the order of NodeBox. */
CHECK(offsetof(LayoutNode, extra) + sizeof(int16_t) == sizeof(NodeBox));

SIZE(LayoutTree, 40, 56);
MEMBER(LayoutTree, nodes, 0, 0, LayoutNode*);
MEMBER(LayoutTree, freeList, 4, 8, LayoutNode*);
MEMBER(LayoutTree, firstBlock, 8, 16, LayoutNode*);
MEMBER(LayoutTree, reserved0, 12, 24, uint32_t);
MEMBER(LayoutTree, growBy, 16, 28, uint32_t);
MEMBER(LayoutTree, carved, 20, 32, uint32_t);
MEMBER(LayoutTree, nodeCount, 24, 36, int32_t);
MEMBER(LayoutTree, reserved1, 28, 40, uint32_t);
MEMBER(LayoutTree, lineCount, 32, 44, int32_t);
MEMBER(LayoutTree, charCount, 36, 48, int32_t);

SIZE(FieldEntry, 12, 12);
MEMBER(FieldEntry, direction, 0, 0, uint8_t);
MEMBER(FieldEntry, reserved0, 1, 1, uint8_t);
MEMBER(FieldEntry, code, 2, 2, uint16_t);
MEMBER(FieldEntry, spare, 4, 4, uint16_t);
MEMBER(FieldEntry, charCount, 6, 6, uint16_t);
MEMBER(FieldEntry, lastId, 8, 8, uint16_t);
MEMBER(FieldEntry, reserved1, 10, 10, uint16_t);

SIZE(PageRef, 12, 16);
MEMBER(PageRef, info, 0, 0, PageInfo*);
MEMBER(PageRef, reserved0, 4, 8, uint32_t);
MEMBER(PageRef, reserved1, 8, 12, uint32_t);

/* The host's page record is read at these two offsets only. */
MEMBER(PageInfo, width, 4, 4, uint16_t);
MEMBER(PageInfo, height, 8, 8, uint16_t);

SIZE(LineTokens, 336, 464);
MEMBER(LineTokens, length, 0, 0, uint16_t);
MEMBER(LineTokens, tokenCount, 2, 2, int16_t);
MEMBER(LineTokens, reserved0, 4, 4, uint8_t[5]);
MEMBER(LineTokens, reserved1, 9, 9, uint8_t[3]);
MEMBER(LineTokens, marks, 12, 12, int32_t[30]);
MEMBER(LineTokens, token, 132, 136, char* [30]);
MEMBER(LineTokens, tokenLength, 252, 376, uint8_t[30]);
MEMBER(LineTokens, tokenStart, 282, 406, uint8_t[30]);
MEMBER(LineTokens, reserved2, 312, 436, uint32_t[5]);
MEMBER(LineTokens, reserved3, 332, 456, uint32_t);

/* Field codes and the arena capacity. */
CHECK(FIELD_TEL == 5055 && FIELD_TEL2 == 5056 && FIELD_TEL3 == 5057);
CHECK(FIELD_TEL4 == 5058 && FIELD_EMAIL == 5059 && FIELD_URL == 5061);
CHECK(FIELD_UNASSIGNED == 5062 && FIELD_NAME == 5063 && FIELD_TITLE == 5064);
CHECK(FIELD_COMPANY == 5065 && FIELD_ADDRESS == 5066 && FIELD_TITLE2 == 5072);
CHECK(CARDFIELDS_ARENA_NODES == 8192);

/* Entry points and word-list operations, with the exact C signatures. */
#define SIGNATURE(fn, type) CHECK(__builtin_types_compatible_p(__typeof__(&fn), type))
SIGNATURE(FindEMailTemplet, int32_t (*)(LayoutTree*, FieldEntry*, uint32_t));
SIGNATURE(FindURLTemplet, int32_t (*)(PageRef, LayoutTree*, FieldEntry*, uint32_t));
SIGNATURE(FindTELTemplet, int32_t (*)(LayoutTree*, FieldEntry*, uint32_t, int32_t));
SIGNATURE(CorTELByTemp, int32_t (*)(uint32_t, LayoutNode*, int32_t, uint32_t));
SIGNATURE(FindCompLogoName,
          int32_t (*)(PageRef, LayoutTree*, uint32_t, FieldEntry*, int32_t));
SIGNATURE(FindCompKey, int32_t (*)(LineTokens*, int16_t*, int16_t*, const char*, int32_t));
SIGNATURE(EnsureNameByEMail,
          int32_t (*)(PageRef*, LayoutTree*, uint32_t, FieldEntry*, int32_t));
SIGNATURE(FindTailMadeTemplet, int32_t (*)(FieldEntry*, LayoutNode*, int32_t, int32_t));
SIGNATURE(WordSearchID, int32_t (*)(const char*, int32_t));
SIGNATURE(WordSearchEupID, int32_t (*)(const char*, int32_t));
SIGNATURE(WordSearchEstEupID, int32_t (*)(const char*, int32_t));
SIGNATURE(WordSearchTurkyID, int32_t (*)(const char*, int32_t));

int main(void) {
  printf("host record layout: ok (%d-bit pointers)\n", (int)(8 * sizeof(void*)));
  return 0;
}
