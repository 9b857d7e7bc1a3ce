// The contact reader: a business card, as card JSON, hOCR, an image or plain
// text lines, read into a contact with every line labelled (phone, e-mail,
// web, company, name, ...), and written as JSON, a vCard or a text table:
// exactly what the program `cardfields parse` writes.
//
//   cardfields::Reader reader(cardfields::ReaderOptions{});
//   cardfields::Result r = reader.read(hocrText, cardfields::Input::kHocr);
//   if (r.ok()) std::cout << r.contact().name.formatted << "\n" << r.toVCard();
//   else std::cerr << r.error() << "\n";
//
// A Reader is made once and is safe for concurrent use: any number of
// threads may call read() on one Reader at the same time (it keeps one set of
// converters, word tables and, for images, one recognizer per thread that
// reads at once). Nothing crosses this interface as an exception: bad input,
// bad options and exhausted memory come back as a Result whose ok() is false
// and whose error() says what is wrong, naming the member of the card
// ("blocks[0].lines[2].box: ...") as the program's messages do.
#ifndef CARDFIELDS_READER_HPP_
#define CARDFIELDS_READER_HPP_

#include <stdint.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#define CARDFIELDS_READER_API __attribute__((visibility("default")))

namespace cardfields {

// What the bytes given to Reader::read are.
enum class Input {
  kCard,   // card JSON (docs/card-format.md)
  kHocr,   // an hOCR page, the HTML a recognizer writes with its layout
  kImage,  // a card image: PNG, JPEG or TIFF, recognised with Tesseract
  kText,   // plain UTF-8 text, one card line per text line, no boxes: the
           // reader lays the lines out one below the other
};

struct ReaderOptions {
  // The card's language: "auto" (the card's own, or for hOCR, images and
  // text the recognizer's, settled from the card's numbers and domains), a
  // language name ("de", "en-US", ...) or a decimal language code. Stands
  // in for the card's own language member.
  std::string language = "auto";
  // The code page of the texts the library sees: 0 (the language's, or the
  // card's codePage member), or 1250, 1252, 1254.
  int codePage = 0;
  // The host's own labelling before and after the library's finders.
  bool firstLabelling = true;
  // The library's steps, in order, as the program's --steps takes them:
  // "email,url,tel,cortel,company,key,name"; empty for all of them.
  std::string steps;
  // The orientation passed to the library, 0 to 3; -1 for the card's own.
  int orientation = -1;
  // Images only: the recognizer's languages, "eng" or "pol+deu" (English is
  // always added).
  std::string recognizerLanguages = "eng";
  // Receives the lines and their codes after the first labelling and after
  // every step, when set (called on the reading thread).
  std::function<void(const std::string&)> trace;
  // Limits, whatever the input holds (docs/reliability.md): the bytes of
  // card JSON, hOCR or text; the bytes of an image file, and its pixels
  // (checked from the image's header before it is decoded; at most 32767
  // a side in any case); the nesting of a card's arrays and objects.
  size_t maxInputBytes = size_t{4} << 20;
  size_t maxImageBytes = size_t{64} << 20;
  uint64_t maxImagePixels = 40'000'000;
  int maxDepth = 32;
};

// A box in page pixels, inclusive edges, y downward.
struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct Line {
  int block = 0;                      // the index of the line's block
  std::string text;                   // UTF-8
  Box box;
  std::string field;                  // "tel", "email", "url", "name", "title",
                                      // "company", "address", "unassigned", ...
  uint16_t code = 0;                  // the library's field code
  std::vector<std::string> keywords;  // company keywords the library marked
};

// The card's values as the card spells them, one list a kind: the program's
// JSON "summary".
struct Summary {
  std::string name, title, company;
  std::vector<std::string> telephones;  // each with the label words before it
  std::vector<std::string> emails, urls, address, other;
};

// Where a value came from and how sure the reader is of it.
struct Evidence {
  std::string source;      // "card" (the card gave the field), "library" (a
                           // finder of the library), "host" (a rule of the
                           // reader), "both", "repair" (recognizer confusions
                           // mended from another value of the card)
  double confidence = 0;   // 0 to 1 (docs/contact.md)
};

struct TextValue {
  std::string value;
  Evidence evidence;
};

// The person's name in the components of the vCard N property.
struct PersonName {
  std::string formatted;  // as printed (FN)
  std::vector<std::string> family, given, additional, prefixes, suffixes;
  bool familyFirst = false;  // printed family name first ("TANAKA Hiroshi")
  Evidence evidence;
};

struct Phone {
  std::string printed;    // the number as printed, without its label
  std::string label;      // the printed label ("Fax", "M."), or ""
  std::string type;       // "voice", "fax", "cell" or "pager"
  std::string e164;       // "+33612345678"; "" when it could not be parsed
  std::string extension;  // "123", or ""
  std::string region;     // the region it was parsed for ("FR"), or ""
  Evidence evidence;
};

struct EmailAddress {
  std::string address;
  Evidence evidence;
};

struct WebAddress {
  std::string url;  // as printed (scheme, host, path, query), noise removed
  Evidence evidence;
};

struct SocialProfile {
  std::string service;  // "linkedin", "x", "instagram", "facebook", "github",
                        // "xing", "youtube", "wechat", "line", "whatsapp"
  std::string user;     // the handle or ID as printed
  std::string url;      // the profile's address, where it has one
  Evidence evidence;
};

struct PostalAddress {
  std::string poBox, extended, street, locality, region, postcode;
  std::string country;      // in English ("Germany")
  std::string countryCode;  // ISO 3166-1 alpha-2 ("DE")
  std::vector<std::string> lines;  // as printed
  Evidence evidence;
};

// The contact a card gives, in the parts an address book reads: what the
// program's JSON "contact" holds and its vCard and CSV write.
struct Contact {
  std::string uid;  // "urn:uuid:...", the same for the same card
  PersonName name;
  TextValue organisation, department, title, role;
  std::vector<EmailAddress> emails;
  std::vector<Phone> phones;
  std::vector<WebAddress> urls;
  std::vector<SocialProfile> profiles;
  std::vector<PostalAddress> addresses;
  std::vector<std::string> notes;  // lines no other value took
};

class CARDFIELDS_READER_API Result {
 public:
  Result();  // not ok: "nothing read"

