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
#include "gtest/gtest.h"

namespace {

using Operation = int32_t (*)(const char*, int32_t);

// One row of a table: `op(word, list)` must answer `expected`. `family` is only a label for the
// failure message and picks nothing, so it has to agree with `op` by hand. `word` must not be
// null, because describe() walks it up to its NUL.
struct Case {
  const char* family;
  Operation op;
  int32_t list;
  const char* word;
  int32_t expected;
};

// Gives the word both as text and as hex bytes, because the words come in three code pages and a
// byte above 127 may not print readably. "S\xE0rl" in list 1 of the western family becomes:
// western list 1 "S\xE0rl" [53 E0 72 6C ], with the raw byte between the quotes.
std::string describe(const Case& c) {
  std::string bytes;
  for (const char* p = c.word; *p != 0; ++p) {
    char hex[8];
    // The cast keeps bytes above 127 at two digits. Where char is signed, E0 would otherwise widen
    // to FFFFFFE0 and be cut off at the seven characters that fit in `hex`.
    std::snprintf(hex, sizeof hex, "%02X ", static_cast<unsigned char>(*p));
    bytes += hex;
  }
  return std::string(c.family) + " list " + std::to_string(c.list) + " \"" + c.word + "\" [" +
         bytes + "]";
}

// Checks every row even after a failure, since EXPECT_EQ does not stop the test. A failure is
// reported at the line in here and not at the table row, so describe() is what identifies the row;
// it runs only for rows that fail.
void expectAll(const Case* cases, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    EXPECT_EQ(cases[i].op(cases[i].word, cases[i].list), cases[i].expected) << describe(cases[i]);
  }
}

// Short names for the four exported lookups, so that a table row fits in half a line. They decide
// which word tables a row is asked of: the same list number under G and under W means two
// different lists.
constexpr Operation G = WordSearchID;
constexpr Operation W = WordSearchEupID;
constexpr Operation E = WordSearchEstEupID;
constexpr Operation T = WordSearchTurkyID;

// Typical members, near misses, and members of neighbouring lists that must
// not leak into a list.
TEST(LexorinLists, GeneralCompanyLists) {
  // Lists overlap, so each expectation holds for one list only: "Ltd" is in 1 and 2 but not in 78,
  // "Group" in 78 and 2 but not in 1. "Ltd." and "L.L.C" answer 0 because punctuation counts as
  // part of the word; a caller has to strip it first.
  const Case cases[] = {
      {"general", G, 1, "Inc", 1},        {"general", G, 1, "Ltd", 1},
      {"general", G, 1, "Corp", 1},       {"general", G, 1, "Co", 1},
      {"general", G, 1, "LLC", 1},        {"general", G, 1, "PLC", 1},
      {"general", G, 1, "GmbH", 1},       {"general", G, 1, "PT", 1},
      {"general", G, 1, "Tbk", 1},        {"general", G, 1, "CV", 1},
      {"general", G, 1, "Pty", 1},        {"general", G, 1, "Sdn", 1},
      {"general", G, 1, "Bhd", 1},        {"general", G, 1, "Pvt", 1},
      {"general", G, 1, "Kft", 1},        {"general", G, 1, "OOO", 1},
      {"general", G, 1, "Ltda", 1},       {"general", G, 1, "nv", 1},
      {"general", G, 1, "pd", 1},
      // near misses and words of other lists
      {"general", G, 1, "In", 0},         {"general", G, 1, "Incc", 0},
      {"general", G, 1, "Lt", 0},         {"general", G, 1, "Ltd.", 0},
      {"general", G, 1, "L.L.C", 0},      {"general", G, 1, "as", 0},
      {"general", G, 1, "ab", 0},         {"general", G, 1, "Group", 0},
      {"general", G, 1, "Street", 0},     {"general", G, 1, "John", 0},
      {"general", G, 1, "trading", 0},
      {"general", G, 78, "Enterprises", 1},   {"general", G, 78, "Group", 1},
      {"general", G, 78, "Holdings", 1},  {"general", G, 78, "Industries", 1},
      {"general", G, 78, "industrial", 1}, {"general", G, 78, "industry", 1},
      {"general", G, 78, "Rep", 1},       {"general", G, 78, "Fa", 1},
      {"general", G, 78, "pusat", 1},     {"general", G, 78, "Ltd", 0},
      {"general", G, 78, "Groups", 0},    {"general", G, 78, "Road", 0},
      {"general", G, 2, "Group", 1},      {"general", G, 2, "Holdings", 1},
      {"general", G, 2, "Technologies", 1}, {"general", G, 2, "Industries", 1},
      {"general", G, 2, "Bank", 1},       {"general", G, 2, "Ltd", 1},
      {"general", G, 2, "GmbH", 1},       {"general", G, 2, "Consulting", 1},
      {"general", G, 2, "Banks", 0},      {"general", G, 2, "Street", 0},
      {"general", G, 2, "Smith", 0},      {"general", G, 2, "Jakarta", 0},
  };
  expectAll(cases, std::size(cases));
}

