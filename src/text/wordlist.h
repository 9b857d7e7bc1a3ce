// The word-list service: the four Lexorin operations, imported by name
// through the dynamic linker so that a host may supply its own library,
// and the names of the lists the finders ask.
#ifndef CARDFIELDS_TEXT_WORDLIST_H_
#define CARDFIELDS_TEXT_WORDLIST_H_

#include "cardfields/lexorin.h"
#include "cardfields/lexorin_lists.h"

#endif  // CARDFIELDS_TEXT_WORDLIST_H_
