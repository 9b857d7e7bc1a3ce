// The e-mail addresses, web addresses and social profiles of one line, as
// printed. A web address keeps its scheme, host, path and query; only the
// recognizer's noise goes: a label before it ("Web:", "URL:"), brackets and
// punctuation around it, and blanks the recognizer put after a scheme
// ("https:// www.acme.de"). A scheme or "www" alone is no address. An
// e-mail address the recognizer cut at a blank is joined again
// ("jane@ acme.de", "patricia. gomes@acme.pt"), so that its domain part is
// never a web address of its own. A bare domain ("brightline.ai") counts
// when its ending is a public suffix of the system's list (libpsl).
// Profiles: addresses on the hosts of the social services
// (linkedin.com/in/..., x.com/...), and IDs printed with a service's label
// ("WeChat: lin_mei", "LINE ID: ...", "WhatsApp +852 ...", "Instagram
// @handle", "Twitter: @jane doe" with the underscore read as a blank, "IG ©
// handle" with the at sign read as "©"). A handle alone on its line is a
// profile only of a service a sibling line names alone.
#ifndef CARDFIELDS_READER_RULES_WEB_PARTS_H_
#define CARDFIELDS_READER_RULES_WEB_PARTS_H_

#include <string>
#include <string_view>
#include <vector>

#include "reader/card/contact.h"

namespace cfhost {

struct WebContext {
  // True when the line may hold a bare domain (a web, e-mail, phone or
  // unlabelled line; never a name, title, company or address line).
  bool bareDomains = true;
  // True for a line labelled web or e-mail: a bare domain may then be
  // printed in capitals ("BrightLine.ai"); elsewhere only in lower case.
  bool webLine = false;
  // The service ("x") a sibling line names (serviceNamedBy), for a handle
  // alone on the line ("@jane_doe"); "" leaves such a handle no profile:
  // several services print handles so, and the card does not say which.
  std::string_view handleService;
};

struct WebValues {
  std::vector<EmailAddress> emails;
  std::vector<WebAddress> urls;
  std::vector<SocialProfile> profiles;
  bool empty() const { return emails.empty() && urls.empty() && profiles.empty(); }
};

// The service a UTF-8 line names alone, an icon before it at most
// ("Twitter", "X", "Instagram"), or "": what a handle alone on the line
// beside it is a profile of.
std::string_view serviceNamedBy(std::string_view line);

// The values of a UTF-8 line; evidence is left for the caller.
WebValues splitWeb(std::string_view line, const WebContext& context);

// The e-mail address of a word ("Mail:anna@acme.pl," gives "anna@acme.pl"),
// or "" when the word holds none (an "@" alone, no dot in the domain).
std::string emailOf(std::string_view word);

// True when `host` (lower case, without a final dot) ends in a public
// suffix with at least one label before it: "acme.co.uk", not "co.uk".
bool hasPublicSuffix(std::string_view host);

// The recognizer's confusions folded away, for comparing hosts that should
// agree: lower case, "rn" as "m", "vv" as "w", "1", "i" and "|" as "l",
// "0" as "o".
std::string foldConfusions(std::string_view host);

// Repairs the hosts of the contact's e-mail and web addresses that another
// of its values confirms: where an e-mail domain and a web host (without
// "www.") differ only by the recognizer's confusions, the one that reads
// less like a misreading (its ending the card's country domain, a public
// suffix, no capital, no "rn" or "vv") is taken for both
// ("jane@acmewidgets.corn" beside "www.acmewidgets.com",
// "www.deltalogistiek.nI" beside "j.devries@deltalogistiek.nl"); a first
// label that differs from the company's words run together only by those
// confusions takes their form ("iombardacostruzioni.it" of Lombarda
// Costruzioni); an e-mail domain cut after a label takes the web host that
// continues it ("kansaisystems.co" beside "www.kansaisystems.co.jp"); a
// first label that reads "www" through a confusion ("wwvv.") becomes
// "www". A value repaired gets the evidence `repair`; no value is made up.
void repairHosts(Contact& contact, std::string_view countryDomain, const Evidence& repaired);

// Repairs the local parts of the contact's e-mail addresses that its name
// confirms: a part between full stops, hyphens or underscores that differs
// from the name's words, initials or initial and family name
// ("lsteiner") only by the recognizer's confusions becomes the name's
// form in lower case ("I.steiner@..." on Lukas Steiner's card is
// "l.steiner@..."). A value repaired gets the evidence `repair`.
void repairLocalParts(Contact& contact, const Evidence& repaired);

// An e-mail address the recognizer broke: its at sign read as "Q", "q",
// "G", "C", "&", "©" or "®", with a blank beside it or none
// ("k.dabrowskaQodra.pl", "heidi.lehtonenGhame.fi", "alarsson
// Coresund.com"; before a "G" or "C" the local part is in lower case), its
// last label cut off at a blank ("m.costa@mondego pt"), or its domain cut
// ("karen.tsang@goldenbauh").
struct BrokenEmail {
  std::string local, domain;
  bool cut = false;  // the domain cut, not the at sign misread
};

// The broken e-mail addresses among the words of a line.
std::vector<BrokenEmail> brokenEmails(std::string_view line);

// The address a broken one was, where another value of the contact
// confirms it, or "": a misread at sign where the domain (with a public
// suffix) is a web host of the card, or its first label the company's first
// word, or the local part the name's; a cut domain where a web host of the
// card starts with it (four letters at least), which it then takes. Only
// web hosts with a public suffix confirm.
std::string mendEmail(const BrokenEmail& broken, const Contact& contact);

// The host of a web address in lower case, without scheme, "www." (or a
// misreading of it) and path: "https://www.Acme.de/team" gives "acme.de".
std::string hostOfAddress(std::string_view url);

// The address a vCard URL or a link takes: the printed address, behind
// "http://" when it was printed without a scheme.
std::string webUri(std::string_view printed);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RULES_WEB_PARTS_H_
