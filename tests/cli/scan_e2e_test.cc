// The built program on recognizer output: the example images scanned
// against their expected fields, the hOCR of the same images against their
// expected output, the card that scan and parse --hocr write parsed again,
// several images in one run, and a clear message for each kind of bad
// input.
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program_fixture.h"

namespace {

namespace fs = std::filesystem;

// Runs scan and parse --hocr on the example files in this folder and compares the output with the
// expected files beside them, with the output of a second run, or with a message. The examples are
// only read; whatever a test writes goes to its scratch folder. Each run() replaces the files of
// the run before, but its Outcome holds the text itself, so results of several runs can be
// compared.
const fs::path kImages = CARDFIELDS_IMAGES;

// The recognizer language each example card needs.
std::string ocrLanguageOf(const fs::path& image) {
  // The language is read from the start of the file name: "pl-kowalczyk-bud.hocr" gives "pol", and
  // "us-northwind-analytics.png" falls through to "eng". An example in a further language needs
  // its own line here.
  const std::string name = image.filename().string();
  if (name.rfind("de-", 0) == 0) return "deu";
  if (name.rfind("pl-", 0) == 0) return "pol";
  return "eng";
}

// Compares only the last extension, with its dot, so "pl-kowalczyk-bud.hocr.expected.json" counts
// as ".json" and is not taken for an hOCR file.
std::vector<fs::path> examples(const std::vector<std::string>& extensions) {
  std::vector<fs::path> found;
  for (const auto& e : fs::directory_iterator(kImages)) {
    for (const std::string& x : extensions) {
      if (e.path().extension() == x) found.push_back(e.path());
    }
  }
  // A directory is listed in no fixed order; sorting makes the runs and their failures come in the
  // same order each time.
  std::sort(found.begin(), found.end());
  return found;
}

using Recognizer = cftest::ProgramTest;
using cftest::Outcome;
using cftest::slurp;

TEST_F(Recognizer, ExampleImagesGiveTheirExpectedFields) {
  const std::vector<fs::path> images = examples({".png", ".jpg", ".tif"});
  // The exact count also keeps an empty folder from passing, since the loop would then check
  // nothing. A new example image has to change it.
  ASSERT_EQ(images.size(), 3u);  // one PNG, one JPEG, one TIFF
  for (const fs::path& image : images) {
    // "us-northwind-analytics.png" is checked against "us-northwind-analytics.expected.txt", so
    // two images that differ only in their extension would share one expected file.
    const fs::path golden = image.parent_path() / (image.stem().string() + ".expected.txt");
    ASSERT_TRUE(fs::exists(golden)) << golden << " (make goldens writes it)";
    const Outcome r =
        run("scan " + image.string() + " --ocr-lang " + ocrLanguageOf(image) + " --format text");
    EXPECT_EQ(r.status, 0) << image << "\n" << r.err;
    // The text must match byte for byte, and standard error must stay empty as well, so a new
    // warning fails the test even when the fields are right.
    EXPECT_EQ(r.out, slurp(golden)) << image;
    EXPECT_EQ(r.err, "") << image;
  }
}

TEST_F(Recognizer, HocrOfTheExampleImagesGivesItsExpectedOutput) {
  const std::vector<fs::path> files = examples({".hocr"});
  ASSERT_EQ(files.size(), 3u);
  for (const fs::path& hocr : files) {
    // Keeping ".hocr" in the name separates this file from the one expected for the image of the
    // same stem.
    const fs::path golden = hocr.parent_path() / (hocr.stem().string() + ".hocr.expected.json");
    const Outcome r = run("parse --hocr " + hocr.string());
    EXPECT_EQ(r.status, 0) << hocr << "\n" << r.err;
    EXPECT_EQ(r.out, slurp(golden)) << hocr << " differs from its expected output";
  }
}

TEST_F(Recognizer, TheCardItBuildsParsesToTheSameResult) {
  // From hOCR: exactly the same output, the language and code page
  // included (Polish, code page 1250), with --language and --orientation.
  const std::string hocr = (kImages / "pl-kowalczyk-bud.hocr").string();
  // Each options string begins with its own space because it is appended straight to the
  // arguments.
  for (const std::string options : {"", " --language 253 --orientation 1"}) {
    const Outcome card = run("parse --hocr " + hocr + " --format card" + options);
    ASSERT_EQ(card.status, 0) << card.err;
    EXPECT_NE(card.out.find("\"codePage\": 1250"), std::string::npos) << card.out;
    EXPECT_NE(card.out.find("{\"box\":null}"), std::string::npos);  // a blank
    const Outcome direct = run("parse --hocr " + hocr + options);
    // The options are left out here on purpose: the written card has to carry the language and
    // orientation itself, or the two outputs would differ in the second round.
    const Outcome again = run("parse " + write("card.json", card.out).string());
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, direct.out) << options;
  }
  // From an image, and from standard input.
  const std::string image = (kImages / "us-northwind-analytics.png").string();
  const Outcome card = run("scan " + image + " --format card");
  ASSERT_EQ(card.status, 0) << card.err;
  // The card goes in through standard input, and the result has to equal a direct scan of the same
  // image, so nothing the parser uses may be lost in the card format.
  EXPECT_EQ(run("parse -", card.out).out, run("scan " + image).out);
  EXPECT_EQ(run("parse --hocr - --format card", slurp(kImages / "us-northwind-analytics.hocr"))
                .status, 0);
}

