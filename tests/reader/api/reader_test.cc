// The reader library through its public interfaces only (reader.hpp and
// reader.h, linked as the shared library): the program's bytes for the
// example cards and hOCR pages, the made-up layout of plain text, options and
// bad input failing with their message, and one Reader read from many
// threads at once.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "cardfields/reader.h"
#include "cardfields/reader.hpp"

namespace {

namespace fs = std::filesystem;
using cardfields::Input;
using cardfields::Reader;
using cardfields::ReaderOptions;
using cardfields::Result;

std::string slurp(const fs::path& path) {
  // Binary mode keeps line ends as they are in the file, which the byte comparisons need. A file
  // that cannot be opened gives an empty string, so a missing golden shows up as a failed
  // comparison and not as an exception.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The example cards with their goldens, which the program wrote.
std::vector<fs::path> exampleCards() {
  std::vector<fs::path> cards;
  for (const auto& e : fs::directory_iterator(CARDFIELDS_EXAMPLES)) {
    const std::string name = e.path().filename().string();
    // A golden such as a.expected.json also has the extension .json, so the extension alone would
    // take it for a card; the test on the name keeps it out.
    if (e.path().extension() == ".json" && name.find(".expected.") == std::string::npos) {
      cards.push_back(e.path());
    }
  }
  // Directory iteration has no fixed order. Sorting makes exampleCards().front() the same card on
  // each run.
  std::sort(cards.begin(), cards.end());
  return cards;
}

fs::path expectedOf(const fs::path& card) {
  // replace_extension changes the path in place, hence the copy. Only the last extension is
  // replaced: us-acme-widgets.json becomes us-acme-widgets.expected.json.
  return fs::path(card).replace_extension(".expected.json");
}

// cardfields_read as a string; "NULL: message" on failure.
std::string readC(const std::string& input, const char* options) {
  char* out = cardfields_read(input.data(), input.size(), options);
  if (out == nullptr) return std::string("NULL: ") + cardfields_last_error();
  // The text is copied before the library's buffer is released; s stays valid after
  // cardfields_free.
  std::string s(out);
  cardfields_free(out);
  return s;
}

TEST(ReaderC, WritesTheProgramsJsonForEveryExampleCard) {
  const std::vector<fs::path> cards = exampleCards();
  // With no cards found the loop below would check nothing and the test would pass, so an empty
  // list fails here.
  ASSERT_FALSE(cards.empty());
  for (const fs::path& card : cards) {
    EXPECT_EQ(readC(slurp(card), nullptr), slurp(expectedOf(card))) << card;
    // A successful read leaves an empty message, not a null pointer and not the message of some
    // earlier failure.
    EXPECT_STREQ(cardfields_last_error(), "");
  }
}

TEST(ReaderC, FailsOnBadOptionsAndInputWithTheirMessage) {
  const std::string card = slurp(exampleCards().front());
  // The message is only a part of what must appear in the error. Positions count from 1: the
  // unfinished {"blocks": [ has 12 characters, so the error stands at column 13, and in "Jane
  // \xff" the bad byte is the sixth. A bad language in the options is reported plainly, one in the
  // card with the card's id in front.
  const struct Case {
    std::string input;
    const char* options;
    const char* message;
  } cases[] = {
      {card, "{\"input\": \"pdf\"}",
       "options.input: unknown value \"pdf\" (known: card, hocr, text, image)"},
      {card, "{\"format\": \"card\"}", "options.format: unknown value \"card\""},
      {card, "{\"colour\": \"red\"}", "options.colour: unknown member"},
      {card, "{\"language\": 7}", "options.language: expected a string"},
      {card, "[]", "options: expected a JSON object"},
      {card, "{\"input\": ", "options: expected a JSON object"},
      {card, "{\"language\": \"xx\"}", "unknown language \"xx\""},
      {"{\"blocks\": [{\"lines\": [{\"text\": \"a\", \"box\": [1, 2, 3]}]}]}", nullptr,
       "blocks[0].lines[0].box: expected an array of four integers"},
      {"{\"id\": \"c7\", \"language\": \"xx\", \"blocks\": []}", nullptr,
       "card \"c7\": language: unknown language \"xx\""},
      {"{\"blocks\": [", "{}", "malformed JSON at line 1, column 13"},
      {"<html><body></body></html>", "{\"input\": \"hocr\"}", "no element of class ocr_page"},
      {"Jane \xff", "{\"input\": \"text\"}", "line 1: invalid UTF-8 at byte 6"},
      {"  \n\t\n", "{\"input\": \"text\"}", "no text was recognised"},
      {"not an image", "{\"input\": \"image\"}", "not a PNG, JPEG or TIFF"},
  };
  for (const Case& k : cases) {
    const std::string got = readC(k.input, k.options);
    EXPECT_EQ(got.rfind("NULL: ", 0), 0u) << k.options;
    EXPECT_NE(got.find(k.message), std::string::npos) << got;
  }
  // A null pointer with a length above zero must be answered with null, not read from.
  EXPECT_EQ(cardfields_read(nullptr, 3, nullptr), nullptr);
  cardfields_free(nullptr);
}

TEST(ReaderC, KeepsTheLastErrorPerThread) {
  ASSERT_EQ(cardfields_read("{", 1, nullptr), nullptr);
  std::string other;
  // The new thread first sees an empty message although the main thread has just failed, then
  // fails in its own way. The main thread must afterwards still find its own message, which a
  // shared one would have lost. The join comes before other is read, so the two threads never
  // touch it at the same time.
  std::thread([&] {
    other = cardfields_last_error();
    ASSERT_EQ(cardfields_read("{}", 2, "{\"input\": \"hocr\"}"), nullptr);
  }).join();
  EXPECT_EQ(other, "");
  EXPECT_NE(std::string(cardfields_last_error()).find("malformed JSON"), std::string::npos);
}

TEST(Reader, ReadsHocrAsTheProgramDoes) {
  const Reader reader;
  for (const char* name : {"us-northwind-analytics", "de-bergmann-logistik"}) {
    const fs::path hocr = fs::path(CARDFIELDS_IMAGES) / (std::string(name) + ".hocr");
    // The name passed here is the id of the result, which r.id() returns below. The goldens must
    // have been written with the same id wherever the JSON shows it.
    const Result r = reader.read(slurp(hocr), Input::kHocr, name);
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(r.toJson(), slurp(fs::path(CARDFIELDS_IMAGES) / (std::string(name) +
                                                               ".hocr.expected.json")));
    EXPECT_EQ(r.id(), name);
    EXPECT_EQ(r.toCardJsonLine().find('\n'), std::string::npos);
    EXPECT_NE(r.toCardJson().find("\"blocks\""), std::string::npos);
  }
  // No id is given this time; the checks that follow concern the contents and the derived formats.
  const Result r = reader.read(
      slurp(fs::path(CARDFIELDS_IMAGES) / "us-northwind-analytics.hocr"), Input::kHocr);
  EXPECT_EQ(r.summary().name, "Daniel Carter");
  EXPECT_EQ(r.summary().company, "Northwind Analytics Inc.");
  EXPECT_EQ(r.summary().telephones.size(), 2u);
  // The structured contact: the name in its parts, the numbers typed and in
  // international form, each value with its evidence.
  const cardfields::Contact& c = r.contact();
  EXPECT_EQ(c.name.given, std::vector<std::string>{"Daniel"});
  EXPECT_EQ(c.name.family, std::vector<std::string>{"Carter"});
  EXPECT_EQ(c.organisation.value, "Northwind Analytics Inc.");
  // Stops the test before phones[0] and phones[1] are indexed when the count is wrong.
  ASSERT_EQ(c.phones.size(), 2u);
  EXPECT_EQ(c.phones[0].e164, "+14155550142");
  EXPECT_EQ(c.phones[1].type, "fax");
  EXPECT_EQ(c.uid.rfind("urn:uuid:", 0), 0u);
  // Confidence must lie above 0 and at most at 1: a value without any support is not allowed to
  // appear.
  for (const cardfields::Phone& p : c.phones) {
    EXPECT_FALSE(p.evidence.source.empty());
    EXPECT_GT(p.evidence.confidence, 0.0);
    EXPECT_LE(p.evidence.confidence, 1.0);
  }
  EXPECT_EQ(r.language(), "en-US");
  EXPECT_EQ(r.languageReason(), "chosen");
  EXPECT_EQ(r.toText(), slurp(fs::path(CARDFIELDS_IMAGES) / "us-northwind-analytics.expected.txt"));
  EXPECT_NE(r.toVCard().find("FN:Daniel Carter\r\n"), std::string::npos);
}

TEST(Reader, GivesEveryLineWithItsBoxFieldAndKeywords) {
  const fs::path card = fs::path(CARDFIELDS_EXAMPLES) / "us-acme-widgets.json";
  const Result r = Reader().read(slurp(card));
  ASSERT_TRUE(r.ok()) << r.error();
  const std::string json = r.toJson();
  ASSERT_FALSE(r.lines().empty());
  bool keywords = false;
  for (const cardfields::Line& l : r.lines()) {
    // Rebuilds the box exactly as the indented JSON writes it, one number a line at eight blanks
    // and the closing bracket at six. A change to the JSON's indentation has to be followed here.
    const std::string box = "[\n        " + std::to_string(l.box.left) + ",\n        " +
                            std::to_string(l.box.top) + ",\n        " +
                            std::to_string(l.box.right) + ",\n        " +
                            std::to_string(l.box.bottom) + "\n      ]";
    EXPECT_NE(json.find(box), std::string::npos) << l.text;
    EXPECT_NE(json.find("\"field\": \"" + l.field + "\""), std::string::npos) << l.text;
    // Not every line needs keywords; one line with some is enough for the check after the loop.
    keywords = keywords || !l.keywords.empty();
  }
  EXPECT_TRUE(keywords);
  EXPECT_EQ(r.summary().name, "Jane Doe");
  EXPECT_EQ(r.contact().name.formatted, "Jane Doe");
  EXPECT_EQ(r.languageReason(), "card");
  // The JSON line holds the same members as the indented JSON.
  EXPECT_EQ(r.toJsonLine().find('\n'), std::string::npos);
  EXPECT_EQ(r.toJsonLine().front(), '{');
}

TEST(Reader, LaysPlainTextOutLineBelowLine) {
  // The text mixes a CRLF line end, a blank line and a line with two leading blanks. Six lines
  // carry text, so the ACME line is at index 2, after the blank one has been dropped.
  const std::string text =
      "Jane Doe\r\n\nSenior Sales Manager\n  ACME Widgets Inc.\n"
      "jane.doe@acmewidgets.com\nwww.acmewidgets.com\n100 Main Street\n";
  const Result r = Reader().read(text, Input::kText, "pasted");
  ASSERT_TRUE(r.ok()) << r.error();
  ASSERT_EQ(r.lines().size(), 6u);  // the blank line gives none
  EXPECT_EQ(r.lines()[0].text, "Jane Doe");
  EXPECT_EQ(r.lines()[2].text, "ACME Widgets Inc.");
  // Leading blanks are not kept in the text but move the box right by 16 a blank, here 2 x 16 =
  // 32.
  EXPECT_EQ(r.lines()[2].box.left, r.lines()[0].box.left + 2 * 16);  // the two blanks
  for (size_t i = 1; i < r.lines().size(); ++i) {
    // Strictly greater: a line may not even touch the one above it.
    EXPECT_GT(r.lines()[i].box.top, r.lines()[i - 1].box.bottom) << i;
  }
  EXPECT_EQ(r.id(), "pasted");
  EXPECT_EQ(r.summary().emails, std::vector<std::string>{"jane.doe@acmewidgets.com"});
  EXPECT_EQ(r.summary().urls, std::vector<std::string>{"www.acmewidgets.com"});
  ASSERT_EQ(r.contact().emails.size(), 1u);
  EXPECT_EQ(r.contact().emails[0].address, "jane.doe@acmewidgets.com");
  // Neither call passes an id, unlike the read above, so both interfaces start from the same
  // input.
  EXPECT_EQ(readC(text, "{\"input\": \"text\", \"format\": \"text\"}"),
            Reader().read(text, Input::kText).toText());
}

TEST(Reader, RefusesBadOptionsAndSaysWhich) {
  const struct Case {
    ReaderOptions options;
    const char* message;
  } cases[] = {
      {{.language = "xx"}, "unknown language \"xx\" (known: "},
      {{.codePage = 437}, "unknown code page 437"},
      {{.steps = "email,phone"}, "unknown step \"phone\""},
      {{.orientation = 4}, "orientation 4 is outside 0 to 3"},
      {{.recognizerLanguages = "de+"}, "is not a list of recognizer languages"},
  };
  for (const Case& k : cases) {
    // Bad options do not throw. The reader keeps the error, and each read then returns a failed
    // result with the same message, even for a card that is well formed.
    const Reader reader(k.options);
    EXPECT_FALSE(reader.ok());
    EXPECT_NE(reader.error().find(k.message), std::string::npos) << reader.error();
    const Result r = reader.read("{\"blocks\": []}");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error(), reader.error());
    EXPECT_EQ(r.toJson(), "");
  }
  // A result that no reader made is a failure too, with a message of its own, and its writers give
  // empty strings.
  const Result none;
  EXPECT_FALSE(none.ok());
  EXPECT_EQ(none.error(), "nothing read");
  EXPECT_EQ(none.toVCard(), "");
}

TEST(Reader, OptionsStandInForTheCardsOwnMembers) {
  const std::string card = slurp(fs::path(CARDFIELDS_EXAMPLES) / "us-acme-widgets.json");
  // Both options win over what the card says. The reason reads "options" here, where the same card
  // read without them gives "card".
  const Result given = Reader({.language = "de", .codePage = 1250}).read(card);
  ASSERT_TRUE(given.ok()) << given.error();
  EXPECT_EQ(given.language(), "de");
  EXPECT_EQ(given.languageReason(), "options");
  EXPECT_NE(given.toJson().find("\"codePage\": 1250"), std::string::npos);
  std::string steps;
  // The callback appends, so steps collects the trace of the whole read. It captures steps by
  // reference, which is fine because the Reader is a temporary that is gone at the end of this
  // statement. With only the email step chosen, the URL finder must leave no trace.
  const Result traced = Reader({.steps = "email", .trace = [&](const std::string& t) {
                                  steps += t;
                                }}).read(card);
  ASSERT_TRUE(traced.ok());
  EXPECT_NE(steps.find("after FindEMailTemplet"), std::string::npos);
  EXPECT_EQ(steps.find("after FindURLTemplet"), std::string::npos);
}

TEST(Reader, ReadsFromManyThreadsAtOnceAsFromOne) {
  std::vector<std::string> cards, expected;
  for (const fs::path& card : exampleCards()) {
    // Cards and goldens are pushed in pairs, so one index k serves both vectors. They are read
    // before the threads start and not changed afterwards.
    cards.push_back(slurp(card));
    expected.push_back(slurp(expectedOf(card)));
  }
  const Reader reader;
  constexpr int kThreads = 4;
  // Each thread writes only its own element, so no lock is needed, and the main thread reads the
  // counts after the joins.
  std::vector<int> wrong(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop goes on changing it while the threads run. The other
    // captures are references to objects that outlive the joins.
    threads.emplace_back([&, t] {
      for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < cards.size(); ++i) {
          // Shifts the start by the thread's number: thread 1 begins with card 1 and wraps round
          // to card 0 at the end. Every thread still reads every card, twice in all.
          const size_t k = (i + t) % cards.size();  // threads on different cards
          if (reader.read(cards[k]).toJson() != expected[k]) ++wrong[t];
        }
      }
    });
  }
  for (std::thread& t : threads) t.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

