// The four operations of the real liblexorin: hits, near misses and the
// words of other lists, case folding in each code page, and the words that
// must answer 0 (null, empty, unknown list, too long), read through a page
// guard so that any read past the word's end faults.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "cardfields/lexorin.h"
#include "cardfields/lexorin_lists.h"
#include "gtest/gtest.h"

namespace {

using Operation = int32_t (*)(const char*, int32_t);

// One lookup and its expected answer. The operation travels with the list number because a number
// means something only within its family: the number of the German forms answers through
// WordSearchEupID but not through WordSearchID.
struct Case {
  // Used in failure messages only; the lookup is chosen by op.
  const char* family;
  Operation op;
  int32_t list;
  // Bytes in the code page of the family, ended by a NUL. It must not be null, since describe()
  // walks it; null words are tested directly in LexorinBounds.
  const char* word;
  int32_t expected;
};

// Spells out a case for a failure message. The hex bytes stand beside the word because code-page
// letters are not valid UTF-8 and may not show in a terminal: "A\xDE" gives "41 DE ". It runs for
// failing rows only, as gtest evaluates the streamed message on failure.
std::string describe(const Case& c) {
  std::string bytes;
  for (const char* p = c.word; *p != 0; ++p) {
    char hex[8];
    // Without the cast a byte from 0x80 up would be negative where char is signed, and DE would be
    // formatted as FFFFFFDE. With it the output is two digits, a blank and the NUL, which fits the
    // buffer.
    std::snprintf(hex, sizeof hex, "%02X ", static_cast<unsigned char>(*p));
    bytes += hex;
  }
  return std::string(c.family) + " list " + std::to_string(c.list) + " \"" + c.word + "\" [" +
         bytes + "]";
}

// Uses EXPECT rather than ASSERT, so one run reports each wrong row of a table. The answer is
// compared with the exact value, so a hit has to be 1 and not merely nonzero.
void expectAll(const Case* cases, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    EXPECT_EQ(cases[i].op(cases[i].word, cases[i].list), cases[i].expected) << describe(cases[i]);
  }
}

// Short names that keep a table row on one line. Typing them as Operation also makes the build
// fail if one of the four functions changes its signature.
constexpr Operation G = WordSearchID;
constexpr Operation W = WordSearchEupID;
constexpr Operation E = WordSearchEstEupID;
constexpr Operation T = WordSearchTurkyID;

// Typical members, near misses, and members of neighbouring lists that must
// not leak into a list.
TEST(LexorinLists, GeneralCompanyLists) {
  // Membership belongs to a list, not to a word: "Group" is 0 among the designators but 1 among
  // the keywords and the name endings, and "Ltd" is 1, 0 and 1 in the same order. "In" and "Incc"
  // are one letter short of and beyond "Inc", so a prefix match in either direction would fail
  // here. "Ltd." and "L.L.C" show that punctuation counts as part of the word; a caller has to
  // strip it first.
  const Case cases[] = {
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "Inc", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "Ltd", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "Corp", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "Co", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "LLC", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "PLC", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "GmbH", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "PT", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "Tbk", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "CV", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "Pty", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "Sdn", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "Bhd", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "Pvt", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "Kft", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "OOO", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "Ltda", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "nv", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "pd", 1},
      // near misses and words of other lists
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "In", 0},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "Incc", 0},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "Lt", 0},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "Ltd.", 0},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "L.L.C", 0},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "as", 0},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "ab", 0},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "Group", 0},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "Street", 0},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "John", 0},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "trading", 0},
      {"general", G, LEXORIN_GENERAL_COMPANY_KEYWORDS, "Enterprises", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_KEYWORDS, "Group", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_KEYWORDS, "Holdings", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_KEYWORDS, "Industries", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_KEYWORDS, "industrial", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_KEYWORDS, "industry", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_KEYWORDS, "Rep", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_KEYWORDS, "Fa", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_KEYWORDS, "pusat", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_KEYWORDS, "Ltd", 0},
      {"general", G, LEXORIN_GENERAL_COMPANY_KEYWORDS, "Groups", 0},
      {"general", G, LEXORIN_GENERAL_COMPANY_KEYWORDS, "Road", 0},
      {"general", G, LEXORIN_GENERAL_COMPANY_NAME_ENDINGS, "Group", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_NAME_ENDINGS, "Holdings", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_NAME_ENDINGS, "Technologies", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_NAME_ENDINGS, "Industries", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_NAME_ENDINGS, "Bank", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_NAME_ENDINGS, "Ltd", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_NAME_ENDINGS, "GmbH", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_NAME_ENDINGS, "Consulting", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_NAME_ENDINGS, "Banks", 0},
      {"general", G, LEXORIN_GENERAL_COMPANY_NAME_ENDINGS, "Street", 0},
      {"general", G, LEXORIN_GENERAL_COMPANY_NAME_ENDINGS, "Smith", 0},
      {"general", G, LEXORIN_GENERAL_COMPANY_NAME_ENDINGS, "Jakarta", 0},
  };
  // The count comes from the array itself, so a row can be added without touching this call.
  expectAll(cases, std::size(cases));
}

