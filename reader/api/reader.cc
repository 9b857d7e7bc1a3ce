// The public reader (include/cardfields/reader.hpp) on the wings: options
// checked once, a pool of per-thread workers (a processor, and for images a
// recognizer) behind a mutex, every input made into a card, the card run
// through the processor, and the result kept for its writers. Every
// exception stops here.
#include "cardfields/reader.hpp"

#include <mutex>
#include <new>
#include <optional>
#include <utility>

#include "reader/card/card_reader.h"
#include "reader/card/card_writer.h"
#include "reader/card/code_page.h"
#include "reader/card/json_text.h"
#include "reader/card/field_names.h"
#include "reader/card/languages.h"
#include "reader/host/processor.h"
#include "reader/output/csv.h"
#include "reader/output/result.h"
#include "reader/recognizer/hocr_reader.h"
#include "reader/recognizer/ocr_languages.h"
#include "reader/recognizer/page_to_card.h"
#include "reader/recognizer/scanner.h"
#include "reader/recognizer/text_page.h"
#include "reader/rules/language_choice.h"

namespace cardfields {

// Reads a card from bytes and keeps what was found for the accessors and writers of Result. The
// Reader's constructor checks the options into the pool's settings; a read then leases a worker,
// makes a card from the input, runs it through the processor and fills a State. Copies of a Result
// share that State, and its public view is built on first use. A failure becomes a State with a
// message instead of an exception, so callers look at ok() first.
struct Result::State {
  bool ok = false;
  // This default is the answer of a Result that was never read, so a successful read has to clear
  // it as well as set ok.
  std::string error = "nothing read";
  std::string id;
  // The public contact, summary and lines, made from `result` on first use
  // (a batch that writes JSON lines asks for none of them).
  struct View {
    std::once_flag made;
    Contact contact;
    Summary summary;
    std::vector<Line> lines;
  };
  // Mutable because the accessors see a const State; the once_flag inside keeps two threads from
  // filling it together.
  mutable View view;
  std::string language, languageReason;
  std::vector<std::string> warnings;
  cfhost::CardResult result;
  cfhost::Summary resultSummary;  // result.summary(), made once
  std::optional<cfhost::Card> card;  // the card hOCR, an image or text gave
};

namespace {

// One reading thread's own converters, word tables, arena and recognizer.
struct Worker {
  explicit Worker(const cfhost::Options& options) : processor(options) {}
  cfhost::CardProcessor processor;
  // Null until this worker reads its first image or prepare() starts it, so other inputs never pay
  // for a recognizer.
  std::unique_ptr<cfhost::Scanner> scanner;
};

// What the options ask for, checked; `error` is empty when they are good.
struct Settings {
  std::string error;
  cfhost::Options card;
  // False for "auto". It decides the reason given for the language and whether the recognizer's
  // language must have a card profile.
  bool languageGiven = false;
  // The first one stands for the card's language when an image is read, so the list must not be
  // empty.
  std::vector<std::string> recognizerLanguages;
  size_t maxInputBytes = 0, maxImageBytes = 0;
  cfhost::ImageLimits image;
};

// Stops at the first bad option and leaves the later settings at their defaults. That is harmless
// because Pool::read() and prepare() look at the error before using anything else.
Settings checkOptions(const ReaderOptions& o) {
  Settings s;
  s.card.prelabel = o.firstLabelling;
  s.card.trace = o.trace;
  if (o.maxDepth < 1) {
    s.error = "the nesting limit " + std::to_string(o.maxDepth) + " is below 1";
    return s;
  }
  s.card.limits.maxBytes = s.maxInputBytes = o.maxInputBytes;
  s.card.limits.maxDepth = o.maxDepth;
  s.maxImageBytes = o.maxImageBytes;
  s.image.maxPixels = o.maxImagePixels;
  // "auto" leaves the override unset, and languageGiven stays false.
  if (o.language != "auto") {
    if (!cfhost::resolveLanguage(o.language)) {
      s.error = "unknown language \"" + o.language + "\" (known: " + cfhost::languageNames() +
                ", or a language code)";
      return s;
    }
    s.card.overrides.language = o.language;
    s.languageGiven = true;
  }
  // 0 means no code page was asked for, so the override stays unset.
  if (o.codePage != 0) {
    if (!cfhost::isSupportedCodePage(o.codePage)) {
      s.error = "unknown code page " + std::to_string(o.codePage) + " (known: 1250, 1252, 1254)";
      return s;
    }
    s.card.overrides.codePage = o.codePage;
  }
  if (!o.steps.empty()) {
    std::string bad;
    std::optional<std::vector<cfhost::Step>> steps = cfhost::parseSteps(o.steps, &bad);
    if (!steps) {
      s.error = "unknown step \"" + bad +
                "\" (steps: email, url, tel, cortel, company, key, name)";
      return s;
    }
    s.card.steps = *steps;
  }
  // -1 leaves the override unset. The range is checked before the cast below, since a negative
  // number would wrap to a huge unsigned one; 4 gives "orientation 4 is outside 0 to 3".
  if (o.orientation != -1) {
    if (o.orientation < 0 || o.orientation > 3) {
      s.error = "orientation " + std::to_string(o.orientation) + " is outside 0 to 3";
      return s;
    }
    s.card.overrides.orientation = static_cast<uint32_t>(o.orientation);
  }
  // Checked even if no image is ever read, so a bad list makes the reader refuse card, hOCR and
  // text input too.
  std::optional<std::vector<std::string>> languages =
      cfhost::ocrLanguageList(o.recognizerLanguages);
  if (!languages) {
    s.error = "\"" + o.recognizerLanguages +
              "\" is not a list of recognizer languages such as deu or pol+deu";
    return s;
  }
  s.recognizerLanguages = *languages;
  return s;
}

// Made when the library is loaded, so that a read that ran out of memory
// can still answer without allocating.
const std::shared_ptr<Result::State> kOutOfMemory = [] {
  // Failed reads share this one object, and handing it out only copies a pointer. Nothing may
  // change its fields after this.
  auto state = std::make_shared<Result::State>();
  state->error = "out of memory";
  return state;
}();

// The new State already has ok false, so only the message and the card's id need setting.
std::shared_ptr<Result::State> failure(std::string message, std::string id = {}) {
  auto state = std::make_shared<Result::State>();
  state->error = std::move(message);
  state->id = std::move(id);
  return state;
}

Evidence publicEvidence(const cfhost::Evidence& e) {
  return Evidence{std::string(cfhost::sourceName(e.source)), e.confidence};
}

TextValue publicText(const cfhost::TextValue& t) {
  return TextValue{t.value, publicEvidence(t.evidence)};
}

// The contact in the public records, value by value.
Contact publicContact(const cfhost::Contact& c) {
  // The braces below fill the public records by position, so their order must follow the members'
  // order in the public header. Swapping two strings would still compile.
  Contact out;
  out.uid = c.uid;
  out.name = PersonName{c.name.formatted, c.name.family,   c.name.given,
                        c.name.additional, c.name.prefixes, c.name.suffixes,
                        c.name.familyFirst, publicEvidence(c.name.evidence)};
  out.organisation = publicText(c.organisation);
  out.department = publicText(c.department);
  out.title = publicText(c.title);
  out.role = publicText(c.role);
  for (const cfhost::EmailAddress& e : c.emails) {
    out.emails.push_back({e.address, publicEvidence(e.evidence)});
  }
  for (const cfhost::Phone& p : c.phones) {
    out.phones.push_back({p.printed, p.label, std::string(cfhost::phoneTypeName(p.type)),
                          p.e164, p.extension, p.region, publicEvidence(p.evidence)});
  }
  for (const cfhost::WebAddress& w : c.urls) {
    out.urls.push_back({w.url, publicEvidence(w.evidence)});
  }
  for (const cfhost::SocialProfile& p : c.profiles) {
    out.profiles.push_back({p.service, p.user, p.url, publicEvidence(p.evidence)});
  }
  for (const cfhost::PostalAddress& a : c.addresses) {
    out.addresses.push_back({a.poBox, a.extended, a.street, a.locality, a.region, a.postcode,
                             a.country, a.countryCode, a.lines, publicEvidence(a.evidence)});
  }
  out.notes = c.notes;
  return out;
}

// What a processed card's state holds besides the result.
void fillState(Result::State& s) {
  // Call this only after the processor's result is stored in s.result, since everything here is
  // taken from it.
  const cfhost::CardResult& r = s.result;
  s.id = r.id;
  s.language = r.language;
  s.warnings = r.warnings;
  // Kept because both the public summary and toJsonLine() use it.
  s.resultSummary = r.summary();
}

// The public view of a processed card; left empty when memory runs out.
void fillView(const Result::State& s) {
  Result::State::View& v = s.view;
  if (!s.ok) return;
  // An exception leaving call_once would leave its flag unset, and the next accessor would run
  // this again over half-filled lines. Catching it here makes the empty view final.
  try {
    const cfhost::CardResult& r = s.result;
    const cfhost::Summary& summary = s.resultSummary;
    v.summary = Summary{summary.name,  summary.title, summary.company, summary.telephones,
                        summary.emails, summary.urls, summary.address, summary.other};
    v.contact = publicContact(r.contact);
    v.lines.reserve(r.lines.size());
    for (const cfhost::OutLine& l : r.lines) {
      Line line;
      line.block = l.block;
      line.text = l.text;
      line.box = Box{l.box.left, l.box.top, l.box.right, l.box.bottom};
      line.field = cfhost::fieldNameOf(l.code);
      line.code = l.code;
      // The pointer is null for a line without keywords.
      if (l.keywords) line.keywords = l.keywords->words;
      v.lines.push_back(std::move(line));
    }
  } catch (...) {
    // Resets the three parts together, so that a caller never sees a contact without its lines.
    v.summary = Summary();
    v.contact = Contact();
    v.lines.clear();
  }
}

}  // namespace

struct Reader::Pool {
  // Written by the Reader's constructor only, which is why reads may use it without the mutex.
  Settings settings;
  // Guards the idle list and nothing else; a leased worker belongs to one read and needs no lock.
  std::mutex mutex;
  // A new worker is made only when this is empty, so there are never more workers than reads that
  // ran at once.
  std::vector<std::unique_ptr<Worker>> idle;

