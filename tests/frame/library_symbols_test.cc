// The dynamic interface of the built libraries: libcardfields.so exports the
// eight entry points and nothing else, imports the four word-list operations
// by name from liblexorin.so.1, and so lets an executable that defines the
// operations itself (linked with -rdynamic, as this one is) answer them.
#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "cardfields/cardfields.h"
#include "cardfields/lexorin.h"
#include "support/card.h"
#include "support/fake_wordlists.h"

namespace {

// What the dynamic section and the dynamic symbol table of an ELF64 file say.
struct DynamicInfo {
  std::string error;  // empty when the file was read
  std::set<std::string> exported;   // defined, global or weak, visible
  std::set<std::string> undefined;  // imported
  std::vector<std::string> needed;
  std::string soname;
  bool symbolic = false;  // DT_SYMBOLIC or DF_SYMBOLIC
};

DynamicInfo readDynamic(const char* path) {
  DynamicInfo info;
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> file((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
  Elf64_Ehdr eh;
  if (file.size() < sizeof eh) {
    info.error = std::string("cannot read ") + path;
    return info;
  }
  std::memcpy(&eh, file.data(), sizeof eh);
  if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 ||
      eh.e_ident[EI_CLASS] != ELFCLASS64 ||
      eh.e_shoff + eh.e_shnum * sizeof(Elf64_Shdr) > file.size()) {
    info.error = std::string("not an ELF64 file: ") + path;
    return info;
  }
  std::vector<Elf64_Shdr> sections(eh.e_shnum);
  std::memcpy(sections.data(), file.data() + eh.e_shoff,
              eh.e_shnum * sizeof(Elf64_Shdr));
  auto stringAt = [&](const Elf64_Shdr& strtab, size_t offset) {
    return std::string(file.data() + strtab.sh_offset + offset);
  };
  for (const Elf64_Shdr& sh : sections) {
    const Elf64_Shdr& strtab = sections.at(sh.sh_link);
    if (sh.sh_type == SHT_DYNSYM) {
      for (size_t off = sizeof(Elf64_Sym); off + sizeof(Elf64_Sym) <= sh.sh_size;
           off += sizeof(Elf64_Sym)) {
        Elf64_Sym sym;
        std::memcpy(&sym, file.data() + sh.sh_offset + off, sizeof sym);
        const std::string name = stringAt(strtab, sym.st_name);
        const int bind = ELF64_ST_BIND(sym.st_info);
        const int vis = ELF64_ST_VISIBILITY(sym.st_other);
        if (sym.st_shndx == SHN_UNDEF) {
          info.undefined.insert(name);
        } else if (bind != STB_LOCAL &&
                   (vis == STV_DEFAULT || vis == STV_PROTECTED)) {
          info.exported.insert(name);
        }
      }
    } else if (sh.sh_type == SHT_DYNAMIC) {
      for (size_t off = 0; off + sizeof(Elf64_Dyn) <= sh.sh_size;
           off += sizeof(Elf64_Dyn)) {
        Elf64_Dyn dyn;
        std::memcpy(&dyn, file.data() + sh.sh_offset + off, sizeof dyn);
        if (dyn.d_tag == DT_NEEDED) info.needed.push_back(stringAt(strtab, dyn.d_un.d_val));
        if (dyn.d_tag == DT_SONAME) info.soname = stringAt(strtab, dyn.d_un.d_val);
        if (dyn.d_tag == DT_SYMBOLIC) info.symbolic = true;
        if (dyn.d_tag == DT_FLAGS && (dyn.d_un.d_val & DF_SYMBOLIC) != 0) info.symbolic = true;
      }
    }
  }
  return info;
}

const std::set<std::string> kEntryPoints = {
    "FindEMailTemplet", "FindURLTemplet",    "FindTELTemplet",
    "CorTELByTemp",     "FindCompLogoName",  "FindCompKey",
    "EnsureNameByEMail", "FindTailMadeTemplet"};
const std::set<std::string> kWordListOperations = {
    "WordSearchID", "WordSearchEupID", "WordSearchEstEupID", "WordSearchTurkyID"};

// Sanitizer runtimes may add their own exports to an instrumented library.
bool isToolchainSymbol(const std::string& name) {
  return name.rfind("__asan", 0) == 0 || name.rfind("__ubsan", 0) == 0 ||
         name.rfind("__odr_asan", 0) == 0 || name.rfind("__sanitizer", 0) == 0;
}

TEST(LibrarySymbols, CardfieldsExportsExactlyTheEightEntryPoints) {
  const DynamicInfo lib = readDynamic(CARDFIELDS_LIBRARY_FILE);
  ASSERT_EQ(lib.error, "");
  std::set<std::string> exported;
  for (const std::string& name : lib.exported) {
    if (!isToolchainSymbol(name)) exported.insert(name);
  }
  EXPECT_EQ(exported, kEntryPoints);
  EXPECT_EQ(lib.soname, "libcardfields.so.1");
}

TEST(LibrarySymbols, WordListOperationsAreImportedFromLexorinByName) {
  const DynamicInfo lib = readDynamic(CARDFIELDS_LIBRARY_FILE);
  ASSERT_EQ(lib.error, "");
  EXPECT_NE(std::find(lib.needed.begin(), lib.needed.end(), "liblexorin.so.1"),
            lib.needed.end());
  for (const std::string& op : kWordListOperations) {
    EXPECT_EQ(lib.exported.count(op), 0u) << op << " has a copy in the library";
  }
  // Without symbolic binding, the library's own references go through the
  // global lookup scope, where an executable's definitions come first.
  EXPECT_FALSE(lib.symbolic);

  const DynamicInfo lexorin = readDynamic(LEXORIN_LIBRARY_FILE);
  ASSERT_EQ(lexorin.error, "");
  EXPECT_EQ(lexorin.soname, "liblexorin.so.1");
  for (const std::string& op : kWordListOperations) {
    EXPECT_EQ(lexorin.exported.count(op), 1u) << op;
  }
}

TEST(LibrarySymbols, TheTestExecutablesWordListsComeFirstInTheLookupScope) {
  // liblexorin.so.1 is loaded, as a NEEDED library of libcardfields, and has
  // its own definitions ...
  void* lexorin = dlopen("liblexorin.so.1", RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(lexorin, nullptr) << "liblexorin.so.1 is not loaded";
  using Op = int32_t (*)(const char*, int32_t);
  const char* ops[] = {"WordSearchID", "WordSearchEupID", "WordSearchEstEupID",
                       "WordSearchTurkyID"};
  const Op own[] = {&WordSearchID, &WordSearchEupID, &WordSearchEstEupID,
                    &WordSearchTurkyID};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(ops[i]);
    void* inLexorin = dlsym(lexorin, ops[i]);
    void* global = dlsym(RTLD_DEFAULT, ops[i]);
    ASSERT_NE(inLexorin, nullptr);
    // ... but a lookup by name, as the library's references resolve, finds
    // the executable's.
    EXPECT_EQ(global, reinterpret_cast<void*>(own[i]));
    EXPECT_NE(global, inLexorin);
  }
  dlclose(lexorin);

  cftest::ScopedWordLists lists;
  lists.add(cftest::WordOp::Turky, LEXORIN_TURKISH_FORMS, "Ltd");
  auto byName = reinterpret_cast<Op>(dlsym(RTLD_DEFAULT, "WordSearchTurkyID"));
  EXPECT_EQ(byName("Ltd", LEXORIN_TURKISH_FORMS), 1);
  EXPECT_TRUE(lists.asked(cftest::WordOp::Turky, LEXORIN_TURKISH_FORMS, "Ltd"));
}

TEST(LibrarySymbols, TheLibrarysLookupsReachTheTestExecutablesWordLists) {
  // Whatever words the company and name finders ask about on this card,
  // their lookups must arrive here and not in liblexorin.
  cftest::ScopedWordLists lists;
  cftest::Card card;
  card.line("ACME Trading");
  card.line("John Smith");
  card.line("john.smith@acme.com", FIELD_EMAIL);
  FindCompLogoName(card.page(), card.tree(), 0, card.fields(), 1);
  EnsureNameByEMail(card.pageRef(), card.tree(), 0, card.fields(), 1);
  EXPECT_FALSE(lists.calls().empty());
}

}  // namespace