TEST(LexorinLists, GeneralPlaceWords) {
  // Short and full forms are looked up separately, as with "St" and "Street" or "Jl" and "Jalan".
  // The zeros are mostly real entries of the company lists, such as "Ltd", "Industrial", "nv" and
  // "pusat"; a lookup that searched beyond the requested list would answer 1 for them.
  const Case cases[] = {
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "Street", 1},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "St", 1},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "Rd", 1},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "Avenue", 1},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "Blvd", 1},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "Suite", 1},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "Floor", 1},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "Bldg", 1},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "Rue", 1},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "Strasse", 1},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "Via", 1},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "Calle", 1},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "Jl", 1},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "Jalan", 1},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "Lantai", 1},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "Kecamatan", 1},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "Jakarta", 1},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "Surabaya", 1},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "Aachen", 1},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "Bordeaux", 1},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "California", 1},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "TX", 1},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "Bavaria", 0},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "Streeet", 0},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "USA", 0},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "Ltd", 0},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "Inc", 0},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "Corp", 0},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "Company", 0},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "Industrial", 0},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "nv", 0},
      {"general", G, LEXORIN_GENERAL_PLACE_WORDS, "pusat", 0},
  };
  expectAll(cases, std::size(cases));
}

TEST(LexorinLists, GeneralNameWords) {
  // "zz" and "xy" make sure that short names such as "li" and "Ng" hit because they are listed,
  // not because of their length. "Jhon" has two letters swapped, and the apostrophe in "O'Neill"
  // is part of the entry. A literal is broken after a hex escape, as in "\xC7" "elik", when the
  // next letter is itself a hex digit: written in one piece, the e would be read as part of the
  // escape.
  const Case cases[] = {
      {"general", G, LEXORIN_GENERAL_EAST_ASIAN_NAMES, "li", 1},
      {"general", G, LEXORIN_GENERAL_EAST_ASIAN_NAMES, "Ng", 1},
      {"general", G, LEXORIN_GENERAL_EAST_ASIAN_NAMES, "wu", 1},
      {"general", G, LEXORIN_GENERAL_EAST_ASIAN_NAMES, "Kim", 1},
      {"general", G, LEXORIN_GENERAL_EAST_ASIAN_NAMES, "Tanaka", 1},
      {"general", G, LEXORIN_GENERAL_EAST_ASIAN_NAMES, "Nguyen", 1},
      {"general", G, LEXORIN_GENERAL_EAST_ASIAN_NAMES, "Chan", 1},
      {"general", G, LEXORIN_GENERAL_EAST_ASIAN_NAMES, "xiaoming", 1},
      {"general", G, LEXORIN_GENERAL_EAST_ASIAN_NAMES, "jo", 1},
      {"general", G, LEXORIN_GENERAL_EAST_ASIAN_NAMES, "zz", 0},
      {"general", G, LEXORIN_GENERAL_EAST_ASIAN_NAMES, "xy", 0},
      {"general", G, LEXORIN_GENERAL_EAST_ASIAN_NAMES, "Smith", 0},
      {"general", G, LEXORIN_GENERAL_ENGLISH_GIVEN_NAMES, "John", 1},
      {"general", G, LEXORIN_GENERAL_ENGLISH_GIVEN_NAMES, "Mary", 1},
      {"general", G, LEXORIN_GENERAL_ENGLISH_GIVEN_NAMES, "jennifer", 1},
      {"general", G, LEXORIN_GENERAL_ENGLISH_GIVEN_NAMES, "Jhon", 0},
      {"general", G, LEXORIN_GENERAL_ENGLISH_GIVEN_NAMES, "Ltd", 0},
      {"general", G, LEXORIN_GENERAL_ENGLISH_SURNAMES, "Smith", 1},
      {"general", G, LEXORIN_GENERAL_ENGLISH_SURNAMES, "O'Neill", 1},
      {"general", G, LEXORIN_GENERAL_ENGLISH_SURNAMES, "Smithxq", 0},
      {"general", G, LEXORIN_GENERAL_CENTRAL_EUROPEAN_NAMES, "Kowalski", 1},
      {"general", G, LEXORIN_GENERAL_CENTRAL_EUROPEAN_NAMES, "Novak", 1},
      {"general", G, LEXORIN_GENERAL_SOUTH_ASIAN_NAMES, "Gupta", 1},
      {"general", G, LEXORIN_GENERAL_SOUTH_ASIAN_NAMES, "Iyer", 1},
      {"general", G, LEXORIN_GENERAL_INDONESIAN_NAMES, "Dewi", 1},
      {"general", G, LEXORIN_GENERAL_INDONESIAN_NAMES, "Handayani", 1},
      {"general", G, LEXORIN_GENERAL_AFRICAN_NAMES, "Adebayo", 1},
      {"general", G, LEXORIN_GENERAL_TURKIC_NAMES, "Demir", 1},
      {"general", G, LEXORIN_GENERAL_TURKIC_NAMES, "\xC7" "elik", 1},  // Çelik
      {"general", G, LEXORIN_GENERAL_SOUTH_ASIAN_NAMES, "Street", 0},
      {"general", G, LEXORIN_GENERAL_INDONESIAN_NAMES, "Inc", 0},
      {"general", G, LEXORIN_GENERAL_AFRICAN_NAMES, "trading", 0},
  };
  expectAll(cases, std::size(cases));
}

