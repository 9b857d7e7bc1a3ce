# The Python module (python/, pybind11) and its tests (tests/python/, pytest
# through Debian's /usr/bin/python3), and the Dask example
# (examples/dask/read_cards.py); all built and run by make build and make test.
PACKAGES += pybind11-dev python3-pybind11 python3-dev python3-pytest python3-distributed
