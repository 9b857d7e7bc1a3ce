// Runs one entry point on a decoded card and checks the invariants.
#include "entry_fuzzer.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "cardfields/cardfields.h"
#include "fuzz_wordlists.h"
#include "support/card.h"
#include "support/card_decoder.h"
#include "support/card_invariants.h"
#include "text/line_text.h"

namespace cffuzz {
namespace {

// Aborts instead of returning an error, so that the fuzzer sees a crash and keeps the input. The
// report goes out first, because nothing runs after the abort.
void fail(const char* what, const std::string& problems, const std::string& detail) {
  std::fprintf(stderr, "%s broke an invariant:\n%s\n%s\n", what, problems.c_str(), detail.c_str());
  std::abort();
}

const char* nameOf(Entry entry) {
  // There is no default case, so a compiler that checks enum switches can point out an Entry added
  // without a name.
  switch (entry) {
    case Entry::FindEMailTemplet: return "FindEMailTemplet";
    case Entry::FindURLTemplet: return "FindURLTemplet";
    case Entry::FindTELTemplet: return "FindTELTemplet";
    case Entry::CorTELByTemp: return "CorTELByTemp";
    case Entry::FindCompLogoName: return "FindCompLogoName";
    case Entry::EnsureNameByEMail: return "EnsureNameByEMail";
    case Entry::FindTailMadeTemplet: return "FindTailMadeTemplet";
  }
  return "?";
}

// The results an entry point may return.
bool resultAllowed(Entry entry, int32_t result) {
  // Two entry points have one permitted answer whatever the card holds: a 0 from FindCompLogoName
  // is reported as a broken invariant, just like a 1 from FindTailMadeTemplet.
  switch (entry) {
    case Entry::FindCompLogoName: return result == 1;
    case Entry::FindTailMadeTemplet: return result == 0;
    default: return result == 0 || result == 1;
  }
}

}  // namespace

// Decodes the bytes into a card and call arguments, takes a snapshot, makes one call and compares
// the card with the snapshot under the rules for that call. A violation never reaches the caller,
// since fail() aborts; the return value is 0 either way.
int runEntry(Entry entry, const uint8_t* data, size_t size) {
  const cftest::DecodedCard in = cftest::decodeCard(data, size);
  // Seed, rate and answer come from the input as well, so the word lists are set anew for each run
  // and before the call that may ask them.
  setWordLists(in.wordSeed, in.wordRate, in.wordAnswer);
  // One arena, table and snapshot for the whole run: mapping them afresh
  // for every input would cost more than the call under test.
  static cftest::CardStorage storage;
  // Being static, the storage and the snapshot are shared by successive runs, so two threads must
  // not be in this function at once.
  static cftest::CardSnapshot before;
  cftest::Card card(storage);
  cftest::buildDecodedCard(in, card);
  // Has to stand between building and calling: earlier it would count the building as a change,
  // later it would miss what the call did.
  before.take(card);
  LayoutNode* line = cftest::targetLine(in, card);
  const uint32_t o = in.orientation;
  int32_t result = 0;
  cftest::CallRules rules;
  switch (entry) {
    case Entry::FindEMailTemplet:
      result = FindEMailTemplet(card.tree(), card.fields(), o);
      rules = cftest::emailFinderRules(o);
      break;
    case Entry::FindURLTemplet:
      result = FindURLTemplet(card.page(), card.tree(), card.fields(), o);
      rules = cftest::urlFinderRules(o);
      break;
    case Entry::FindTELTemplet:
      result = FindTELTemplet(card.tree(), card.fields(), o, in.language);
      rules = cftest::telFinderRules(o);
      break;
    case Entry::CorTELByTemp:
      // The correction works on one line, so an input without a target line ends here, before the
      // call and the check. FindTailMadeTemplet below is called even with a null line.
      if (line == nullptr) return 0;
      result = CorTELByTemp(in.spare, line, in.language, cftest::fieldCodeArgument(in, card));
      rules = cftest::telCorrectionRules(line);
      break;
    case Entry::FindCompLogoName:
      result = FindCompLogoName(card.page(), card.tree(), o, card.fields(), in.language);
      rules = cftest::companyNameRules();
      break;
    case Entry::EnsureNameByEMail:
      result = EnsureNameByEMail(card.pageRef(), card.tree(), o, card.fields(), in.language);
      rules = cftest::nameConfirmationRules(in.language);
      break;
    case Entry::FindTailMadeTemplet:
      result = FindTailMadeTemplet(card.fields(), line, in.language, static_cast<int32_t>(in.spare));
      rules = cftest::noChangeRules();
      break;
  }
  std::string problems = before.check(card, rules);
  // Added to the text from the snapshot check, so one report shows a bad result and bad card
  // changes together.
  if (!resultAllowed(entry, result)) problems += "result " + std::to_string(result) + "\n";
  if (!problems.empty()) fail(nameOf(entry), problems, card.dump());
  return 0;
}

// Runs seven steps on one card without rebuilding it, so each step meets what the earlier ones
// left behind. The snapshot is renewed for each step, which ties a violation to the step that
// caused it. Return values are not looked at here; only changes to the card are checked.
int runSequence(const uint8_t* data, size_t size) {
  const cftest::DecodedCard in = cftest::decodeCard(data, size);
  setWordLists(in.wordSeed, in.wordRate, in.wordAnswer);
  static cftest::CardStorage storage;
  static cftest::CardSnapshot before;
  cftest::Card card(storage);
  cftest::buildDecodedCard(in, card);
  const uint32_t o = in.orientation;
  const int32_t language = in.language;

  // kSteps is the number of steps and sizes the array; it is not placed in the order, and its case
  // below only completes the switch.
  enum Step { kTel, kEMail, kURL, kCorTel, kCompany, kKeys, kName, kSteps };
  Step order[kSteps] = {kTel, kEMail, kURL, kCorTel, kCompany, kKeys, kName};
  // Odd spare words shuffle the calls: a host may call them in any order.
  if (in.spare & 1) {
    // A Fisher-Yates shuffle that takes its choices from the remaining bits, so the same input
    // gives the same order. With spare 21, r starts at 10: i = 6 swaps with 10 % 7 = 3, r becomes
    // 1 and i = 5 swaps with 1, then r is 0 and the rest swap with 0. The result is kKeys, kURL,
    // kName, kCompany, kTel, kEMail, kCorTel.
    uint32_t r = in.spare >> 1;
    for (int i = kSteps - 1; i > 0; --i, r /= 7) std::swap(order[i], order[r % (i + 1)]);
  }
  // Compares with the latest before.take(), so each step must take its snapshot right before its
  // call.
  auto checked = [&](const char* what, const cftest::CallRules& rules) {
    std::string problems = before.check(card, rules);
    if (!problems.empty()) fail(what, problems, card.dump());
  };
  for (Step step : order) {
    switch (step) {
      case kTel:
        before.take(card);
        FindTELTemplet(card.tree(), card.fields(), o, language);
        checked("FindTELTemplet in a run", cftest::telFinderRules(o));
        break;
      case kEMail:
        before.take(card);
        FindEMailTemplet(card.tree(), card.fields(), o);
        checked("FindEMailTemplet in a run", cftest::emailFinderRules(o));
        break;
      case kURL:
        before.take(card);
        FindURLTemplet(card.page(), card.tree(), card.fields(), o);
        checked("FindURLTemplet in a run", cftest::urlFinderRules(o));
        break;
      case kCorTel:
        for (LayoutNode* line : card.lines()) {
          const uint16_t code = card.code(line);
          if (code < FIELD_TEL || code > FIELD_TEL4) continue;
          // Taken again for each line, because the rules passed below are those for a correction
          // of this one line.
          before.take(card);
          CorTELByTemp(0, line, language, code);
          checked("CorTELByTemp in a run", cftest::telCorrectionRules(line));
        }
        break;
      case kCompany:
        before.take(card);
        FindCompLogoName(card.page(), card.tree(), o, card.fields(), language);
        checked("FindCompLogoName in a run", cftest::companyNameRules());
        break;
      case kKeys:
        // The host reads each line into a token record of its own; the
        // card itself must not change.
        before.take(card);
        for (LayoutNode* line : card.lines()) {
          cardfields::LineText text;
          if (!text.read(line)) continue;
          int16_t count = 0, index = -1;
          FindCompKey(&text.tokens, &count, &index, text.copy, language);
        }
        // One check covers the whole loop, so a report does not tell which line's call changed the
        // card.
        checked("FindCompKey in a run", cftest::noChangeRules());
        break;
      case kName:
        before.take(card);
        EnsureNameByEMail(card.pageRef(), card.tree(), o, card.fields(), language);
        checked("EnsureNameByEMail in a run", cftest::nameConfirmationRules(language));
        break;
      case kSteps:
        break;
    }
  }
  return 0;
}

// Needs no card: the bytes are decoded straight into a token record, which lets FindCompKey meet
// records that did not come from reading a line. The record is compared with its snapshot
// afterwards.
int runCompKey(const uint8_t* data, size_t size) {
  const cftest::DecodedTokens in = cftest::decodeTokens(data, size);
  setWordLists(in.wordSeed, in.wordRate, 1);
  cftest::TokenRecord record(in);
  const cftest::TokenSnapshot before(record);
  const int32_t result = FindCompKey(record.tokens(), record.keywordCount(), record.keywordIndex(),
                                     record.lineText(), in.language);
  std::string problems = before.check(record, in.language);
  // The only accepted result is 1, whatever the tokens hold.
  if (result != 1) problems += "result " + std::to_string(result) + "\n";
  if (!problems.empty()) fail("FindCompKey", problems, "");
  return 0;
}

}  // namespace cffuzz
