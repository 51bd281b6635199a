"""The identifier modules against python-stdnum, row for row, and their own
cases: the Social Security number, the CIF's entity and the batch forms."""

import importlib
import random

import numpy
import pytest

import moneda
from moneda import exceptions
from moneda.es import ccc, cif, dni, nie, nif, nss

STDNUM_MODULES = ["es.dni", "es.nie", "es.cif", "es.nif", "es.ccc", "iban"]


def _stdnum_answer(module, code):
    """What python-stdnum says: the compact form, or the name of its exception;
    None where it raises something that is not an answer."""
    try:
        return module.validate(code)
    except Exception as error:  # noqa: B902 - sorted below
        if type(error).__module__ == "stdnum.exceptions":
            return type(error).__name__
        return None


def _known_iban_difference(code, theirs, ours):
    """The two documented ways the IBAN check differs from python-stdnum's:
    the check digits must be digits here (python-stdnum lets "ES0L..." pass),
    and a foreign account number's layout is not checked here."""
    compact = moneda.iban.compact(code)
    if not compact[2:4].isdigit() and ours == "InvalidChecksum" and not theirs.startswith("Invalid"):
        return True
    return theirs == "InvalidFormat" and ours == compact and not compact.startswith("ES")


@pytest.mark.parametrize("name", STDNUM_MODULES)
def test_same_answers_as_stdnum(name, codes):
    theirs = importlib.import_module("stdnum." + name)
    ours = importlib.import_module("moneda." + name)
    inputs = codes[name.split(".")[-1]]
    # Ours in batches (which equal the single calls, tested below).
    valid, results, compacts = ours.is_valid(inputs), ours.validate(inputs), ours.compact(inputs)
    mismatches = []
    for i, code in enumerate(inputs):
        expected = _stdnum_answer(theirs, code)
        if expected is None:
            continue
        got = results[i] if results[i] is not None else results.errors[i].__name__
        if name == "iban" and got.startswith("Invalid") and expected.startswith("Invalid"):
            # The library's IBAN check answers valid or not; the reason given
            # is ours (a character no IBAN has, or else the check).
            got = expected
        if got != expected and name == "iban" and _known_iban_difference(code, expected, got):
            continue
        if got != expected or valid[i] != (not expected.startswith("Invalid")):
            mismatches.append((code, expected, got))
        elif compacts[i] != theirs.compact(code):
            mismatches.append((code, "compact " + theirs.compact(code), compacts[i]))
    assert not mismatches, f"{len(mismatches)} differ, first: {mismatches[:10]}"
    # The corpus is not all one answer: valid and invalid codes both appear.
    assert 0.05 < numpy.mean(valid) < 0.95


@pytest.mark.parametrize("name", ["es.dni", "es.nie", "es.cif", "es.nif", "es.ccc", "es.nss", "iban"])
def test_batch_equals_scalar(name, codes):
    module = importlib.import_module("moneda." + name)
    inputs = codes[name.split(".")[-1]][:20_000] + [None, 7, b"12345678Z", "\ud800", "", "€" * 5000]
    valid = module.is_valid(inputs)
    assert isinstance(valid, numpy.ndarray) and valid.dtype == bool and len(valid) == len(inputs)
    results = module.validate(inputs)
    compacts = module.compact(inputs)
    for i, code in enumerate(inputs):
        if not isinstance(code, str):
            assert (valid[i], results[i], compacts[i]) == (False, None, None)
            assert results.errors[i] is exceptions.InvalidFormat
            continue
        if code == "\ud800":  # no UTF-8 for a lone surrogate
            assert not valid[i] and results[i] is None
            continue
        assert valid[i] == module.is_valid(code), code
        assert compacts[i] == module.compact(code), code
        try:
            assert results[i] == module.validate(code) and results.errors[i] is None
        except exceptions.ValidationError as error:
            assert results[i] is None and results.errors[i] is type(error), code


def test_batch_takes_every_kind_of_sequence():
    import pandas
    codes = ["12345678Z", "12345678A", "X-5253868-R", " es 12345678z ", "12345678Ñ",
             "ＥＳ12345678Z", "1234-5678" * 10 + "Z", "", "B-58378431"]
    expected = [nif.is_valid(c) for c in codes]
    compacts = [nif.compact(c) for c in codes]
    unicode = numpy.array(codes)
    for batch in (codes, tuple(codes), unicode, unicode.astype(unicode.dtype.newbyteorder()),
                  numpy.repeat(unicode, 2)[::2], pandas.Series(codes),
                  numpy.array(codes, dtype=object), pandas.Series(codes, dtype="string")):
        assert nif.is_valid(batch).tolist() == expected, batch
        assert nif.compact(batch) == compacts, batch
        assert list(nif.validate(batch)) == [c if v else None for c, v in zip(compacts, expected)]
    assert nif.is_valid([]).tolist() == []
    # Missing values and other objects answer as a text that fails would.
    assert nif.is_valid(pandas.Series(["12345678Z", None], dtype="string")).tolist() == [True, False]
    assert nif.compact(numpy.array([["12345678Z"]])) == [None]