TEST(LexorinLists, GeneralCompanyPhrases) {
  // A phrase is a single key with exactly one blank between its words. A doubled, leading or
  // trailing blank misses, and so does "estate real" with the words in the other order. The lists
  // are divided by word count: "real estate" is 1 in the two-word list and 0 in the other two. A
  // caller therefore has to join the words with one blank and choose the list by how many it
  // joined.
  const Case cases[] = {
      {"general", G, LEXORIN_GENERAL_ONE_WORD_PHRASES, "technology", 1},
      {"general", G, LEXORIN_GENERAL_ONE_WORD_PHRASES, "trading", 1},
      {"general", G, LEXORIN_GENERAL_ONE_WORD_PHRASES, "consulting", 1},
      {"general", G, LEXORIN_GENERAL_ONE_WORD_PHRASES, "logistics", 1},
      {"general", G, LEXORIN_GENERAL_ONE_WORD_PHRASES, "technolog", 0},
      {"general", G, LEXORIN_GENERAL_ONE_WORD_PHRASES, "real estate", 0},
      {"general", G, LEXORIN_GENERAL_ONE_WORD_PHRASES, "john", 0},
      {"general", G, LEXORIN_GENERAL_TWO_WORD_PHRASES, "real estate", 1},
      {"general", G, LEXORIN_GENERAL_TWO_WORD_PHRASES, "information technology", 1},
      {"general", G, LEXORIN_GENERAL_TWO_WORD_PHRASES, "food beverage", 1},
      {"general", G, LEXORIN_GENERAL_TWO_WORD_PHRASES, "hi tech", 1},
      {"general", G, LEXORIN_GENERAL_TWO_WORD_PHRASES, "realestate", 0},
      {"general", G, LEXORIN_GENERAL_TWO_WORD_PHRASES, "real  estate", 0},
      {"general", G, LEXORIN_GENERAL_TWO_WORD_PHRASES, " real estate", 0},
      {"general", G, LEXORIN_GENERAL_TWO_WORD_PHRASES, "real estate ", 0},
      {"general", G, LEXORIN_GENERAL_TWO_WORD_PHRASES, "estate real", 0},
      {"general", G, LEXORIN_GENERAL_TWO_WORD_PHRASES, "technology", 0},
      {"general", G, LEXORIN_GENERAL_THREE_WORD_PHRASES, "research and development", 1},
      {"general", G, LEXORIN_GENERAL_THREE_WORD_PHRASES, "oil and gas", 1},
      {"general", G, LEXORIN_GENERAL_THREE_WORD_PHRASES, "import and export", 1},
      {"general", G, LEXORIN_GENERAL_THREE_WORD_PHRASES, "research development", 0},
      {"general", G, LEXORIN_GENERAL_THREE_WORD_PHRASES, "real estate", 0},
  };
  expectAll(cases, std::size(cases));
}

