// The agreement between a card's e-mail addresses, web addresses, name and
// company, read on the lines that print them. On most cards an e-mail's
// local part spells the person's name (given name, initial and family name,
// joined by full stops or run together), and the web host is the e-mail's
// domain or the company's words run together. Where the recognizer damaged
// an address, that agreement confirms what the line holds and the address
// is rebuilt from it:
//  - name words cut from an e-mail address by a blank ("sarah
//    jackson@acme.us", "zoe. obrien@acme.com", "johannasteiner @alpen.at",
//    "g,ribeiro@..." with the full stop read as a comma) are joined again, a
//    blank standing for a lost full stop unless one is printed beside it;
//  - a mark read for the name's letter ("|.miller@", "\ucas.nascimento@",
//    "| costaQcerrado.com.br") is that letter;
//  - a local part that differs from the name by one letter the recognizer
//    confuses ("fyan.smith" of Ryan Smith, "tuby" of Ruby) or by one lost
//    letter ("cistina" of Cristina) takes the name's letters;
//  - name words before a domain that another line prints as a web host, on
//    a line without an at sign ("pedro almeida pampaengenharia.net.br"
//    beside "https://pampaengenharia.net.br"), are the address whose at
//    sign was lost;
//  - a domain or web host one misread letter from the company's words takes
//    their letters (agreeHostsWithCompany);
//  - a web address whose scheme, "www", full stops or last label the
//    recognizer damaged takes the host of the e-mail domain or the company
//    it spells (agreeUrlsWithDomains); one cut at its start takes the host
//    it is the end of (mendCutHosts).
// Every part of a rebuilt local part must be a form of the name; other
// addresses ("info@", "sales@") stay as read, and no address is made of
// words the line does not hold.
#ifndef CARDFIELDS_READER_RULES_FIELD_AGREEMENT_H_
#define CARDFIELDS_READER_RULES_FIELD_AGREEMENT_H_

#include <string>
#include <string_view>
#include <vector>

#include "reader/card/contact.h"

namespace cfhost {

// Rebuilds the contact's e-mail addresses from `lines` (the card's lines in
// UTF-8) where its name confirms them, as the header says. A rebuilt
// address replaces the one read from its line, or is added where the line
// gave none; it gets the evidence `repaired`.
void agreeEmailsWithName(Contact& contact, const std::vector<std::string>& lines,
                         const Evidence& repaired);

// Rebuilds the contact's web addresses from `lines` where an e-mail domain
// of the card or its company's words confirm the host, for an address that
// begins with a scheme or "www" read through their misreadings ("hitps://",
// "http:/Awww.", "wwww.", "www-."): blanks, commas and colons between the
// host's labels read as full stops ("www. galaica com/team",
// "https:/www.minho,pt"), a last label the recognizer cut or misread taken
// from the e-mail domain ("www.nortena.m/en" beside "@nortena.mx"). The
// address the line gave for the same host goes; a rebuilt address gets
// the evidence `repaired`.
void agreeUrlsWithDomains(Contact& contact, const std::vector<std::string>& lines,
                          const Evidence& repaired);

// Mends the contact's web addresses printed without scheme or "www" whose
// host the recognizer cut at its start: where the first label ends a longer
// first label of an e-mail domain or of a web host printed with a scheme or
// "www" (with the same ending), or of the company's words run together, it
// takes that label ("istics.net.au" beside "@kookaburralogistics.net.au",
// "adgivning.dk" of Skagen Rådgivning); one whose first label has two
// characters at most and that nothing of the card names ("s.ca") goes. A
// mended address gets the evidence `repaired`.
void mendCutHosts(Contact& contact, const Evidence& repaired);

// Mends the contact's e-mail domains whose ending is no public suffix
// ("@pampa.con", "@outbackwines.c¢", "@kowloonpacific.h"): a web host of
// the card with the same labels before the ending and a public suffix
// gives the ending, else the card's country domain (`countryDomain`, "hk")
// where the printed ending is a damaged form of it. A mended address gets
// the evidence `repaired`.
void mendEmailEndings(Contact& contact, std::string_view countryDomain, const Evidence& repaired);

// Repairs the first labels of the contact's e-mail domains and web hosts
// that read the company's words run together (five letters at least) with
// one letter misread or lost, two from twelve letters on
// ("taverntechnik.com" of Tauern Technik, "jombardacostruzioni.it" of
// Lombarda Costruzioni, "lotusexpors.in" of Lotus Exports); the company's
// letters are taken. A repaired value gets the evidence `repaired`.
void agreeHostsWithCompany(Contact& contact, const Evidence& repaired);

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RULES_FIELD_AGREEMENT_H_
