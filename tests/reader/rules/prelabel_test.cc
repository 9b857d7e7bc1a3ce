// The host's first labelling, on the code-page text of single lines and on a
// whole document.
#include "reader/rules/prelabel.h"

#include <string>

#include <gtest/gtest.h>

#include "cardfields/cardfields.h"
#include "cardfields/lexorin.h"
#include "cardfields/lexorin_lists.h"
#include "reader/card/card_reader.h"

namespace {

struct Case {
  const char* text;  // UTF-8
  uint16_t field;
};

void expectFields(int codePage, const std::vector<Case>& cases) {
  cfhost::CodePage page(codePage);
  cfhost::Prelabeler labeler(page);
  for (const Case& k : cases) {
    EXPECT_EQ(labeler.classify(page.fromUtf8(k.text, nullptr)), k.field)
        << k.text << " (code page " << codePage << ")";
  }
}

TEST(Prelabel, LabelsTitles) {
  expectFields(1252, {
      {"Senior Sales Manager", FIELD_TITLE},
      {"Geschäftsführer", FIELD_TITLE},
      {"Directrice Commerciale", FIELD_TITLE},
      {"Direttore Commerciale", FIELD_TITLE},
      {"Directora de Marketing", FIELD_TITLE},
      {"MANAGING DIRECTOR", FIELD_TITLE},
      // A digit or more than six words is no title line.
      {"Manager 2", FIELD_UNASSIGNED},
      {"Ask our sales team about the new manager programme", FIELD_UNASSIGNED},
  });
  expectFields(1254, {{"Genel Müdür", FIELD_TITLE}});
  expectFields(1250, {{"Obchodní ředitel", FIELD_TITLE}, {"Dyrektor Handlowy", FIELD_TITLE}});
}

TEST(Prelabel, LabelsAddressesByStreetWordsAndPostcodes) {
  expectFields(1252, {
      {"100 Main Street, Suite 200", FIELD_ADDRESS},
      {"Industriestraße 12", FIELD_ADDRESS},
      {"Keizersgracht 123", FIELD_ADDRESS},
      {"12, rue de la Paix", FIELD_ADDRESS},
      {"Via Roma 45", FIELD_ADDRESS},
      {"No. 88, Sec. 2, Zhongshan N. Rd.", FIELD_ADDRESS},
      {"75002 Paris", FIELD_ADDRESS},
      {"Springfield, IL 62704-1234", FIELD_ADDRESS},
      {"London EC4Y 1AA", FIELD_ADDRESS},
      {"1015 CJ Amsterdam", FIELD_ADDRESS},
      {"00-514 Warszawa", FIELD_ADDRESS},
      {"110 00 Praha 1", FIELD_ADDRESS},
      // Telephone numbers are no postcodes, however their groups look.
      {"Tel. +49 (0)711 123456-0", FIELD_UNASSIGNED},
      {"Tel: (212) 555 12 34", FIELD_UNASSIGNED},
      {"75002", FIELD_UNASSIGNED},
      // Internet lines are the finders' business, street word or not.
      {"info@mainstreet.com", FIELD_UNASSIGNED},
      {"www.street.com", FIELD_UNASSIGNED},
      {"ACME WIDGETS lnc.", FIELD_UNASSIGNED},
  });
  expectFields(1254, {{"Atatürk Cad. No: 45 Kat: 3", FIELD_ADDRESS},
                      {"34394 Şişli / İstanbul", FIELD_ADDRESS}});
  expectFields(1250, {{"ul. Marszałkowska 84/92", FIELD_ADDRESS},
                      {"Václavské náměstí 12", FIELD_ADDRESS}});
}

TEST(Prelabel, LabelsTwoOrThreeCapitalisedWordsWithANameWord) {
  // The cases rest on "John" being a name word of the installed lists.
  ASSERT_NE(WordSearchID("John", LEXORIN_GENERAL_ENGLISH_GIVEN_NAMES), 0)
      << "the English given names of liblexorin.so.1 "
         "(lexorin/lists/general/014-english-given-names.txt) "
         "does not hold \"John\": the name lists are missing or broken";
  expectFields(1252, {
      {"John Smith", FIELD_NAME},
      {"JOHN SMITH", FIELD_NAME},
      {"John R. Smith", FIELD_NAME},
      {"John smith", FIELD_UNASSIGNED},       // a word not capitalised
      {"John", FIELD_UNASSIGNED},             // one word
      {"John Paul Peter Smith", FIELD_UNASSIGNED},  // four words
      {"J. R. Smith", FIELD_UNASSIGNED},      // two initials
      {"John Smith 2", FIELD_UNASSIGNED},
      {"John Smith Manager", FIELD_TITLE},    // a title word makes it a title
  });
}

TEST(Prelabel, MatchesWordsThroughTheRecognizersConfusions) {
  // Each line reads as its field only when the misread word is taken for
  // the word it stands for.
  expectFields(1250, {{"Inzynier budownictwa", FIELD_TITLE},
                      {"KIEROWNlK PROJEKTU", FIELD_TITLE}});
  expectFields(1254, {{"Satis Muduru", FIELD_TITLE}});
  expectFields(1252, {
      {"Wi1liam Parker", FIELD_NAME},
      {"J0HN SMITH", FIELD_NAME},
      {"40 B0ulevard Haussmann", FIELD_ADDRESS},
      // A company form read with rn for m: no name line.
      {"John GrnbH", FIELD_UNASSIGNED},
  });
}

TEST(Prelabel, AnswersALineAsAFreshLabellerDoesWhateverItSawBefore) {
  // A labeller keeps what it learnt of each word for the word's next line.
  // Words here come back in other roles and other lines: a title word in a
  // name line, a street word in a web address, a name word as a place,
  // misread forms beside the right ones, words whose case alone differs.
  const std::vector<std::string> lines = {
      "John Smith",        "John smith",         "John Smith Manager",
      "Senior Sales Manager", "MANAGER SMITH",   "Main Street 5",
      "www.street.com",
      "Paris Smith",       "75002 Paris",        "Wi1liam Parker",
      "William Parker",    "John GrnbH",         "John GmbH",
      "J0HN SMITH",        "J. R. Smith",        "40 B0ulevard Haussmann",
      "Boulevard Parker",  "Via Roma 45",        "Roma Parker",
  };
  cfhost::CodePage page(1252);
  std::vector<uint16_t> fresh;
  for (const std::string& l : lines) {
    fresh.push_back(cfhost::Prelabeler(page).classify(page.fromUtf8(l, nullptr)));
  }
  cfhost::Prelabeler shared(page);
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t k = 0; k < lines.size(); ++k) {
      const size_t i = pass == 0 ? k : lines.size() - 1 - k;
      EXPECT_EQ(shared.classify(page.fromUtf8(lines[i], nullptr)), fresh[i])
          << lines[i] << " (pass " << pass << ")";
    }
  }
}

TEST(Prelabel, KeepsFieldsTheCardGives) {
  cfhost::CodePages pages;
  cfhost::Card card = cfhost::readCard(R"({"blocks": [{"lines": [
      {"text": "Sales Manager", "box": [0, 0, 99, 9]},
      {"text": "Sales Manager", "box": [0, 20, 99, 29], "field": "unassigned"},
      {"text": "Main Street 5", "box": [0, 40, 99, 49], "field": "company"}]}]})");
  cfhost::toCodePage(card, pages.get(card.codePage));
  cfhost::HostDocument doc;
  doc.load(card);
  cfhost::Prelabeler labeler(pages.get(1252));
  labeler.label(doc, {false, true, true});
  std::vector<uint16_t> codes;
  for (LayoutNode* l : doc.lines()) codes.push_back(doc.code(l));
  EXPECT_EQ(codes, (std::vector<uint16_t>{FIELD_TITLE, FIELD_UNASSIGNED, FIELD_COMPANY}));
}

}  // namespace