  // False when the input could not be read; error() says why.
  bool ok() const;
  const std::string& error() const;
  // The card's id: its own id member, or the name given to read(); also on
  // an error found after the id was read.
  const std::string& id() const;

  const Contact& contact() const;
  const Summary& summary() const;
  const std::vector<Line>& lines() const;
  // The language the card was read in ("de", "en-US", or a code) and why:
  // "options" (ReaderOptions::language), "card" (the card's language
  // member, en-US without one), "chosen" (settled from the card's numbers
  // and domains, en-US without evidence).
  const std::string& language() const;
  const std::string& languageReason() const;
  // Characters the code page lacks, and the like.
  const std::vector<std::string>& warnings() const;

  // The program's outputs, byte for byte; empty when !ok().
  std::string toJson() const;      // `parse --format json`: indented, final newline
  std::string toJsonLine() const;  // the same members on one line, no newline
  std::string toVCard() const;     // `--format vcard`
  std::string toText() const;      // `--format text`
  std::string toCsvRow() const;    // `--format csv`: the card's row (CRLF), no header
  // The card that hOCR, an image or text gave (`--format card`), in card
  // JSON; on one line, without newline, for toCardJsonLine().
  std::string toCardJson() const;
  std::string toCardJsonLine() const;

  struct State;

 private:
  friend class Reader;
  std::shared_ptr<const State> state_;
};

// The header row of `--format csv` (CRLF), and the row of a card that
// could not be read: its name, and the message in the notes column.
CARDFIELDS_READER_API std::string csvHeader();
CARDFIELDS_READER_API std::string csvErrorRow(const std::string& card,
                                              const std::string& message);

class CARDFIELDS_READER_API Reader {
 public:
  explicit Reader(ReaderOptions options = {});
  ~Reader();
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  // False when the options are bad (an unknown language, code page, step or
  // recognizer language); error() says which. Every read then fails with
  // that message.
  bool ok() const;
  const std::string& error() const;

  // Reads one card. `id` names a card made from hOCR, an image or text (the
  // program gives the file's stem); a card JSON's own id member wins.
  Result read(std::string_view data, Input input = Input::kCard,
              std::string_view id = {}) const;

  // Gets the reading of `input` ready ahead of the first read: for images,
  // starts a recognizer with the options' languages. Empty when ready, else
  // what is missing ("... (install the Debian package tesseract-ocr-deu)").
  std::string prepare(Input input) const;

  // The library's version, "1.0.0".
  static const char* version();

 private:
  struct Pool;
  std::unique_ptr<Pool> pool_;
};

}  // namespace cardfields

#endif  // CARDFIELDS_READER_HPP_