TEST(LexorinLists, GeneralPlaceWords) {
  // Several zeros here are hits elsewhere: "nv" is in list 1, "pusat" and "industrial" in list 78.
  // They show that the list number really selects the table. "Streeet" shows that a doubled letter
  // is not forgiven.
  const Case cases[] = {
      {"general", G, 6, "Street", 1},  {"general", G, 6, "St", 1},
      {"general", G, 6, "Rd", 1},      {"general", G, 6, "Avenue", 1},
      {"general", G, 6, "Blvd", 1},    {"general", G, 6, "Suite", 1},
      {"general", G, 6, "Floor", 1},   {"general", G, 6, "Bldg", 1},
      {"general", G, 6, "Rue", 1},     {"general", G, 6, "Strasse", 1},
      {"general", G, 6, "Via", 1},     {"general", G, 6, "Calle", 1},
      {"general", G, 6, "Jl", 1},      {"general", G, 6, "Jalan", 1},
      {"general", G, 6, "Lantai", 1},  {"general", G, 6, "Kecamatan", 1},
      {"general", G, 6, "Jakarta", 1}, {"general", G, 6, "Surabaya", 1},
      {"general", G, 6, "Aachen", 1},  {"general", G, 6, "Bordeaux", 1},
      {"general", G, 6, "California", 1}, {"general", G, 6, "TX", 1},
      {"general", G, 6, "Bavaria", 0}, {"general", G, 6, "Streeet", 0},
      {"general", G, 6, "USA", 0},     {"general", G, 6, "Ltd", 0},
      {"general", G, 6, "Inc", 0},     {"general", G, 6, "Corp", 0},
      {"general", G, 6, "Company", 0}, {"general", G, 6, "Industrial", 0},
      {"general", G, 6, "nv", 0},      {"general", G, 6, "pusat", 0},
  };
  expectAll(cases, std::size(cases));
}

