/*
 * The numbered word lists of the four Lexorin families, by name.
 *
 * Each name carries its family, and so the operation of lexorin.h that
 * answers for it: LEXORIN_GENERAL_* for WordSearchID, LEXORIN_WESTERN_* for
 * WordSearchEupID, LEXORIN_EASTERN_* for WordSearchEstEupID and
 * LEXORIN_TURKISH_* for WordSearchTurkyID. A number means nothing outside its
 * family: general list 1 and Western-European list 1 are different lists.
 *
 * The library and the host ask these lists and no others. The list file of
 * each (lexorin/lists/<family>/<number>-*.txt) says in its header what it
 * holds, where its entries come from and who asks it in which form.
 */
#ifndef CARDFIELDS_LEXORIN_LISTS_H_
#define CARDFIELDS_LEXORIN_LISTS_H_

/* General lists (WordSearchID, code page 1252). */
enum {
  /* Legal-form words that mark a company line ("Ltd", "Inc", "GmbH"). */
  LEXORIN_GENERAL_COMPANY_DESIGNATORS = 1,
  /* Words that end a company name: the designators, the keywords and more
   * ("Agency", "Analytics"). */
  LEXORIN_GENERAL_COMPANY_NAME_ENDINGS = 2,
  /* Address words: street and building words, regions and cities. */
  LEXORIN_GENERAL_PLACE_WORDS = 6,
  /* Romanised East-Asian surnames, given names and their syllables. */
  LEXORIN_GENERAL_EAST_ASIAN_NAMES = 12,
  /* Given names and surnames of Central and Eastern Europe. */
  LEXORIN_GENERAL_CENTRAL_EUROPEAN_NAMES = 13,
  /* Given names of the English-speaking countries. */
  LEXORIN_GENERAL_ENGLISH_GIVEN_NAMES = 14,
  /* Given names and surnames of Turkey and Central Asia. */
  LEXORIN_GENERAL_TURKIC_NAMES = 32,
  /* Surnames, and further names, of the English-speaking world. */
  LEXORIN_GENERAL_ENGLISH_SURNAMES = 33,
  /* Given names and surnames of India and Nepal. */
  LEXORIN_GENERAL_SOUTH_ASIAN_NAMES = 60,
  /* Words other than legal forms that name a kind of organisation. */
  LEXORIN_GENERAL_COMPANY_KEYWORDS = 78,
  /* Given names and surnames of Indonesia. */
  LEXORIN_GENERAL_INDONESIAN_NAMES = 83,
  /* Given names and surnames of Nigeria, Ghana and South Africa. */
  LEXORIN_GENERAL_AFRICAN_NAMES = 84,
  /* Company phrases of one, two and three lowered words, joined by single
   * blanks ("consulting", "real estate"). */
  LEXORIN_GENERAL_ONE_WORD_PHRASES = 95,
  LEXORIN_GENERAL_TWO_WORD_PHRASES = 96,
  LEXORIN_GENERAL_THREE_WORD_PHRASES = 97
};

/* Western-European lists (WordSearchEupID, code page 1252). */
enum {
  /* Legal forms of France, French-speaking Belgium and Switzerland. */
  LEXORIN_WESTERN_FRENCH_FORMS = 1,
  /* Given names and surnames of the French-speaking countries. */
  LEXORIN_WESTERN_FRENCH_NAMES = 14,
  /* Legal forms of Germany, Austria, German-speaking Switzerland. */
  LEXORIN_WESTERN_GERMAN_FORMS = 16,
  /* Legal forms of the Netherlands and of Dutch-speaking Belgium. */
  LEXORIN_WESTERN_DUTCH_FORMS = 31,
  /* Given names and surnames of Germany, Austria and Switzerland. */
  LEXORIN_WESTERN_GERMAN_NAMES = 33,
  /* Given names and surnames of Spain, Portugal, Mexico and Brazil. */
  LEXORIN_WESTERN_SPANISH_PORTUGUESE_NAMES = 48,
  /* Legal forms of Spain, Portugal and Latin America. */
  LEXORIN_WESTERN_SPANISH_FORMS = 51,
  /* Legal forms of Italy, San Marino and Italian-speaking Switzerland. */
  LEXORIN_WESTERN_ITALIAN_FORMS = 63,
  /* The AS family: legal forms of the Nordic countries. */
  LEXORIN_WESTERN_AS_FORMS = 70,
  /* Given names and surnames of Italy, the Low Countries and the North. */
  LEXORIN_WESTERN_ITALIAN_DUTCH_NORDIC_NAMES = 74
};

/* Central- and East-European lists (WordSearchEstEupID, code page 1250). */
enum {
  /* Legal forms of Bulgaria, the Baltic states and, transliterated, of
   * Russia, Ukraine and Belarus. */
  LEXORIN_EASTERN_EAST_EUROPEAN_FORMS = 7,
  /* Legal forms of Poland, Czechia, Slovakia, Hungary, the countries of
   * former Yugoslavia and Romania. */
  LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS = 22
};

/* Turkish lists (WordSearchTurkyID, code page 1254). */
enum {
  /* Turkish legal forms and the words of a company's legal name. */
  LEXORIN_TURKISH_FORMS = 7,
  /* Turkish company phrases of one and of two lowered words. */
  LEXORIN_TURKISH_ONE_WORD_PHRASES = 12,
  LEXORIN_TURKISH_TWO_WORD_PHRASES = 13
};

#endif /* CARDFIELDS_LEXORIN_LISTS_H_ */
