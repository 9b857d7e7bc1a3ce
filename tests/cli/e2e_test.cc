// The built program, run as a user runs it: the example cards against their
// expected output, batches, bad input, formats, steps and word lists.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "program_fixture.h"

#include "cardfields/lexorin.h"

namespace {

namespace fs = std::filesystem;

using Program = cftest::ProgramTest;
using cftest::Outcome;
using cftest::slurp;

// Shared by several tests, so a change here changes their expected output. The comma and semicolon
// in the company name make the vCard test show escaping, and the two address lines must come back
// joined as one address. The batch tests take out the line breaks and replace the id, so the text
// "simple" in quotes must stay where the first search finds it.
const char* const kSimpleCard = R"({"id": "simple", "blocks": [{"lines": [
  {"text": "Jane Doe", "box": [40, 120, 300, 150], "field": "name"},
  {"text": "Sales Manager", "box": [40, 160, 330, 185], "field": "title"},
  {"text": "Acme, Widgets; Inc.", "box": [40, 30, 520, 90], "field": "company"},
  {"text": "Phone: +1 (555) 123-4567", "box": [40, 340, 500, 365], "field": "tel"},
  {"text": "jane.doe@acmewidgets.com", "box": [40, 380, 520, 405], "field": "email"},
  {"text": "www.acmewidgets.com", "box": [40, 420, 450, 445], "field": "url"},
  {"text": "100 Main Street", "box": [40, 260, 500, 285], "field": "address"},
  {"text": "Springfield, IL 62704", "box": [40, 300, 500, 325], "field": "address"}]}]})";

// Each card x.json is compared byte for byte with x.expected.json beside it. The goldens end in
// .json too, so names holding ".expected." are passed over, or they would be parsed as cards.
TEST_F(Program, ExampleCardsGiveTheirExpectedOutput) {
  int cards = 0;
  for (const auto& entry : fs::directory_iterator(CARDFIELDS_EXAMPLES)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".json" || name.find(".expected.") != std::string::npos) {
      continue;
    }
    ++cards;
    // stem() drops only the last extension, so card.json gives card.expected.json.
    const fs::path golden = entry.path().parent_path() /
                            (entry.path().stem().string() + ".expected.json");
    // A missing golden ends the whole test here, while a differing one is only recorded and the
    // loop goes on to the next card.
    ASSERT_TRUE(fs::exists(golden)) << "no expected output for " << name
                                    << " (make goldens writes it)";
    const Outcome r = run("parse " + entry.path().string());
    EXPECT_EQ(r.status, 0) << name << "\n" << r.err;
    EXPECT_EQ(r.out, slurp(golden)) << name << " differs from its expected output; if the "
                                        "change is intended, run make goldens and review the diff";
  }
  // Without this count an empty examples directory would pass, as the loop would compare nothing.
  EXPECT_GT(cards, 0);
}

TEST_F(Program, WritesATextTableAndAVCard) {
  const fs::path card = write("card.json", kSimpleCard);
  // With no steps run, the output rests on the field names given in the card and on the
  // formatting, not on the finders.
  const Outcome text = run("parse " + card.string() + " --format text --steps none");
  EXPECT_EQ(text.status, 0) << text.err;
  // The telephone number appears twice: in its normalised form and, in brackets, as the card
  // spells it. Later lines of one field are indented by nine columns under the first.
  EXPECT_EQ(text.out,
            "Name     Jane Doe\n"
            "         given Jane; family Doe\n"
            "Title    Sales Manager\n"
            "Company  Acme, Widgets; Inc.\n"
            "Tel      voice +15551234567  (+1 (555) 123-4567)\n"
            "E-mail   jane.doe@acmewidgets.com\n"
            "Web      www.acmewidgets.com\n"
            "Address  100 Main Street\n"
            "         Springfield, IL 62704\n"
            "         street 100 Main Street; postcode 62704; locality Springfield; region IL; "
            "country United States\n");
  const Outcome vcard = run("parse " + card.string() + " --format vcard --steps none");
  EXPECT_EQ(vcard.status, 0) << vcard.err;
  // vCard lines end in CRLF. The comma and semicolon of the company are escaped with a backslash,
  // while the line break inside the quoted LABEL parameter is written ^n. The ADR line reaches 75
  // bytes at "Main Str", so it is folded there and goes on after a single space. The UID is
  // compared literally, so it must come out the same on every run.
  EXPECT_EQ(vcard.out,
            "BEGIN:VCARD\r\n"
            "VERSION:4.0\r\n"
            "UID:urn:uuid:35628393-7067-5633-9aba-c6f96452fe06\r\n"
            "FN:Jane Doe\r\n"
            "N:Doe;Jane;;;\r\n"
            "ORG:Acme\\, Widgets\\; Inc.\r\n"
            "TITLE:Sales Manager\r\n"
            "TEL;TYPE=work,voice;VALUE=uri:tel:+15551234567\r\n"
            "EMAIL;TYPE=work:jane.doe@acmewidgets.com\r\n"
            "URL;TYPE=work:http://www.acmewidgets.com\r\n"
            "ADR;TYPE=work;LABEL=\"100 Main Street^nSpringfield, IL 62704\":;;100 Main Str\r\n"
            " eet;Springfield;IL;62704;United States\r\n"
            "END:VCARD\r\n");
}