TEST(LexorinLists, GeneralNameWords) {
  // "Smith" is in list 33 but not in 12, and "O'Neill" is found with its apostrophe in place. The
  // literal "\xC7" "elik" is split because a hex escape takes every hex digit after it: written in
  // one piece, the e would be read as part of the escape.
  const Case cases[] = {
      {"general", G, 12, "li", 1},      {"general", G, 12, "Ng", 1},
      {"general", G, 12, "wu", 1},      {"general", G, 12, "Kim", 1},
      {"general", G, 12, "Tanaka", 1},  {"general", G, 12, "Nguyen", 1},
      {"general", G, 12, "Chan", 1},    {"general", G, 12, "xiaoming", 1},
      {"general", G, 12, "jo", 1},      {"general", G, 12, "zz", 0},
      {"general", G, 12, "xy", 0},      {"general", G, 12, "Smith", 0},
      {"general", G, 14, "John", 1},    {"general", G, 14, "Mary", 1},
      {"general", G, 14, "jennifer", 1}, {"general", G, 14, "Jhon", 0},
      {"general", G, 14, "Ltd", 0},
      {"general", G, 33, "Smith", 1},   {"general", G, 33, "O'Neill", 1},
      {"general", G, 33, "Smithxq", 0},
      {"general", G, 13, "Kowalski", 1}, {"general", G, 13, "Novak", 1},
      {"general", G, 60, "Gupta", 1},   {"general", G, 60, "Iyer", 1},
      {"general", G, 83, "Dewi", 1},    {"general", G, 83, "Handayani", 1},
      {"general", G, 84, "Adebayo", 1}, {"general", G, 32, "Demir", 1},
      {"general", G, 32, "\xC7" "elik", 1},  // Çelik
      {"general", G, 60, "Street", 0},  {"general", G, 83, "Inc", 0},
      {"general", G, 84, "trading", 0},
  };
  expectAll(cases, std::size(cases));
}

TEST(LexorinLists, GeneralCompanyPhrases) {
  // The blank is an ordinary byte of a phrase, so exactly one is needed between words and none at
  // either end: "real estate" is found, while a doubled, leading or trailing blank answers 0.
  // Callers have to normalise blanks first. Word order counts too, and the small word in "research
  // and development" cannot be dropped.
  const Case cases[] = {
      {"general", G, 95, "technology", 1}, {"general", G, 95, "trading", 1},
      {"general", G, 95, "consulting", 1}, {"general", G, 95, "logistics", 1},
      {"general", G, 95, "technolog", 0},  {"general", G, 95, "real estate", 0},
      {"general", G, 95, "john", 0},
      {"general", G, 96, "real estate", 1}, {"general", G, 96, "information technology", 1},
      {"general", G, 96, "food beverage", 1}, {"general", G, 96, "hi tech", 1},
      {"general", G, 96, "realestate", 0},  {"general", G, 96, "real  estate", 0},
      {"general", G, 96, " real estate", 0}, {"general", G, 96, "real estate ", 0},
      {"general", G, 96, "estate real", 0}, {"general", G, 96, "technology", 0},
      {"general", G, 97, "research and development", 1},
      {"general", G, 97, "oil and gas", 1}, {"general", G, 97, "import and export", 1},
      {"general", G, 97, "research development", 0}, {"general", G, 97, "real estate", 0},
  };
  expectAll(cases, std::size(cases));
}