TEST(LexorinLists, WesternEuropeanForms) {
  // Each list is tried with forms of its neighbours: "SpA" is 0 for Spanish and 1 for Italian,
  // "SL" the other way round, and "SA" is French but not Dutch. "eV" is one entry, and neither "e"
  // nor "V" hits by itself, so a form that was split into letters must be joined before the
  // lookup. "A/S" misses where "AS" hits, because the slash is not skipped.
  const Case cases[] = {
      {"western", W, LEXORIN_WESTERN_FRENCH_FORMS, "SA", 1},
      {"western", W, LEXORIN_WESTERN_FRENCH_FORMS, "SARL", 1},
      {"western", W, LEXORIN_WESTERN_FRENCH_FORMS, "SAS", 1},
      {"western", W, LEXORIN_WESTERN_FRENCH_FORMS, "EURL", 1},
      {"western", W, LEXORIN_WESTERN_FRENCH_FORMS, "SPRL", 1},
      {"western", W, LEXORIN_WESTERN_FRENCH_FORMS, "ASBL", 1},
      {"western", W, LEXORIN_WESTERN_FRENCH_FORMS, "S\xE0rl", 1},  // Sàrl
      {"western", W, LEXORIN_WESTERN_FRENCH_FORMS, "Ste", 1},
      {"western", W, LEXORIN_WESTERN_FRENCH_FORMS, "GmbH", 0},
      {"western", W, LEXORIN_WESTERN_FRENCH_FORMS, "S", 0},
      {"western", W, LEXORIN_WESTERN_FRENCH_FORMS, "SARLS", 0},
      {"western", W, LEXORIN_WESTERN_GERMAN_FORMS, "GmbH", 1},
      {"western", W, LEXORIN_WESTERN_GERMAN_FORMS, "AG", 1},
      {"western", W, LEXORIN_WESTERN_GERMAN_FORMS, "KG", 1},
      {"western", W, LEXORIN_WESTERN_GERMAN_FORMS, "OHG", 1},
      {"western", W, LEXORIN_WESTERN_GERMAN_FORMS, "UG", 1},
      {"western", W, LEXORIN_WESTERN_GERMAN_FORMS, "KGaA", 1},
      {"western", W, LEXORIN_WESTERN_GERMAN_FORMS, "eV", 1},
      {"western", W, LEXORIN_WESTERN_GERMAN_FORMS, "haftungsbeschr\xE4nkt", 1},
      {"western", W, LEXORIN_WESTERN_GERMAN_FORMS, "SARL", 0},
      {"western", W, LEXORIN_WESTERN_GERMAN_FORMS, "e", 0},
      {"western", W, LEXORIN_WESTERN_GERMAN_FORMS, "V", 0},
      {"western", W, LEXORIN_WESTERN_DUTCH_FORMS, "BV", 1},
      {"western", W, LEXORIN_WESTERN_DUTCH_FORMS, "NV", 1},
      {"western", W, LEXORIN_WESTERN_DUTCH_FORMS, "VOF", 1},
      {"western", W, LEXORIN_WESTERN_DUTCH_FORMS, "CV", 1},
      {"western", W, LEXORIN_WESTERN_DUTCH_FORMS, "BVBA", 1},
      {"western", W, LEXORIN_WESTERN_DUTCH_FORMS, "SA", 0},
      {"western", W, LEXORIN_WESTERN_SPANISH_FORMS, "SL", 1},
      {"western", W, LEXORIN_WESTERN_SPANISH_FORMS, "SLU", 1},
      {"western", W, LEXORIN_WESTERN_SPANISH_FORMS, "SAU", 1},
      {"western", W, LEXORIN_WESTERN_SPANISH_FORMS, "Coop", 1},
      {"western", W, LEXORIN_WESTERN_SPANISH_FORMS, "com", 1},
      {"western", W, LEXORIN_WESTERN_SPANISH_FORMS, "C\xED" "a", 1},  // Cía
      {"western", W, LEXORIN_WESTERN_SPANISH_FORMS, "SpA", 0},
      {"western", W, LEXORIN_WESTERN_ITALIAN_FORMS, "SpA", 1},
      {"western", W, LEXORIN_WESTERN_ITALIAN_FORMS, "Srl", 1},
      {"western", W, LEXORIN_WESTERN_ITALIAN_FORMS, "Srls", 1},
      {"western", W, LEXORIN_WESTERN_ITALIAN_FORMS, "Snc", 1},
      {"western", W, LEXORIN_WESTERN_ITALIAN_FORMS, "Sas", 1},
      {"western", W, LEXORIN_WESTERN_ITALIAN_FORMS, "SL", 0},
      {"western", W, LEXORIN_WESTERN_AS_FORMS, "AS", 1},
      {"western", W, LEXORIN_WESTERN_AS_FORMS, "ASA", 1},
      {"western", W, LEXORIN_WESTERN_AS_FORMS, "AB", 1},
      {"western", W, LEXORIN_WESTERN_AS_FORMS, "Oy", 1},
      {"western", W, LEXORIN_WESTERN_AS_FORMS, "Oyj", 1},
      {"western", W, LEXORIN_WESTERN_AS_FORMS, "ApS", 1},
      {"western", W, LEXORIN_WESTERN_AS_FORMS, "hf", 1},
      {"western", W, LEXORIN_WESTERN_AS_FORMS, "A/S", 0},
      {"western", W, LEXORIN_WESTERN_AS_FORMS, "GmbH", 0},
  };
  expectAll(cases, std::size(cases));
}

