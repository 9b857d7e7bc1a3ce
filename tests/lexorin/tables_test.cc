// The generated tables: the invariants the lookup relies on (groups by
// length, strictly ascending and so free of duplicates, every byte already
// folded, zero padding after the last group; an index that holds every entry
// once, reachable from its home slot, and keeps empty slots), every entry
// found through the exported operation in any letter case, the lists the
// finders ask by name (lexorin_lists.h), and the sizes the lists promise.
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "cardfields/lexorin.h"
#include "cardfields/lexorin_lists.h"
#include "gtest/gtest.h"
#include "word_hash.h"
#include "word_tables.h"

namespace {

using lexorin::WordFamily;
using lexorin::WordList;
using Operation = int32_t (*)(const char*, int32_t);

// A list the finders ask, by its name in lexorin_lists.h, and the file
// that says what it holds.
struct NamedList {
  int32_t number;
  const char* source;
};

struct FamilyUnderTest {
  const WordFamily* family;
  Operation op;
  lexorin::CodePage page;
  std::vector<NamedList> lists;  // ascending numbers
};

const std::vector<FamilyUnderTest>& families() {
  static const std::vector<FamilyUnderTest> all = {
      {&lexorin::kGeneralFamily, WordSearchID, lexorin::CodePage::k1252,
        {{LEXORIN_GENERAL_COMPANY_DESIGNATORS, "general/001-company-designators.txt"},
         {LEXORIN_GENERAL_COMPANY_NAME_ENDINGS, "general/002-company-name-endings.txt"},
         {LEXORIN_GENERAL_PLACE_WORDS, "general/006-place-words.txt"},
         {LEXORIN_GENERAL_EAST_ASIAN_NAMES, "general/012-east-asian-names.txt"},
         {LEXORIN_GENERAL_CENTRAL_EUROPEAN_NAMES, "general/013-central-european-names.txt"},
         {LEXORIN_GENERAL_ENGLISH_GIVEN_NAMES, "general/014-english-given-names.txt"},
         {LEXORIN_GENERAL_TURKIC_NAMES, "general/032-turkic-names.txt"},
         {LEXORIN_GENERAL_ENGLISH_SURNAMES, "general/033-english-surnames.txt"},
         {LEXORIN_GENERAL_SOUTH_ASIAN_NAMES, "general/060-south-asian-names.txt"},
         {LEXORIN_GENERAL_COMPANY_KEYWORDS, "general/078-company-keywords.txt"},
         {LEXORIN_GENERAL_INDONESIAN_NAMES, "general/083-indonesian-names.txt"},
         {LEXORIN_GENERAL_AFRICAN_NAMES, "general/084-african-names.txt"},
         {LEXORIN_GENERAL_ONE_WORD_PHRASES, "general/095-company-phrases-one-word.txt"},
         {LEXORIN_GENERAL_TWO_WORD_PHRASES, "general/096-company-phrases-two-words.txt"},
         {LEXORIN_GENERAL_THREE_WORD_PHRASES, "general/097-company-phrases-three-words.txt"}}},
      {&lexorin::kWesternFamily, WordSearchEupID, lexorin::CodePage::k1252,
        {{LEXORIN_WESTERN_FRENCH_FORMS, "western/001-french-belgian-forms.txt"},
         {LEXORIN_WESTERN_FRENCH_NAMES, "western/014-french-names.txt"},
         {LEXORIN_WESTERN_GERMAN_FORMS, "western/016-german-forms.txt"},
         {LEXORIN_WESTERN_DUTCH_FORMS, "western/031-dutch-forms.txt"},
         {LEXORIN_WESTERN_GERMAN_NAMES, "western/033-german-names.txt"},
         {LEXORIN_WESTERN_SPANISH_PORTUGUESE_NAMES, "western/048-spanish-portuguese-names.txt"},
         {LEXORIN_WESTERN_SPANISH_FORMS, "western/051-spanish-forms.txt"},
         {LEXORIN_WESTERN_ITALIAN_FORMS, "western/063-italian-forms.txt"},
         {LEXORIN_WESTERN_AS_FORMS, "western/070-as-family-forms.txt"},
         {LEXORIN_WESTERN_ITALIAN_DUTCH_NORDIC_NAMES, "western/074-italian-dutch-nordic-names.txt"}}},
      {&lexorin::kEasternFamily, WordSearchEstEupID, lexorin::CodePage::k1250,
        {{LEXORIN_EASTERN_EAST_EUROPEAN_FORMS, "eastern/007-east-european-forms.txt"},
         {LEXORIN_EASTERN_CENTRAL_EUROPEAN_FORMS, "eastern/022-central-european-forms.txt"}}},
      {&lexorin::kTurkishFamily, WordSearchTurkyID, lexorin::CodePage::k1254,
        {{LEXORIN_TURKISH_FORMS, "turkish/007-turkish-forms.txt"},
         {LEXORIN_TURKISH_ONE_WORD_PHRASES, "turkish/012-turkish-phrases-one-word.txt"},
         {LEXORIN_TURKISH_TWO_WORD_PHRASES, "turkish/013-turkish-phrases-two-words.txt"}}},
  };
  return all;
}

std::string entryAt(const WordList& list, uint32_t length, uint32_t index) {
  return std::string(list.words + list.groupStart[length] + index * length, length);
}

// All entries of a list, in table order.
std::vector<std::string> entriesOf(const WordList& list) {
  std::vector<std::string> out;
  for (uint32_t length = 1; length <= list.maxLength; ++length) {
    const uint32_t size = list.groupStart[length + 1] - list.groupStart[length];
    for (uint32_t i = 0; i < size / length; ++i) out.push_back(entryAt(list, length, i));
  }
  return out;
}

// The families hold exactly the named lists, each read from the file its
// name stands for.
TEST(LexorinTables, FamiliesHoldExactlyTheListsTheFindersAsk) {
  for (const FamilyUnderTest& f : families()) {
    SCOPED_TRACE(f.family->name);
    EXPECT_EQ(f.family->codePage, f.page);
    EXPECT_EQ(f.family->fold, &lexorin::foldTableOf(f.page));
    ASSERT_EQ(f.family->listCount, static_cast<int32_t>(f.lists.size()));
    for (int32_t i = 0; i < f.family->listCount; ++i) {
      EXPECT_EQ(f.family->lists[i].number, f.lists[i].number);
      EXPECT_STREQ(f.family->lists[i].source, f.lists[i].source);
    }
    EXPECT_EQ(f.family->slotCount, f.lists.back().number + 1);
    for (int32_t slot = 0; slot < f.family->slotCount; ++slot) {
      const WordList* list = f.family->slots[slot];
      if (list == nullptr) continue;
      EXPECT_EQ(list->number, slot);
    }
    for (int32_t i = 0; i < f.family->listCount; ++i) {
      EXPECT_EQ(f.family->slots[f.family->lists[i].number], &f.family->lists[i]);
    }
  }
}

TEST(LexorinTables, GroupsAreSortedDuplicateFreeAndFolded) {
  for (const FamilyUnderTest& f : families()) {
    const lexorin::FoldTable& fold = lexorin::foldTableOf(f.page);
    for (int32_t li = 0; li < f.family->listCount; ++li) {
      const WordList& list = f.family->lists[li];
      SCOPED_TRACE(list.source);
      ASSERT_GE(list.maxLength, 1u);
      ASSERT_LE(list.maxLength, 255u);
      EXPECT_EQ(list.groupStart[0], 0u);
      EXPECT_EQ(list.groupStart[1], 0u);  // no empty entry
      uint32_t count = 0;
      for (uint32_t length = 1; length <= list.maxLength; ++length) {
        const uint32_t begin = list.groupStart[length];
        const uint32_t end = list.groupStart[length + 1];
        ASSERT_LE(begin, end);
        ASSERT_EQ((end - begin) % length, 0u) << "length " << length;
        const uint32_t size = (end - begin) / length;
        for (uint32_t i = 0; i < size; ++i) {
          const std::string entry = entryAt(list, length, i);
          if (i > 0) {
            EXPECT_LT(entryAt(list, length, i - 1), entry) << "order or duplicate";
          }
          for (unsigned char c : entry) {
            EXPECT_NE(c, 0);
            EXPECT_EQ(fold[c], c) << "unfolded byte in \"" << entry << "\"";
          }
          EXPECT_NE(entry.front(), ' ');
          EXPECT_NE(entry.back(), ' ');
          EXPECT_EQ(entry.find("  "), std::string::npos);
        }
        count += size;
      }
      EXPECT_GT(list.groupStart[list.maxLength + 1], list.groupStart[list.maxLength]);
      for (uint32_t k = 0; k < 8; ++k) {
        EXPECT_EQ(list.words[list.groupStart[list.maxLength + 1] + k], 0) << "padding";
      }
      EXPECT_EQ(count, list.count);
    }
  }
}

TEST(LexorinTables, IndexHoldsEveryEntryOnceWithinReach) {
  for (const FamilyUnderTest& f : families()) {
    for (int32_t li = 0; li < f.family->listCount; ++li) {
      const WordList& list = f.family->lists[li];
      SCOPED_TRACE(list.source);
      const uint32_t size = 1u << list.indexBits;
      const uint32_t mask = size - 1;
      const uint32_t end = list.groupStart[list.maxLength + 1];
      std::set<uint32_t> offsets;
      uint32_t used = 0;
      for (uint32_t slot = 0; slot < size; ++slot) {
        const uint32_t entry = list.index[slot];
        if (entry == 0) continue;
        ++used;
        const uint32_t n = entry >> lexorin::kSlotLengthShift;
        const uint32_t offset = (entry & lexorin::kSlotOffsetMask) - 1;
        ASSERT_GE(n, 1u);
        ASSERT_LE(n, list.maxLength);
        // The offset is a record boundary inside the group of its length.
        ASSERT_GE(offset, list.groupStart[n]);
        ASSERT_LT(offset, list.groupStart[n + 1]);
        ASSERT_EQ((offset - list.groupStart[n]) % n, 0u);
        ASSERT_LE(offset + n, end);
        EXPECT_TRUE(offsets.insert(offset).second) << "entry indexed twice";
        // No empty slot between the entry's home slot and the entry.
        unsigned char padded[256 + 8] = {};
        std::memcpy(padded, list.words + offset, n);
        for (uint32_t s = lexorin::homeSlot(lexorin::wordHash(padded, n), list.indexBits);
             s != slot; s = (s + 1) & mask) {
          ASSERT_NE(list.index[s], 0u) << "unreachable entry";
        }
      }
      EXPECT_EQ(used, list.count);
      EXPECT_LE(used * 4, size * 3) << "index more than three quarters full";
    }
  }
}

// The finders ask with the words of the card line reader, which breaks words
// at blanks, commas, tabs, hyphens, slashes, underscores, "&", quotes and
// brackets, drops or breaks at full stops, colons and tildes, and keeps an
// apostrophe only after a capital O. An entry holding any of these could
// never be asked; phrase lists hold single blanks between their words.
TEST(LexorinTables, EntriesHoldOnlyWhatTheLineReaderLeavesInAWord) {
  const std::set<std::pair<std::string, int32_t>> phraseLists = {
      {"general", 95}, {"general", 96}, {"general", 97}, {"turkish", 12}, {"turkish", 13}};
  const std::string never = std::string(",\t.-/_&\"()[]{}:~\r\n") + '\xB0';
  for (const FamilyUnderTest& f : families()) {
    for (int32_t li = 0; li < f.family->listCount; ++li) {
      const WordList& list = f.family->lists[li];
      const bool phrases = phraseLists.count({f.family->name, list.number}) != 0;
      for (const std::string& entry : entriesOf(list)) {
        EXPECT_EQ(entry.find_first_of(never), std::string::npos) << list.source << ": " << entry;
        if (!phrases) EXPECT_EQ(entry.find(' '), std::string::npos) << list.source << ": " << entry;
        for (size_t at = entry.find('\''); at != std::string::npos; at = entry.find('\'', at + 1)) {
          EXPECT_TRUE(at > 0 && entry[at - 1] == 'o') << list.source << ": " << entry;
        }
      }
    }
  }
}

// For each folded byte, a byte that folds to it, preferring another one (the
// capital): lookups must find the entry spelt with it too.
std::string unfold(const std::string& entry, const lexorin::FoldTable& fold) {
  std::string out = entry;
  for (char& c : out) {
    for (int b = 0; b < 256; ++b) {
      if (b != static_cast<unsigned char>(c) && fold[b] == static_cast<unsigned char>(c)) {
        c = static_cast<char>(b);
        break;
      }
    }
  }
  return out;
}

TEST(LexorinTables, EveryEntryIsFoundInAnyCase) {
  for (const FamilyUnderTest& f : families()) {
    const lexorin::FoldTable& fold = lexorin::foldTableOf(f.page);
    for (int32_t li = 0; li < f.family->listCount; ++li) {
      const WordList& list = f.family->lists[li];
      size_t misses = 0;
      for (const std::string& entry : entriesOf(list)) {
        const std::string capital = unfold(entry, fold);
        if (f.op(entry.c_str(), list.number) != 1 || f.op(capital.c_str(), list.number) != 1) {
          if (++misses <= 5) ADD_FAILURE() << list.source << ": \"" << entry << "\"";
        }
      }
      EXPECT_EQ(misses, 0u) << list.source;
    }
  }
}

// Words one byte away from an entry (first, middle or last byte changed)
// answer exactly as membership in the list's own entries says, which
// exercises the search among entries that share their first eight bytes.
TEST(LexorinTables, NearMissesAnswerLikeTheEntrySet) {
  for (const FamilyUnderTest& f : families()) {
    const lexorin::FoldTable& fold = lexorin::foldTableOf(f.page);
    for (int32_t li = 0; li < f.family->listCount; ++li) {
      const WordList& list = f.family->lists[li];
      const std::vector<std::string> entries = entriesOf(list);
      const std::set<std::string> members(entries.begin(), entries.end());
      size_t wrong = 0;
      for (const std::string& entry : entries) {
        for (size_t at : {size_t{0}, entry.size() / 2, entry.size() - 1}) {
          for (int delta : {1, -1}) {
            std::string variant = entry;
            variant[at] = static_cast<char>(static_cast<unsigned char>(variant[at]) + delta);
            if (variant[at] == 0) continue;
            std::string folded = variant;
            for (char& c : folded) c = static_cast<char>(fold[static_cast<unsigned char>(c)]);
            const int32_t expected = members.count(folded) != 0 ? 1 : 0;
            if (f.op(variant.c_str(), list.number) != expected && ++wrong <= 5) {
              ADD_FAILURE() << list.source << ": \"" << variant << "\" expected " << expected;
            }
          }
        }
      }
      EXPECT_EQ(wrong, 0u) << list.source;
    }
  }
}

size_t countOf(const WordFamily& family, int32_t number) {
  const WordList* list = family.slots[number];
  return list == nullptr ? 0 : list->count;
}

// The vocabularies a business-card reader needs, by size.
TEST(LexorinTables, VocabulariesAreLargeEnough) {
  EXPECT_GE(countOf(lexorin::kGeneralFamily, LEXORIN_GENERAL_PLACE_WORDS), 300u);
  const size_t phrases = countOf(lexorin::kGeneralFamily, LEXORIN_GENERAL_ONE_WORD_PHRASES) +
                         countOf(lexorin::kGeneralFamily, LEXORIN_GENERAL_TWO_WORD_PHRASES) +
                         countOf(lexorin::kGeneralFamily, LEXORIN_GENERAL_THREE_WORD_PHRASES);
  EXPECT_GE(phrases, 300u);
  std::set<std::string> names;
  for (int32_t n :
       {LEXORIN_GENERAL_EAST_ASIAN_NAMES, LEXORIN_GENERAL_CENTRAL_EUROPEAN_NAMES,
        LEXORIN_GENERAL_ENGLISH_GIVEN_NAMES, LEXORIN_GENERAL_TURKIC_NAMES,
        LEXORIN_GENERAL_ENGLISH_SURNAMES, LEXORIN_GENERAL_SOUTH_ASIAN_NAMES,
        LEXORIN_GENERAL_INDONESIAN_NAMES, LEXORIN_GENERAL_AFRICAN_NAMES}) {
    for (const std::string& e : entriesOf(*lexorin::kGeneralFamily.slots[n])) names.insert(e);
  }
  for (int32_t n : {LEXORIN_WESTERN_FRENCH_NAMES, LEXORIN_WESTERN_GERMAN_NAMES,
                    LEXORIN_WESTERN_SPANISH_PORTUGUESE_NAMES,
                    LEXORIN_WESTERN_ITALIAN_DUTCH_NORDIC_NAMES}) {
    for (const std::string& e : entriesOf(*lexorin::kWesternFamily.slots[n])) names.insert(e);
  }
  EXPECT_GE(names.size(), 10000u);
}

// Company designators and keywords stay out of the place words, except the
// county abbreviation "co"; otherwise the keyword finder would pass over them.
TEST(LexorinTables, PlaceWordsHoldNoCompanyKeywords) {
  const WordList& places = *lexorin::kGeneralFamily.slots[LEXORIN_GENERAL_PLACE_WORDS];
  std::vector<std::string> shared;
  for (int32_t n : {LEXORIN_GENERAL_COMPANY_DESIGNATORS, LEXORIN_GENERAL_COMPANY_KEYWORDS}) {
    for (const std::string& e : entriesOf(*lexorin::kGeneralFamily.slots[n])) {
      if (WordSearchID(e.c_str(), places.number) != 0) shared.push_back(e);
    }
  }
  EXPECT_EQ(shared, std::vector<std::string>{"co"});
}

}  // namespace