TEST_F(Program, ReadsACardFromStandardInputAndWarnsOfUnmappableCharacters) {
  // The second argument of run is the text fed to standard input, which the lone dash selects. The
  // Chinese character becomes a question mark in the result, and the exit status stays 0 because
  // this is a warning and not an error.
  const Outcome r = run("parse - --steps none --no-prelabel",
                    R"({"blocks": [{"lines": [{"text": "陳 Chen", "box": [0, 0, 99, 9]}]}]})");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("\"text\": \"? Chen\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"warnings\": ["), std::string::npos);
  EXPECT_NE(r.err.find("<stdin>: warning: blocks[0].lines[0].text: \"陳\" (U+9673)"),
            std::string::npos)
      << r.err;
}

TEST_F(Program, RunsChosenStepsInOrderAndTracesThem) {
  const fs::path card = write("card.json", kSimpleCard);
  // The list mixes short step names with a full one, so both spellings have to be accepted.
  const Outcome r = run("parse " + card.string() + " --steps tel,email,CorTELByTemp --trace");
  EXPECT_EQ(r.status, 0) << r.err;
  const size_t labels = r.err.find("host labels:");
  const size_t tel = r.err.find("after FindTELTemplet");
  const size_t email = r.err.find("after FindEMailTemplet");
  const size_t cortel = r.err.find("after CorTELByTemp (result 0, 1 calls)");
  // These assertions must come before the order checks: npos is the largest size_t, so a missing
  // last step would otherwise count as coming after the others.
  ASSERT_NE(labels, std::string::npos) << r.err;
  ASSERT_NE(tel, std::string::npos) << r.err;
  ASSERT_NE(email, std::string::npos) << r.err;
  ASSERT_NE(cortel, std::string::npos) << r.err;
  EXPECT_LT(labels, tel);
  EXPECT_LT(tel, email);
  EXPECT_LT(email, cortel);
  // A step that was not asked for must leave no trace line.
  EXPECT_EQ(r.err.find("FindCompLogoName"), std::string::npos);
  EXPECT_NE(r.err.find("  1 name       Jane Doe\n"), std::string::npos) << r.err;
  // The JSON result lists the steps that ran.
  EXPECT_NE(r.out.find("\"step\": \"FindTELTemplet\""), std::string::npos);
  EXPECT_EQ(r.out.find("\"step\": \"EnsureNameByEMail\""), std::string::npos);
}

TEST_F(Program, WithoutFirstLabellingUnlabelledLinesStayUnassigned) {
  // Neither line carries a field name, so only the first labelling can give them one. The two runs
  // below differ in nothing but --no-prelabel.
  const fs::path card = write("card.json", R"({"blocks": [{"lines": [
      {"text": "Sales Manager", "box": [0, 0, 99, 9]},
      {"text": "100 Main Street", "box": [0, 20, 99, 29]}]}]})");
  const Outcome on = run("parse " + card.string() + " --steps none --format text");
  EXPECT_EQ(on.out, "Title    Sales Manager\nAddress  100 Main Street\n");
  const Outcome off = run("parse " + card.string() + " --steps none --format text --no-prelabel");
  // Both lines now share one Other heading, the second as an indented continuation, where the run
  // before gave each its own field.
  EXPECT_EQ(off.out, "Other    Sales Manager\n         100 Main Street\n");
}

