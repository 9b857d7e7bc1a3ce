// The four word-list operations answered from lists the running test set.
#include "support/fake_wordlists.h"

#include <set>
#include <tuple>

#include "cardfields/lexorin.h"

namespace cftest {
namespace {

// Answers the four C lookup functions from one state shared by the whole process. Each function
// passes its operation to lookup(), which logs the call and then uses the fixed answer or the word
// set. ScopedWordLists holds no data itself, so two alive at once share their lists, and
// destroying either empties both.
struct State {
  std::set<std::tuple<int, int32_t, std::string>> words;
  std::vector<WordCall> calls;
  int32_t answerAll = 0;
};

State& state() {
  static State s;
  return s;
}

int32_t lookup(WordOp op, const char* word, int32_t list) {
  State& s = state();
  std::string w = word == nullptr ? std::string() : std::string(word);
  // Logged before any return, so null and empty words appear in the log too, both as an empty
  // string.
  s.calls.push_back({op, list, w});
  // Tested before the fixed answer: an empty word gets 0 even after answerAll(2).
  if (word == nullptr || w.empty()) return 0;
  if (s.answerAll != 0) return s.answerAll;
  return s.words.count({static_cast<int>(op), list, w}) ? 1 : 0;
}

}  // namespace

// Discards whatever was logged or set before this object existed.
ScopedWordLists::ScopedWordLists() { state() = State(); }
ScopedWordLists::~ScopedWordLists() { state() = State(); }

void ScopedWordLists::add(WordOp op, int32_t list, const std::string& word) {
  state().words.insert({static_cast<int>(op), list, word});
}
void ScopedWordLists::add(WordOp op, int32_t list,
                          std::initializer_list<std::string> words) {
  for (const std::string& w : words) add(op, list, w);
}
void ScopedWordLists::answerAll(int32_t result) { state().answerAll = result; }
const std::vector<WordCall>& ScopedWordLists::calls() const {
  return state().calls;
}
void ScopedWordLists::clearCalls() { state().calls.clear(); }
bool ScopedWordLists::asked(WordOp op, int32_t list,
                            const std::string& word) const {
  for (const WordCall& c : state().calls) {
    if (c.op == op && c.list == list && c.word == word) return true;
  }
  return false;
}

}  // namespace cftest

extern "C" {
int32_t WordSearchID(const char* word, int32_t list) {
  return cftest::lookup(cftest::WordOp::General, word, list);
}
int32_t WordSearchEupID(const char* word, int32_t list) {
  return cftest::lookup(cftest::WordOp::Eup, word, list);
}
int32_t WordSearchEstEupID(const char* word, int32_t list) {
  return cftest::lookup(cftest::WordOp::EstEup, word, list);
}
int32_t WordSearchTurkyID(const char* word, int32_t list) {
  return cftest::lookup(cftest::WordOp::Turky, word, list);
}
}