TEST_F(Recognizer, SeveralImagesGiveOneRecordEachAndBadOnesAnErrorRecord) {
  // The good image is given first and last, with a text file and a missing file between them, so
  // the last record shows that the run recovered from both failures.
  const fs::path good = kImages / "us-northwind-analytics.png";
  const fs::path text = write("notes.txt", "not an image\n");
  const fs::path missing = dir_ / "missing.png";
  const Outcome r = run("scan " + good.string() + " " + text.string() + " " + missing.string() +
                        " " + good.string());
  // A file that cannot be read makes the status 2; the run goes on.
  EXPECT_EQ(r.status, 2);
  std::istringstream lines(r.out);
  std::vector<std::string> records;
  for (std::string l; std::getline(lines, l);) records.push_back(l);
  ASSERT_EQ(records.size(), 4u) << r.out;
  // With several images each record is one line of compact JSON, begins with the path as given,
  // and uses the file name without its ending as the card's id.
  EXPECT_EQ(records[0].rfind("{\"image\":\"" + good.string() + "\",\"card\":\"us-northwind-analytics\"", 0), 0u);
  EXPECT_NE(records[0].find("\"company\":\"Northwind Analytics Inc.\""), std::string::npos);
  EXPECT_EQ(records[1], "{\"image\":\"" + text.string() + "\",\"error\":\"not a PNG, JPEG or TIFF image\"}");
  EXPECT_EQ(records[2], "{\"image\":\"" + missing.string() + "\",\"error\":\"cannot open: No such file or directory\"}");
  // The same image must give the same fields before and after the failures. If a record had no
  // card, find would return npos and substr would throw, which fails the test too.
  EXPECT_EQ(records[3].substr(records[3].find(",\"card\"")),
            records[0].substr(records[0].find(",\"card\"")));
  // The failure is reported twice: in the record on standard output and as a message with the path
  // on standard error.
  EXPECT_NE(r.err.find(text.string() + ": not a PNG, JPEG or TIFF image\n"), std::string::npos);
  // Cards as JSON Lines, which parse --jsonl reads.
  const Outcome cards = run("scan " + good.string() + " " + good.string() + " --format card");
  EXPECT_EQ(cards.status, 0) << cards.err;
  const Outcome batch = run("parse --jsonl - --threads 1", cards.out);
  EXPECT_EQ(batch.status, 0) << batch.err;
  EXPECT_NE(batch.out.find("{\"line\":2,\"card\":\"us-northwind-analytics\""), std::string::npos);
}