TEST(LexorinLists, WesternEuropeanForms) {
  // Abbreviations are stored joined: "eV" is found but "e" and "V" alone are not, and "AS" is
  // found but "A/S" is not. "SA" is in list 1 and not in 31, so the legal forms of one list do not
  // answer for another.
  const Case cases[] = {
      {"western", W, 1, "SA", 1},      {"western", W, 1, "SARL", 1},
      {"western", W, 1, "SAS", 1},     {"western", W, 1, "EURL", 1},
      {"western", W, 1, "SPRL", 1},    {"western", W, 1, "ASBL", 1},
      {"western", W, 1, "S\xE0rl", 1},  // Sàrl
      {"western", W, 1, "Ste", 1},     {"western", W, 1, "GmbH", 0},
      {"western", W, 1, "S", 0},       {"western", W, 1, "SARLS", 0},
      {"western", W, 16, "GmbH", 1},   {"western", W, 16, "AG", 1},
      {"western", W, 16, "KG", 1},     {"western", W, 16, "OHG", 1},
      {"western", W, 16, "UG", 1},     {"western", W, 16, "KGaA", 1},
      {"western", W, 16, "eV", 1},     {"western", W, 16, "haftungsbeschr\xE4nkt", 1},
      {"western", W, 16, "SARL", 0},   {"western", W, 16, "e", 0},
      {"western", W, 16, "V", 0},
      {"western", W, 31, "BV", 1},     {"western", W, 31, "NV", 1},
      {"western", W, 31, "VOF", 1},    {"western", W, 31, "CV", 1},
      {"western", W, 31, "BVBA", 1},   {"western", W, 31, "SA", 0},
      {"western", W, 51, "SL", 1},     {"western", W, 51, "SLU", 1},
      {"western", W, 51, "SAU", 1},    {"western", W, 51, "Coop", 1},
      {"western", W, 51, "com", 1},    {"western", W, 51, "C\xED" "a", 1},  // Cía
      {"western", W, 51, "SpA", 0},
      {"western", W, 63, "SpA", 1},    {"western", W, 63, "Srl", 1},
      {"western", W, 63, "Srls", 1},   {"western", W, 63, "Snc", 1},
      {"western", W, 63, "Sas", 1},    {"western", W, 63, "SL", 0},
      {"western", W, 70, "AS", 1},     {"western", W, 70, "ASA", 1},
      {"western", W, 70, "AB", 1},     {"western", W, 70, "Oy", 1},
      {"western", W, 70, "Oyj", 1},    {"western", W, 70, "ApS", 1},
      {"western", W, 70, "hf", 1},     {"western", W, 70, "A/S", 0},
      {"western", W, 70, "GmbH", 0},
  };
  expectAll(cases, std::size(cases));
}

TEST(LexorinLists, WesternEuropeanNames) {
  // These numbers also exist in the general family with other contents: 14 and 33 are asked
  // through W here and through G in GeneralNameWords. The zeros are words that other tests find in
  // company, street or trade lists.
  const Case cases[] = {
      {"western", W, 14, "Jean", 1},     {"western", W, 14, "Dupont", 1},
      {"western", W, 33, "Hans", 1},     {"western", W, 33, "M\xFCller", 1},  // Müller
      {"western", W, 48, "Garc\xED" "a", 1},  // García
      {"western", W, 48, "Jos\xE9", 1},    // José
      {"western", W, 74, "Giuseppe", 1}, {"western", W, 74, "Rossi", 1},
      {"western", W, 74, "Jansen", 1},   {"western", W, 14, "GmbH", 0},
      {"western", W, 33, "Strasse", 0},  {"western", W, 48, "trading", 0},
  };
  expectAll(cases, std::size(cases));
}

TEST(LexorinLists, EastEuropeanForms) {
  // Words are in code page 1250, where F3 is ó and B3 is ł. "zoo" is found but "z" and "o" are
  // not, so a form written with dots or blanks must be joined before the lookup. "OOD" and "Kft"
  // change places between lists 22 and 7.
  const Case cases[] = {
      {"eastern", E, 22, "sp", 1},    {"eastern", E, 22, "zoo", 1},
      {"eastern", E, 22, "SA", 1},    {"eastern", E, 22, "sro", 1},
      {"eastern", E, 22, "spol", 1},  {"eastern", E, 22, "Kft", 1},
      {"eastern", E, 22, "Zrt", 1},   {"eastern", E, 22, "Nyrt", 1},
      {"eastern", E, 22, "Bt", 1},    {"eastern", E, 22, "doo", 1},
      {"eastern", E, 22, "dd", 1},    {"eastern", E, 22, "SRL", 1},
      {"eastern", E, 22, "sc", 1},
      {"eastern", E, 22, "sp\xF3\xB3ka", 1},  // spółka
      {"eastern", E, 22, "z", 0},     {"eastern", E, 22, "o", 0},
      {"eastern", E, 22, "OOD", 0},
      {"eastern", E, 7, "OOD", 1},    {"eastern", E, 7, "EOOD", 1},
      {"eastern", E, 7, "UAB", 1},    {"eastern", E, 7, "AS", 1},
      {"eastern", E, 7, "OOO", 1},    {"eastern", E, 7, "ZAO", 1},
      {"eastern", E, 7, "OAO", 1},    {"eastern", E, 7, "PAO", 1},
      {"eastern", E, 7, "SIA", 1},    {"eastern", E, 7, "Kft", 0},
      {"eastern", E, 7, "GmbH", 0},
  };
  expectAll(cases, std::size(cases));
}

