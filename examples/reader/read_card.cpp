// Reads an hOCR page into a contact through the C++ interface and prints
// its fields: read_card_cpp examples/images/us-northwind-analytics.hocr
#include <fstream>
#include <iostream>
#include <sstream>

#include <cardfields/reader.hpp>

// Exits with 2 on a wrong argument count and 1 when the page can't be read as a card, so a script
// can tell the two apart.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " FILE.hocr\n";
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  std::ostringstream page;
  page << file.rdbuf();

  const cardfields::Reader reader(cardfields::ReaderOptions{});
  const cardfields::Result card = reader.read(page.str(), cardfields::Input::kHocr);
  // The result carries either a contact or an error, so this check comes before contact() is used.
  if (!card.ok()) {
    std::cerr << argv[1] << ": " << card.error() << "\n";
    return 1;
  }
  const cardfields::Contact& c = card.contact();
  std::cout << "name: " << c.name.formatted << "\ncompany: " << c.organisation.value << "\n";
  for (const cardfields::Phone& tel : c.phones) {
    // A number without an E.164 form is shown as it was printed, so it still appears in the
    // output.
    std::cout << "tel: " << tel.type << " " << (tel.e164.empty() ? tel.printed : tel.e164)
              << "\n";
  }
  for (const cardfields::EmailAddress& email : c.emails) {
    std::cout << "email: " << email.address << "\n";
  }
  std::cout << "language: " << card.language() << " (" << card.languageReason() << ")\n";
  return 0;
}