TEST_F(Recognizer, GivesAClearMessageAndStatusForBadInput) {
  // The first 500 bytes keep the start of a real PNG, so the cut file is still recognized as one
  // and fails as truncated, not as an unknown format.
  const std::string png = slurp(kImages / "us-northwind-analytics.png");
  // The files are written while the table is built, before the first run. Status 1 stands for a
  // file that was read but holds nothing usable, and 2 for a path that cannot be read or a wrong
  // option. Names such as x.png are never created: those cases expect the message about the
  // option, so options have to be checked before the input is opened. The two "qqq" cases differ
  // because --language already supplies the card language, which leaves only the missing
  // recognition data to report.
  struct Case {
    std::string args;
    int status;
    std::string message;
  } cases[] = {
      {"scan " + write("empty.png", "").string(), 1, "empty.png: the file is empty"},
      {"scan " + write("card.json", "{}").string(), 1, "card.json: not a PNG, JPEG or TIFF image"},
      {"scan " + write("cut.png", png.substr(0, 500)).string(), 1, "cut.png: the PNG image is truncated"},
      {"scan " + dir_.string(), 2, ": cannot read: it is a folder, not a file"},
      {"scan " + (dir_ / "none.png").string(), 2, "none.png: cannot open: No such file"},
      {"parse --hocr " + write("bad.hocr", "<html><body>\n<div class='ocr_page'>\n<p></div></p>")
                             .string(),
       1, "bad.hocr: malformed hOCR at line 3: Unexpected end tag : p"},
      {"parse --hocr " + write("plain.html", "<html><body><p>hi</p></body></html>").string(), 1,
       "plain.html: no element of class ocr_page: not an hOCR page"},
      {"parse --hocr " +
           write("blank.hocr", "<html><body><div class='ocr_page' title='bbox 0 0 9 9'>"
                               "<span class='ocr_line'> </span></div></body></html>")
               .string(),
       1, "blank.hocr: no text was recognised"},
      {"parse --hocr " + (dir_ / "none.hocr").string(), 2,
       "cannot open " + (dir_ / "none.hocr").string() + ": No such file or directory"},
      {"parse --hocr " + dir_.string(), 2, "it is a folder, not a file"},
      {"parse " + dir_.string(), 2, "it is a folder, not a file"},
      {"scan x.png --ocr-lang qqq --language de", 2,
       "no recognition data for the language \"qqq\""},
      {"scan x.png --ocr-lang qqq", 2, "the recognizer language \"qqq\" has no card language"},
      {"scan x.png --ocr-lang de+", 2, "is not a list of recognizer languages"},
      {"scan x.png --language xx", 2, "unknown language \"xx\""},
      {"scan x.png --orientation 4", 2, "--orientation"},
      {"parse --hocr x.hocr --jsonl y", 2, "excludes"},
      {"parse x.json --format card", 2, "--format card is for scan and parse --hocr"},
      {"scan", 2, "images is required"},
      {"scan x.png --overlay out.gif", 2, "--overlay takes one image and a file ending in"},
      {"scan x.png y.png --overlay out.svg", 2, "--overlay takes one image"},
  };
  for (const Case& k : cases) {
    const Outcome r = run(k.args);
    EXPECT_EQ(r.status, k.status) << k.args << "\n" << r.err;
    EXPECT_NE(r.err.find(k.message), std::string::npos) << k.args << "\n" << r.err;
    // A failed single run leaves standard output empty, so a caller never takes part of a result
    // for a whole one.
    EXPECT_EQ(r.out, "") << k.args;
  }
}