TEST(LexorinLists, WesternEuropeanNames) {
  // Accented letters are given as single Windows-1252 bytes, FC for ü and E9 for é; a UTF-8
  // spelling would be two bytes and a different word. The zeros are taken from other kinds of
  // lists: a legal form, a street word and a trade word.
  const Case cases[] = {
      {"western", W, LEXORIN_WESTERN_FRENCH_NAMES, "Jean", 1},
      {"western", W, LEXORIN_WESTERN_FRENCH_NAMES, "Dupont", 1},
      {"western", W, LEXORIN_WESTERN_GERMAN_NAMES, "Hans", 1},
      {"western", W, LEXORIN_WESTERN_GERMAN_NAMES, "M\xFCller", 1},  // Müller
      {"western", W, LEXORIN_WESTERN_SPANISH_PORTUGUESE_NAMES, "Garc\xED" "a", 1},  // García
      {"western", W, LEXORIN_WESTERN_SPANISH_PORTUGUESE_NAMES, "Jos\xE9", 1},    // José
      {"western", W, LEXORIN_WESTERN_ITALIAN_DUTCH_NORDIC_NAMES, "Giuseppe", 1},
      {"western", W, LEXORIN_WESTERN_ITALIAN_DUTCH_NORDIC_NAMES, "Rossi", 1},
      {"western", W, LEXORIN_WESTERN_ITALIAN_DUTCH_NORDIC_NAMES, "Jansen", 1},
      {"western", W, LEXORIN_WESTERN_FRENCH_NAMES, "GmbH", 0},
      {"western", W, LEXORIN_WESTERN_GERMAN_NAMES, "Strasse", 0},
      {"western", W, LEXORIN_WESTERN_SPANISH_PORTUGUESE_NAMES, "trading", 0},
  };
  expectAll(cases, std::size(cases));
}

TEST(LexorinLists, EastEuropeanForms) {
  // Dotted forms are listed without dots or blanks, as in "sro", "doo" and "zoo"; the single
  // letters "z" and "o" are no entries. The two lists are checked against each other with "OOD",
  // which is 0 in the first and 1 in the second, and "Kft", which is the reverse. F3 and B3 are ó
  // and ł in Windows-1250.
  const Case cases[] = {
      {"eastern", E, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS, "sp", 1},
      {"eastern", E, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS, "zoo", 1},
      {"eastern", E, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS, "SA", 1},
      {"eastern", E, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS, "sro", 1},
      {"eastern", E, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS, "spol", 1},
      {"eastern", E, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS, "Kft", 1},
      {"eastern", E, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS, "Zrt", 1},
      {"eastern", E, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS, "Nyrt", 1},
      {"eastern", E, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS, "Bt", 1},
      {"eastern", E, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS, "doo", 1},
      {"eastern", E, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS, "dd", 1},
      {"eastern", E, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS, "SRL", 1},
      {"eastern", E, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS, "sc", 1},
      {"eastern", E, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS, "sp\xF3\xB3ka", 1},  // spółka
      {"eastern", E, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS, "z", 0},
      {"eastern", E, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS, "o", 0},
      {"eastern", E, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS, "OOD", 0},
      {"eastern", E, LEXORIN_EASTERN_EAST_EUROPEAN_FORMS, "OOD", 1},
      {"eastern", E, LEXORIN_EASTERN_EAST_EUROPEAN_FORMS, "EOOD", 1},
      {"eastern", E, LEXORIN_EASTERN_EAST_EUROPEAN_FORMS, "UAB", 1},
      {"eastern", E, LEXORIN_EASTERN_EAST_EUROPEAN_FORMS, "AS", 1},
      {"eastern", E, LEXORIN_EASTERN_EAST_EUROPEAN_FORMS, "OOO", 1},
      {"eastern", E, LEXORIN_EASTERN_EAST_EUROPEAN_FORMS, "ZAO", 1},
      {"eastern", E, LEXORIN_EASTERN_EAST_EUROPEAN_FORMS, "OAO", 1},
      {"eastern", E, LEXORIN_EASTERN_EAST_EUROPEAN_FORMS, "PAO", 1},
      {"eastern", E, LEXORIN_EASTERN_EAST_EUROPEAN_FORMS, "SIA", 1},
      {"eastern", E, LEXORIN_EASTERN_EAST_EUROPEAN_FORMS, "Kft", 0},
      {"eastern", E, LEXORIN_EASTERN_EAST_EUROPEAN_FORMS, "GmbH", 0},
  };
  expectAll(cases, std::size(cases));
}