  // A worker for one read, returned to the pool when the lease ends.
  class Lease {
   public:
    // The lock covers only taking a worker from the list. Building one happens after it is
    // released, so that other reads need not wait for it.
    explicit Lease(Pool& pool) : pool_(pool) {
      {
        std::lock_guard<std::mutex> lock(pool.mutex);
        if (!pool.idle.empty()) {
          // Takes the worker returned last, which may already have its recognizer running.
          worker_ = std::move(pool.idle.back());
          pool.idle.pop_back();
        }
      }
      if (!worker_) worker_ = std::make_unique<Worker>(pool.settings.card);
    }
    // A worker the pool has no room for (memory ran out) is dropped.
    ~Lease() {
      // Running in the destructor returns the worker even when the read throws.
      std::lock_guard<std::mutex> lock(pool_.mutex);
      try {
        // An exception must not leave a destructor, as that would end the program. If the list
        // cannot grow, worker_ still owns the worker and frees it.
        pool_.idle.push_back(std::move(worker_));
      } catch (...) {
      }
    }
    Worker& operator*() { return *worker_; }
    Worker* operator->() { return worker_.get(); }

   private:
    // A reference, so the pool must outlive its leases.
    Pool& pool_;
    std::unique_ptr<Worker> worker_;
  };

  // The worker's recognizer, started on first use; the reason when it
  // cannot start.
  std::string startScanner(Worker& w) const {
    // An empty string means the recognizer is ready. After a failed start the scanner stays null,
    // so the next image tries again.
    if (w.scanner) return "";
    const std::vector<std::string>& languages = settings.recognizerLanguages;
    if (!settings.languageGiven && cfhost::recognizerProfile(languages.front()) == nullptr) {
      return "the recognizer language \"" + languages.front() +
             "\" has no card language of its own; give the card's language";
    }
    std::string why;
    w.scanner = cfhost::Scanner::start(languages, &why, settings.image);
    if (w.scanner) return "";
    const cfhost::OcrLanguage* known = nullptr;
    for (const std::string& l : languages) {
      // Searching for the name with its quotes keeps a short name from matching inside a longer
      // word. If the reason quotes several of the languages, the last one in the list is used.
      if (why.find("\"" + l + "\"") != std::string::npos) known = cfhost::findOcrLanguage(l);
    }
    if (known) why += " (install the Debian package " + std::string(known->package) + ")";
    return why;
  }

