// The records and input lines of a batch.
#include "cli/batch_record.h"

#include <nlohmann/json.hpp>

namespace cfhost {

namespace {

void errorRecord(uint64_t lineNumber, const std::string& card, const std::string& message,
                 std::string& out) {
  nlohmann::ordered_json record;
  record["line"] = lineNumber;
  if (!card.empty()) record["card"] = card;
  record["error"] = "line " + std::to_string(lineNumber) + ": " + message;
  out = record.dump();
}

}  // namespace

void batchRecord(const cardfields::Reader& reader, const std::string& line,
                 uint64_t lineNumber, bool* failed, std::string& out) {
  *failed = true;
  out.clear();
  if (line.find_first_not_of(" \t\r") == std::string::npos) {
    errorRecord(lineNumber, "", "empty line, no card", out);
    return;
  }
  const cardfields::Result result = reader.read(line, cardfields::Input::kCard);
  if (!result.ok()) {
    errorRecord(lineNumber, result.id(), result.error(), out);
    return;
  }
  const std::string json = result.toJsonLine();
  if (json.empty()) {
    errorRecord(lineNumber, result.id(), "the result could not be written", out);
    return;
  }
  *failed = false;
  out = "{\"line\":";
  out += std::to_string(lineNumber);
  out += ',';
  out.append(json, 1);
}

size_t readBatchLines(std::istream& in, std::vector<std::string>& lines, size_t max,
                      uint64_t* bytes) {
  size_t count = 0;
  *bytes = 0;
  if (lines.size() < max) lines.resize(max);
  while (count < max && std::getline(in, lines[count])) {
    std::string& line = lines[count];
    *bytes += line.size() + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ++count;
  }
  return count;
}

}  // namespace cfhost
