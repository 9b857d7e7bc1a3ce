// The records and input lines of a batch.
#include "cli/batch_record.h"

#include <nlohmann/json.hpp>

namespace cfhost {

namespace {

// A CSV row without its final line feed, which the batch's writer adds.
void csvRecord(std::string row, std::string& out) {
  // The row must not be empty, as pop_back on an empty string is undefined.
  row.pop_back();
  out = std::move(row);
}

void errorRecord(uint64_t lineNumber, const std::string& card, const std::string& message,
                 std::string& out, RecordFormat format) {
  if (format == RecordFormat::kCsv) {
    csvRecord(cardfields::csvErrorRow(card, "line " + std::to_string(lineNumber) + ": " + message),
              out);
    return;
  }
  nlohmann::ordered_json record;
  record["line"] = lineNumber;
  if (!card.empty()) record["card"] = card;
  record["error"] = "line " + std::to_string(lineNumber) + ": " + message;
  // Messages and ids are printable UTF-8; anything else is replaced rather
  // than refused.
  out = record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Clears *failed only on the paths that yield a card's result; each early return through
// errorRecord leaves it as batchRecord set it, true.
void recordOf(const cardfields::Reader& reader, const BatchLines& lines, size_t i,
              uint64_t lineNumber, size_t lineLimit, bool* failed, std::string& out,
              RecordFormat format) {
  const std::string& line = lines.text[i];
  // Tested before the blank check, because the text of an oversize line is not kept and would
  // otherwise be reported as an empty line.
  if (lines.oversize[i] > 0) {
    errorRecord(lineNumber, "",
                "the line is more than the limit of " + std::to_string(lineLimit) + " bytes",
                out, format);
    return;
  }
  if (line.find_first_not_of(" \t\r") == std::string::npos) {
    errorRecord(lineNumber, "", "empty line, no card", out, format);
    return;
  }
  const cardfields::Result result = reader.read(line, cardfields::Input::kCard);
  if (!result.ok()) {
    errorRecord(lineNumber, result.id(), result.error(), out, format);
    return;
  }
  if (format == RecordFormat::kCsv) {
    *failed = false;
    csvRecord(result.toCsvRow(), out);
    return;
  }
  const std::string json = result.toJsonLine();
  if (json.empty()) {
    errorRecord(lineNumber, result.id(), "the result could not be written", out, format);
    return;
  }
  *failed = false;
  out = "{\"line\":";
  out += std::to_string(lineNumber);
  out += ',';
  out.append(json, 1);
}

}  // namespace

void batchRecord(const cardfields::Reader& reader, const BatchLines& lines, size_t i,
                 uint64_t lineNumber, size_t lineLimit, bool* failed, std::string& out,
                 RecordFormat format) {
  *failed = true;
  // The CSV path clears *failed before it builds the row, so an exception there arrives with the
  // flag false; the handler has to set it again.
  try {
    out.clear();
    recordOf(reader, lines, i, lineNumber, lineLimit, failed, out, format);
  } catch (...) {
    *failed = true;
    out.clear();
    // Clearing keeps the capacity, so this asks for the buffer itself to be released when memory
    // may be short.
    out.shrink_to_fit();
    // Short enough for the string's own storage: no allocation.
    char buf[96];
    snprintf(buf, sizeof buf, "{\"line\":%llu,\"error\":\"line %llu: out of memory\"}",
             static_cast<unsigned long long>(lineNumber),
             static_cast<unsigned long long>(lineNumber));
    try {
      out = buf;
    } catch (...) {
    }
  }
}

InputFile::Status readBatchLines(InputFile& in, BatchLines& lines, size_t maxLines,
                                 size_t lineLimit) {
  lines.count = 0;
  lines.bytes = lines.held = 0;
  // Grows only, so the strings keep their buffers from chunk to chunk. Entries from lines.count on
  // may hold text of an earlier chunk and must not be read.
  if (lines.text.size() < maxLines) lines.text.resize(maxLines);
  lines.oversize.assign(maxLines, 0);
  // The size is tested before a line is read, not after, so a chunk one byte short of
  // kBatchChunkBytes still takes a whole further line. batchChunkCeiling allows for that.
  while (lines.count < maxLines && lines.held < kBatchChunkBytes) {
    std::string& line = lines.text[lines.count];
    bool tooLarge = false;
    uint64_t bytes = 0;
    const InputFile::Status status = in.readLine(line, lineLimit, &tooLarge, &bytes);
    // lines.count still tells how many lines came before the error, so a caller has to handle
    // those as well as the status.
    if (status == InputFile::kError) return InputFile::kError;
    if (status == InputFile::kEnd) break;
    // A line's buffer that once held a large line gives its memory back.
    if (line.capacity() > kBatchChunkBytes && line.size() < kBatchChunkBytes) line.shrink_to_fit();
    lines.oversize[lines.count] = tooLarge ? 1 : 0;
    lines.bytes += bytes;
    lines.held += line.size();
    ++lines.count;
  }
  // An input that ends after some lines gives kData here; the end is reported by a call that reads
  // no line at all.
  return lines.count == 0 ? InputFile::kEnd : InputFile::kData;
}

}  // namespace cfhost