  // The card of one input; throws CardError.
  cfhost::Card cardOf(Worker& w, std::string_view data, Input input, std::string_view id,
                      std::string* error) const {
    const cfhost::CardOverrides& overrides = settings.card.overrides;
    // Card JSON carries its own id and has its limits applied by readCard(), so it skips the size
    // check and page steps below.
    if (input == Input::kCard) {
      return cfhost::readCard(data, overrides, settings.card.limits);
    }
    const size_t limit = input == Input::kImage ? settings.maxImageBytes : settings.maxInputBytes;
    // An input of exactly the limit is accepted.
    if (data.size() > limit) {
      throw cfhost::CardError(cfhost::tooLargeMessage(
          input == Input::kImage ? "the image file" : "the input", data.size(), limit));
    }
    cfhost::RecognizedPage page;
    std::string recognizerLanguage;
    if (input == Input::kHocr) {
      page = cfhost::readHocr(data);
      recognizerLanguage = page.language;
    } else if (input == Input::kText) {
      page = cfhost::pageFromText(data);
    } else {
      *error = startScanner(w);
      // The empty card returned here means nothing; the caller must look at the error before using
      // it.
      if (!error->empty()) return {};
      page = w.scanner->scan(data);
      recognizerLanguage = settings.recognizerLanguages.front();
    }
    cfhost::CardSettings s = *cfhost::cardSettings(overrides, recognizerLanguage);
    // The name of a file, which need not be UTF-8; the card's id must be.
    s.id = cfhost::utf8Replaced(id);
    return cfhost::cardFromPage(page, s);
  }