TEST_F(Program, RejectsEachKindOfBadInputWithMessageAndStatus) {
  // Positions in the messages count from 1. In the first case the stray closing brace is the 14th
  // character of the second line. In the last one the byte 0xE9 is at column 35, and the column
  // reported is 36, that of the z which fails to continue the sequence. The value 40000 is above
  // 32767, the largest a signed 16-bit box edge can hold.
  struct Case {
    const char* content;
    const char* message;
  } cases[] = {
      {"{\"blocks\": [\n  {\"lines\": [}\n]}", "bad.json: malformed JSON at line 2, column 14"},
      {"{\"id\": \"k\", \"blocks\": [{\"lines\": [{\"text\": 7, \"box\": [0,0,1,1]}]}]}",
       "bad.json: card \"k\": blocks[0].lines[0].text: expected a string, got an integer"},
      {"{\"blocks\": [{\"lines\": [{\"text\": \"a\", \"box\": [0,0,1,40000]}]}]}",
       "bad.json: blocks[0].lines[0].box[3] (bottom): 40000 is outside the 16-bit range"},
      {"{\"blocks\": [{\"lines\": [{\"text\": \"a\", \"box\": [0,0,1,1], \"field\": \"fax\"}]}]}",
       "bad.json: blocks[0].lines[0].field: unknown field name \"fax\""},
      {"{\"codePage\": 437, \"blocks\": []}", "bad.json: codePage: unknown code page 437"},
      {"{\"blocks\": [{\"lines\": [{\"text\": \"a\xE9z\", \"box\": [0,0,1,1]}]}]}",
       "bad.json: invalid UTF-8 at line 1, column 36 (in blocks[0].lines[0].text)"},
  };
  for (const Case& k : cases) {
    const Outcome r = run("parse " + write("bad.json", k.content).string());
    // Bad card content gives status 1; bad arguments, tested further down, give 2.
    EXPECT_EQ(r.status, 1) << k.content;
    EXPECT_NE(r.err.find(k.message), std::string::npos) << r.err << "\nwanted: " << k.message;
    // Nothing may reach standard output when the card is rejected, so a caller never sees half a
    // result.
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
  // More nodes than the arena holds.
  std::string big = "{\"blocks\": [{\"lines\": [";
  // Each line takes one node for itself and one for each of its 200 characters, 201 in all. Forty
  // lines need 8040 nodes and fit in 8192; the 41st would bring them to 8241, so the error must
  // name index 40. Changing the text length or the arena size moves that index.
  for (int i = 0; i < 50; ++i) {
    big += (i ? "," : "") + std::string("{\"text\": \"") + std::string(200, 'x') +
           "\", \"box\": [0,0,1999,9]}";
  }
  big += "]}]}";
  const Outcome r = run("parse " + write("big.json", big).string());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("big.json: blocks[0].lines[40]: the card needs more than the 8192 nodes"),
            std::string::npos)
      << r.err;
}

TEST_F(Program, RejectsBadArgumentsWithStatus2) {
  const std::string card = write("card.json", kSimpleCard).string();
  // The arguments are std::string because several are put together from paths made at run time. A
  // card file that does not exist counts as a bad argument here, with status 2, while a file that
  // opens but holds a bad card gives 1.
  struct Case {
    std::string args;
    const char* message;
  } cases[] = {
      {"parse " + card + " --steps email,phone", "unknown step \"phone\""},
      {"parse " + card + " --format xml", "--format"},
      {"parse " + (dir_ / "missing.json").string(), "missing.json: No such file or directory"},
      {"parse --jsonl " + card + " --format vcard", "--jsonl writes JSON records"},
      {"parse", "give a card file"},
      {"lists Ω", "is not in code page 1252"},
      {"frobnicate", "unknown subcommand \"frobnicate\" (known: parse, scan, serve, lists)"},
      {"parse " + card + " --frob", "--frob"},
      {"parse --text " + card + " --hocr " + card, "excludes"},
      {"serve --listen 8080", "--listen \"8080\" is not ADDRESS:PORT"},
      {"serve --listen 127.0.0.1:65536", "is not ADDRESS:PORT"},
      {"serve --listen 192.0.2.1:0", "cannot listen on 192.0.2.1:0"},
      {"serve --workers 0", "--workers"},
  };
  // The serve cases must fail before the server starts to listen, or run would not come back. One
  // port is 65536, one above the highest possible, and one address is from the block reserved for
  // documentation, which a host is not expected to own.
  for (const Case& k : cases) {
    const Outcome r = run(k.args);
    EXPECT_EQ(r.status, 2) << k.args << "\n" << r.err;
    EXPECT_NE(r.err.find(k.message), std::string::npos) << k.args << "\n" << r.err;
  }
}

TEST_F(Program, SaysItsVersion) {
  for (const char* flag : {"--version", "-V"}) {
    const Outcome r = run(flag);
    EXPECT_EQ(r.status, 0) << flag;
    EXPECT_EQ(r.out, "cardfields 1.0.0\n") << flag;
  }
}

