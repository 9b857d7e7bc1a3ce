// The C interface (include/cardfields/reader.h) on the C++ reader: the
// options object checked member by member, one shared Reader per language
// (a Reader is safe for concurrent use), the message of a failure kept per
// thread.
#include "cardfields/reader.h"

#include <stdlib.h>
#include <string.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "cardfields/reader.hpp"

namespace {

thread_local std::string lastError;

struct Request {
  cardfields::Input input = cardfields::Input::kCard;
  std::string language = "auto";
  std::string format = "json";
};

// The string value of member `key`, which must be one of `known` (when
// that is not empty) if given; false with the message in `error` when it
// is not.
bool member(const nlohmann::json& j, const char* key, std::string* value,
            std::initializer_list<const char*> known, std::string* error) {
  if (!j.contains(key)) return true;
  const nlohmann::json& v = j[key];
  if (!v.is_string()) {
    *error = std::string("options.") + key + ": expected a string";
    return false;
  }
  *value = v.get<std::string>();
  std::string names;
  for (const char* k : known) {
    if (*value == k) return true;
    names += (names.empty() ? "" : ", ") + std::string(k);
  }
  if (known.size() == 0) return true;
  *error = std::string("options.") + key + ": unknown value \"" + *value + "\" (known: " +
           names + ")";
  return false;
}

bool readRequest(const char* optionsJson, Request* request, std::string* error) {
  if (optionsJson == nullptr) return true;
  const nlohmann::json j = nlohmann::json::parse(optionsJson, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    *error = "options: expected a JSON object";
    return false;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() != "input" && it.key() != "language" && it.key() != "format") {
      *error = "options." + it.key() + ": unknown member (known: input, language, format)";
      return false;
    }
  }
  std::string input = "card";
  if (!member(j, "input", &input, {"card", "hocr", "text", "image"}, error) ||
      !member(j, "language", &request->language, {}, error) ||
      !member(j, "format", &request->format, {"json", "vcard", "text", "csv"}, error)) {
    return false;
  }
  request->input = input == "hocr"    ? cardfields::Input::kHocr
                   : input == "text"  ? cardfields::Input::kText
                   : input == "image" ? cardfields::Input::kImage
                                      : cardfields::Input::kCard;
  return true;
}

// One reader for each language asked for, kept for the next calls (up to
// kKeptReaders of them). They are never destroyed: a reader's recognizers
// must not stop after the recognizer library's own statics are gone at exit.
constexpr size_t kKeptReaders = 32;

using Readers = std::map<std::string, std::shared_ptr<const cardfields::Reader>>;

std::shared_ptr<const cardfields::Reader> readerFor(const std::string& language) {
  static std::mutex mutex;
  static Readers* const readers = new Readers;
  cardfields::ReaderOptions options;
  options.language = language;
  std::lock_guard<std::mutex> lock(mutex);
  auto it = readers->find(language);
  if (it != readers->end()) return it->second;
  auto reader = std::make_shared<const cardfields::Reader>(options);
  if (readers->size() < kKeptReaders && reader->ok()) (*readers)[language] = reader;
  return reader;
}

char* copyOut(const std::string& text) {
  char* out = static_cast<char*>(malloc(text.size() + 1));
  if (out == nullptr) return nullptr;
  memcpy(out, text.data(), text.size());
  out[text.size()] = '\0';
  return out;
}

char* fail(std::string message) {
  try {
    lastError = std::move(message);
  } catch (...) {
    lastError.clear();
  }
  return nullptr;
}

}  // namespace

extern "C" char* cardfields_read(const char* input, size_t size, const char* optionsJson) {
  try {
    lastError.clear();
    if (input == nullptr && size > 0) return fail("input: NULL with a size above 0");
    Request request;
    std::string error;
    if (!readRequest(optionsJson, &request, &error)) return fail(error);
    const std::shared_ptr<const cardfields::Reader> reader = readerFor(request.language);
    if (!reader->ok()) return fail(reader->error());
    const cardfields::Result r =
        reader->read(std::string_view(input == nullptr ? "" : input, size), request.input);
    if (!r.ok()) {
      return fail(r.id().empty() ? r.error() : "card \"" + r.id() + "\": " + r.error());
    }
    const std::string out = request.format == "text"    ? r.toText()
                            : request.format == "vcard" ? r.toVCard()
                            : request.format == "csv"   ? r.toCsvRow()
                                                        : r.toJson();
    if (out.empty() && request.format != "text") return fail("the result could not be written");
    char* copy = copyOut(request.format == "csv" ? cardfields::csvHeader() + out : out);
    return copy != nullptr ? copy : fail("out of memory");
  } catch (...) {
    return fail("out of memory");
  }
}

extern "C" const char* cardfields_last_error(void) { return lastError.c_str(); }

extern "C" void cardfields_free(char* text) { free(text); }
