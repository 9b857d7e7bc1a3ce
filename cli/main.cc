// cardfields: the command-line host, on the contact reader
// (cardfields/reader.hpp). Reads recognizer output as JSON cards or hOCR,
// plain text lines, or recognises card images itself, and writes the
// labelled fields as JSON, a text table or a vCard; parses JSON Lines
// batches on many threads or worker processes; shows which word lists hold
// a word (from the card wing's code pages and languages, which the lists
// command shares with the reader).
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include <CLI/CLI.hpp>

#include "cardfields/reader.hpp"
#include "cli/batch.h"
#include "cli/batch_processes.h"
#include "cli/lists_command.h"
#include "cli/program_io.h"
#include "cli/recognizer_command.h"
#include "service/serve_command.h"
#include "reader/card/code_page.h"
#include "reader/card/languages.h"

namespace {

// Exit statuses.
constexpr int kOk = 0;
constexpr int kBadCard = 1;  // a card (or, in a batch, any card) could not be read
constexpr int kUsage = 2;    // bad arguments, an input that cannot be read, an output
                             // that cannot be written, no memory
constexpr int kBatchLost = 3;  // a batch could not finish (a worker process died, a
                               // thread could not start): records are missing

std::string cardName(const std::string& path) { return path == "-" ? "<stdin>" : path; }

// Reads one JSON card and prints it in the chosen format. Status 2 means the input could not be
// read at all; status 1 means it was read but is too large, is refused by the reader, or gives no
// output. Nothing goes to standard output unless the card succeeds.
int parseOne(const std::string& path, const std::string& format,
             cardfields::ReaderOptions options) {
  std::string text, error;
  bool tooLarge = false;
  // The true asks for messages that already name the input, so only the program's name is put
  // before them.
  if (cfhost::readWholeInput(path, options.maxInputBytes, true, text, &tooLarge, error) ==
      cfhost::InputFile::kError) {
    std::cerr << "cardfields: " << error << "\n";
    return kUsage;
  }
  if (tooLarge) {
    std::cerr << "cardfields: " << error << "\n";
    return kBadCard;
  }
  const std::string name = cardName(path);
  const cardfields::Reader reader(options);
  const cardfields::Result result = reader.read(text, cardfields::Input::kCard);
  if (!result.ok()) {
    std::cerr << name << ": "
              << (result.id().empty() ? "" : "card \"" + result.id() + "\": ")
              << result.error() << "\n";
    return kBadCard;
  }
  // Warnings go to standard error and leave the status at 0, so the output on standard output
  // stays parseable.
  for (const std::string& w : result.warnings()) {
    std::cerr << name << ": warning: " << w << "\n";
  }
  // The last branch takes every other format name as JSON; run has already refused "card" before
  // it calls this.
  const std::string out = format == "text"    ? result.toText()
                          : format == "vcard" ? result.toVCard()
                          : format == "csv"   ? cardfields::csvHeader() + result.toCsvRow()
                                              : result.toJson();
  if (out.empty()) {
    std::cerr << name << ": the result could not be written\n";
    return kBadCard;
  }
  // This only hands the text to the output buffer. A failed write shows up when main finishes the
  // output, and then replaces the status returned here.
  std::cout << out;
  return kOk;
}

// Runs a JSON Lines batch in threads or worker processes and turns its statistics into one status.
// The options come by value because the progress, size and streaming settings are filled in here,
// from the opened input and the terminal.
int parseBatch(const std::string& path, cfhost::BatchOptions batch) {
  batch.card.trace = nullptr;
  batch.progress = &std::cerr;
  batch.progressIsTerminal = isatty(STDERR_FILENO) != 0;
  cfhost::InputFile in;
  if (!in.open(path)) {
    std::cerr << "cardfields: " << in.error() << "\n";
    return kUsage;
  }
  // The size is 0 for anything but a regular file, so a batch from a pipe has no known total.
  batch.totalBytes = in.size();
  // A program talking to the batch through a pipe gets each record as soon
  // as its line is parsed.
  batch.streaming = in.isStream();
  // The header is written once, before either runner starts, so it precedes every row.
  if (batch.format == cfhost::RecordFormat::kCsv) std::cout << cardfields::csvHeader();
  cfhost::BatchStats stats;
  try {
    stats = batch.processes > 0 ? cfhost::runBatchInProcesses(in, std::cout, batch)
                                : cfhost::runBatch(in, std::cout, batch);
  } catch (const cfhost::BatchError& e) {
    // Records still in the buffer go out before the message, so what was finished is not held back
    // behind the report of the loss.
    std::cout.flush();
    std::cerr << "cardfields: " << e.what() << "\n";
    return kBatchLost;
  }
  // A failed write is reported once, by main, naming the output.
  if (!stats.writeError.empty()) return kUsage;
  // A read error is checked before failed cards, so a batch with both ends with status 2. With 120
  // cards counted, the message says that the records of the 120 lines before are written.
  if (!stats.readError.empty()) {
    std::cerr << "cardfields: " << stats.readError << "; the records of the " << stats.cards
              << " lines before are written\n";
    return kUsage;
  }
  // One failed card is enough for status 1: 3 failures among 100 cards report "3 of 100 cards
  // could not be read".
  if (stats.failed > 0) {
    std::cerr << "cardfields: " << stats.failed << " of " << stats.cards
              << " cards could not be read\n";
    return kBadCard;
  }
  return kOk;
}

// Prints the lists that hold a word. The lookups take bytes of a code page, so the UTF-8 word is
// converted first, and a word the page cannot express is refused instead of being looked up in a
// damaged form.
int lists(const std::string& word, int codePage, const std::string& language) {
  if (!language.empty()) {
    const cfhost::LanguageProfile* p = cfhost::findLanguage(language);
    if (p == nullptr) {
      std::cerr << "cardfields: unknown language \"" << language << "\"\n";
      return kUsage;
    }
    // The language's page replaces the argument. run lets the user give only one of the two
    // options, so no explicit choice is overwritten.
    codePage = p->codePage;
  }
  cfhost::CodePage page(codePage);
  std::vector<std::string> lost;
  const std::string bytes = page.fromUtf8(word, &lost);
  // Only the first character that has no place in the page is named, though there may be more.
  if (!lost.empty()) {
    std::cerr << "cardfields: \"" << lost[0] << "\" (" << cfhost::codePointName(lost[0])
              << ") is not in code page " << codePage << "\n";
    return kUsage;
  }
  std::vector<cfhost::ListHit> hits = cfhost::findLists(bytes);
  // Finding nothing is an answer, not a failure: the loop below has nothing to print and the
  // status is 0.
  if (hits.empty()) {
    std::cout << "no list holds \"" << word << "\" (code page " << codePage << ")\n";
  }
  for (const cfhost::ListHit& h : hits) {
    char line[96];
    // The prefix is 25 columns wide for the names in use: 19 for the operation, a space, 3 for the
    // list number and 2 spaces. The meaning goes through the stream, so its length does not count
    // against the 96 bytes.
    snprintf(line, sizeof line, "%-19s %3d  ", h.operation.c_str(), h.list);
    std::cout << line << (h.meaning.empty() ? "(not asked by the finders)" : h.meaning)
              << "\n";
  }
  return kOk;
}

// Converts the text from UTF-8 to UTF-8 and throws the result away; only whether iconv stopped
// matters. A sequence cut off at the end of the word fails as well as a wrong byte.
bool validUtf8(const std::string& s) {
  // iconv rejects ill-formed input.
  iconv_t cd = iconv_open("UTF-8", "UTF-8");
  char* src = const_cast<char*>(s.data());
  size_t left = s.size();
  // Valid text keeps its length, so twice the size plus 4 leaves room to spare, and a lack of
  // space cannot be taken for bad input: 3 bytes get a buffer of 10. The 4 also keeps the buffer
  // from being empty for an empty word.
  std::string out(s.size() * 2 + 4, '\0');
  char* dst = out.data();
  size_t room = out.size();
  const bool ok = iconv(cd, &src, &left, &dst, &room) != static_cast<size_t>(-1);
  iconv_close(cd);
  return ok;
}

}  // namespace

