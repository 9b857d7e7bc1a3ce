#!/usr/bin/env python3
"""The scorer on a vCard of the kind an address book imports and on one of
today's reader: the printed lines and the parts are read back, and a value
counts only in the form its kind asks for."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import score  # noqa: E402

TRUTH = {
    "FN": "Dr. Jan de Vries, MBA", "ORG": "Northwind Analytics Ltd.", "TITLE": "Sales Manager",
    "TEL": ["020 7946 0018", "07911 123456"], "EMAIL": ["jan.devries@northwind.co.uk"],
    "URL": ["https://www.northwind.co.uk/team"],
    "ADR": ["10 Fleet Street", "London EC4Y 1AA"],
    "N": {"family": "de Vries", "given": "Jan", "additional": "", "prefix": "Dr.", "suffix": "MBA"},
    "TYPED": [{"number": "020 7946 0018", "type": "voice", "e164": "+442079460018", "ext": "204"},
              {"number": "07911 123456", "type": "cell", "e164": "+447911123456", "ext": ""}],
    "ADR_PARTS": {"street": "10 Fleet Street", "locality": "London", "postcode": "EC4Y 1AA"},
    "COUNTRY_NAMES": ["United Kingdom", "UK", "GB"],
    "SOCIAL": [{"service": "linkedin", "id": "jan-de-vries", "printed": "LinkedIn: linkedin.com/in/jan-de-vries"},
               {"service": "x", "id": "janvries", "printed": "X: @janvries"}],
    "DEPT": "Sales Department",
}

STRUCTURED = "\r\n".join([
    "BEGIN:VCARD", "VERSION:4.0", "UID:urn:uuid:1", "FN:Dr. Jan de Vries\\, MBA",
    "N:de Vries;Jan;;Dr.;MBA", "ORG:Northwind Analytics Ltd.;Sales Department",
    "TITLE:Sales Manager",
    "TEL;TYPE=work,voice;VALUE=uri:tel:+442079460018;ext=204",
    'TEL;TYPE="work,cell";VALUE=uri:tel:+447911123456',
    "EMAIL;TYPE=work:jan.devries@northwind.co.uk",
    "URL;TYPE=work:https://www.northwind.co.uk/team",
    "URL;TYPE=work:https://linkedin.com/in/jan-de-vries",
    "SOCIALPROFILE;SERVICE-TYPE=LinkedIn:https://www.linkedin.com/in/jan-de-vries",
    "X-SOCIALPROFILE;TYPE=linkedin:https://www.linkedin.com/in/jan-de-vries",
    "SOCIALPROFILE;SERVICE-TYPE=X;VALUE=text:@janvries",
    'ADR;TYPE=work;LABEL="10 Fleet Street^nLondon EC4Y 1AA":;;10 Fleet Street;London;;EC4Y',
    "  1AA;United Kingdom", "END:VCARD", ""])

# Today's reader: every address line in the street component, numbers with
# separators or in their national form, the scheme changed.
FLAT = "\r\n".join([
    "BEGIN:VCARD", "VERSION:4.0", "FN:Dr. Jan de Vries\\, MBA", "N:MBA;Dr.;Jan\\,;;",
    "ORG:Northwind Analytics Ltd.", "TITLE:Sales Manager",
    "TEL;TYPE=work,voice;VALUE=uri:tel:+44-20-7946-0018",
    "TEL;TYPE=work,voice;VALUE=text:07911 123456",
    "EMAIL;TYPE=work:jan.devries@northwind.co.uk", "URL;TYPE=work:http://www.northwind.co.uk/team",
    "ADR;TYPE=work:;;10 Fleet Street,London EC4Y 1AA;;;;", "END:VCARD", ""])


def tally(text):
    t = score.Tally()
    t.add("gb-000", TRUTH, score.read_vcards(text)[0])
    return t


class Scoring(unittest.TestCase):
    def test_structured_card_scores_every_part(self):
        t = tally(STRUCTURED)
        for kind in score.KINDS:
            self.assertEqual(t.prf(kind), (1.0, 1.0, 1.0), kind)
        for kind in ["N", "TEL typed", "URL exact", "SOCIAL", "DEPT", "ADR street",
                     "ADR locality", "ADR postcode", "ADR country"]:
            self.assertEqual(t.parts_prf(kind), (1.0, 1.0, 1.0), kind)
        self.assertEqual(t.rate(score.RATES[1]), (1.0, 2))

    def test_flat_card_keeps_its_fields_and_loses_its_parts(self):
        t = tally(FLAT)
        self.assertEqual(t.prf(), (1.0, 1.0, 1.0))
        for kind in ["N", "TEL typed", "URL exact", "SOCIAL", "DEPT", "ADR street",
                     "ADR postcode", "ADR country"]:
            self.assertEqual(t.parts_prf(kind)[2], 0.0, kind)
        self.assertEqual(t.rate(score.RATES[0]), (0.0, 1))
        self.assertEqual(t.rate(score.RATES[3]), (0.0, 1))

    def test_profiles_compare_as_service_and_name(self):
        self.assertEqual(score._profile("", "https://www.linkedin.com/in/Jan-De-Vries/"),
                         ("linkedin", "jan-de-vries"))
        self.assertEqual(score._profile("twitter", "@janvries"), ("x", "janvries"))
        self.assertEqual(score._profile("", "X: @janvries"), ("x", "janvries"))
        self.assertEqual(score._profile("", "x.com/janvries"), ("x", "janvries"))
        self.assertEqual(score._profile("", "LinkedIn: linkedin.com/in/jan-de-vries"),
                         ("linkedin", "jan-de-vries"))

    def test_numbers_in_e164_form_only(self):
        self.assertEqual(score._e164("tel:+442079460018;ext=204"), ("+442079460018", "204"))
        self.assertEqual(score._e164("tel:+44-20-7946-0018"), ("", ""))
        self.assertEqual(score.normalise("TEL", "(212) 547-8344 ext. 493"), "2125478344")


if __name__ == "__main__":
    unittest.main()