// Plain text gets a made-up layout: the card it becomes, written with
// --format card and parsed again, gives what the text gave.
TEST_F(Program, ReadsPlainTextLinesThroughTheCardTheyMake) {
  const std::string text =
      "Jane Doe\nSales Manager\nAcme Widgets Inc.\njane.doe@acmewidgets.com\n"
      "www.acmewidgets.com\n100 Main Street\n";
  // The file name matters: its stem, "pasted", becomes the card's name in the result.
  const fs::path file = write("pasted.txt", text);
  const Outcome json = run("parse --text " + file.string());
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_NE(json.out.find("\"card\": \"pasted\""), std::string::npos);
  EXPECT_NE(json.out.find("\"field\": \"email\""), std::string::npos);
  const Outcome card = run("parse --text " + file.string() + " --format card");
  ASSERT_EQ(card.status, 0) << card.err;
  // The generated card is parsed as an ordinary JSON card, and the whole result must equal the
  // first one. The layout written out therefore has to carry everything that the finders use.
  const Outcome again = run("parse " + write("pasted.json", card.out).string());
  EXPECT_EQ(again.out, json.out);
  EXPECT_EQ(run("parse --text - --format text", text).out,
            run("parse --text " + file.string() + " --format text").out);
  const Outcome bad = run("parse --text " + write("bad.txt", "Jane\n\xc3(\n").string());
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("bad.txt: line 2: invalid UTF-8 at byte 1"), std::string::npos)
      << bad.err;
}

// A final line end adds no empty element, so the size of the result is the number of records, and
// empty text gives 0. A carriage return would stay at the end of its line.
std::vector<std::string> splitLines(const std::string& s) {
  std::vector<std::string> lines;
  std::istringstream in(s);
  std::string l;
  while (std::getline(in, l)) lines.push_back(l);
  return lines;
}