TEST(LexorinLists, TurkishFormsAndPhrases) {
  // Bytes are Windows-1254: DE and FE are Ş and ş, DD and FD are İ and ı. "dis ticaret" misses
  // although the same phrase with ı and ş hits, so a plain letter does not stand for a Turkish
  // one. As in the general family, a phrase answers only in the list for its word count: "limited
  // şirketi" is 0 among the single words and 1 among the pairs.
  const Case cases[] = {
      {"turkish", T, LEXORIN_TURKISH_FORMS, "A\xDE", 1},          // AŞ
      {"turkish", T, LEXORIN_TURKISH_FORMS, "Ltd", 1},
      {"turkish", T, LEXORIN_TURKISH_FORMS, "\xDEti", 1},         // Şti
      {"turkish", T, LEXORIN_TURKISH_FORMS, "Tic", 1},
      {"turkish", T, LEXORIN_TURKISH_FORMS, "San", 1},
      {"turkish", T, LEXORIN_TURKISH_FORMS, "ve", 0},
      {"turkish", T, LEXORIN_TURKISH_FORMS, "GmbH", 0},
      {"turkish", T, LEXORIN_TURKISH_ONE_WORD_PHRASES, "in\xFE" "aat", 1},     // inşaat
      {"turkish", T, LEXORIN_TURKISH_ONE_WORD_PHRASES, "turizm", 1},
      {"turkish", T, LEXORIN_TURKISH_ONE_WORD_PHRASES, "tekstil", 1},
      {"turkish", T, LEXORIN_TURKISH_ONE_WORD_PHRASES, "g\xFD" "da", 1},    // gıda
      {"turkish", T, LEXORIN_TURKISH_ONE_WORD_PHRASES, "limited \xFE" "irketi", 0},
      {"turkish", T, LEXORIN_TURKISH_TWO_WORD_PHRASES, "limited \xFE" "irketi", 1},  // limited şirketi
      {"turkish", T, LEXORIN_TURKISH_TWO_WORD_PHRASES, "d\xFD\xFE ticaret", 1},       // dış ticaret
      {"turkish", T, LEXORIN_TURKISH_TWO_WORD_PHRASES, "dis ticaret", 0},
      {"turkish", T, LEXORIN_TURKISH_TWO_WORD_PHRASES, "in\xFE" "aat", 0},
  };
  expectAll(cases, std::size(cases));
}

// Case folding follows each family's code page: the same byte is a letter
// with a case partner in one page and not in another.
TEST(LexorinFolding, AsciiAndCodePageLetters) {
  // In Windows-1250 A3 folds to B3, so "SP\xD3\xA3KA" meets the entry spelled with F3 and B3; in
  // Windows-1252 A3 is the pound sign and has no lower case. In the Turkish page I, İ and ı fold
  // to i, so ŞTİ, ŞTI and ştı all become the key şti. Folding changes case and never removes an
  // accent: "SP\xD3LKA" with a plain L misses. "ltee" and "STI" hit as spellings of their own.
  const Case cases[] = {
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "GMBH", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "gmbh", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "gMbH", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "LT\xC9" "E", 1},     // LTÉE, 1252
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "lt\xE9" "e", 1},     // ltée
      {"western", W, LEXORIN_WESTERN_GERMAN_NAMES, "M\xDCLLER", 1},     // MÜLLER, 1252
      {"western", W, LEXORIN_WESTERN_FRENCH_FORMS, "S\xC0RL", 1},        // SÀRL
      {"western", W, LEXORIN_WESTERN_FRENCH_FORMS, "\xC9TABLISSEMENTS", 1},
      {"eastern", E, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS, "SP\xD3\xA3KA", 1},  // SPÓŁKA, 1250: A3 is Ł
      {"eastern", E, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS, "Sp\xF3\xB3ka", 1},
      {"eastern", E, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS, "DRU\x8ESTVO", 1},  // DRUŽSTVO, 1250: 8E is Ž
      {"eastern", E, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS, "dru\x9Estvo", 1},
      {"turkish", T, LEXORIN_TURKISH_FORMS, "\xDET\xDD", 1},      // ŞTİ
      {"turkish", T, LEXORIN_TURKISH_FORMS, "\xDETI", 1},         // ŞTI
      {"turkish", T, LEXORIN_TURKISH_FORMS, "\xFEti", 1},         // şti
      {"turkish", T, LEXORIN_TURKISH_FORMS, "\xFEt\xFD", 1},      // ştı
      {"turkish", T, LEXORIN_TURKISH_FORMS, "\xFE" "TI", 1},      // şTI
      {"turkish", T, LEXORIN_TURKISH_FORMS, "STI", 1},
      {"turkish", T, LEXORIN_TURKISH_ONE_WORD_PHRASES, "\xFDn\xFE" "aat", 1},  // "İNŞAAT" lowered byte by byte
      {"turkish", T, LEXORIN_TURKISH_ONE_WORD_PHRASES, "\xDDN\xDE" "AAT", 1},  // İNŞAAT
      {"turkish", T, LEXORIN_TURKISH_ONE_WORD_PHRASES, "GIDA", 1},
      {"turkish", T, LEXORIN_TURKISH_ONE_WORD_PHRASES, "G\xDD" "DA", 1},
      // Exact otherwise: accents and code-page letters must match.
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "ltee", 1},
      {"general", G, LEXORIN_GENERAL_COMPANY_DESIGNATORS, "lt\xE8" "e", 0},  // ltèe
      {"western", W, LEXORIN_WESTERN_FRENCH_FORMS, "S\xC1RL", 0},        // SÁRL
      {"eastern", E, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS, "SP\xD3LKA", 0},     // SPÓLKA
      {"turkish", T, LEXORIN_TURKISH_FORMS, "\xDE" "TU", 0},
  };
  expectAll(cases, std::size(cases));
}

