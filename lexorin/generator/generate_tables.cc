// lexorin_generate: turns the UTF-8 list files into the constant tables of
// liblexorin (see src/word_tables.h).
//
//   lexorin_generate OUTPUT.cc SUMMARY.txt LISTS_ROOT FILE...
//
// Each FILE lies in LISTS_ROOT/<family>/<number>-<name>.txt, where the family
// folder chooses the code page: general and western 1252, eastern 1250,
// turkish 1254. A file holds one entry a line; lines starting with '#' are
// comments, blank lines are skipped, and a line "@include <family>/<file>"
// takes in every entry of another list file. Each entry is encoded in the
// family's code page, folded with its fold table, grouped by length and
// sorted. The generator refuses (exit status 1, with file and line) a
// character the code page lacks, a malformed UTF-8 sequence, an entry with a
// leading, trailing or doubled blank or a control character, an entry longer
// than 255 bytes, an entry repeated within one file after folding, an empty
// list, and two files with one number in one family.
//
// Besides the groups it writes each list's index: 2^b slots, the fewest that
// keep the index at most three quarters full, filled by linear probing in
// group order (see src/word_tables.h), and its prefix filter: the bits of
// the entries' first three bytes, in the fewest bits that give each distinct
// key 32 bits (at least 64, at most 2^17; see src/prefix_filter.h).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "case_fold.h"
#include "code_page_maps.h"
#include "prefix_filter.h"
#include "word_hash.h"
#include "word_tables.h"

namespace lexorin {
namespace {

// A family folder of the lists and the symbols its tables get.
struct FamilyFolder {
  const char* folder;
  const char* symbol;
  const char* foldSymbol;
  CodePage page;
};

constexpr FamilyFolder kFamilies[] = {
    {"general", "kGeneral", "kFold1252", CodePage::k1252},
    {"western", "kWestern", "kFold1252", CodePage::k1252},
    {"eastern", "kEastern", "kFold1250", CodePage::k1250},
    {"turkish", "kTurkish", "kFold1254", CodePage::k1254},
};

struct ListData {
  int number = 0;
  std::string source;            // relative to the lists root
  std::set<std::string> words;   // folded, in the code page
};

bool fail(const std::string& where, const std::string& message) {
  std::fprintf(stderr, "lexorin_generate: %s: %s\n", where.c_str(), message.c_str());
  return false;
}

// Decodes one UTF-8 line into code points; false on a malformed sequence.
bool decodeUtf8(const std::string& text, std::vector<uint32_t>& out) {
  out.clear();
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    uint32_t cp = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1; cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2; cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3; cp = lead & 0x07;
    } else {
      return false;
    }
    if (i + extra >= text.size() && extra > 0) return false;
    for (int k = 1; k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (next & 0x3F);
    }
    const uint32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    out.push_back(cp);
    i += 1 + extra;
  }
  return true;
}

bool encodeEntry(const std::string& utf8, const FamilyFolder& family, std::string& out,
                 std::string& error) {
  std::vector<uint32_t> points;
  if (!decodeUtf8(utf8, points)) {
    error = "malformed UTF-8";
    return false;
  }
  const FoldTable& fold = foldTableOf(family.page);
  out.clear();
  for (uint32_t cp : points) {
    const int byte = encodeCodePoint(family.page, cp);
    if (byte < 0) {
      char hex[32];
      std::snprintf(hex, sizeof hex, "U+%04X", cp);
      error = std::string("character ") + hex + " is not in code page " +
              std::to_string(static_cast<int>(family.page));
      return false;
    }
    out.push_back(static_cast<char>(fold[static_cast<unsigned char>(byte)]));
  }
  if (out.size() > 255) {
    error = "entry longer than 255 bytes";
    return false;
  }
  return true;
}

bool checkShape(const std::string& entry, std::string& error) {
  if (entry.front() == ' ' || entry.back() == ' ') {
    error = "leading or trailing blank";
    return false;
  }
  if (entry.find("  ") != std::string::npos) {
    error = "doubled blank";
    return false;
  }
  for (unsigned char c : entry) {
    if (c < 0x20 || c == 0x7F) {
      error = "control character";
      return false;
    }
  }
  return true;
}

// Reads one list file (and the files it includes) into `words`.
bool readListFile(const std::string& root, const std::string& relative,
                  const FamilyFolder& family, std::set<std::string>& words, int depth) {
  if (depth > 4) return fail(relative, "includes nested too deeply");
  std::ifstream in(root + "/" + relative, std::ios::binary);
  if (!in) return fail(relative, "cannot be read");
  std::map<std::string, int> seenAt;  // folded entry -> line, for this file
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    const std::string where = relative + ":" + std::to_string(lineNumber);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("@include ", 0) == 0) {
      if (!readListFile(root, line.substr(9), family, words, depth + 1)) {
        return fail(where, "in the file included here");
      }
      continue;
    }
    std::string error;
    if (!checkShape(line, error)) return fail(where, error);
    std::string encoded;
    if (!encodeEntry(line, family, encoded, error)) return fail(where, error);
    const auto [it, fresh] = seenAt.emplace(encoded, lineNumber);
    if (!fresh) {
      return fail(where, "\"" + line + "\" repeats line " + std::to_string(it->second) +
                             " (entries are compared after case folding)");
    }
    words.insert(encoded);
  }
  return true;
}

