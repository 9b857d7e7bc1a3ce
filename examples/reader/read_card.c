/* Reads an hOCR page into a contact through the C interface and prints it
 * as a vCard: read_card_c examples/images/us-northwind-analytics.hocr */
#include <stdio.h>
#include <stdlib.h>

#include <cardfields/reader.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s FILE.hocr\n", argv[0]);
    return 2;
  }
  FILE* f = fopen(argv[1], "rb");
  if (f == NULL) {
    perror(argv[1]);
    return 2;
  }
  static char page[1 << 20];
  const size_t size = fread(page, 1, sizeof page, f);
  fclose(f);

  char* vcard = cardfields_read(page, size, "{\"input\": \"hocr\", \"format\": \"vcard\"}");
  if (vcard == NULL) {
    fprintf(stderr, "%s: %s\n", argv[1], cardfields_last_error());
    return 1;
  }
  fputs(vcard, stdout);
  cardfields_free(vcard);
  return 0;
}
