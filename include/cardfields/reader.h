/* The contact reader for C and any language with a foreign-function
 * interface: one card in, the bytes the program `cardfields parse` writes
 * for it out.
 *
 *   char* json = cardfields_read(text, size, "{\"input\": \"hocr\"}");
 *   if (json == NULL) fprintf(stderr, "%s\n", cardfields_last_error());
 *   else { puts(json); cardfields_free(json); }
 *
 * Safe to call from any number of threads at once. */
#ifndef CARDFIELDS_READER_H_
#define CARDFIELDS_READER_H_

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define CARDFIELDS_READER_C_API __attribute__((visibility("default")))

/* Reads the `size` bytes at `input` and returns, NUL-terminated, what
 * `cardfields parse` writes for them, to be released with cardfields_free.
 * `options_json` is NULL or a JSON object whose members are all optional:
 *   "input":    "card" (card JSON, the default), "hocr", "text" (plain text
 *               lines without boxes) or "image" (PNG, JPEG or TIFF);
 *   "language": the card's language, a name ("de", "en-US", ...), a decimal
 *               code, or "auto" (the default: the card's own);
 *   "format":   "json" (the default), "vcard", "text" or "csv" (header and
 *               row).
 * NULL on failure (bad input, an unknown member or value of the options, no
 * memory), with the message in cardfields_last_error(). */
CARDFIELDS_READER_C_API char* cardfields_read(const char* input, size_t size,
                                              const char* options_json);

/* The message of this thread's last failed cardfields_read, naming the
 * place ("blocks[0].lines[2].box: expected an array of four integers ..."),
 * or "" after a success. Valid until the thread's next call. */
CARDFIELDS_READER_C_API const char* cardfields_last_error(void);

/* Releases a text cardfields_read returned; NULL is ignored. */
CARDFIELDS_READER_C_API void cardfields_free(char* text);

#ifdef __cplusplus
}
#endif

#endif /* CARDFIELDS_READER_H_ */