TEST_F(Program, BatchKeepsInputOrderAndReportsBadLines) {
  // 600 cards on 4 threads, with a bad card every 7th line and an empty line.
  std::string input;
  // In a JSONL batch a line break ends the card, so those of the sample must go before it is used
  // as one input line.
  std::string oneLineCard = kSimpleCard;
  oneLineCard.erase(std::remove(oneLineCard.begin(), oneLineCard.end(), '\n'),
                    oneLineCard.end());
  for (int i = 1; i <= 600; ++i) {
    if (i == 300) {
      input += "\n";
    } else if (i % 7 == 0) {
      input += "{\"id\": \"bad" + std::to_string(i) + "\", \"blocks\": 3}\n";
    } else if (i % 11 == 0) {
      input += "{not json\n";
    } else {
      std::string c = oneLineCard;
      // The 8 is the length of the quoted word with its two quotation marks.
      c.replace(c.find("\"simple\""), 8, "\"card" + std::to_string(i) + "\"");
      input += c + "\n";
    }
  }
  const fs::path file = write("cards.jsonl", input);
  const Outcome r = run("parse --jsonl " + file.string() + " --threads 4");
  // One bad line is enough for status 1, although the records of the good cards are still written.
  EXPECT_EQ(r.status, 1);
  const std::vector<std::string> out = splitLines(r.out);
  // The empty line gets a record of its own too, so output record i always belongs to input line
  // i.
  ASSERT_EQ(out.size(), 600u);
  for (int i = 1; i <= 600; ++i) {
    const std::string& rec = out[i - 1];
    const std::string head = "{\"line\":" + std::to_string(i) + ",";
    ASSERT_EQ(rec.rfind(head, 0), 0u) << rec;
    if (i == 300) {
      EXPECT_NE(rec.find("\"error\":\"line 300: empty line"), std::string::npos) << rec;
    } else if (i % 7 == 0) {
      // This input is valid JSON with a wrong type, so the card's id can still be read and is
      // reported with the error. The malformed lines of the next branch have no id to give.
      EXPECT_NE(rec.find("\"card\":\"bad" + std::to_string(i) + "\",\"error\":\"line " +
                         std::to_string(i) + ": blocks: expected an array"),
                std::string::npos)
          << rec;
    } else if (i % 11 == 0) {
      // Two line numbers meet here: the first is the line in the batch, the second the line within
      // the card's own text, which is always 1.
      EXPECT_NE(rec.find("\"error\":\"line " + std::to_string(i) + ": malformed JSON at line 1, column"),
                std::string::npos)
          << rec;
    } else {
      EXPECT_NE(rec.find("\"card\":\"card" + std::to_string(i) + "\""), std::string::npos) << rec;
      EXPECT_EQ(rec.find("\"error\""), std::string::npos) << rec;
    }
  }
  EXPECT_NE(r.err.find("600 cards"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("could not be read"), std::string::npos) << r.err;
}

// Line ends, blank lines where the batch's chunks meet, a last line without
// its end, and more cards than the threads hold at once: every record keeps
// its line number and its place, whatever the thread count.
TEST_F(Program, BatchLineNumbersAtChunkEdgesAndLineEnds) {
  std::string oneLineCard = kSimpleCard;
  oneLineCard.erase(std::remove(oneLineCard.begin(), oneLineCard.end(), '\n'),
                    oneLineCard.end());
  // Blank lines at 32 and 33, and at 64 and 65, stand on both sides of a chunk boundary. A case
  // whose last line is blank needs lastEnded true: without its line end that line would not exist,
  // and the count of records would be one short.
  const struct {
    const char* name;
    int cards;
    std::vector<int> blank;  // line numbers of empty lines
    const char* end;         // line end
    bool lastEnded;
  } kCases[] = {
      {"one card, no line end", 1, {}, "\n", false},
      {"blank lines around the chunk edges", 100, {1, 32, 33, 64, 65, 100}, "\n", true},
      {"CRLF line ends", 70, {31, 40}, "\r\n", false},
      {"many chunks", 1500, {999}, "\n", true},
  };
  for (const auto& c : kCases) {
    std::string input;
    for (int i = 1; i <= c.cards; ++i) {
      const bool blank =
          std::find(c.blank.begin(), c.blank.end(), i) != c.blank.end();
      if (!blank) {
        std::string card = oneLineCard;
        card.replace(card.find("\"simple\""), 8, "\"card" + std::to_string(i) + "\"");
        input += card;
      }
      // A blank line still gets its line end; that end is all there is of it.
      if (i < c.cards || c.lastEnded) input += c.end;
    }
    const fs::path file = write("cards.jsonl", input);
    // From a file, and from standard input (which is tied to the output).
    for (const char* threads : {"1", "2", "7", "-7"}) {
      // A leading minus is only a mark of this table for standard input. It is skipped to get the
      // count, so "-7" runs with 7 threads.
      const bool fromStdin = threads[0] == '-';
      const std::string n = fromStdin ? threads + 1 : threads;
      const Outcome r = fromStdin ? run("parse --jsonl - --threads " + n, input)
                                  : run("parse --jsonl " + file.string() + " --threads " + n);
      const std::string label =
          std::string(c.name) + ", " + n + " threads" + (fromStdin ? ", standard input" : "");
      // The blank lines are the only errors in these inputs, so the status follows from whether
      // the case has any.
      EXPECT_EQ(r.status, c.blank.empty() ? 0 : 1) << label << r.err;
      const std::vector<std::string> out = splitLines(r.out);
      ASSERT_EQ(out.size(), static_cast<size_t>(c.cards)) << label;
      for (int i = 1; i <= c.cards; ++i) {
        const std::string& rec = out[i - 1];
        ASSERT_EQ(rec.rfind("{\"line\":" + std::to_string(i) + ",", 0), 0u) << label << rec;
        if (std::find(c.blank.begin(), c.blank.end(), i) != c.blank.end()) {
          EXPECT_NE(rec.find("\"error\":\"line " + std::to_string(i) + ": empty line"),
                    std::string::npos)
              << label << rec;
        } else {
          EXPECT_NE(rec.find("\"card\":\"card" + std::to_string(i) + "\""), std::string::npos)
              << label << rec;
        }
      }
      EXPECT_NE(r.err.find(std::to_string(c.cards) + " cards"), std::string::npos)
          << label << r.err;
    }
  }
}

TEST_F(Program, BatchRecordsEqualSingleCardResults) {
  std::string input;
  std::vector<fs::path> examples;
  for (const auto& e : fs::directory_iterator(CARDFIELDS_EXAMPLES)) {
    if (e.path().extension() == ".json" &&
        e.path().filename().string().find(".expected.") == std::string::npos) {
      examples.push_back(e.path());
    }
  }
  // Directory order is unspecified; sorting makes the batch the same on every run.
  std::sort(examples.begin(), examples.end());
  ASSERT_FALSE(examples.empty());
  // Each example card on one line, three times over, parsed on 3 threads.
  std::string compact;
  for (int round = 0; round < 3; ++round) {
    for (const fs::path& p : examples) {
      std::string text = slurp(p);
      std::string flat;
      bool inString = false;
      // Spaces and line breaks are dropped outside strings only, so the card fits on one line and
      // its texts stay as they were. A quotation mark after a backslash belongs to the string and
      // does not end it.
      for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' && (i == 0 || text[i - 1] != '\\')) inString = !inString;
        if (!inString && (c == '\n' || c == ' ')) continue;
        flat += c;
      }
      input += flat + "\n";
    }
  }
  const Outcome batch = run("parse --jsonl - --threads 3", input);
  EXPECT_EQ(batch.status, 0) << batch.err;
  const std::vector<std::string> records = splitLines(batch.out);
  ASSERT_EQ(records.size(), 3 * examples.size());
  for (size_t i = 0; i < records.size(); ++i) {
    // The examples were written in three rounds of the same order, so the remainder finds the
    // source: with 4 examples, record index 5 comes from example 1.
    const fs::path& p = examples[i % examples.size()];
    const Outcome single = run("parse " + p.string());
    // The batch record is the single result, compact, behind its line number.
    std::string pretty = single.out;
    const std::string head = "{\"line\":" + std::to_string(i + 1) + ",";
    ASSERT_EQ(records[i].rfind(head, 0), 0u);
    // Both outputs must name the card by the stem of its file, so an example's id has to match its
    // file name.
    EXPECT_NE(pretty.find("\"card\": \"" + p.stem().string() + "\""), std::string::npos);
    EXPECT_NE(records[i].find("\"card\":\"" + p.stem().string() + "\""), std::string::npos);
    // Same lines and codes: compare the compact forms without whitespace.
    std::string a, b = records[i].substr(head.size() - 1);
    b[0] = '{';
    bool inString = false;
    for (size_t k = 0; k < pretty.size(); ++k) {
      const char c = pretty[k];
      if (c == '"' && (k == 0 || pretty[k - 1] != '\\')) inString = !inString;
      if (!inString && (c == '\n' || c == ' ')) continue;
      a += c;
    }
    EXPECT_EQ(a, b) << p;
  }
}