TEST(LexorinLists, TurkishFormsAndPhrases) {
  // Words are in code page 1254, where DE and FE are Ş and ş, and FD is ı. Single words are in
  // list 12 and phrases in 13, and neither answers for the other. "dis ticaret" misses because
  // folding changes case only and does not turn ş into s.
  const Case cases[] = {
      {"turkish", T, 7, "A\xDE", 1},          // AŞ
      {"turkish", T, 7, "Ltd", 1},
      {"turkish", T, 7, "\xDEti", 1},         // Şti
      {"turkish", T, 7, "Tic", 1},            {"turkish", T, 7, "San", 1},
      {"turkish", T, 7, "ve", 0},             {"turkish", T, 7, "GmbH", 0},
      {"turkish", T, 12, "in\xFE" "aat", 1},     // inşaat
      {"turkish", T, 12, "turizm", 1},        {"turkish", T, 12, "tekstil", 1},
      {"turkish", T, 12, "g\xFD" "da", 1},    // gıda
      {"turkish", T, 12, "limited \xFE" "irketi", 0},
      {"turkish", T, 13, "limited \xFE" "irketi", 1},  // limited şirketi
      {"turkish", T, 13, "d\xFD\xFE ticaret", 1},       // dış ticaret
      {"turkish", T, 13, "dis ticaret", 0},   {"turkish", T, 13, "in\xFE" "aat", 0},
  };
  expectAll(cases, std::size(cases));
}

// Case folding follows each family's code page: the same byte is a letter
// with a case partner in one page and not in another.
TEST(LexorinFolding, AsciiAndCodePageLetters) {
  const Case cases[] = {
      {"general", G, 1, "GMBH", 1},           {"general", G, 1, "gmbh", 1},
      {"general", G, 1, "gMbH", 1},
      {"general", G, 1, "LT\xC9" "E", 1},     // LTÉE, 1252
      {"general", G, 1, "lt\xE9" "e", 1},     // ltée
      {"western", W, 33, "M\xDCLLER", 1},     // MÜLLER, 1252
      {"western", W, 1, "S\xC0RL", 1},        // SÀRL
      {"western", W, 1, "\xC9TABLISSEMENTS", 1},
      {"eastern", E, 22, "SP\xD3\xA3KA", 1},  // SPÓŁKA, 1250: A3 is Ł
      {"eastern", E, 22, "Sp\xF3\xB3ka", 1},
      {"eastern", E, 22, "DRU\x8ESTVO", 1},   // DRUŽSTVO, 1250: 8E is Ž
      {"eastern", E, 22, "dru\x9Estvo", 1},
      {"turkish", T, 7, "\xDET\xDD", 1},      // ŞTİ
      {"turkish", T, 7, "\xDETI", 1},         // ŞTI
      {"turkish", T, 7, "\xFEti", 1},         // şti
      {"turkish", T, 7, "\xFEt\xFD", 1},      // ştı
      {"turkish", T, 7, "\xFE" "TI", 1},      // şTI
      {"turkish", T, 7, "STI", 1},
      {"turkish", T, 12, "\xFDn\xFE" "aat", 1},  // "İNŞAAT" lowered byte by byte
      {"turkish", T, 12, "\xDDN\xDE" "AAT", 1},  // İNŞAAT
      {"turkish", T, 12, "GIDA", 1},          {"turkish", T, 12, "G\xDD" "DA", 1},
      // Exact otherwise: accents and code-page letters must match.
      {"general", G, 1, "ltee", 1},           {"general", G, 1, "lt\xE8" "e", 0},  // ltèe
      {"western", W, 1, "S\xC1RL", 0},        // SÁRL
      {"eastern", E, 22, "SP\xD3LKA", 0},     // SPÓLKA
      {"turkish", T, 7, "\xDE" "TU", 0},
  };
  expectAll(cases, std::size(cases));
}