TEST(LexorinBounds, NullEmptyAndUnknownLists) {
  // Each operation meets each list number, including those that belong to another family. The
  // answer has to be 0 either way, so no expected value per pair is needed.
  const Operation ops[] = {G, W, E, T};
  for (Operation op : ops) {
    // Numbers that are in use, so the 0 has to come from the null or empty word and not from an
    // unknown list.
    for (int32_t list : {1, 7, 12, 13, 14, 22, 95}) {
      EXPECT_EQ(op(nullptr, list), 0);
      EXPECT_EQ(op("", list), 0);
    }
    // Below, between and above the numbers in use, with both ends of the int32_t range. An
    // implementation that used the number as an index without checking both bounds could read
    // outside its table here.
    for (int32_t list : {INT32_MIN, -1, 0, 3, 5, 98, 99, 100, 1000, INT32_MAX}) {
      // "gmbh" and "sa" are entries of real lists, so a fallback to some default list would show
      // up as a 1.
      EXPECT_EQ(op("gmbh", list), 0) << list;
      EXPECT_EQ(op("sa", list), 0) << list;
    }
  }
  // A list number of one family is unknown to another.
  EXPECT_EQ(WordSearchID("gmbh", LEXORIN_WESTERN_GERMAN_FORMS), 0);
  // The same word and number as in the line above, but asked of the right family. The 1 shows that
  // the 0 there comes from the operation and not from the word.
  EXPECT_EQ(WordSearchEupID("gmbh", LEXORIN_WESTERN_GERMAN_FORMS), 1);
  // "ood" is an entry of this family's own East European list, so the 0 is owed to the foreign
  // list number.
  EXPECT_EQ(WordSearchEstEupID("ood", LEXORIN_WESTERN_AS_FORMS), 0);
  // "ltd" is listed both here among the Turkish forms and among the general designators; the 0
  // shows that the number alone decides.
  EXPECT_EQ(WordSearchTurkyID("ltd", LEXORIN_GENERAL_COMPANY_DESIGNATORS), 0);
}