// A card on one line with `lines` address lines (each about 130 bytes of
// output), so that a chunk's records can outgrow a socket's buffer.
std::string oneLineCard(const std::string& id, int lines) {
  std::string card = "{\"id\": \"" + id + "\", \"blocks\": [{\"lines\": [" +
                     "{\"text\": \"Jane Doe\", \"box\": [40, 20, 300, 40], \"field\": \"name\"}," +
                     "{\"text\": \"jane@example.com\", \"box\": [40, 50, 300, 70]}," +
                     "{\"text\": \"Tel +44 20 7946 0958\", \"box\": [40, 80, 300, 100]}";
  for (int k = 0; k < lines; ++k) {
    // Boxes are 10 high and 12 apart, so they never overlap. The tests ask for at most 242 address
    // lines, which keeps the last bottom edge at 3012, well inside 16 bits. At up to 24 characters
    // each they need no more than 6050 nodes, so the card also fits the arena.
    const int y = 110 + 12 * k;
    card += ",{\"text\": \"Room " + std::to_string(k) + ", 12 Long Street\", \"box\": [40, " +
            std::to_string(y) + ", 500, " + std::to_string(y + 10) + "], \"field\": \"address\"}";
  }
  return card + "]}]}";
}

// Standard error of a batch without the times: the count of cards and the
// count of bad ones.
std::string counts(const std::string& err) {
  std::string kept;
  for (const std::string& line : splitLines(err)) {
    // The text is cut before " cards in ", which keeps the count in front of it and drops the time
    // that differs between runs. Lines without that phrase are kept whole.
    const size_t time = line.find(" cards in ");
    kept += (time == std::string::npos ? line : line.substr(0, time)) + "\n";
  }
  return kept;
}