def test_texts_made_from_utf8_keep_every_character():
    """compact gives back a text without separators or small letters as it
    came: ASCII, Latin-1 (made one byte a character) and any other character
    (through Python's decoder), long and short, alone and in batches."""
    rng = random.Random(3)
    alphabet = "ABCXYZ0123456789ÉÑÁÜ€😀\x80\xd7\xbfĀŸ"
    texts = ["", "É", "\x80", "A" * 8 + "É", "É" + "B" * 20, "1234567É" * 5, "€" + "Ñ" * 9,
             "É" * 3000, "A" * 3000 + "É", "A" * 2000 + "É" * 1000 + "€"]
    for _ in range(20_000):
        letters = alphabet if rng.random() < 0.5 else "ABC123É"
        texts.append("".join(rng.choice(letters) for _ in range(rng.randint(0, 40))))
    assert [nif.compact(t) for t in texts] == texts
    assert nif.compact(texts) == texts


def test_single_calls_take_the_number_by_name():
    assert nif.is_valid(number="12345678Z") and nif.compact(number="x-1") == "X1"
    for bad in ((), ("12345678Z", "12345678Z")):
        with pytest.raises(TypeError):
            nif.is_valid(*bad)
    with pytest.raises(TypeError):
        nif.validate(numero="12345678Z")


@pytest.mark.parametrize("code, reason", [
    ("28 1234567 42", None),             # eleven digits
    ("28/01234567/42", None),            # twelve, the zero after the province dropped
    ("281234567840", None),              # twelve, ten-digit body
    ("28 1234567 43", exceptions.InvalidChecksum),
    ("2812345674", exceptions.InvalidLength),
    ("2812345674201", exceptions.InvalidLength),
    ("28 1234567 4A", exceptions.InvalidFormat),
    ("", exceptions.InvalidFormat),
])
def test_social_security(code, reason):
    if reason is None:
        assert nss.is_valid(code)
        assert nss.validate(code) == nss.compact(code)
    else:
        assert not nss.is_valid(code)
        with pytest.raises(reason):
            nss.validate(code)


def test_control_characters():
    assert dni.calc_check_digit("54362315") == "K"
    assert nie.calc_check_digit("X2482300") == "W"
    assert cif.calc_check_digits("J9921658") == "2B"
    assert ccc.calc_check_digits("21000418450200051332") == "45"
    assert nss.calc_check_digits("281234567") == "42"
    assert nss.calc_check_digits("2801234567") == "42"
    assert ccc.to_iban("2100 0418 45 0200051332") == "ES9121000418450200051332"
    with pytest.raises(exceptions.InvalidChecksum):
        ccc.to_iban("21000418460200051332")


def test_iban_check_digits_as_stdnum(codes):
    from stdnum import iban as theirs
    inputs = codes["iban"][:20_000] + ["", "A", "es00 2100", "GR16 0110 1050 0000 1054 7023 795"]
    for code in inputs:
        try:
            expected = theirs.calc_check_digits(code)
        except ValueError:
            with pytest.raises(exceptions.InvalidFormat):
                moneda.iban.calc_check_digits(code)
            continue
        assert moneda.iban.calc_check_digits(code) == expected, code


def test_cif_entity():
    assert cif.tipo_entidad("B58378431") == "Sociedad de Responsabilidad Limitada"
    assert cif.tipo_entidad("s-1234567-4") == "Órgano de la Administración"
    assert cif.tipo_entidad("a-1234567-4", legado=True) == "Sociedad Anónima"
    assert cif.tipo_entidad("Z1234567") == "Error en primera letra"


def test_exceptions_are_value_errors():
    for reason in (exceptions.InvalidLength, exceptions.InvalidFormat, exceptions.InvalidChecksum):
        assert issubclass(reason, ValueError)
    with pytest.raises(ValueError, match="control"):
        nif.validate("12345678A")
    with pytest.raises(TypeError):
        nif.is_valid(12345678)


def test_formats():
    assert ccc.format("2100-0418-45-0200051332") == "2100 0418 45 02000 51332"
    assert moneda.iban.format("es91 2100 0418 4502 0005 1332") == "ES91 2100 0418 4502 0005 1332"
    assert nss.format("28/01234567/42") == "28 01234567 42"
    assert nif.format("es b-58378431") == "B58378431"
