/*
 * cardfields: field parsing for the output of a business-card recognizer.
 *
 * The host owns every record declared here: the layout tree with its node
 * arena, the field table, the page record and the token record. The library
 * reads them, writes field codes, links and character codes into them, takes
 * nodes from the arena's free list and keeps no pointer to any of them after
 * a call returns. Nothing is allocated on the heap and no state is kept
 * between calls; calls on different trees may run at the same time.
 *
 * The records have the host's fixed layouts. In a 32-bit build every offset
 * and size is the host's (LayoutNode 116 bytes, LineTokens 336, FieldEntry 12,
 * PageRef 12, LayoutTree 40). A build with wider pointers keeps the order,
 * widths and signedness of every member; only members behind a pointer move.
 */
#ifndef CARDFIELDS_CARDFIELDS_H_
#define CARDFIELDS_CARDFIELDS_H_

#include <stdint.h>

#if defined(_WIN32)
#define CARDFIELDS_API __declspec(dllexport)
#else
#define CARDFIELDS_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Field codes, as stored in FieldEntry.code. */
enum {
  FIELD_TEL = 5055,
  FIELD_TEL2 = 5056,
  FIELD_TEL3 = 5057,
  FIELD_TEL4 = 5058,
  FIELD_EMAIL = 5059,
  FIELD_URL = 5061,
  FIELD_UNASSIGNED = 5062,
  FIELD_NAME = 5063,
  FIELD_TITLE = 5064,
  FIELD_COMPANY = 5065,
  FIELD_ADDRESS = 5066,
  FIELD_TITLE2 = 5072
};

/* Node capacity of every arena. */
enum { CARDFIELDS_ARENA_NODES = 8192 };

/* The box record that leads every node: page pixels, y grows downward. */
typedef struct NodeBox {
  int16_t left; /* -1 on a character: the character has no box */
  int16_t bottom;
  int16_t right;
  int16_t top;
  int16_t extra; /* the host's; never read */
} NodeBox;

/* One node of the layout tree: a block, a line or a character. */
typedef struct LayoutNode {
  int16_t left;   /*   0 */
  int16_t bottom; /*   2 */
  int16_t right;  /*   4 */
  int16_t top;    /*   6 */
  int16_t extra;  /*   8: never read */
  uint8_t reserved0[2];
  int32_t kind;   /*  12: node type set by the host; new lines get 3 */
  int16_t active; /*  16: lines: 1 when the line takes part in searches */
  uint8_t reserved1[2];
  uint8_t recognition0[8]; /* 20: the host's recognition record ... */
  int16_t recognised;      /*  28: characters: 0 reads as a blank */
  uint16_t code;           /*  30: characters: low byte is the code-page byte */
  uint8_t recognition1[64]; /* ... up to offset 96 */
  int32_t id; /* 96: lines: field-table index; blocks: block type */
  struct LayoutNode* prev;       /* 100 */
  struct LayoutNode* next;       /* 104: links the free list while free */
  struct LayoutNode* parent;     /* 108 */
  struct LayoutNode* firstChild; /* 112 */
} LayoutNode;

/* The tree root and its node arena. */
typedef struct LayoutTree {
  LayoutNode* nodes;      /*  0: arena of CARDFIELDS_ARENA_NODES records */
  LayoutNode* freeList;   /*  4: first free node, chained through next */
  LayoutNode* firstBlock; /*  8: null for an empty document */
  uint32_t reserved0;     /* 12 */
  uint32_t growBy;        /* 16: nodes carved per refill, at least 1 */
  uint32_t carved;        /* 20: arena nodes carved so far */
  int32_t nodeCount;      /* 24: nodes in use */
  uint32_t reserved1;     /* 28 */
  int32_t lineCount;      /* 32: line nodes in use */
  int32_t charCount;      /* 36: character nodes in use */
} LayoutTree;

/* One entry of the field table, indexed by a line's id. */
typedef struct FieldEntry {
  uint8_t direction; /*  0: direction class 1 to 4 */
  uint8_t reserved0;
  uint16_t code;      /*  2: field code */
  uint16_t spare;     /*  4: 0 on entries of split-off lines */
  uint16_t charCount; /*  6: characters in the line */
  uint16_t lastId;    /*  8: entry 0 only: largest line id handed out */
  uint16_t reserved1;
} FieldEntry;

/* The host's page record; the library reads width and height only. */
typedef struct PageInfo {
  uint32_t reserved0;
  uint16_t width; /* 4 */
  uint16_t reserved1;
  uint16_t height; /* 8 */
  uint16_t reserved2;
} PageInfo;

/* Handed on unchanged to the neighbour searches. */
typedef struct PageRef {
  PageInfo* info;
  uint32_t reserved0;
  uint32_t reserved1;
} PageRef;

/* A line's cleaned text cut into tokens; the host fills it for FindCompKey. */
typedef struct LineTokens {
  uint16_t length;     /*   0: cleaned text length */
  int16_t tokenCount;  /*   2: 0 to 30 */
  uint8_t reserved0[5];
  uint8_t reserved1[3];
  int32_t marks[30];   /*  12: 1 marks a company keyword */
  char* token[30];     /* 132: NUL-terminated tokens; null in empty slots */
  uint8_t tokenLength[30]; /* 252 */
  uint8_t tokenStart[30];  /* 282: index in the line; 255 in empty slots */
  uint32_t reserved2[5];   /* 312 */
  uint32_t reserved3;      /* 332: set to 1 by initialisation */
} LineTokens;

/* Labels e-mail lines and splits addresses off phone and web lines. */
CARDFIELDS_API int32_t FindEMailTemplet(LayoutTree* tree, FieldEntry* fields,
                                        uint32_t orientation);

/* Labels web-address lines and splits them off other text. */
CARDFIELDS_API int32_t FindURLTemplet(PageRef page, LayoutTree* tree,
                                      FieldEntry* fields,
                                      uint32_t orientation);

/* Labels telephone lines by template and splits text off before a number. */
CARDFIELDS_API int32_t FindTELTemplet(LayoutTree* tree, FieldEntry* fields,
                                      uint32_t orientation, int32_t language);

/* Rewrites brackets misread as ones at the start of a telephone line. */
CARDFIELDS_API int32_t CorTELByTemp(uint32_t reserved, LayoutNode* line,
                                    int32_t language, uint32_t fieldCode);

/* Labels the company line. Always returns 1. */
CARDFIELDS_API int32_t FindCompLogoName(PageRef page, LayoutTree* tree,
                                        uint32_t orientation,
                                        FieldEntry* fields, int32_t language);

/* Marks the company-form words of one line's tokens. Always returns 1. */
CARDFIELDS_API int32_t FindCompKey(LineTokens* tokens, int16_t* keywordCount,
                                   int16_t* keywordIndex, const char* lineText,
                                   int32_t language);

/* Confirms or promotes the person-name line from the e-mail address. */
CARDFIELDS_API int32_t EnsureNameByEMail(PageRef* pageRef, LayoutTree* tree,
                                         uint32_t orientation,
                                         FieldEntry* fields, int32_t language);

/* Reserved for host-made templates; returns 0 and changes nothing. */
CARDFIELDS_API int32_t FindTailMadeTemplet(FieldEntry* fields,
                                           LayoutNode* line, int32_t language,
                                           int32_t templateIndex);

#ifdef __cplusplus
}
#endif

#endif /* CARDFIELDS_CARDFIELDS_H_ */