// Splits "<family>/<number>-<name>.txt"; false when the path has another shape.
bool parseListPath(const std::string& relative, const FamilyFolder*& family, int& number) {
  const size_t slash = relative.find('/');
  if (slash == std::string::npos || relative.find('/', slash + 1) != std::string::npos) {
    return false;
  }
  const std::string folder = relative.substr(0, slash);
  family = nullptr;
  for (const FamilyFolder& f : kFamilies) {
    if (folder == f.folder) family = &f;
  }
  if (family == nullptr) return false;
  const std::string file = relative.substr(slash + 1);
  size_t digits = 0;
  while (digits < file.size() && file[digits] >= '0' && file[digits] <= '9') ++digits;
  if (digits == 0 || digits > 3 || digits >= file.size() || file[digits] != '-') return false;
  if (file.size() < 4 || file.compare(file.size() - 4, 4, ".txt") != 0) return false;
  number = std::stoi(file.substr(0, digits));
  return number >= 1;
}

std::string quoteBytes(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size() * 2 + 2);
  out += '"';
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?') {
      out += static_cast<char>(c);
    } else {
      char octal[8];
      std::snprintf(octal, sizeof octal, "\\%03o", c);
      out += octal;
    }
  }
  out += '"';
  return out;
}

// The number of index bits for `count` entries: at most 3/4 of the slots used.
uint32_t indexBitsFor(size_t count) {
  uint32_t bits = 3;
  while ((size_t{3} << bits) / 4 < count) ++bits;
  return bits;
}

// The key of an entry's first three bytes (0 past its end).
uint32_t entryPrefixKey(const std::string& w) {
  auto at = [&w](size_t i) -> uint32_t {
    return i < w.size() ? static_cast<unsigned char>(w[i]) : 0u;
  };
  return prefixKey(at(0), at(1), at(2));
}

// The number of filter bits for a list: 32 bits a distinct key, 2^6 to 2^17.
uint32_t prefixBitsFor(const std::set<std::string>& words) {
  std::set<uint32_t> keys;
  for (const std::string& w : words) keys.insert(entryPrefixKey(w));
  uint32_t bits = 6;
  while (bits < 17 && (size_t{1} << bits) < 32 * keys.size()) ++bits;
  return bits;
}

void writePrefixFilter(std::ostream& out, const std::string& id,
                       const std::set<std::string>& words) {
  const uint32_t bits = prefixBitsFor(words);
  std::vector<uint64_t> filter((size_t{1} << bits) / 64, 0);
  for (const std::string& w : words) {
    const uint32_t bit = prefixBit(entryPrefixKey(w), bits);
    filter[bit >> 6] |= uint64_t{1} << (bit & 63);
  }
  out << "const uint64_t kPrefixFilter_" << id << "[] = {";
  for (size_t i = 0; i < filter.size(); ++i) {
    out << (i % 4 == 0 ? "\n    " : " ") << filter[i] << "u,";
  }
  out << "\n};\n\n";
}

bool writeList(std::ostream& out, const FamilyFolder& family, const ListData& list) {
  std::vector<std::string> words(list.words.begin(), list.words.end());
  std::stable_sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
    return a.size() < b.size();
  });
  const size_t maxLength = words.back().size();
  const std::string id = std::string(family.folder) + "_" + std::to_string(list.number);

  out << "// " << list.source << ": " << words.size() << " entries\n";
  out << "const char kWords_" << id << "[] =\n";
  std::string pending;
  for (const std::string& w : words) {
    pending += w;
    if (pending.size() >= 60) {
      out << "    " << quoteBytes(pending) << "\n";
      pending.clear();
    }
  }
  if (!pending.empty()) out << "    " << quoteBytes(pending) << "\n";
  out << "    \"\\0\\0\\0\\0\\0\\0\\0\";  // 8 bytes of padding with the closing NUL\n";

  out << "const uint32_t kGroups_" << id << "[] = {";
  size_t offset = 0;
  size_t next = 0;
  for (size_t length = 0; length <= maxLength + 1; ++length) {
    while (next < words.size() && words[next].size() < length) offset += words[next++].size();
    out << (length % 12 == 0 ? "\n    " : " ") << offset << ",";
  }
  out << "\n};\n";

  const uint32_t bits = indexBitsFor(words.size());
  std::vector<uint32_t> index(size_t{1} << bits, 0);
  offset = 0;
  for (const std::string& w : words) {
    if (offset + 1 > kSlotOffsetMask) return fail(list.source, "list too large for its index");
    std::string padded = w + std::string(8, '\0');
    const uint64_t hash = wordHash(reinterpret_cast<const unsigned char*>(padded.data()),
                                   static_cast<uint32_t>(w.size()));
    uint32_t slot = homeSlot(hash, bits);
    while (index[slot] != 0) slot = (slot + 1) & (index.size() - 1);
    index[slot] = (static_cast<uint32_t>(w.size()) << kSlotLengthShift) |
                  static_cast<uint32_t>(offset + 1);
    offset += w.size();
  }
  out << "const uint32_t kIndex_" << id << "[] = {";
  for (size_t i = 0; i < index.size(); ++i) {
    out << (i % 10 == 0 ? "\n    " : " ") << index[i] << "u,";
  }
  out << "\n};\n";
  writePrefixFilter(out, id, list.words);
  return true;
}

