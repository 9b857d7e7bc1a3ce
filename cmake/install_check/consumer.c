/* A minimal host built against an installed cardfields: calls entry points
 * on an empty document and an empty token record. Exits non-zero when the
 * installed headers or libraries cannot be used. */
#include <stdio.h>
#include <string.h>

#include <cardfields/cardfields.h>

static LayoutNode arena[CARDFIELDS_ARENA_NODES];
static FieldEntry fields[16];

int main(void) {
  LayoutTree tree;
  LineTokens tokens;
  int16_t count = 0;
  int16_t index = -1;
  memset(&tree, 0, sizeof tree);
  memset(&tokens, 0, sizeof tokens);
  tree.nodes = arena;
  tree.growBy = 64;
  if (FindEMailTemplet(&tree, fields, 0) != 0) return 1;
  if (FindCompKey(&tokens, &count, &index, "", 1) != 1) return 1;
  if (FindTailMadeTemplet(fields, NULL, 1, 0) != 0) return 1;
  puts("consumer: ok");
  return 0;
}
