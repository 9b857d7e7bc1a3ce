// Title, role, department and organisation from the title lines and the
// company line: departments after a separator or on a line of their own,
// address labels left out, titles whose second phrase is a function kept
// whole.
#include "reader/rules/title_parts.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct TitleCase {
  std::vector<std::string> titleLines;
  const char* company;
  const char* language;
  // title; role; department; organisation
  const char* parts;
};

TEST(TitleParts, TitlesDepartmentsAndLabelsOfEverySupportedLanguage) {
  const TitleCase cases[] = {
      {{"Managing Director, Head Office:"}, "Harbour Holdings Ltd.", "zh-HK",
       "Managing Director; ; ; Harbour Holdings Ltd."},
      {{"Head of Sales, EMEA"}, "Acme Widgets Inc.", "en-US", "Head of Sales; ; EMEA; Acme Widgets Inc."},
      {{"Sales Manager", "Sales Department"}, "Acme Inc.", "en-US",
       "Sales Manager; ; Sales Department; Acme Inc."},
      {{"Sales Manager | Human Resources"}, "", "en-US", "Sales Manager; ; Human Resources; "},
      {{"Vice President, Sales"}, "Summit Capital LLC", "en-US",
       "Vice President, Sales; ; ; Summit Capital LLC"},
      {{"Director, Business Development"}, "", "en-SG", "Director, Business Development; ; ; "},
      {{"Office Manager"}, "", "nl", "Office Manager; ; ; "},
      {{"Customer Service Representative"}, "", "en-US", "Customer Service Representative; ; ; "},
      {{"Projektleiter – Abteilung Vertrieb"}, "Rheintal GmbH", "de",
       "Projektleiter; ; Abteilung Vertrieb; Rheintal GmbH"},
      {{"Senior Berater \xE2\x80\x94 Personalabteilung"}, "", "de",
       "Senior Berater; ; Personalabteilung; "},
      // Marks the recognizer read at the edges; an abbreviation keeps its
      // full stop.
      {{"\xE2\x80\x9AProjektleiter"}, "=Straits Technologies Pte. Ltd.", "de",
       "Projektleiter; ; ; Straits Technologies Pte. Ltd."},
      {{"Specjalista ds. Sprzeda\xC5\xBCy."}, "", "pl", "Specjalista ds. Sprzeda\xC5\xBCy; ; ; "},
      {{"Sales Man:"}, "(HK) Pearl Limited", "en-HK", "Sales Man; ; ; (HK) Pearl Limited"},
      {{"Dipl.-Ing."}, "", "de", "Dipl.-Ing.; ; ; "},
      {{"Einkaufsleiterin", "Personalabteilung"}, "", "de", "Einkaufsleiterin; ; Personalabteilung; "},
      {{"Chef de Projet", "Service Commercial"}, "", "fr", "Chef de Projet; ; Service Commercial; "},
      {{"Responsabile Vendite", "Ufficio Commerciale"}, "", "it",
       "Responsabile Vendite; ; Ufficio Commerciale; "},
      {{"Gerente", "Dpto. de Compras"}, "", "es", "Gerente; ; Dpto. de Compras; "},
      {{"Kierownik Projektu", "Dział Sprzedaży"}, "", "pl", "Kierownik Projektu; ; Dział Sprzedaży; "},
      {{"Genel Müdür", "Satın Alma Bölümü"}, "", "tr", "Genel Müdür; ; Satın Alma Bölümü; "},
      {{"Sales Manager", "Salgsafdelingen"}, "", "da", "Sales Manager; ; Salgsafdelingen; "},
      {{"Managing Partner", "Regional Office"}, "", "en-SG", "Managing Partner; ; Regional Office; "},
      {{"Managing Director", "Partner"}, "", "en-GB", "Managing Director; Partner; ; "},
      // A function after a title: one word after a comma stays in the title,
      // after a bar it is the department, as is a phrase of two words.
      {{"Vice President, Operations"}, "", "en-CA", "Vice President, Operations; ; ; "},
      {{"Head - Procurement"}, "", "en-IN", "Head - Procurement; ; ; "},
      {{"Prokurist | Rechnungswesen"}, "", "de-AT", "Prokurist; ; Rechnungswesen; "},
      {{"Toimitusjohtaja, Hankinnat"}, "", "fi", "Toimitusjohtaja; ; Hankinnat; "},
      {{"Chief Technology Officer, Corporate Sales"}, "", "en-IN",
       "Chief Technology Officer; ; Corporate Sales; "},
      {{"Account Manager, Customer Operations"}, "", "en-IE",
       "Account Manager; ; Customer Operations; "},
      // A further line without a post word is a department; a first line
      // without a unit word is the title.
      {{"Technischer Leiter", "Vertrieb Österreich"}, "", "de-AT",
       "Technischer Leiter; ; Vertrieb Österreich; "},
      {{"Ufficio Acquisti"}, "", "it", "Ufficio Acquisti; ; ; "},
      {{"Coordenador de Compras"}, "", "pt-BR", "Coordenador de Compras; ; ; "},
      // The company line gives up a department after a bar or a dash.
      {{"Ingegnere"}, "Tecnomeccanica S.r.l. | Ufficio Acquisti", "it",
       "Ingegnere; ; Ufficio Acquisti; Tecnomeccanica S.r.l."},
      {{}, "Formosa Precision Co., Ltd. - R&D Division", "zh-TW",
       "; ; R&D Division; Formosa Precision Co., Ltd."},
      {{}, "Delta Logistiek B.V.", "nl", "; ; ; Delta Logistiek B.V."},
  };
  for (const TitleCase& c : cases) {
    const cfhost::TitleParts p = cfhost::splitTitle(c.titleLines, c.company, {c.language, ""});
    EXPECT_EQ(p.title + "; " + p.role + "; " + p.department + "; " + p.organisation, c.parts)
        << (c.titleLines.empty() ? c.company : c.titleLines.front());
  }
}

TEST(TitleParts, DepartmentLinesByUnitWordOrFunction) {
  using cfhost::DepartmentLine;
  const std::pair<const char*, DepartmentLine> cases[] = {
      {"Abteilung Einkauf", DepartmentLine::kUnit},
      {"Indkøbsafdelingen", DepartmentLine::kUnit},
      {"Service Achats", DepartmentLine::kUnit},
      {"Sales Department", DepartmentLine::kUnit},
      {"Human Resources", DepartmentLine::kFunction},
      {"Økonomi & HR", DepartmentLine::kFunction},
      {"EMEA", DepartmentLine::kFunction},
      {"Sales Manager", DepartmentLine::kNone},
      {"Office Manager", DepartmentLine::kNone},
      {"Quality you can trust", DepartmentLine::kNone},
  };
  for (const auto& [line, kind] : cases) {
    EXPECT_EQ(cfhost::departmentLine(line), kind) << line;
  }
}

}  // namespace