// Worker processes give the thread mode's output byte for byte, and its
// exit status and count of bad cards, from a file and from standard input.
TEST_F(Program, BatchInWorkerProcessesWritesWhatThreadsWrite) {
  const struct {
    const char* name;
    int cards;
    const char* end;
    bool lastEnded;
    int addressLines;  // per card
  } kCases[] = {
      {"no input", 0, "\n", true, 0},
      {"one card, no line end", 1, "\n", false, 1},
      {"bad lines, blank lines and many chunks", 1500, "\n", true, 2},
      {"CRLF line ends, last line without its end", 300, "\r\n", false, 0},
      {"chunks larger than a socket's buffer", 80, "\n", true, 240},
  };
  for (const auto& c : kCases) {
    std::string input;
    for (int i = 1; i <= c.cards; ++i) {
      if (i % 97 == 5 || i == 33) {
        // empty (at a chunk edge too)
      } else if (i % 89 == 7) {
        input += "{not json";
      } else if (i % 71 == 3) {
        input += "{\"id\": \"bad" + std::to_string(i) + "\", \"blocks\": 3}";
      } else if (i % 53 == 9) {
        input += " \t";
      } else {
        // The remainder varies the number of address lines by up to two, so neighbouring records
        // differ in length.
        input += oneLineCard("card" + std::to_string(i), c.addressLines + i % 3);
      }
      if (i < c.cards || c.lastEnded) input += c.end;
    }
    const fs::path file = write("cards.jsonl", input);
    // The thread run is the reference for all the process runs of this case. Its record count is
    // checked by itself first, so that two equally short outputs cannot pass.
    const Outcome threads = run("parse --jsonl " + file.string() + " --threads 3");
    ASSERT_EQ(splitLines(threads.out).size(), static_cast<size_t>(c.cards)) << c.name;
    for (const char* processes : {"1", "2", "7", "-2", "-7"}) {
      const bool fromStdin = processes[0] == '-';
      const std::string n = fromStdin ? processes + 1 : processes;
      const std::string label =
          std::string(c.name) + ", " + n + " processes" + (fromStdin ? ", standard input" : "");
      const Outcome r = fromStdin ? run("parse --jsonl - --processes " + n, input)
                                  : run("parse --jsonl " + file.string() + " --processes " + n);
      EXPECT_EQ(r.status, threads.status) << label << "\n" << r.err;
      // Comparing inside EXPECT_TRUE keeps a failure from printing both outputs, which are large
      // in the last case.
      EXPECT_TRUE(r.out == threads.out) << label << ": the records differ from the threads'";
      EXPECT_EQ(counts(r.err), counts(threads.err)) << label;
    }
  }
}

TEST_F(Program, BatchProcessOptions) {
  const std::string file = write("cards.jsonl", oneLineCard("c1", 0) + "\n").string();
  // 0 processes is the thread mode, which --threads sets.
  const Outcome zero = run("parse --jsonl " + file + " --processes 0 --threads 2");
  EXPECT_EQ(zero.status, 0) << zero.err;
  EXPECT_EQ(splitLines(zero.out).size(), 1u);
  // The two options clash only when the process count is above 0; the run before passes both and
  // succeeds.
  const Outcome both = run("parse --jsonl " + file + " --processes 2 --threads 2");
  EXPECT_EQ(both.status, 2);
  EXPECT_NE(both.err.find("--processes and --threads exclude each other"), std::string::npos)
      << both.err;
  EXPECT_TRUE(both.out.empty());
  const Outcome help = run("parse --help");
  EXPECT_NE(help.out.find("--processes"), std::string::npos) << help.out;
}

// The program's worker processes, once it has started them all: every
// process whose /proc/<pid>/stat names `parent` as its parent, in the order
// they were started.
std::vector<pid_t> childrenOf(pid_t parent, size_t expected) {
  std::vector<std::pair<unsigned long long, pid_t>> children;  // start time, pid
  // Waits at most about 5 seconds, 500 rounds of 10 milliseconds. After that it returns what it
  // has, so the caller must check the size.
  for (int attempt = 0; attempt < 500 && children.size() < expected; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Each round scans afresh, otherwise a worker seen twice would be counted twice.
    children.clear();
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
      const std::string name = entry.path().filename();
      if (name.find_first_not_of("0123456789") != std::string::npos) continue;
      // The fields after the command name, which is in brackets: state,
      // parent, then 17 more up to the start time.
      const std::string stat = slurp(entry.path() / "stat");
      // The command name may itself hold brackets or spaces, so the last closing bracket is the
      // one that ends it.
      const size_t close = stat.rfind(')');
      if (close == std::string::npos) continue;
      std::istringstream fields(stat.substr(close + 1));
      std::string state;
      pid_t ppid = 0;
      if (!(fields >> state >> ppid) || ppid != parent) continue;
      std::string skipped;
      for (int i = 0; i < 17; ++i) fields >> skipped;
      unsigned long long started = 0;
      fields >> started;
      children.emplace_back(started, static_cast<pid_t>(std::stol(name)));
    }
  }
  // Pairs sort by start time first and by pid when two workers started within the same clock tick.
  std::sort(children.begin(), children.end());
  std::vector<pid_t> pids;
  for (const auto& child : children) pids.push_back(child.second);
  return pids;
}