  std::shared_ptr<Result::State> read(std::string_view data, Input input,
                                      std::string_view id) {
    if (!settings.error.empty()) return failure(settings.error);
    // The enum may hold a value cast from a plain number. It is refused here because cardOf()
    // would treat any unknown kind as an image.
    if (input != Input::kCard && input != Input::kHocr && input != Input::kImage &&
        input != Input::kText) {
      return failure("unknown input kind");
    }
    // Held to the end of the function, so the processor and recognizer serve this read alone.
    Lease worker(*this);
    auto state = std::make_shared<Result::State>();
    std::string error;
    cfhost::Card card = cardOf(*worker, data, input, id, &error);
    if (!error.empty()) return failure(error);
    // Must come before the card is moved into the processor below, as must the copy kept for
    // toCardJson().
    state->languageReason = settings.languageGiven                    ? "options"
                            : cfhost::isOpenLanguage(card.language) ? "chosen"
                                                                    : "card";
    if (input != Input::kCard) state->card = card;
    state->result = worker->processor.process(std::move(card));
    fillState(*state);
    // Set after fillState(), so that an exception there cannot leave a State marked as good.
    state->ok = true;
    state->error.clear();
    return state;
  }
};

Reader::Reader(ReaderOptions options) {
  try {
    pool_ = std::make_unique<Pool>();
    pool_->settings = checkOptions(options);
  } catch (const std::bad_alloc&) {
    // A null pool_ stands for "out of memory" in ok(), error(), read() and prepare().
    pool_.reset();
  } catch (...) {
    if (pool_) pool_->settings.error = "the options could not be read";
  }
}

// Defined here because Pool is a complete type only in this file, and destroying pool_ needs that.
Reader::~Reader() = default;

bool Reader::ok() const { return pool_ && pool_->settings.error.empty(); }

const std::string& Reader::error() const {
  // Hides the shared State of the same name. It is static because error() returns a reference.
  static const std::string kOutOfMemory = "out of memory";
  return pool_ ? pool_->settings.error : kOutOfMemory;
}

Result Reader::read(std::string_view data, Input input, std::string_view id) const {
  Result result;
  // Set before anything can fail. If there is no pool, or building a message below throws as well,
  // this answer simply stays.
  result.state_ = kOutOfMemory;
  try {
    if (pool_) result.state_ = pool_->read(data, input, id);
  } catch (const cfhost::CardError& e) {
    try {
      // A CardError also knows the card it is about, so the failed Result can still give an id.
      result.state_ = failure(e.what(), e.card());
    } catch (...) {
    }
  } catch (const std::bad_alloc&) {
  } catch (const std::exception& e) {
    try {
      result.state_ = failure(std::string("cannot read the card: ") + e.what());
    } catch (...) {
    }
  } catch (...) {
    try {
      result.state_ = failure("cannot read the card");
    } catch (...) {
    }
  }
  return result;
}

// Returns an empty string when reads of this kind can start. For images it starts the recognizer
// of one worker and puts it back for the next read; reads running beside that one start their own.
std::string Reader::prepare(Input input) const {
  try {
    if (!pool_) return "out of memory";
    if (!pool_->settings.error.empty()) return pool_->settings.error;
    if (input != Input::kImage) return "";
    Pool::Lease worker(*pool_);
    return pool_->startScanner(*worker);
  } catch (const std::exception& e) {
    return std::string("cannot start the recognizer: ") + e.what();
  } catch (...) {
    return "cannot start the recognizer";
  }
}

const char* Reader::version() { return CARDFIELDS_READER_VERSION; }

Result::Result() = default;

namespace {

// The state of a default Result: nothing read.
const Result::State& nothingRead() {
  // Used when a Result has no State, so that the accessors can return references without a null
  // check of their own.
  static const Result::State state;
  return state;
}

const Result::State& stateOf(const std::shared_ptr<const Result::State>& state) {
  return state ? *state : nothingRead();
}

const Result::State::View& viewOf(const std::shared_ptr<const Result::State>& state) {
  const Result::State& s = stateOf(state);
  // Copies of a Result share one State, so the view is built once for them together, and a thread
  // that comes during the filling waits for it.
  std::call_once(s.view.made, [&] { fillView(s); });
  return s.view;
}

}  // namespace

bool Result::ok() const { return stateOf(state_).ok; }
// The reference points into the shared State and stays good only while some Result holds it. The
// same goes for the accessors below.
const std::string& Result::error() const { return stateOf(state_).error; }
const std::string& Result::id() const { return stateOf(state_).id; }
const Contact& Result::contact() const { return viewOf(state_).contact; }
const Summary& Result::summary() const { return viewOf(state_).summary; }
const std::vector<Line>& Result::lines() const { return viewOf(state_).lines; }
const std::string& Result::language() const { return stateOf(state_).language; }
const std::string& Result::languageReason() const { return stateOf(state_).languageReason; }
const std::vector<std::string>& Result::warnings() const { return stateOf(state_).warnings; }

namespace {

// Runs a writer on a read result; empty when there is none or it fails.
template <typename Write>
std::string written(const std::shared_ptr<const Result::State>& state, Write write) {
  // An empty string therefore stands for a failed read as well as a failed writer; ok() tells them
  // apart.
  if (!state || !state->ok) return "";
  try {
    return write(*state);
  } catch (...) {
    return "";
  }
}

}  // namespace

std::string Result::toJson() const {
  return written(state_, [](const State& s) { return cfhost::toJson(s.result).dump(2) + "\n"; });
}

std::string Result::toJsonLine() const {
  return written(state_, [](const State& s) {
    std::string out;
    // When this returns false, whatever it put in out is dropped and the record is written through
    // the full JSON document instead.
    if (cfhost::appendJsonRecord(s.result, std::nullopt, out, &s.resultSummary)) return out;
    return cfhost::toJson(s.result).dump();
  });
}

std::string Result::toVCard() const {
  return written(state_, [](const State& s) { return cfhost::toVCard(s.result); });
}

std::string Result::toText() const {
  return written(state_, [](const State& s) { return cfhost::toText(s.result); });
}

std::string Result::toCsvRow() const {
  return written(state_, [](const State& s) { return cfhost::toCsvRow(s.result); });
}

std::string csvHeader() { return cfhost::csvHeader(); }

// Puts the message in the notes of an otherwise empty contact, so a failed card gets a row from
// the same writer as a good one. "out of memory" becomes the note "error: out of memory".
std::string csvErrorRow(const std::string& card, const std::string& message) {
  cfhost::Contact contact;
  contact.notes.push_back("error: " + message);
  return cfhost::csvRow(contact, card);
}

// Empty for card JSON input, because read() keeps a card only when it made one from hOCR, an image
// or text.
std::string Result::toCardJson() const {
  return written(state_,
                 [](const State& s) { return s.card ? cfhost::cardJson(*s.card) : ""; });
}

std::string Result::toCardJsonLine() const {
  return written(state_,
                 [](const State& s) { return s.card ? cfhost::cardJsonLine(*s.card) : ""; });
}

}  // namespace cardfields
