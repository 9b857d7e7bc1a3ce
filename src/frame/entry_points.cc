// The exported functions. Each picks its workers by language code, builds
// them on its own stack, runs them and returns an integer; nothing outlives
// the call.
#include "cardfields/cardfields.h"
#include "company/company_key_finder.h"
#include "company/logo_name_finder.h"
#include "frame/language_groups.h"
#include "internet/email_finder.h"
#include "internet/url_finder.h"
#include "person/email_name_confirmer.h"
#include "phone/tel_corrector.h"
#include "phone/tel_finder.h"

using namespace cardfields;

extern "C" {

int32_t FindEMailTemplet(LayoutTree* tree, FieldEntry* fields,
                         uint32_t orientation) {
  EMailFinder finder;
  // Both walks run before either result is tested. Joining the two calls with || would skip the
  // web lines whenever the phone walk returned non-zero.
  int32_t first = finder.findInPhoneLines(tree, fields, orientation);
  int32_t second = finder.findInWebLines(tree, fields, orientation);
  return (first != 0 || second != 0) ? 1 : 0;
}

int32_t FindURLTemplet(PageRef page, LayoutTree* tree, FieldEntry* fields,
                       uint32_t orientation) {
  URLFinder finder;
  URLRun run;
  // The country-code search is a fallback, run only when the marker search returns 0. It gets the
  // same run object, so the two calls must stay in this order.
  if (finder.findByWebMarker(tree, fields, orientation, run) != 0) return 1;
  return finder.findByCountryCode(page, tree, fields, orientation, run) != 0
             ? 1
             : 0;
}

int32_t FindTELTemplet(LayoutTree* tree, FieldEntry* fields,
                       uint32_t orientation, int32_t language) {
  // Only the low 16 bits count: 65562 (0x1001A) becomes 26 and so takes the group B branch below.
  const int16_t code = languageCode(language);
  if (inGroupA(code)) {
    TelFinderA finder;
    return finder.findPhoneLines(tree, fields, orientation, code);
  }
  if (inPhoneFinderGroupB(code)) {
    TelFinderB finder;
    return finder.findPhoneLines(tree, fields, orientation, code);
  }
  {
    // A code in neither group, such as 62 or a negative one, gets both finders. The second works
    // on the tree and fields as the first left them, and only the second's result is returned.
    TelFinderA first;
    first.findPhoneLines(tree, fields, orientation, code);
  }
  TelFinderB second;
  return second.findPhoneLines(tree, fields, orientation, code);
}

int32_t CorTELByTemp(uint32_t reserved, LayoutNode* line, int32_t language,
                     uint32_t fieldCode) {
  const int16_t code = languageCode(language);
  if (inGroupA(code)) {
    TelCorrectorA corrector;
    return corrector.correct(reserved, line, code, fieldCode);
  }
  // This group is narrower than the phone finder's: code 36 is searched by TelFinderB alone but
  // corrected here by both correctors.
  if (inCorrectionGroupB(code)) {
    TelCorrectorB corrector;
    return corrector.correct(reserved, line, code, fieldCode);
  }
  {
    // Both correctors work on the same line, A before B, and A's result is dropped.
    TelCorrectorA first;
    first.correct(reserved, line, code, fieldCode);
  }
  TelCorrectorB second;
  return second.correct(reserved, line, code, fieldCode);
}

int32_t FindCompLogoName(PageRef page, LayoutTree* tree, uint32_t orientation,
                         FieldEntry* fields, int32_t language) {
  LogoNameFinder finder;
  finder.findCompanyName(page, tree, orientation, fields,
                         languageCode(language));
  // The finder returns nothing, so 1 says only that it ran, not that a line was labelled.
  return 1;
}

int32_t FindCompKey(LineTokens* tokens, int16_t* keywordCount,
                    int16_t* keywordIndex, const char* lineText,
                    int32_t language) {
  const int16_t code = languageCode(language);
  // Code 1 alone takes the general finder, which needs neither the line text nor the code. Every
  // other value, 0 and negatives included, goes to the European one.
  if (code == 1) {
    GeneralCompanyKeyFinder finder;
    finder.findKeywords(tokens, keywordCount, keywordIndex);
  } else {
    EuropeanCompanyKeyFinder finder;
    finder.findKeywords(tokens, keywordCount, keywordIndex, lineText, code);
  }
  // The finder's own result is dropped, so 1 comes back even when no keyword was marked.
  return 1;
}

int32_t EnsureNameByEMail(PageRef* pageRef, LayoutTree* tree,
                          uint32_t orientation, FieldEntry* fields,
                          int32_t language) {
  // Outside group A the call ends here with 0, before the page, tree or fields are touched.
  if (!inGroupA(languageCode(language))) return 0;
  EMailNameConfirmer confirmer;
  return confirmer.confirmName(pageRef, tree, orientation, fields, 1);
}

int32_t FindTailMadeTemplet(FieldEntry*, LayoutNode*, int32_t, int32_t) {
  return 0;
}

}  // extern "C"