// The contact, summary and lines are made on first use: copies of one
// result asked from several threads at once see the same values, and a
// result without a card (nothing read, bad input) has empty ones.
TEST(Reader, GivesCopiesOfOneResultTheSameValuesFromManyThreads) {
  const fs::path card = fs::path(CARDFIELDS_EXAMPLES) / "us-acme-widgets.json";
  const Result r = Reader().read(slurp(card));
  ASSERT_TRUE(r.ok()) << r.error();
  const std::string line = r.toJsonLine();  // written before any value is asked
  constexpr int kThreads = 4;
  std::vector<std::string> seen(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // copy = r gives each thread its own Result made from one that has not yet been asked for
    // contact, summary or lines. The first requests can therefore fall together in several
    // threads; calling r.contact() before this loop would take that case out of the test.
    threads.emplace_back([&, t, copy = r] {
      seen[t] = copy.contact().name.formatted + "|" + copy.summary().name + "|" +
                std::to_string(copy.lines().size()) + "|" + copy.lines().front().text;
    });
  }
  for (std::thread& t : threads) t.join();
  // The original is asked for its lines only now, after the copies, and must agree with them.
  const std::string expected = "Jane Doe|Jane Doe|" + std::to_string(r.lines().size()) + "|" +
                               r.lines().front().text;
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(seen[t], expected) << "thread " << t;
  // Asking for the derived values must not alter the card behind the result: the JSON line equals
  // the one written before.
  EXPECT_EQ(r.toJsonLine(), line);
  // Covers both ways to have no card, a default result and malformed input. The accessors must
  // then return empty objects that can be used without checking ok() first.
  for (const Result& empty : {Result(), Reader().read("{")}) {
    EXPECT_FALSE(empty.ok());
    EXPECT_TRUE(empty.lines().empty());
    EXPECT_TRUE(empty.summary().name.empty());
    EXPECT_TRUE(empty.contact().name.formatted.empty());
  }
}

}  // namespace
