// The host's own labelling around the library's calls, for what the
// finders leave to it (docs/host.md has the rules and their reasons):
//  - before the finders: telephone lines that the text shows plainly (a
//    number the telephone-number library accepts for the card's country)
//    become phone lines, so that the e-mail finder can split a number from
//    an address on one line and the phone finder corrects them;
//  - after the first labelling: the person's name line from the layout
//    (beside the title, large type) and the e-mail local part, the title
//    line below the name, and address lines that continue an address;
//  - after the finders: one company line, from the company-form marks of
//    FindCompKey, the company name finder and the e-mail and web domains.
// Every rule changes only lines the card gave no field.
#ifndef CARDFIELDS_READER_RULES_HOST_RULES_H_
#define CARDFIELDS_READER_RULES_HOST_RULES_H_

#include <string>
#include <string_view>
#include <vector>

#include "reader/card/code_page.h"
#include "reader/host/host_document.h"
#include "reader/host/pipeline.h"
#include "reader/rules/phone_numbers.h"

namespace cfhost {

// True when the number found on a UTF-8 line is a postcode of a country of
// the postal table beside its place: a place name (a word of letters that
// is no telephone label) after it ("20288 Turku", "01310-100 São Paulo")
// or before it ("Singapore 048616"). Such a number is never a telephone
// number, whatever the card's country.
bool isPostcodeBesidePlace(std::string_view line, const FoundNumber& number);
// The numbers of a line (findNumbers) but those postcodes.
std::vector<FoundNumber> numbersWithoutPostcodes(std::string_view line, std::string_view region);

// Lines holding a valid number for `region` (a postcode beside its place
// left out) get FIELD_TEL, those with an
// e-mail address too (the e-mail finder splits the address off and leaves
// the number its phone code), unless they hold a web marker (the web finder
// relabels them whole; the number is cut out for the vCard) or the card
// gave them a field.
void labelPhoneLines(HostDocument& doc, CodePage& page, std::string_view region,
                     const std::vector<bool>& given);

// The name, title and address rules of the host, on lines still
// FIELD_UNASSIGNED after the first labelling.
void labelPersonLines(HostDocument& doc, CodePage& page, const std::vector<bool>& given);
void labelAddressLines(HostDocument& doc, CodePage& page, const std::vector<bool>& given);

// After the finders: of several name lines, the one that agrees best with
// being the person's stays a name line (the e-mail's local part holds its
// words; it spells no domain and ends in no legal form), the others go back
// to unassigned ("Emerald Financial" above "PATRICK O'SULLIVAN" with
// patrick.osullivan@emeraldfinancial.ie); an unassigned line, or a company
// line that spells no domain, shaped like a name that the local part holds
// takes the place of the name line that it outdoes, or is the name where
// there is none.
void settleNames(HostDocument& doc, CodePage& page, const std::vector<bool>& given);

// After the company line is settled: the line below the first name line
// is its title, as before the finders, when no line has a title (a
// department alone or a scrap is none: the scraps go back to unassigned)
// and it is shaped like one; without a name line, the line above a line
// that names a unit ("Salgschef" above "Indkøbsafdelingen").
void labelTitleBelowName(HostDocument& doc, CodePage& page, const std::vector<bool>& given);

// After the finders: a line that names a department by a unit word
// ("Abteilung Einkauf"), labelled as a name or unassigned, becomes a title
// line; so does an unassigned line beside a name or title line that names a
// function ("Human Resources"), and an address line without digits below a
// title line that names either ("R&D Center": a street word too). The
// title parts make them the department.
void labelDepartmentLines(HostDocument& doc, CodePage& page, const std::vector<bool>& given);

// After the finders: a run of address lines of its own without a digit, in
// which the address parts find no box, region or country, goes back to
// unassigned ("R&D Center"). Then an unassigned line that the address parts read as a
// place (a postcode for `region` with a region or the country's name)
// becomes an address line, as does a postcode of that country first on its
// line with a place after it; so does one beside an address line, in the
// card's order or right above or below it in its column, that they read as
// a post-office box, an extended part alone, a postcode, a region, a
// numbered street with its place or a street with its house number
// (repeated, so that a chain of such lines joins the address whole); lines
// shaped like e-mail or web addresses, numbers and founding years never do.
void continueAddressLines(HostDocument& doc, CodePage& page, std::string_view region,
                          const std::vector<bool>& given);

// After the finders: an unassigned line with a word shaped like an e-mail
// address (local part, at sign, domain with a dot) gets FIELD_EMAIL, one
// with a word that starts with "www." or a web scheme, or (without an at
// sign on the line) a bare domain under a common ending ("acme.de"),
// FIELD_URL. The
// finders know 40 domain endings; addresses under other endings (".us",
// ".cz", ".com.pl" read apart) are still addresses.
void labelInternetLines(HostDocument& doc, CodePage& page, const std::vector<bool>& given);

// Leaves one FIELD_COMPANY line, the one with the most evidence: a
// company-form mark of FindCompKey (4), a legal form of the host's list at
// its end (endsInLegalForm, 4; also on a name or title line), its words
// spelling the e-mail or web domain (3; an unassigned line, or a title line
// with most of its letters), its beginning with the logo line's word just
// above it (extendsLogo, 2), the finders' label (1); an internet address in
// it, whole or broken ("j.siobergQmalardalen com"), counts 3 against. Of
// equal ones the first, or the one spelling more of the domain. A line
// that holds a social profile ("IG © acme") or is a web value alone
// ("acme.com") is never the company. Other company lines go back to
// FIELD_UNASSIGNED.
// Where no line has any of that evidence, companyFromLayout's line.
void settleCompany(HostDocument& doc, CodePage& page, const PipelineRun& run,
                   const std::vector<bool>& given);

// The first unassigned line of two to five capitalised words, without
// digits or internet marks and naming no department, that ends in a word
// closing company names ("Outback Consulting") or begins with the word of
// the one-word logo line in capitals just above it ("Vänern Konsult" below
// "VÄNERN"); null when there is none.
LayoutNode* companyFromLayout(HostDocument& doc, CodePage& page, const std::vector<bool>& given);
// Whether a UTF-8 line of two words or more begins with the word of the
// logo line `above`: one word in capitals of three letters or more
// ("VÄNERN" above "Vänern Konsult").
bool extendsLogo(const std::string& above, const std::string& line);

// True when a UTF-8 line ends in a legal form of legal-forms.txt after a
// word of its own, the form printed with a capital or a full stop ("Lappi
// Kone Ky", "Tauern Technik e.U.", "Sierra Madre S. de R.L. de C.V.").
// Its form may hold one or two characters the recognizer read for others
// (shortReadings: "Wienerwald Logistik 0G", "Liffey Property pic"); a form
// of three letters or more may be printed in small letters ("plc").
bool endsInLegalForm(std::string_view line);
// The line with those characters of its form undone ("Wienerwald Logistik
// OG", "Liffey Property plc"); "" when it ends in no form.
std::string legalFormReading(std::string_view line);

// The first label of the card's first e-mail or web domain (after an at sign,
// "www." or a scheme), folded, without
// "www" ("jane@acme-widgets.com" gives "acmewidgets"); "" when none.
std::string domainLabel(HostDocument& doc, CodePage& page);
// How many letters of `label` the folded line spells from its start (0
// below four letters, unless the line spells all of it).
size_t domainCover(const std::string& foldedLine, const std::string& label);

// Lower-case ASCII of UTF-8 Latin text: accents and marks dropped
// ("Çelik" gives "celik", "Łukasz" "lukasz"); other characters kept.
std::string foldLatin(std::string_view utf8);

// Only the letters "a" to "z" of foldLatin(utf8) ("O'Brien-Łukasz" gives
// "obrienlukasz").
std::string foldedLetters(std::string_view utf8);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RULES_HOST_RULES_H_
