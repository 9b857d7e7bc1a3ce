// The Python module `cardfields`: one function, read(), on the reader
// library's public interface. Readers are made once per language and kept
// (a Reader is safe for concurrent use), the interpreter's lock is released
// while a card is read, and every failure is a ValueError with the reader's
// message.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include "cardfields/reader.hpp"

namespace py = pybind11;

namespace {

// Turns one Python call into one card read. read() checks the input and format names against the
// tables here, copies the data into a byte string, fetches the shared Reader for the language and
// reads with the interpreter's lock released. The outcome goes back as a str, or parsed into
// Python values for "json". The map of readers is the shared state, and it has its own mutex.
struct InputName {
  std::string_view name;
  cardfields::Input input;
};

constexpr InputName kInputs[] = {
    {"card", cardfields::Input::kCard},
    {"hocr", cardfields::Input::kHocr},
    {"text", cardfields::Input::kText},
    {"image", cardfields::Input::kImage},
};

// Keep these in step with the branches in readCard(): a name listed here without a branch there
// would be written as plain text.
constexpr std::string_view kFormats[] = {"json", "vcard", "text", "csv"};

// The match is exact, so "Card" is refused.
cardfields::Input inputOf(const std::string& name) {
  for (const InputName& i : kInputs) {
    if (i.name == name) return i.input;
  }
  throw py::value_error("input must be \"card\", \"hocr\", \"text\" or \"image\", not \"" +
                        name + "\"");
}

void checkFormat(const std::string& format) {
  for (std::string_view f : kFormats) {
    if (f == format) return;
  }
  throw py::value_error("format must be \"json\", \"vcard\", \"text\" or \"csv\", not \"" +
                        format + "\"");
}

// One Reader per language asked for, made on first use and kept for the
// life of the module.
class Readers {
 public:
  // Entries are never removed and each Reader sits behind a pointer, so the reference stays good
  // after the lock is released. If making a Reader throws, the slot stays null and the next call
  // tries again.
  const cardfields::Reader& of(const std::string& language) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::unique_ptr<cardfields::Reader>& reader = readers_[language];
    if (!reader) {
      cardfields::ReaderOptions options;
      options.language = language;
      reader = std::make_unique<cardfields::Reader>(options);
    }
    return *reader;
  }

 private:
  std::mutex mutex_;
  std::map<std::string, std::unique_ptr<cardfields::Reader>> readers_;
};

Readers& readers() {
  static Readers* r = new Readers;  // never destroyed: worker threads may outlive exit
  return *r;
}

// Copies the data so that the read needs no Python object. bytes and bytearray keep their bytes; a
// str "é" becomes the two bytes C3 A9.
std::string bytesOf(const py::object& data) {
  if (py::isinstance<py::bytes>(data)) return std::string(data.cast<py::bytes>());
  if (py::isinstance<py::bytearray>(data)) {
    return std::string(py::bytearray(data.cast<py::bytearray>()));
  }
  if (py::isinstance<py::str>(data)) {
    // str → UTF-8; a lone surrogate cannot be encoded and raises.
    PyObject* utf8 = PyUnicode_AsUTF8String(data.ptr());
    if (utf8 == nullptr) throw py::error_already_set();
    // The call above returned a new reference. Stealing it makes b its owner, where borrowing
    // would leak it.
    py::bytes b = py::reinterpret_steal<py::bytes>(utf8);
    return std::string(b);
  }
  throw py::type_error("data must be str or bytes, not " +
                       std::string(py::str(data.get_type().attr("__name__"))));
}

py::object readCard(const py::object& data, const std::string& input,
                const std::optional<std::string>& language, const std::string& format) {
  const cardfields::Input kind = inputOf(input);
  checkFormat(format);
  const std::string bytes = bytesOf(data);
  const cardfields::Reader& reader = readers().of(language.value_or("auto"));
  if (!reader.ok()) throw py::value_error(reader.error());
  std::string out;
  std::string error;
  {
    // No Python object may be touched in this scope. The data was copied beforehand, and the
    // outcome leaves in out or error, to become a Python object or an exception once the lock is
    // held again.
    py::gil_scoped_release release;
    const cardfields::Result result = reader.read(bytes, kind);
    if (!result.ok()) {
      error = result.error();
    } else if (format == "json") {
      out = result.toJson();
    } else if (format == "vcard") {
      out = result.toVCard();
    } else if (format == "csv") {
      out = cardfields::csvHeader() + result.toCsvRow();
    } else {
      // checkFormat() lets four names through, so what is left here is "text".
      out = result.toText();
    }
  }
  if (!error.empty()) throw py::value_error(error);
  if (format == "json") return py::module_::import("json").attr("loads")(py::str(out));
  return py::str(out);
}

}  // namespace

PYBIND11_MODULE(cardfields, m) {
  m.doc() =
      "Business-card fields: read a card (card JSON, hOCR, an image or plain text)\n"
      "into a contact, as the program `cardfields parse` does.";
  // None arrives as an empty optional, which readCard() turns into "auto".
  m.def("read", &readCard, py::arg("data"), py::arg("input") = "card",
        py::arg("language") = py::none(), py::arg("format") = "json",
        "read(data, input=\"card\", language=None, format=\"json\")\n\n"
        "Reads one card. `data` is str or bytes (an image must be bytes);\n"
        "`input` is \"card\", \"hocr\", \"text\" or \"image\"; `language` a name\n"
        "(\"de\", \"en-US\"), a decimal code, or None for the card's own;\n"
        "`format` \"json\" (returns a dict, the program's JSON), \"vcard\",\n"
        "\"text\" or \"csv\" (its header and the card's row) (return a str).\n"
        "Raises ValueError with the reader's message for input that cannot be\n"
        "read. Releases the GIL while reading.");
  m.attr("__version__") = cardfields::Reader::version();
}
