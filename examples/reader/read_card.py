"""Reads an hOCR page into a contact with the Python module and prints its
fields: python3 examples/reader/read_card.py examples/images/us-northwind-analytics.hocr"""
import sys

import cardfields

with open(sys.argv[1], "rb") as page:
    result = cardfields.read(page.read(), input="hocr")

contact = result["summary"]
print("Name   ", contact["name"])
print("Company", contact["company"])
for email in contact["emails"]:
    print("E-mail ", email)
for number in contact["telephones"]:
    print("Tel    ", number)