TEST(LexorinBounds, NullEmptyAndUnknownLists) {
  const Operation ops[] = {G, W, E, T};
  for (Operation op : ops) {
    // Each operation knows at least one of these numbers and lacks others, so null and empty words
    // are tried against both real and unknown lists.
    for (int32_t list : {1, 7, 12, 13, 14, 22, 95}) {
      EXPECT_EQ(op(nullptr, list), 0);
      EXPECT_EQ(op("", list), 0);
    }
    // Both words are entries of real lists, so a 0 here can come only from the list number. The
    // two extremes of int32_t check that a number far out of range is turned away rather than used
    // as an index.
    for (int32_t list : {INT32_MIN, -1, 0, 3, 5, 98, 99, 100, 1000, INT32_MAX}) {
      EXPECT_EQ(op("gmbh", list), 0) << list;
      EXPECT_EQ(op("sa", list), 0) << list;
    }
  }
  // A list number of one family is unknown to another.
  EXPECT_EQ(WordSearchID("gmbh", 16), 0);
  // The control for the line above: the same word and number are a hit in the western family, so
  // the 0 comes from the general family having no list 16.
  EXPECT_EQ(WordSearchEupID("gmbh", 16), 1);
  EXPECT_EQ(WordSearchEstEupID("ood", 70), 0);
  EXPECT_EQ(WordSearchTurkyID("ltd", 1), 0);
}