bool writeTables(const std::string& outputPath, const std::string& summaryPath,
                 const std::map<std::string, std::map<int, ListData>>& byFamily) {
  std::ostringstream out;
  std::ostringstream summary;
  out << "// Generated by lexorin_generate from the files under lexorin/lists. Do not edit.\n"
      << "#include \"word_tables.h\"\n\nnamespace lexorin {\nnamespace {\n\n";
  for (const FamilyFolder& family : kFamilies) {
    const auto found = byFamily.find(family.folder);
    if (found == byFamily.end()) continue;
    for (const auto& [number, list] : found->second) {
      if (!writeList(out, family, list)) return false;
    }
  }
  for (const FamilyFolder& family : kFamilies) {
    const auto found = byFamily.find(family.folder);
    if (found == byFamily.end() || found->second.empty()) continue;
    const auto& lists = found->second;
    out << "const WordList " << family.symbol << "Lists[] = {\n";
    for (const auto& [number, list] : lists) {
      const std::string id = std::string(family.folder) + "_" + std::to_string(number);
      size_t maxLength = 0;
      for (const std::string& w : list.words) maxLength = std::max(maxLength, w.size());
      out << "    {" << number << ", " << list.words.size() << ", " << maxLength << ", kWords_"
          << id << ", kGroups_" << id << ", kIndex_" << id << ", "
          << indexBitsFor(list.words.size()) << ", " << quoteBytes(list.source)
          << ", kPrefixFilter_" << id << ", " << prefixBitsFor(list.words) << "},\n";
      summary << family.folder << "\t" << number << "\t" << list.words.size() << "\t"
              << list.source << "\n";
    }
    out << "};\n";
    const int slotCount = lists.rbegin()->first + 1;
    out << "const WordList* const " << family.symbol << "Slots[] = {";
    int index = 0;
    for (int slot = 0; slot < slotCount; ++slot) {
      out << (slot % 4 == 0 ? "\n    " : " ");
      if (lists.count(slot) != 0) {
        out << "&" << family.symbol << "Lists[" << index++ << "],";
      } else {
        out << "nullptr,";
      }
    }
    out << "\n};\n\n";
  }
  out << "}  // namespace\n\n";
  for (const FamilyFolder& family : kFamilies) {
    const auto found = byFamily.find(family.folder);
    const bool has = found != byFamily.end() && !found->second.empty();
    const std::string s = family.symbol;
    out << "const WordFamily " << s << "Family = {\"" << family.folder << "\", CodePage::k"
        << static_cast<int>(family.page) << ", &" << family.foldSymbol << ", "
        << (has ? s + "Lists" : "nullptr") << ", "
        << (has ? std::to_string(found->second.size()) : "0") << ", "
        << (has ? s + "Slots" : "nullptr") << ", "
        << (has ? std::to_string(found->second.rbegin()->first + 1) : "0") << "};\n";
  }
  out << "\n}  // namespace lexorin\n";

  std::ofstream file(outputPath, std::ios::binary);
  file << out.str();
  std::ofstream summaryFile(summaryPath, std::ios::binary);
  summaryFile << summary.str();
  if (!file || !summaryFile) return fail(outputPath, "cannot be written");
  return true;
}

int run(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: lexorin_generate OUTPUT.cc SUMMARY.txt LISTS_ROOT FILE...\n");
    return 1;
  }
  const std::string root = argv[3];
  std::map<std::string, std::map<int, ListData>> byFamily;
  for (int i = 4; i < argc; ++i) {
    std::string relative = argv[i];
    if (relative.rfind(root + "/", 0) == 0) relative = relative.substr(root.size() + 1);
    const FamilyFolder* family = nullptr;
    int number = 0;
    if (!parseListPath(relative, family, number)) {
      fail(relative, "not <general|western|eastern|turkish>/<number>-<name>.txt");
      return 1;
    }
    auto& lists = byFamily[family->folder];
    if (lists.count(number) != 0) {
      fail(relative, "list number already used by " + lists[number].source);
      return 1;
    }
    ListData& list = lists[number];
    list.number = number;
    list.source = relative;
    if (!readListFile(root, relative, *family, list.words, 0)) return 1;
    if (list.words.empty()) {
      fail(relative, "holds no entries");
      return 1;
    }
  }
  return writeTables(argv[1], argv[2], byFamily) ? 0 : 1;
}

}  // namespace
}  // namespace lexorin

int main(int argc, char** argv) { return lexorin::run(argc, argv); }