// A worker process killed in the middle of a run: the program names it,
// stops with status 3 instead of waiting for it, writes only records in
// input order, and leaves no worker behind.
TEST_F(Program, BatchReportsAWorkerProcessThatDied) {
  const fs::path out = dir_ / "stdout", err = dir_ / "stderr";
  int input[2];
  ASSERT_EQ(pipe(input), 0);
  const pid_t program = fork();
  ASSERT_GE(program, 0);
  if (program == 0) {
    // The child has to close its own copy of the write end as well: while any copy is open, the
    // program would never see the end of its input.
    dup2(input[0], 0);
    close(input[0]);
    close(input[1]);
    // Output goes to files, not pipes, so the program cannot block on output that nobody reads
    // while the test is still writing cards.
    const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(o, 1);
    dup2(e, 2);
    execl(CARDFIELDS_BIN, CARDFIELDS_BIN, "parse", "--jsonl", "-", "--processes", "3",
          static_cast<char*>(nullptr));
    // Reached only when execl fails. _exit leaves without running the exit handlers or flushing
    // the buffers copied from the test process.
    _exit(127);
  }
  // With the read end open here, a write after the program has gone would not fail, and could
  // block on a full pipe.
  close(input[0]);
  // No card has been sent yet, so the program is still waiting for input and its workers are alive
  // to be found.
  const std::vector<pid_t> workers = childrenOf(program, 3);
  ASSERT_EQ(workers.size(), 3u);
  // The list is in start order, so index 1 is the worker that the message must call 2 of 3.
  ASSERT_EQ(kill(workers[1], SIGKILL), 0);
  std::string cards;
  for (int i = 1; i <= 400; ++i) cards += oneLineCard("card" + std::to_string(i), 0) + "\n";
  // The program may stop reading before the end.
  void (*const previous)(int) = signal(SIGPIPE, SIG_IGN);
  // A write may take only part of the data, so the loop goes on from where it stopped. SIGPIPE is
  // ignored meanwhile, so a program that has stopped reading makes write fail and end the loop
  // instead of killing the test. It is set after the fork, since an ignored signal would stay
  // ignored through exec.
  for (size_t at = 0; at < cards.size();) {
    const ssize_t put = ::write(input[1], cards.data() + at, cards.size() - at);
    if (put <= 0) break;
    at += static_cast<size_t>(put);
  }
  close(input[1]);
  signal(SIGPIPE, previous);
  int status = 0;
  ASSERT_EQ(waitpid(program, &status, 0), program);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
  const std::string message = slurp(err);
  EXPECT_NE(message.find("worker process 2 of 3 (pid " + std::to_string(workers[1]) +
                         ") was killed by signal 9"),
            std::string::npos)
      << message;
  const std::vector<std::string> records = splitLines(slurp(out));
  for (size_t i = 0; i < records.size(); ++i) {
    ASSERT_EQ(records[i].rfind("{\"line\":" + std::to_string(i + 1) + ",", 0), 0u);
  }
  for (pid_t worker : workers) {
    // A dead process keeps its /proc entry until it has been waited for, so this also fails for a
    // worker that was never reaped.
    EXPECT_NE(access(("/proc/" + std::to_string(worker)).c_str(), F_OK), 0)
        << "worker " << worker << " is left behind";
  }
}

TEST_F(Program, ListsTheWordListsThatHoldAWord) {
  // The last word is meant to be in no list and takes the branch for no hits.
  for (const char* word : {"GmbH", "Ltd", "Paris", "qqzzxq"}) {
    std::string expected;
    using Lookup = int32_t (*)(const char*, int32_t);
    // The expected output comes from calling the same four operations directly, so the test holds
    // whatever the lists contain. The order of this table must be the order in which the program
    // prints them.
    const std::pair<const char*, Lookup> ops[] = {{"WordSearchID", WordSearchID},
                                                  {"WordSearchEupID", WordSearchEupID},
                                                  {"WordSearchEstEupID", WordSearchEstEupID},
                                                  {"WordSearchTurkyID", WordSearchTurkyID}};
    int hits = 0;
    for (const auto& [name, op] : ops) {
      for (int list = 0; list < 256; ++list) {
        if (op(word, list) == 0) continue;
        ++hits;
        char head[64];
        // The head is 25 characters wide: 19 for the name, a space, 3 for the list number and 2
        // spaces. The cut at 25 below depends on that width.
        snprintf(head, sizeof head, "%-19s %3d  ", name, list);
        expected += head;
      }
    }
    const Outcome r = run(std::string("lists ") + word);
    EXPECT_EQ(r.status, 0) << r.err;
    if (hits == 0) {
      EXPECT_EQ(r.out, std::string("no list holds \"") + word + "\" (code page 1252)\n");
      continue;
    }
    // Every hit is printed, in operation and list order.
    std::string heads;
    // Only the heads are compared; what follows them on each line is not checked.
    for (const std::string& line : splitLines(r.out)) heads += line.substr(0, 25);
    EXPECT_EQ(heads, expected) << r.out;
  }
}

}  // namespace