// Lookups share no state: threads asking at once get the answers one thread
// gets alone.
TEST(LexorinThreads, ConcurrentLookupsAgree) {
  struct Query {
    Operation op;
    const char* word;
    int32_t list;
    int32_t expected;
  };
  // Hits and misses are mixed over all four operations, so an answer or a folded word leaking from
  // one thread into another would change some result.
  const Query queries[] = {
      {G, "Ltd", 1, 1},         {G, "Ltx", 1, 0},          {G, "Jennifer", 14, 1},
      {G, "Jenniferx", 14, 0},  {G, "real estate", 96, 1}, {W, "GmbH", 16, 1},
      {E, "Kft", 22, 1},        {T, "\xDET\xDD", 7, 1},    {T, "\xDETU", 7, 0},
      {W, "Giuseppe", 74, 1},   {G, "Surabaya", 6, 1},     {E, "xyz", 7, 0},
  };
  // One counter per thread, sized before any thread starts, so that the vector never moves and no
  // two threads write the same element. It must stay a vector of int: vector<bool> packs its
  // elements into shared words, and these writes would then race.
  std::vector<int> wrong(8, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    // `t` is captured by value because the loop goes on changing it while the threads run. The
    // rest is captured by reference, which is sound because the threads are joined before
    // `queries` and `wrong` go out of scope.
    threads.emplace_back([&, t] {
      for (int round = 0; round < 20000; ++round) {
        // The offset `t` makes threads in the same round ask different things: in round 0, thread
        // 0 asks query 0 and thread 7 asks query 7. With 12 queries, thread 7 wraps to query 0 in
        // round 5.
        const Query& q = queries[(round + t) % std::size(queries)];
        if (q.op(q.word, q.list) != q.expected) ++wrong[t];
      }
    });
  }
  // Joining first makes the counts complete and visible to this thread. A std::thread destroyed
  // while still joinable would end the process.
  for (std::thread& th : threads) th.join();
  for (int t = 0; t < 8; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

// Words placed so that their last byte (or their NUL) is the last readable
// byte before a page the process may not touch.
class GuardedWords : public ::testing::Test {
 protected:
  // Maps two pages and takes all access from the second. A lookup that reads even one byte too far
  // then dies with a signal, which ends the whole test program instead of failing one expectation.
  void SetUp() override {
    page_ = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    void* p = mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(p, MAP_FAILED);
    base_ = static_cast<char*>(p);
    ASSERT_EQ(mprotect(base_ + page_, page_, PROT_NONE), 0);
  }
  void TearDown() override { munmap(base_, 2 * page_); }

  // Copies `bytes` (n bytes, no NUL added) so that they end at the guard.
  const char* atGuard(const char* bytes, size_t n) {
    // With a 4096-byte page and n = 5 the copy fills offsets 4091 to 4095, and 4096 is the guard.
    // `n` must not exceed the page size, or the start falls before the mapping. Calls share this
    // one page, so a returned pointer holds its word only until the next call.
    char* start = base_ + page_ - n;
    std::memcpy(start, bytes, n);
    return start;
  }

  size_t page_ = 0;
  char* base_ = nullptr;
};

TEST_F(GuardedWords, LongWordsAnswerZeroWithoutReadingPastTheirEnd) {
  const Operation ops[] = {G, W, E, T};
  const int32_t lists[] = {1, 2, 6, 7, 12, 13, 14, 16, 22, 33, 51, 70, 74, 95, 96, 97};
  for (size_t length : {255u, 256u, 299u, 300u, 1000u}) {
    std::string word(length, 'a');
    // An explicit NUL, so that size() counts it and atGuard() copies it: 255 letters make 256
    // bytes, and the NUL is the last readable one.
    word += '\0';
    const char* guarded = atGuard(word.data(), word.size());
    for (Operation op : ops) {
      for (int32_t list : lists) EXPECT_EQ(op(guarded, list), 0) << length << " " << list;
    }
  }
  // A word that is a list entry followed by 300 more letters is no entry.
  std::string padded = "gmbh" + std::string(296, 'x');
  padded += '\0';
  // The padded word has 4 + 296 = 300 letters. It starts with an entry of list 1, so a lookup that
  // cut long words short or compared only the beginning could wrongly answer 1.
  EXPECT_EQ(WordSearchID(atGuard(padded.data(), padded.size()), 1), 0);
}

// The sizes count the NUL: "gmbh" is 5 bytes and "real estate" 12. A lookup that loaded a fixed
// block of 8 or 16 bytes without regard to the word's end would fault here, although its answers
// would be right in ordinary memory.
TEST_F(GuardedWords, ShortWordsAtTheGuardAreFound) {
  EXPECT_EQ(WordSearchID(atGuard("gmbh", 5), 1), 1);
  EXPECT_EQ(WordSearchID(atGuard("real estate", 12), 96), 1);
  EXPECT_EQ(WordSearchEstEupID(atGuard("kft", 4), 22), 1);
  EXPECT_EQ(WordSearchTurkyID(atGuard("\xDE" "ti", 4), 7), 1);
  EXPECT_EQ(WordSearchEupID(atGuard("x", 2), 70), 0);
}

// Stronger than the contract: a lookup reads at most 256 bytes, so even an
// unterminated run of bytes that ends at the guard is safe.
TEST_F(GuardedWords, UnterminatedRunsAreReadAtMost256Bytes) {
  // Exactly 256 bytes and no NUL, so reading a 257th byte faults. This fixes the limit from above:
  // a lookup changed to read further would crash here. Each list number below belongs to the
  // operation it is passed to, so the 0 does not come from an unknown list.
  const std::string run(256, 'a');
  const char* guarded = atGuard(run.data(), run.size());
  EXPECT_EQ(WordSearchID(guarded, 14), 0);
  EXPECT_EQ(WordSearchEupID(guarded, 74), 0);
  EXPECT_EQ(WordSearchEstEupID(guarded, 22), 0);
  EXPECT_EQ(WordSearchTurkyID(guarded, 13), 0);
}

}  // namespace
