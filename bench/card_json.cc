// Writing a generated card as the host's JSON.
#include "card_json.h"

#include <iconv.h>

#include <nlohmann/json.hpp>

#include "cardfields/cardfields.h"

namespace cfbench {

std::string toUtf8(const std::string& bytes, int codePage) {
  const std::string name = "CP" + std::to_string(codePage);
  iconv_t cd = iconv_open("UTF-8", name.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return bytes;
  // Four bytes are the most UTF-8 needs for one character, so the output does not run out of room
  // and the loop can take a failure for a bad byte.
  std::string out(bytes.size() * 4 + 4, '\0');
  char* src = const_cast<char*>(bytes.data());
  size_t left = bytes.size();
  char* dst = out.data();
  size_t room = out.size();
  // iconv moves the pointers and counts up to the byte it stops at; the loop replaces that byte
  // and goes on after it. An A, an undefined byte and a B give A?B.
  while (left > 0 && iconv(cd, &src, &left, &dst, &room) == static_cast<size_t>(-1)) {
    // A byte the code page leaves undefined: a question mark.
    *dst++ = '?';
    --room;
    ++src;
    --left;
  }
  iconv_close(cd);
  out.resize(out.size() - room);
  return out;
}

namespace {

const char* fieldName(uint16_t code) {
  switch (code) {
    case FIELD_TEL: return "tel";
    case FIELD_ADDRESS: return "address";
    case FIELD_TITLE: return "title";
    case FIELD_NAME: return "name";
    case FIELD_COMPANY: return "company";
    case FIELD_EMAIL: return "email";
    case FIELD_URL: return "url";
    default: return nullptr;
  }
}

nlohmann::ordered_json boxJson(const cftest::Box& b) {
  return nlohmann::ordered_json::array({b.left, b.top, b.right, b.bottom});
}

}  // namespace

std::string cardJson(const cftest::GeneratedCard& card, uint64_t seed) {
  nlohmann::ordered_json j;
  j["id"] = "generated-" + std::to_string(seed);
  j["language"] = card.locale;
  j["page"] = {{"width", card.pageWidth}, {"height", card.pageHeight}};
  nlohmann::ordered_json blocks = nlohmann::ordered_json::array();
  for (size_t b = 0; b < card.blockStarts.size(); ++b) {
    const size_t first = static_cast<size_t>(card.blockStarts[b]);
    const size_t end = b + 1 < card.blockStarts.size()
                           ? static_cast<size_t>(card.blockStarts[b + 1])
                           : card.lines.size();
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (size_t i = first; i < end; ++i) {
      const cftest::LineDraft& draft = card.lines[i];
      nlohmann::ordered_json line;
      line["text"] = toUtf8(draft.text, card.codePage);
      const cftest::Box box = draft.box.value_or(cftest::Box{});
      line["box"] = boxJson(box);
      if (const char* field = fieldName(draft.code)) line["field"] = field;
      if (!draft.unrecognised.empty()) {
        // Even boxes, as the host gives characters without their own.
        nlohmann::ordered_json chars = nlohmann::ordered_json::array();
        const int n = static_cast<int>(draft.text.size());
        const int width = box.right - box.left + 1;
        for (int k = 0; k < n; ++k) {
          nlohmann::ordered_json c;
          c["box"] = boxJson(cftest::Box{static_cast<int16_t>(box.left + k * width / n), box.top,
                                         static_cast<int16_t>(box.left + (k + 1) * width / n - 1),
                                         box.bottom});
          for (int u : draft.unrecognised) {
            if (u == k) c["recognised"] = false;
          }
          chars.push_back(c);
        }
        line["chars"] = chars;
      }
      lines.push_back(line);
    }
    blocks.push_back({{"type", 0}, {"lines", lines}});
  }
  j["blocks"] = blocks;
  return j.dump();
}

}  // namespace cfbench
