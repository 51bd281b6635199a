"""Shared inputs: codes made valid by python-stdnum's own rules, then corrupted
the ways people and data get them wrong, with a fixed seed."""

import random
import string

import pytest

# The tests import the installed package, never the source folder beside them.
CODES_PER_IDENTIFIER = 100_000

_TYPOS = string.ascii_uppercase + string.ascii_lowercase + string.digits + " -./_,ÑñºЖ€\t"


def _corrupt(rng, code):
    """One of the slips that turn a valid code into a doubtful one."""
    kind = rng.randrange(10)
    i = rng.randrange(len(code) + 1)
    if kind == 0:  # a character typed wrong
        return code[:i] + rng.choice(_TYPOS) + code[i + 1:]
    if kind == 1:  # a digit typed wrong
        return code[:i] + rng.choice(string.digits) + code[i + 1:]
    if kind == 2 and len(code) > 1:  # two neighbours swapped
        i = min(i, len(code) - 2)
        return code[:i] + code[i + 1] + code[i] + code[i + 2:]
    if kind == 3:  # one character lost
        return code[:i] + code[i + 1:]
    if kind == 4:  # one character too many
        return code[:i] + rng.choice(_TYPOS) + code[i:]
    if kind == 5:  # separators and blanks as people type them
        return rng.choice(["", " ", "\t"]) + code[:i] + rng.choice(" -./") + code[i:] + rng.choice(["", " ", "\n"])
    if kind == 6:  # small letters
        return code.lower()
    if kind == 7:  # a country prefix
        return rng.choice(["ES", "es", "ES ", "FR"]) + code
    if kind == 8:  # garbage of the same length
        return "".join(rng.choice(_TYPOS) for _ in code)
    return code  # left valid


def _digits(rng, n):
    return "".join(rng.choice(string.digits) for _ in range(n))


def _dni(rng):
    from stdnum.es import dni
    number = _digits(rng, 8)
    return number + dni.calc_check_digit(number)


def _nie(rng):
    from stdnum.es import nie
    number = rng.choice("XYZ") + _digits(rng, 7)
    return number + nie.calc_check_digit(number)


def _cif(rng):
    from stdnum.es import cif
    number = rng.choice("ABCDEFGHJNPQRSUVWKLMXYZ0") + _digits(rng, 7)
    return number + rng.choice(cif.calc_check_digits(number))


def _klm(rng):
    from stdnum.es import dni
    number = _digits(rng, 7)
    return rng.choice("KLM") + number + dni.calc_check_digit(number)


def _nif(rng):
    return rng.choice([_dni, _nie, _cif, _klm])(rng)


def _ccc(rng):
    from stdnum.es import ccc
    number = _digits(rng, 8) + "00" + _digits(rng, 10)
    return number[:8] + ccc.calc_check_digits(number) + number[10:]


# Valid IBANs of countries whose account layout is digits only, so that a
# corrupted one fails python-stdnum's layout check and ours alike.
_FOREIGN_IBANS = ["DE89370400440532013000", "GR1601101250000000012300695",
                  "FR1420041010050500013M02606", "PT50000201231234567890154", "NL91ABNA0417164300"]


def _iban(rng):
    if rng.randrange(4) == 0:
        return rng.choice(_FOREIGN_IBANS)
    from stdnum.es import ccc
    return ccc.to_iban(_ccc(rng))


def _nss(rng):
    body = _digits(rng, rng.choice([9, 10]))
    return body + "%02d" % (int(body) % 97)


GENERATORS = {"dni": _dni, "nie": _nie, "cif": _cif, "nif": _nif, "ccc": _ccc, "iban": _iban, "nss": _nss}


@pytest.fixture(scope="session")
def codes():
    """For each identifier, CODES_PER_IDENTIFIER texts: valid ones and their corruptions."""
    made = {}
    for name, generate in GENERATORS.items():
        rng = random.Random(name)
        made[name] = [_corrupt(rng, generate(rng)) for _ in range(CODES_PER_IDENTIFIER)]
    return made