// Lookups share no state: threads asking at once get the answers one thread
// gets alone.
TEST(LexorinThreads, ConcurrentLookupsAgree) {
  // A Case without the family name, since a mismatch is only counted here and not described.
  struct Query {
    Operation op;
    const char* word;
    int32_t list;
    int32_t expected;
  };
  // Hits and near misses from all four operations are mixed, so state shared between lookups, such
  // as a common fold buffer, would tend to turn one answer into another.
  const Query queries[] = {
      {G, "Ltd", 1, 1},         {G, "Ltx", 1, 0},          {G, "Jennifer", 14, 1},
      {G, "Jenniferx", 14, 0},  {G, "real estate", 96, 1}, {W, "GmbH", 16, 1},
      {E, "Kft", 22, 1},        {T, "\xDET\xDD", 7, 1},    {T, "\xDETU", 7, 0},
      {W, "Giuseppe", 74, 1},   {G, "Surabaya", 6, 1},     {E, "xyz", 7, 0},
  };
  // One counter per thread, so no lock is needed. The vector has its full size before the first
  // thread starts and is not resized later, and its int elements are separate objects; the packed
  // bits of vector<bool> would not be.
  std::vector<int> wrong(8, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    // t is captured by value because the loop goes on changing it while the threads run. The rest
    // is captured by reference and stays alive until after the join.
    threads.emplace_back([&, t] {
      for (int round = 0; round < 20000; ++round) {
        // Thread t starts at query t, so the 8 threads ask different ones of the 12 queries if
        // they keep in step. In 20000 rounds each thread goes through the table 1666 times and
        // then asks 8 more.
        const Query& q = queries[(round + t) % std::size(queries)];
        // Counted here and judged after the join, so a broken lookup gives one failure for each
        // thread instead of up to 20000.
        if (q.op(q.word, q.list) != q.expected) ++wrong[t];
      }
    });
  }
  // The counters may be read only after this: join() makes each thread's writes visible here. A
  // thread object destroyed while still joinable would also end the program.
  for (std::thread& th : threads) th.join();
  for (int t = 0; t < 8; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

// Words placed so that their last byte (or their NUL) is the last readable
// byte before a page the process may not touch.
class GuardedWords : public ::testing::Test {
 protected:
  // Maps two neighbouring pages with one call and closes the second, so the first byte after page
  // one faults when it is read. It runs before each test, so each one starts with a mapping of its
  // own.
  void SetUp() override {
    // Asked of the system, as page sizes differ between machines and mprotect() works on whole
    // pages.
    page_ = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    void* p = mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // mmap() reports failure with MAP_FAILED, which is not a null pointer. A failed ASSERT in
    // SetUp also keeps the test body from running.
    ASSERT_NE(p, MAP_FAILED);
    base_ = static_cast<char*>(p);
    // The address must be a multiple of the page size, which base_ + page_ is, since mmap()
    // returns a page-aligned start.
    ASSERT_EQ(mprotect(base_ + page_, page_, PROT_NONE), 0);
  }
  // Releases both pages with one call; the closed page needs no change of its protection first.
  void TearDown() override { munmap(base_, 2 * page_); }

  // Copies `bytes` (n bytes, no NUL added) so that they end at the guard.
  const char* atGuard(const char* bytes, size_t n) {
    // n must not exceed page_, or the start would fall before the mapping. With pages of 4096
    // bytes, the 5 bytes of "gmbh" and its NUL occupy offsets 4091 to 4095.
    char* start = base_ + page_ - n;
    // Each call writes over the same end of the page, so a pointer from an earlier call no longer
    // holds its word. The tests finish with one word before they place the next.
    std::memcpy(start, bytes, n);
    return start;
  }

  size_t page_ = 0;
  // Start of the two-page mapping. Words are placed at the end of its first page, never at this
  // address.
  char* base_ = nullptr;
};

TEST_F(GuardedWords, LongWordsAnswerZeroWithoutReadingPastTheirEnd) {
  const Operation ops[] = {G, W, E, T};
  // Numbers from several families. Each operation is given all 16, so some are unknown to it, and
  // the answer is 0 for those as well.
  const int32_t lists[] = {1, 2, 6, 7, 12, 13, 14, 16, 22, 33, 51, 70, 74, 95, 96, 97};
  // 255 letters put the NUL in the 256th byte, the last one a lookup may read; with 256 letters
  // the NUL lies just beyond that. The longer words check that the answer stays 0 well past the
  // limit.
  for (size_t length : {255u, 256u, 299u, 300u, 1000u}) {
    std::string word(length, 'a');
    // Adds the NUL as a counted character. size() leaves out a string's own terminator, so without
    // this atGuard() would copy the letters alone.
    word += '\0';
    // The NUL is now the last readable byte, so a lookup that reads on after it faults at once.
    const char* guarded = atGuard(word.data(), word.size());
    for (Operation op : ops) {
      for (int32_t list : lists) EXPECT_EQ(op(guarded, list), 0) << length << " " << list;
    }
  }
  // A word that is a list entry followed by 300 more letters is no entry.
  std::string padded = "gmbh" + std::string(296, 'x');
  // The word is 4 + 296 = 300 letters long. A lookup that cut it down to the length of an entry,
  // or compared only the first four letters, would find "gmbh" and answer 1.
  padded += '\0';
  EXPECT_EQ(WordSearchID(atGuard(padded.data(), padded.size()), 1), 0);
}

TEST_F(GuardedWords, ShortWordsAtTheGuardAreFound) {
  // The sizes given to atGuard() count the NUL: 4 letters and 1 make 5 here, and the 11 characters
  // of "real estate" make 12 below. A lookup that fetched several bytes at a time past the NUL
  // would fault.
  EXPECT_EQ(WordSearchID(atGuard("gmbh", 5), LEXORIN_GENERAL_COMPANY_DESIGNATORS), 1);
  EXPECT_EQ(WordSearchID(atGuard("real estate", 12), LEXORIN_GENERAL_TWO_WORD_PHRASES), 1);
  EXPECT_EQ(WordSearchEstEupID(atGuard("kft", 4), LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS), 1);
  // The literal is broken for legibility, and the size is 4: three one-byte letters and the NUL.
  EXPECT_EQ(WordSearchTurkyID(atGuard("\xDE" "ti", 4), LEXORIN_TURKISH_FORMS), 1);
  // A miss at the guard: the search has to give up on a one-letter word without reading beyond its
  // NUL.
  EXPECT_EQ(WordSearchEupID(atGuard("x", 2), LEXORIN_WESTERN_AS_FORMS), 0);
}

// Stronger than the contract: a lookup reads at most 256 bytes, so even an
// unterminated run of bytes that ends at the guard is safe.
TEST_F(GuardedWords, UnterminatedRunsAreReadAtMost256Bytes) {
  // Exactly 256 letters and no NUL, because atGuard() copies size() bytes. Reading a 257th byte
  // would touch the closed page.
  const std::string run(256, 'a');
  const char* guarded = atGuard(run.data(), run.size());
  // Each operation is asked with a list of its own family, so that an unknown number does not end
  // the lookup before it reads the word. Finding no NUL within 256 bytes has to count as no entry.
  EXPECT_EQ(WordSearchID(guarded, LEXORIN_GENERAL_ENGLISH_GIVEN_NAMES), 0);
  EXPECT_EQ(WordSearchEupID(guarded, LEXORIN_WESTERN_ITALIAN_DUTCH_NORDIC_NAMES), 0);
  EXPECT_EQ(WordSearchEstEupID(guarded, LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS), 0);
  EXPECT_EQ(WordSearchTurkyID(guarded, LEXORIN_TURKISH_TWO_WORD_PHRASES), 0);
}

}  // namespace