// Declares all subcommands and options, parses the arguments, then goes to one command and returns
// its status. The options are bound to the local variables by reference, so the variables must
// outlive app.parse and hold their defaults until then. After parsing, serve and lists return
// first; what remains is scan or parse, which share the reader options.
int run(int argc, char** argv) {
  CLI::App app{"cardfields: labelled fields from business-card recognizer output"};
  app.require_subcommand(1);
  app.set_version_flag("-V,--version", std::string("cardfields ") + cardfields::Reader::version());

  CLI::App* parse = app.add_subcommand(
      "parse", "Parse one card (JSON, hOCR or plain text) or a batch (JSON Lines)");
  std::string card, jsonl, hocr, textFile, format = "json", steps, cardLanguage,
      ocrLanguages = "eng";
  bool trace = false, noPrelabel = false;
  uint32_t orientation = 0;
  // hardware_concurrency may return 0 when the number is unknown; the maximum makes that one
  // thread.
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  unsigned processes = 0;
  CLI::Option* cardOpt = parse->add_option("card", card, "Card file, or - for standard input");
  CLI::Option* jsonlOpt =
      parse->add_option("--jsonl", jsonl, "One card per line from FILE, or - for standard input");
  CLI::Option* hocrOpt =
      parse->add_option("--hocr", hocr, "An hOCR page from FILE, or - for standard input");
  CLI::Option* textOpt = parse->add_option(
      "--text", textFile, "Plain text from FILE, one card line per line, or - for standard input");
  // Exclusion works both ways in CLI11, so each pair is stated once: the four input sources make
  // six pairs over these three statements.
  cardOpt->excludes(jsonlOpt);
  hocrOpt->excludes(cardOpt)->excludes(jsonlOpt);
  textOpt->excludes(cardOpt)->excludes(jsonlOpt)->excludes(hocrOpt);
  CLI::App* scan = app.add_subcommand("scan", "Recognise card images (PNG, JPEG, TIFF) and parse them");
  std::vector<std::string> images;
  scan->add_option("images", images, "Card images")->required();
  scan->add_option("--ocr-lang", ocrLanguages,
                   "Recognizer languages besides English, e.g. deu or pol+deu (default: eng)");
  // Both commands bind the same variables. Exactly one subcommand is accepted, so they never
  // compete for a value.
  for (CLI::App* command : {parse, scan}) {
    command->add_option("--format", format, "Output: json, text, vcard, csv or card")
        ->check(CLI::IsMember({"json", "text", "vcard", "csv", "card"}));
    command->add_option("--steps", steps,
                        "Steps to run, in order: email,url,tel,cortel,company,key,name");
    command->add_flag("--trace", trace, "Print the lines and codes after every step (stderr)");
    command->add_flag("--no-prelabel", noPrelabel, "Skip the host's first labelling");
    command->add_option("--language", cardLanguage,
                        "The card's language: a name (en-US, de, ...) or a code");
    command->add_option("--orientation", orientation, "The orientation passed to the library")
        ->check(CLI::Range(0u, 3u));
  }
  parse->add_option("--threads", threads, "Threads for --jsonl (default: all cores)")
      ->check(CLI::Range(1u, 1024u));
  CLI::Option* processesOpt = parse->add_option(
      "--processes", processes,
      "Worker processes for --jsonl instead of threads: N processes, each parsing its share "
      "of the cards on one thread (0, the default: threads)");
  processesOpt->check(CLI::Range(0u, 1024u));
  // Collects the limits while parsing; they are copied into the options of the chosen command
  // afterwards. A limit that is not given keeps the value ReaderOptions starts with.
  cardfields::ReaderOptions limits;
  cfhost::BatchOptions batchLimits;
  for (CLI::App* command : {parse, scan}) {
    command->add_option("--max-input-bytes", limits.maxInputBytes,
                        "Bytes of a card, hOCR or text input, or of a batch line (default: 4 MiB)")
        ->check(CLI::PositiveNumber);
    command->add_option("--max-depth", limits.maxDepth,
                        "Nesting of a card's arrays and objects (default: 32)")
        ->check(CLI::Range(1, 1 << 20));
  }
  scan->add_option("--max-image-bytes", limits.maxImageBytes,
                   "Bytes of an image file (default: 64 MiB)")
      ->check(CLI::PositiveNumber);
  scan->add_option("--max-image-pixels", limits.maxImagePixels,
                   "Pixels of an image, width times height, checked before decoding "
                   "(default: 40000000)")
      ->check(CLI::PositiveNumber);
  parse->add_option("--max-bytes-in-flight", batchLimits.maxBytesInFlight,
                    "Bytes of batch lines read and not yet written (default: 32 MiB)")
      ->check(CLI::PositiveNumber);

  CLI::App* serveCmd = app.add_subcommand(
      "serve", "Serve card reading over HTTP (POST /v1/read) and the page at /");
  cfservice::ServiceOptions service;
  std::string listen = "127.0.0.1:8080";
  // The limit is held as a plain number for the option parser and becomes a duration again after
  // parsing. Starting from the service's own value makes that the default shown in the help.
  size_t timeLimitMs = service.limits.timePerRequest.count();
  serveCmd->add_option("--listen", listen, "ADDRESS:PORT to listen on (PORT 0: any free port)")
      ->capture_default_str();
  serveCmd->add_option("--workers", service.limits.workers, "Reads running at once")
      ->check(CLI::Range(1u, 256u))->capture_default_str();
  serveCmd->add_option("--queue", service.limits.queue,
                       "Reads waiting for a worker; one more is answered 503")
      ->check(CLI::Range(0u, 65536u))->capture_default_str();
  serveCmd->add_option("--max-body", service.limits.maxBodyBytes,
                       "Largest request body in bytes (413 above)")
      ->check(CLI::Range(size_t{1}, size_t{1} << 30))->capture_default_str();
  serveCmd->add_option("--max-pixels", service.limits.maxImagePixels,
                       "Largest image, width times height (413 above)")
      ->check(CLI::Range(size_t{1}, size_t{1} << 30))->capture_default_str();
  serveCmd->add_option("--time-limit", timeLimitMs,
                       "Milliseconds a request may take (503 after)")
      ->check(CLI::Range(size_t{1}, size_t{3600000}))->capture_default_str();
  serveCmd->add_option("--connections", service.connections, "Connections served at once")
      ->check(CLI::Range(1u, 4096u))->capture_default_str();
  std::string overlay;
  scan->add_option("--overlay", overlay,
                   "Also draw the fields on the card into OUT.png or OUT.svg (one image)");

  CLI::App* listsCmd = app.add_subcommand("lists", "Show which word lists hold a word");
  std::string word, language;
  int codePage = 1252;
  listsCmd->add_option("word", word, "The word (UTF-8)")->required();
  CLI::Option* cpOpt = listsCmd->add_option("--code-page", codePage, "1250, 1252 or 1254")
                           ->check(CLI::IsMember({1250, 1252, 1254}));
  listsCmd->add_option("--language", language, "Take the code page of a card language")
      ->excludes(cpOpt);

  // The parser would only say that a subcommand is required.
  if (argc > 1 && argv[1][0] != '-') {
    std::string names;
    bool known = false;
    // The filter that accepts everything makes CLI11 return all declared subcommands; without a
    // filter it would return only those already parsed, which is none at this point.
    for (const CLI::App* c : app.get_subcommands([](CLI::App*) { return true; })) {
      names += (names.empty() ? "" : ", ") + c->get_name();
      known = known || c->get_name() == argv[1];
    }
    if (!known) {
      std::cerr << "cardfields: unknown subcommand \"" << argv[1] << "\" (known: " << names
                << ")\nRun with --help for more information.\n";
      return kUsage;
    }
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help and version requests also arrive as exceptions, and exit prints them and returns 0. All
    // of CLI11's own error codes become the one status for bad arguments.
    const int rc = app.exit(e);
    return rc == 0 ? kOk : kUsage;
  }

  if (serveCmd->parsed()) {
    cfservice::limitRecognizerThreads(argv);
    // The address is checked here, not by the option itself, so the message can show the expected
    // form. A good one is stored in service.
    if (!cfservice::parseListen(listen, &service)) {
      std::cerr << "cardfields serve: --listen \"" << listen
                << "\" is not ADDRESS:PORT (e.g. 127.0.0.1:8080)\n";
      return kUsage;
    }
    service.limits.timePerRequest = std::chrono::milliseconds(timeLimitMs);
    return cfservice::serve(service, std::cout, std::cerr);
  }
  if (listsCmd->parsed()) {
    // Checked before the conversion to a code page, so ill-formed input gets its own message and
    // is not reported as a character the page lacks.
    if (!validUtf8(word)) {
      std::cerr << "cardfields: the word is not valid UTF-8\n";
      return kUsage;
    }
    return lists(word, codePage, language);
  }

  // One subcommand is required and the other two have returned, so if it is not scan it is parse.
  CLI::App* command = scan->parsed() ? scan : parse;
  cardfields::ReaderOptions options = limits;
  options.firstLabelling = !noPrelabel;
  options.steps = steps;
  // Asking whether the option was given, not what it holds, keeps the reader's own default
  // otherwise. For the orientation this tells an explicit 0 from none at all.
  if (command->count("--language") > 0) options.language = cardLanguage;
  if (command->count("--orientation") > 0) options.orientation = static_cast<int>(orientation);
  if (scan->parsed()) options.recognizerLanguages = ocrLanguages;
  if (trace) options.trace = [](const std::string& t) { std::cerr << t; };
  // This reader is built only to test the options. A refusal is reported once, with status 2,
  // before any card is opened, and not again for each card of a batch.
  if (const cardfields::Reader check(options); !check.ok()) {
    std::cerr << "cardfields: " << check.error() << "\n";
    return kUsage;
  }
  if (scan->parsed() || !hocrOpt->empty() || !textOpt->empty()) {
    cfhost::RecognizerRequest request;
    // Only scan can bring several files; an hOCR page or a text file is wrapped as a list of one.
    request.files = scan->parsed()      ? images
                    : !hocrOpt->empty() ? std::vector<std::string>{hocr}
                                        : std::vector<std::string>{textFile};
    request.format = format;
    request.reader = options;
    request.overlay = overlay;
    if (scan->parsed()) return cfhost::runScan(request, std::cout, std::cerr);
    return cfhost::runPage(request,
                           hocrOpt->empty() ? cardfields::Input::kText : cardfields::Input::kHocr,
                           std::cout, std::cerr);
  }
  // The shared option accepts "card" for parse too. The inputs that can produce it have returned
  // above, so here it can only belong to a JSON card or a batch.
  if (format == "card") {
    std::cerr << "cardfields parse: --format card is for scan and parse --hocr or --text, "
                 "which build the card\n";
    return kUsage;
  }
  if (!jsonlOpt->empty()) {
    if ((format != "json" && format != "csv") || trace) {
      std::cerr << "cardfields: --jsonl writes JSON records or CSV rows; --format " << format
                << (trace ? " and --trace are" : " is") << " for single cards\n";
      return kUsage;
    }
    // The test asks whether --threads was typed, because its variable always holds a default. An
    // explicit --processes 0 means threads, and so goes together with --threads 8.
    if (processes > 0 && parse->count("--threads") > 0) {
      std::cerr << "cardfields: --processes and --threads exclude each other (each worker "
                   "process parses on one thread)\n";
      return kUsage;
    }
    // The bytes in flight were already stored here by the option; the rest of the batch settings
    // join them now.
    batchLimits.card = options;
    batchLimits.format = format == "csv" ? cfhost::RecordFormat::kCsv : cfhost::RecordFormat::kJson;
    batchLimits.threads = threads;
    batchLimits.processes = processes;
    return parseBatch(jsonl, batchLimits);
  }
  // The other sources have been handled, so an empty name means that parse was given no input.
  if (card.empty()) {
    std::cerr << "cardfields parse: give a card file, - for standard input, --jsonl, --hocr "
                 "or --text\n";
    return kUsage;
  }
  return parseOne(card, format, options);
}

// Every byte written or a message naming the output, status 2; no
// exception, no memory exhausted, ends the program without a message.
int main(int argc, char** argv) {
  // Must come before the install below: libstdc++ gives std::cout a new buffer in this call, which
  // would push ours out again.
  std::ios::sync_with_stdio(false);
  cfhost::OutputBuffer& output = cfhost::OutputBuffer::install();
  // The starting value is what an exception leaves behind, so both handlers end with status 2.
  int status = kUsage;
  try {
    status = run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::cerr << "cardfields: out of memory\n";
  } catch (const std::exception& e) {
    std::cerr << "cardfields: " << e.what() << "\n";
  }
  // Runs after an exception too, so output buffered before it is still written. A failure here
  // overrides any status, even success.
  const std::string failed = output.finish();
  if (!failed.empty()) {
    std::cerr << "cardfields: " << failed << "\n";
    return kUsage;
  }
  return status;
}
