/*
 * Lexorin: numbered word lists for the card field finders.
 *
 * Each operation answers whether a NUL-terminated 8-bit word, in the card's
 * code page, belongs to a numbered list of its family: 1 when it does, else
 * 0. An empty or null word, an unknown list and a word longer than 255 bytes
 * answer 0. Lookups keep no state and are safe from any number of threads.
 *
 * cardfields imports these four operations by name through the dynamic
 * linker, so a host may put a word-list library of its own in this one's
 * place.
 */
#ifndef CARDFIELDS_LEXORIN_H_
#define CARDFIELDS_LEXORIN_H_

#include <stdint.h>

#if defined(_WIN32)
#define LEXORIN_API __declspec(dllexport)
#else
#define LEXORIN_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* General lists (code page 1252). */
LEXORIN_API int32_t WordSearchID(const char* word, int32_t list);
/* Western-European lists (code page 1252). */
LEXORIN_API int32_t WordSearchEupID(const char* word, int32_t list);
/* Central- and East-European lists (code page 1250). */
LEXORIN_API int32_t WordSearchEstEupID(const char* word, int32_t list);
/* Turkish lists (code page 1254). */
LEXORIN_API int32_t WordSearchTurkyID(const char* word, int32_t list);

#ifdef __cplusplus
}
#endif

#endif /* CARDFIELDS_LEXORIN_H_ */
