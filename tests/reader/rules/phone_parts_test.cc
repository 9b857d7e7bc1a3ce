// The phone rules: label words and their types, the numbers of printed
// lines in their countries' forms to E.164 and type, and labels carried
// from a line before or from the number before; the E.164 form of a number
// left as text against the library's parse and checks.
#include <phonenumbers/phonenumberutil.h>

#include <gtest/gtest.h>

#include "reader/card/code_page.h"
#include "reader/rules/phone_parts.h"
#include "support/card_generator.h"

namespace {

using cfhost::labelType;
using cfhost::Phone;
using cfhost::PhoneContext;
using cfhost::PhoneType;
using cfhost::phoneTypeName;
using cfhost::splitPhones;
using cfhost::fillInternationalForm;

// Unknown labels come back as voice, the same type "Tel." has, so the flag set through the pointer
// is the only thing that tells "Hotel" from "Tel.". The rows also hold the matching steady across
// case ("MÓVIL"), accents, trailing dots and colons, ASCII or full-width, and phrases of two words
// where the later word decides: "tel. kom." is a cell phone and "Tel/Fax" a fax.
TEST(PhoneParts, LabelsAreWholeWordsOfTheTable) {
  const struct {
    const char* label;
    bool known;
    // For a row whose label is not known this is the fallback, voice, and not a reading of the
    // word.
    PhoneType type;
  } kCases[] = {
      {"Tel.", true, PhoneType::kVoice},        {"T", true, PhoneType::kVoice},
      {"Phone:", true, PhoneType::kVoice},      {"Ph", true, PhoneType::kVoice},
      {"Office", true, PhoneType::kVoice},      {"O", true, PhoneType::kVoice},
      {"Direct", true, PhoneType::kVoice},      {"D.", true, PhoneType::kVoice},
      {"Tél :", true, PhoneType::kVoice},       {"Telefoon", true, PhoneType::kVoice},
      {"Mobile", true, PhoneType::kCell},       {"Mob.", true, PhoneType::kCell},
      {"M.", true, PhoneType::kCell},           {"Cell:", true, PhoneType::kCell},
      {"Cel", true, PhoneType::kCell},          {"Celular", true, PhoneType::kCell},
      {"Móvil", true, PhoneType::kCell},        {"MÓVIL", true, PhoneType::kCell},
      {"Cellulare", true, PhoneType::kCell},    {"Handy", true, PhoneType::kCell},
      {"Mobil:", true, PhoneType::kCell},       {"Kom.", true, PhoneType::kCell},
      {"tel. kom.", true, PhoneType::kCell},    {"GSM", true, PhoneType::kCell},
      {"Cep", true, PhoneType::kCell},          {"Port.", true, PhoneType::kCell},
      {"手機", true, PhoneType::kCell},         {"Fax", true, PhoneType::kFax},
      {"F", true, PhoneType::kFax},             {"Telefax", true, PhoneType::kFax},
      {"Faks:", true, PhoneType::kFax},         {"Tel/Fax", true, PhoneType::kFax},
      {"傳真：", true, PhoneType::kFax},        {"Pager", true, PhoneType::kPager},
      {"Bip", true, PhoneType::kPager},         {"Faksi", true, PhoneType::kFax},
      {"Fax-DW", true, PhoneType::kFax},        {"HP:", true, PhoneType::kCell},
      {"Móvel", true, PhoneType::kCell},        {"Växel", true, PhoneType::kVoice},
      {"\xE2\x98\x8E", true, PhoneType::kVoice},  // the telephone sign
      // Words that only hold a label word.
      {"Reception:", false, PhoneType::kVoice}, {"Accept", false, PhoneType::kVoice},
      {"Celebration", false, PhoneType::kVoice}, {"Fairfax", false, PhoneType::kVoice},
      {"Mom", false, PhoneType::kVoice},        {"Hotel", false, PhoneType::kVoice},
      {"", false, PhoneType::kVoice},           {"1.", false, PhoneType::kVoice},
  };
  for (const auto& c : kCases) {
    // Starts as the opposite of the expected answer, so a labelType that leaves the flag unwritten
    // fails the row instead of passing by chance.
    bool known = !c.known;
    const PhoneType type = labelType(c.label, &known);
    EXPECT_EQ(known, c.known) << c.label;
    // Compared by name so that a mismatch shows readable types instead of bare enum values.
    EXPECT_EQ(phoneTypeName(type), phoneTypeName(c.type)) << c.label;
  }
}

// One number as splitPhones should report it. The label and region of a Phone have no place here;
// the tests that care about them check them on their own.
struct Expected {
  // The exact slice of the line, misread letters and extension text included: "1-407-990-4074 x
  // 21" stays whole here while the 21 also goes to the extension.
  const char* printed;
  // Empty for a number that stays text because the plan cannot read it.
  const char* e164;
  const char* extension;
  PhoneType type;
};

void expectPhones(const std::vector<Phone>& phones, std::initializer_list<Expected> expected,
                  const std::string& line) {
  // Must stay a fatal check, since the loop below indexes phones by the expected count. It leaves
  // only this helper, so the calling test runs on after a mismatch.
  ASSERT_EQ(phones.size(), expected.size()) << line;
  size_t i = 0;
  for (const Expected& e : expected) {
    EXPECT_EQ(phones[i].printed, e.printed) << line;
    EXPECT_EQ(phones[i].e164, e.e164) << line;
    EXPECT_EQ(phones[i].extension, e.extension) << line;
    EXPECT_EQ(phoneTypeName(phones[i].type), phoneTypeName(e.type)) << line;
    ++i;
  }
}

// The type joins two sources. A fax or cell label decides, as in "Celular (81) 1325-3750", but a
// voice label gives way to the plan: "Tel. 06 12 34 56 78" in France is a cell phone because 06 is
// a mobile prefix. The E.164 form drops the national prefix, 0171 1234567 becoming +491711234567,
// except in Italy, where 02 1234 5678 keeps its zero as +390212345678.
TEST(PhoneParts, PrintedNumbersOfEachCountryToE164AndType) {
  const struct {
    const char* line;
    const char* region;
    Expected phone;
  } kCases[] = {
      {"Tel: (407) 990-4074", "US", {"(407) 990-4074", "+14079904074", "", PhoneType::kVoice}},
      {"Phone 1-407-990-4074 x 21", "US",
       {"1-407-990-4074 x 21", "+14079904074", "21", PhoneType::kVoice}},
      {"Tel. 06 12 34 56 78", "FR", {"06 12 34 56 78", "+33612345678", "", PhoneType::kCell}},
      {"Tél : 01 42 68 53 00", "FR", {"01 42 68 53 00", "+33142685300", "", PhoneType::kVoice}},
      {"1. +39 02 1234 5678", "IT",
       {"+39 02 1234 5678", "+390212345678", "", PhoneType::kVoice}},
      {"Cell. 347 123 4567", "IT", {"347 123 4567", "+393471234567", "", PhoneType::kCell}},
      {"Mobil: 0171 1234567", "DE", {"0171 1234567", "+491711234567", "", PhoneType::kCell}},
      {"Fax 030 1234568", "DE", {"030 1234568", "+49301234568", "", PhoneType::kFax}},
      {"Tel. 030 1234567 ext. 12", "DE",
       {"030 1234567 ext. 12", "+49301234567", "12", PhoneType::kVoice}},
      {"T +44 20 7946 0958", "GB", {"+44 20 7946 0958", "+442079460958", "", PhoneType::kVoice}},
      {"Reception: 020 7946 0958", "GB",
       {"020 7946 0958", "+442079460958", "", PhoneType::kVoice}},
      {"Mob. 07911 123456", "GB", {"07911 123456", "+447911123456", "", PhoneType::kCell}},
      {"M. 090 3430 6873", "JP", {"090 3430 6873", "+819034306873", "", PhoneType::kCell}},
      {"Celular (81) 1325-3750", "MX",
       {"(81) 1325-3750", "+528113253750", "", PhoneType::kCell}},
      {"Tel. (11) 3456-7890", "BR", {"(11) 3456-7890", "+551134567890", "", PhoneType::kVoice}},
      {"手機 0912-345-678", "TW", {"0912-345-678", "+886912345678", "", PhoneType::kCell}},
      {"Tel: 852-2345-6789", "HK", {"852-2345-6789", "+85223456789", "", PhoneType::kVoice}},
      {"Cep: 0532 123 45 67", "TR", {"0532 123 45 67", "+905321234567", "", PhoneType::kCell}},
      {"tel. kom. 601 234 567", "PL", {"601 234 567", "+48601234567", "", PhoneType::kCell}},
      {"Móvil: 612 34 56 78", "ES", {"612 34 56 78", "+34612345678", "", PhoneType::kCell}},
      {"Tel. +31 (0)20 123 4567", "NL",
       {"+31 (0)20 123 4567", "+31201234567", "", PhoneType::kVoice}},
      {"Tel. O30 1234567", "DE", {"O30 1234567", "+49301234567", "", PhoneType::kVoice}},
      // Numbers the plan cannot read stay text, typed by their label.
      {"Fax: 12-34", "DE", {"12-34", "", "", PhoneType::kFax}},
      {"Mobile 555-0100", "US", {"555-0100", "", "", PhoneType::kCell}},
  };
  for (const auto& c : kCases) {
    // The label before is empty, so the type can come only from the line itself or from the plan.
    const std::vector<Phone> phones = splitPhones(c.line, PhoneContext{c.region, ""});
    expectPhones(phones, {c.phone}, c.line);
    // The guard is needed because a failed size check in expectPhones does not stop this test, and
    // phones may then be empty.
    if (!phones.empty()) EXPECT_EQ(phones[0].region, c.region) << c.line;
  }
  // A label word with no number after it yields no phone at all, not one with empty fields.
  EXPECT_TRUE(splitPhones("Telephone", PhoneContext{"DE", ""}).empty());
}

TEST(PhoneParts, LabelsCarryFromTheLineBeforeAndTheNumberBefore) {
  const struct {
    const char* line;
    const char* region;
    // Text of the preceding line, used when the line has no label of its own; empty when there is
    // none.
    const char* labelBefore;
    // An initializer_list does not own its elements. They live as long as kCases, so a row must
    // not be copied out to outlive it.
    std::initializer_list<Expected> phones;
  } kCases[] = {
      // A label the finders split off into its own line.
      {": 852-2345-678O", "HK", "Fax",
       {{"852-2345-678O", "+85223456780", "", PhoneType::kFax}}},
      {"0171 1234567", "DE", "Mobil:",
       {{"0171 1234567", "+491711234567", "", PhoneType::kCell}}},
      // The line's own label wins over the line before.
      {"Tel. 030 1234567", "DE", "Fax",
       {{"030 1234567", "+49301234567", "", PhoneType::kVoice}}},
      // Each number with its own label, or the one before it.
      {"Tel. 030 1234567 · Fax 030 1234568", "DE",
       "",
       {{"030 1234567", "+49301234567", "", PhoneType::kVoice},
        {"030 1234568", "+49301234568", "", PhoneType::kFax}}},
      {"Fax 030 1234568 / 030 1234569", "DE", "",
       {{"030 1234568", "+49301234568", "", PhoneType::kFax},
        {"030 1234569", "+49301234569", "", PhoneType::kFax}}},
      {"T 030 1234567 M 0171 1234567", "DE", "",
       {{"030 1234567", "+49301234567", "", PhoneType::kVoice},
        {"0171 1234567", "+491711234567", "", PhoneType::kCell}}},
      // Without a label: the plan's kind.
      {"0171 1234567", "DE", "", {{"0171 1234567", "+491711234567", "", PhoneType::kCell}}},
      {"Fax", "DE", "Tel", {}},
      {"12-34", "DE", "Fax", {{"12-34", "", "", PhoneType::kFax}}},
  };
  for (const auto& c : kCases) {
    expectPhones(splitPhones(c.line, PhoneContext{c.region, c.labelBefore}), c.phones, c.line);
  }
  // The first row once more, because expectPhones does not compare labels. The line starts with a
  // bare colon, so the label stored with the number has to be the one handed in.
  const std::vector<Phone> split = splitPhones(": 852-2345-678O", PhoneContext{"HK", "Fax"});
  ASSERT_EQ(split.size(), 1u);
  EXPECT_EQ(split[0].label, "Fax");
}

// The plain form: the library's parse of the printed text, its validity
// check, and a possible length for a number written with a plus.
Phone libraryFill(const std::string& printed, const std::string& region) {
  using i18n::phonenumbers::PhoneNumber;
  using i18n::phonenumbers::PhoneNumberUtil;
  const PhoneNumberUtil& util = *PhoneNumberUtil::GetInstance();
  Phone phone;
  phone.printed = printed;
  PhoneNumber number;
  // ZZ is the library's code for an unknown region. With it a number parses only if it carries its
  // own country code after a plus, so "030 1234567" without a region ends here with both fields
  // empty.
  if (util.Parse(printed, region.empty() ? "ZZ" : region, &number) !=
      PhoneNumberUtil::NO_PARSING_ERROR) {
    return phone;
  }
  // Looks for an ASCII plus anywhere in the text, so one behind a label word counts too.
  const bool international = printed.find('+') != std::string::npos;
  // Validity tests the number against the plan's ranges, possibility only its length. The looser
  // test is open to numbers with a plus; "(062) 597-7720" has none and must pass the strict one.
  if (!(util.IsValidNumber(number) || (international && util.IsPossibleNumber(number)))) {
    return phone;
  }
  util.Format(number, PhoneNumberUtil::E164, &phone.e164);
  // The E.164 format leaves the extension out, so it is copied separately.
  phone.extension = number.extension();
  return phone;
}

// Compares only the two fields that fillInternationalForm is tested for here. The table and the
// generated lines both go through this check, so neither needs written expectations.
void expectFilledAsTheLibrary(const std::string& printed, const std::string& region) {
  // The E.164 form has to start empty, because one already present is kept and the comparison
  // would then test nothing.
  Phone mine;
  mine.printed = printed;
  fillInternationalForm(mine, region);
  const Phone theirs = libraryFill(printed, region);
  EXPECT_EQ(mine.e164, theirs.e164) << "\"" << printed << "\" in " << region;
  EXPECT_EQ(mine.extension, theirs.extension) << "\"" << printed << "\" in " << region;
}

// Texts of every shape: plain digits and marks, a plus, an extension,
// letters, other scripts' digits, no region.
TEST(PhoneParts, InternationalFormOfATextAsTheLibraryGivesIt) {
  // No expected values: libraryFill works them out for each row. "1-800-FLOWERS", for one, is read
  // through the keypad letters as +18003569377.
  const struct {
    const char* printed;
    const char* region;
  } kCases[] = {
      {"(030) 1234567", "DE"},        {"030 / 123 45 67", "DE"},  {"0049 30 1234567", "DE"},
      {"49 30 1234567", "DE"},        {"+49 30 1234", "DE"},      {"+49 (0) 30 1234567", "DE"},
      {"030 1234567 ext. 12", "DE"},  {"(650) 253-0000 x123", "US"}, {"1-800-FLOWERS", "US"},
      {"(062) 597-7720", "US"},       {"011 44 20 7946 0958", "US"}, {"12-34", "DE"},
      {"(233) 868 l9 25", "TR"},      {"886-9-105-8243", "TW"},   {"00 69 34 92 80", "FR"},
      {"\xD9\xA0\xD9\xA1\xD9\xA2 \xD9\xA3\xD9\xA4\xD9\xA5\xD9\xA6\xD9\xA7\xD9\xA8\xD9\xA9", "EG"},
      {"011 15 2345 6789", "AR"},     {"(11) 92345-6789", "BR"},  {"030 1234567", ""},
      {"+44 20 7946 0958", ""},       {"06 12345678", "XK"},      {"02 1234 5678", "001"},
  };
  for (const auto& c : kCases) expectFilledAsTheLibrary(c.printed, c.region);
  Phone read;
  read.printed = "(030) 1234567";
  // Deliberately not what the printed text gives, which would be +49301234567, so an overwrite
  // cannot go unnoticed.
  read.e164 = "+4930999";
  fillInternationalForm(read, "DE");
  EXPECT_EQ(read.e164, "+4930999");  // an E.164 form the recognizer gave stays
}

// Every line of seeded generated cards, and its text from the first digit
// on, in the card's region and in none.
TEST(PhoneParts, InternationalFormOfGeneratedLinesAsTheLibraryGivesIt) {
  cfhost::CodePages pages;
  // Fixed seeds keep the run repeatable. A failure message names the text and region but not the
  // seed.
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    const cftest::GeneratedCard card = cftest::generateCard(seed);
    cfhost::CodePage& page = pages.get(card.codePage);
    for (const cftest::LineDraft& line : card.lines) {
      // The draft holds text in the card's code page, while both sides of the comparison take
      // UTF-8.
      const std::string text = page.toUtf8(line.text);
      // These characters are all ASCII, so the cut below never falls inside a multi-byte
      // character. An opening bracket or plus counts as the start, which keeps "(407) 990-4074"
      // whole when "Tel: " is cut off.
      const size_t digit = text.find_first_of("+(0123456789");
      if (digit == std::string::npos) continue;
      // The whole line tests how leading words are handled, the cut one the number at the front.
      // When the line already starts with the number the two are equal and the check merely runs
      // twice.
      for (const std::string& printed : {text, text.substr(digit)}) {
        expectFilledAsTheLibrary(printed, card.region);
        expectFilledAsTheLibrary(printed, "");
      }
    }
  }
}

}  // namespace