// The overlay of a scan, in both forms, beside the fields written as asked;
// a folder in its place is a message and status 1.
TEST_F(Recognizer, ScanWritesTheOverlayPicture) {
  const std::string image = (kImages / "us-northwind-analytics.png").string();
  // The ending of the file name alone chooses between the two picture formats.
  const fs::path svg = dir_ / "fields.svg", png = dir_ / "fields.png";
  const Outcome r = run("scan " + image + " --format text --overlay " + svg.string());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Daniel Carter"), std::string::npos);
  const std::string picture = slurp(svg);
  EXPECT_NE(picture.find("<title>us-northwind-analytics: fields</title>"), std::string::npos);
  EXPECT_NE(picture.find("data-field=\"email\""), std::string::npos);
  EXPECT_NE(picture.find("class=\"split\""), std::string::npos) << "e-mail and web share a line";
  // The scanned image is embedded as a data URL, so the SVG can be moved without the image file.
  EXPECT_NE(picture.find("href=\"data:image/png;base64,iVBORw0KGgo"), std::string::npos);

  EXPECT_EQ(run("scan " + image + " --format card --overlay " + png.string()).status, 0);
  // The first eight bytes of every PNG file are this signature, which is enough to tell that the
  // ending was followed.
  EXPECT_EQ(slurp(png).substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));

  // A folder that already has the output's name cannot be opened as a file for writing, which
  // makes the write fail whatever rights the test runs with.
  fs::create_directory(dir_ / "taken.svg");
  const Outcome taken = run("scan " + image + " --overlay " + (dir_ / "taken.svg").string());
  // An output that cannot be written: status 2, as for standard output.
  EXPECT_EQ(taken.status, 2);
  EXPECT_NE(taken.err.find("taken.svg cannot be written"), std::string::npos) << taken.err;
}

TEST_F(Recognizer, LanguageAndOrientationStandInForTheCardsOwn) {
  // The text is Polish but the card says German, so the outcome shows which language was used. The
  // line break inside the raw string is harmless, as the card is parsed as a whole file and not as
  // a batch line.
  const std::string card = write("card.json", R"({"language": "de", "orientation": 0,
      "blocks": [{"lines": [{"text": "Łódź", "box": [0, 0, 99, 9]}]}]})").string();
  const Outcome pl = run("parse " + card + " --language pl --steps none");
  EXPECT_EQ(pl.status, 0) << pl.err;
  EXPECT_NE(pl.out.find("\"language\": \"pl\",\n  \"codePage\": 1250"), std::string::npos) << pl.out;
  EXPECT_NE(pl.out.find("\"text\": \"Łódź\""), std::string::npos);
  // The option takes a number as well as a name like "pl", and the number 36 comes back as the
  // "tel" value.
  const Outcome code = run("parse " + card + " --language 36 --steps none");
  EXPECT_NE(code.out.find("\"tel\": 36"), std::string::npos) << code.out;
  const Outcome own = run("parse " + card + " --steps none");
  // Without the option the card's own "de" applies: Ł and ź each turn into "?" while ó is kept.
  // Under "pl", with code page 1250, all the letters came through.
  EXPECT_NE(own.out.find("\"text\": \"?ód?\""), std::string::npos) << own.out;
  const Outcome rotated = run("parse --hocr " + (kImages / "us-northwind-analytics.hocr").string() +
                              " --orientation 2 --format card");
  EXPECT_NE(rotated.out.find("\"orientation\": 2"), std::string::npos);
}

}  // namespace

namespace {

// A recognised card that cannot be written is a failure naming the output.
TEST_F(Recognizer, AFailedWriteIsAMessageAndStatus2) {
  // The command is built by hand because run() puts its own ">" after the arguments, and the later
  // redirection would win over /dev/full.
  const std::string cmd = std::string(CARDFIELDS_BIN) + " scan " +
                          (kImages / "us-northwind-analytics.png").string() + " >/dev/full 2>" +
                          (dir_ / "err").string();
  const int rc = system(cmd.c_str());
  // WIFEXITED is checked first because WEXITSTATUS means something only for a process that exited
  // by itself.
  EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 2) << rc;
  EXPECT_NE(slurp(dir_ / "err").find("cannot write to standard output: No space left on device"),
            std::string::npos);
}

}  // namespace
