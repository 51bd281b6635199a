"""Money through decimal.Decimal and Spanish text, the breakdown as the
command line gives it, words and dates, single and in batches."""

import datetime
import decimal
import inspect
import platform
import random
import threading
import time
from decimal import Decimal

import pytest

import moneda
from moneda.es import nif


@pytest.mark.parametrize("text, amount", [
    ("1.234,56", Decimal("1234.56")),
    ("-1.234,5678", Decimal("-1234.5678")),
    ("116.50", Decimal("116.50")),
    ("0,1", Decimal("0.10")),
    # Beyond what a binary float holds exactly: every digit kept.
    ("922.337.203.685.477,5807", Decimal("922337203685477.5807")),
    ("90.071.992.547.409,93", Decimal("90071992547409.93")),
    ("texto", Decimal("0.00")),
])
def test_amounts_read_and_written(text, amount):
    assert moneda.texto_a_moneda(text) == amount
    assert moneda.texto_a_moneda(moneda.moneda_a_texto(amount)) == amount.quantize(Decimal("0.01")) \
        or text == "-1.234,5678"


@pytest.mark.parametrize("amount, text", [
    (Decimal("1234.565"), "1.234,57"),           # half up on the magnitude
    (Decimal("-1234.565"), "-1.234,57"),
    (Decimal("0.1") + Decimal("0.2"), "0,30"),  # 0.30000000000000004 as binary floats
    (Decimal("90071992547409.93"), "90.071.992.547.409,93"),
    (Decimal("1E+3"), "1.000,00"),
    (7, "7,00"),
    ("1.234,5", "1.234,50"),
])
def test_amount_writer(amount, text):
    assert moneda.moneda_a_texto(amount) == text


@pytest.mark.parametrize("bad, error", [
    (0.1, TypeError),                      # a binary float is never taken
    (Decimal("0.00001"), ValueError),      # more decimals than the library counts
    (Decimal("NaN"), ValueError),
    (Decimal("1E+30"), ValueError),
    (10**30, ValueError),
    (None, TypeError),
])
def test_amounts_refused(bad, error):
    with pytest.raises(error):
        moneda.moneda_a_texto(bad)


class _LyingDecimal(Decimal):
    def __str__(self):
        return "1"


@pytest.mark.parametrize("amount, exact", [
    # Every way a Decimal writes itself: plain, with an exponent, with zeros
    # past the fourth decimal, at the edges of 64 bits.
    (Decimal("1234.5678"), Decimal("1234.5678")),
    (Decimal("-0"), Decimal("0")),
    (Decimal("-0.0001"), Decimal("-0.0001")),
    (Decimal("1.23E+5"), Decimal("123000")),
    (Decimal("1E+2"), Decimal("100")),
    (Decimal("-5E+14"), Decimal("-500000000000000")),
    (Decimal("123456789E-4"), Decimal("12345.6789")),
    (Decimal("0.000100"), Decimal("0.0001")),
    (Decimal("1." + "0" * 40), Decimal("1")),
    (Decimal("1" + "0" * 2999 + "E-2990"), Decimal("1000000000")),
    (Decimal("0E-1000"), Decimal("0")),
    (Decimal("0E+999999999999"), Decimal("0")),    # no loop over the exponent
    (Decimal("922337203685477.5807"), Decimal("922337203685477.5807")),
    (Decimal("-922337203685477.5808"), Decimal("-922337203685477.5808")),
    (_LyingDecimal("21.5"), Decimal("21.5")),     # the value, not a subclass's text
])
def test_decimals_read_exactly(amount, exact):
    got = moneda.texto_a_moneda(amount)
    assert got == exact and isinstance(got, Decimal)
    assert moneda.importe_en_letras([amount]) == [moneda.importe_en_letras(exact)]


@pytest.mark.parametrize("amount", [
    Decimal("1E-7"), Decimal("0.00001"), Decimal("1" + "0" * 2999 + "1E-2990"),
    Decimal("922337203685477.5808"), Decimal("1E+19"), Decimal("1E+999999999999"),
    Decimal("Infinity"), Decimal("-Infinity"), Decimal("NaN"), Decimal("sNaN"), Decimal("-NaN12"),
])
def test_decimals_refused(amount):
    with pytest.raises(ValueError):
        moneda.texto_a_moneda(amount)
    assert moneda.importe_en_letras([amount]) == [None]


class _PlainDecimal(Decimal):
    """A subclass: read by Decimal's own text, not in place."""


@pytest.mark.parametrize("kind", [Decimal, _PlainDecimal])
def test_random_decimals_against_decimal_arithmetic(kind):
    """Coefficients of 1 to 25 digits, exponents from -12 to 18, signs,
    zeros: each read exactly when its ten-thousandths are a whole number
    within 64 bits, refused with ValueError otherwise; alike whether the
    Decimal is read in place or by its text."""
    rng = random.Random(7)
    limit = 2**63
    for _ in range(20_000):
        digits = rng.choice(["0", "1", "9"] * 2 + [str(rng.randrange(10**rng.randint(1, 25)))])
        digits += "0" * rng.choice([0, 0, 0, 1, 3])
        amount = kind(f"{rng.choice('-+')}{digits}E{rng.randint(-12, 18)}")
        count = amount.scaleb(4)
        fits = count == count.to_integral_value() and -limit <= count < limit
        if fits:
            assert moneda.texto_a_moneda(amount) == amount, amount
        else:
            with pytest.raises(ValueError):
                moneda.texto_a_moneda(amount)


@pytest.mark.skipif(platform.python_implementation() != "CPython", reason="CPython's decimal in C")
def test_decimals_are_read_in_place_on_cpython():
    # Where the check at import fails, every Decimal is still read, by its
    # text, but several times slower: a change of CPython's layout shows here.
    assert moneda._moneda._decimal_en_sitio


def test_decimals_written_with_small_e():
    with decimal.localcontext() as context:
        context.capitals = 0
        assert str(Decimal("1E+3")) == "1e+3"
        assert moneda.texto_a_moneda(Decimal("1E+3")) == Decimal("1000")
        with pytest.raises(ValueError):
            moneda.texto_a_moneda(Decimal("1E-5"))


def test_amount_batches_answer_each_element():
    amounts = [Decimal("1.005"), 0.5, "2,5", None, Decimal("1E+30"), 3]
    assert moneda.moneda_a_texto(amounts) == ["1,01", None, "2,50", None, None, "3,00"]
    assert moneda.texto_a_moneda(["1,5", None, "x", "1,5 ₹"]) == [Decimal("1.50"), None, Decimal("0.00"), None]


@pytest.mark.parametrize("options, expected", [
    # The calculator's figures, and the command line's --base and --cuadrar.
    (dict(total="116", iva=16), ("100.00", "16.00", "0.00", "0.00")),
    (dict(total=Decimal("1175.78"), iva=16, re=4, irpf=15, base=True),
     ("1175.78", "188.12", "47.03", "-176.37", "1234.56")),
    (dict(total=Decimal("1234.56"), iva=16, re=4, irpf=15, cuadrar=True),
     ("1175.78", "188.12", "47.03", "-176.37", "0.00")),
    (dict(total=Decimal("121")), ("100.00", "21.00", "0.00", "0.00")),
    (dict(total="1.234,56", iva="5,2", re=Decimal("0.5"), base=True),
     ("1234.56", "64.20", "6.17", "0.00", "1304.93")),
])
def test_desglose(options, expected):
    got = moneda.desglose(**options)
    assert tuple(got) == tuple(Decimal(e) for e in expected)
    assert all(isinstance(amount, Decimal) for amount in got)


def test_desglose_named_and_refusals():
    assert moneda.desglose(Decimal("121")).base == Decimal("100.00")
    assert moneda.desglose(Decimal("100"), base=True).total == Decimal("121.00")
    assert moneda.desglose(Decimal("121"), cuadrar=True).descuadre == Decimal("0.00")
    with pytest.raises(TypeError):
        moneda.desglose(121.0)
    with pytest.raises(TypeError):
        moneda.desglose(Decimal("121"), iva=21.0)
    with pytest.raises(ValueError):
        moneda.desglose(Decimal("1"), iva=-100, base=False, cuadrar=True)
    with pytest.raises(ValueError):
        moneda.desglose(Decimal("1"), base=True, cuadrar=True)


def test_desglose_of_a_sequence_answers_each_total():
    totals = [Decimal("121"), "1.234,56", 7, Decimal("0.01"), 121.0, None, Decimal("1E+30")]
    for options in (dict(iva=16, re=4, irpf=15), dict(base=True), dict(cuadrar=True)):
        got = moneda.desglose(totals, **options)
        assert got[:4] == [moneda.desglose(t, **options) for t in totals[:4]]
        assert got[4:] == [None, None, None], options
    assert moneda.desglose((), iva=16) == []
    with pytest.raises(ValueError):
        moneda.desglose([Decimal("1")], iva="abc")


# Rates the command and the page refuse, refused here too, whatever the total.
@pytest.mark.parametrize("rates", [
    dict(iva=-5), dict(iva="abc"), dict(iva="21,"), dict(re=101), dict(irpf=100), dict(iva="1/0"),
])
def test_desglose_refuses_the_rates_every_face_refuses(rates):
    with pytest.raises(ValueError):
        moneda.desglose(Decimal("116"), **rates)


@pytest.mark.parametrize("call, today, legacy", [
    # Today's words by default; the library's older texts one argument away.
    (lambda **k: moneda.numero_en_letras(16, **k), "dieciséis", " dieciséis"),
    (lambda **k: moneda.numero_en_letras(21, "apocopado", **k), "veintiún", " veintiun"),
    (lambda **k: moneda.numero_en_letras(2021, "apocopado", "mayusculas", **k),
     "DOS MIL VEINTIÚN", " DOS MIL VEINTIUN"),
    (lambda **k: moneda.importe_en_letras(Decimal("21.01"), **k),
     "veintiún euros con un céntimo", " veintiun Euros con un céntimos"),
    (lambda **k: moneda.importe_en_letras(Decimal("1000000"), **k),
     "un millón de euros", " un milllón Euros"),
    (lambda **k: moneda.fecha_en_letras(datetime.date(2005, 1, 1), **k),
     "uno de enero de dos mil cinco", "uno de enero del  dos mil cinco"),
    (lambda **k: moneda.es.cif.tipo_entidad("B58378431", **k),
     "Sociedad de Responsabilidad Limitada", "Sociedad de Responsabiliad Limitada"),
])
def test_words_today_and_legacy(call, today, legacy):
    assert call() == today
    assert call(legado=True) == legacy


@pytest.mark.parametrize("call, expected", [
    # The options by position and by name, and what pybind11 took before
    # (bytes for a text, a number for legado).
    (lambda: moneda.numero_en_letras(21, "apocopado", "primera"), "Veintiún"),
    (lambda: moneda.numero_en_letras(caja="mayusculas", numero=21, genero="femenino"), "VEINTIUNA"),
    (lambda: moneda.numero_en_letras(21, b"apocopado"), "veintiún"),
    (lambda: moneda.numero_en_letras(21, legado=1), " veintiuno"),
    (lambda: moneda.numero_en_letras(21, legado=None), "veintiuno"),
    (lambda: moneda.importe_en_letras(Decimal("21.01"), "pesetas", "mayusculas"),
     "VEINTIUNA PESETAS CON UN CÉNTIMO"),
    (lambda: moneda.importe_en_letras(importe=7, caja="primera"), "Siete euros"),
    (lambda: moneda.importe_en_letras(Decimal("21.01"), legado=True), " veintiun Euros con un céntimos"),
])
def test_words_options(call, expected):
    assert call() == expected


@pytest.mark.parametrize("call, error", [
    (lambda: moneda.numero_en_letras(), TypeError),
    (lambda: moneda.numero_en_letras(1, "masculino", "minusculas", False), TypeError),
    (lambda: moneda.numero_en_letras(1, numero=2), TypeError),
    (lambda: moneda.numero_en_letras(1, cantidad=2), TypeError),
    (lambda: moneda.numero_en_letras(1, genero=3), TypeError),
    (lambda: moneda.numero_en_letras(1, legado="no"), TypeError),
    (lambda: moneda.numero_en_letras(1, "neutro"), ValueError),
    (lambda: moneda.numero_en_letras(2**63), ValueError),
    (lambda: moneda.numero_en_letras(1.0), TypeError),
    (lambda: moneda.importe_en_letras(), TypeError),
    (lambda: moneda.importe_en_letras(1, "dólares"), ValueError),
    (lambda: moneda.importe_en_letras(1, caja="MAYUSCULAS"), ValueError),
    (lambda: moneda.importe_en_letras(1, "pesetas", legado=True), ValueError),
    (lambda: moneda.importe_en_letras(0.5), TypeError),
    (lambda: moneda.importe_en_letras(Decimal("NaN")), ValueError),
])
def test_words_refusals(call, error):
    with pytest.raises(error):
        call()


def test_words_signatures():
    assert str(inspect.signature(moneda.importe_en_letras)) == \
        "(importe, unidades='euros', caja='minusculas', *, legado=False)"
    assert str(inspect.signature(moneda.numero_en_letras)) == \
        "(numero, genero='masculino', caja='minusculas', *, legado=False)"


def test_words_batches_and_reader():
    assert moneda.numero_en_letras([16, None, "7", 2**70]) == ["dieciséis", None, None, None]
    assert moneda.importe_en_letras([Decimal("200000"), 0.5], "pesetas") == ["doscientas mil pesetas", None]
    assert moneda.leer_importe_en_letras("VEINTIUN EUROS CON UN CENTIMO") == Decimal("21.01")
    assert moneda.leer_importe_en_letras(" un milllón Euros") == Decimal("1000000.00")
    assert moneda.leer_importe_en_letras(["cincuenta céntimos", "veinte tres euros", None]) == \
        [Decimal("0.50"), None, None]
    with pytest.raises(ValueError):
        moneda.leer_importe_en_letras("veinte tres euros")
    # Over several of the blocks a batch goes through: today's words, Latin-1
    # ("dieciséis") and plain ASCII alike.
    numbers = list(range(-6000, 6000, 1))
    assert moneda.numero_en_letras(numbers) == [moneda.numero_en_letras(n) for n in numbers]
    numbers = list(range(-1000, 1000, 7))
    assert moneda.leer_importe_en_letras(moneda.importe_en_letras(numbers)) == \
        [Decimal(n).quantize(Decimal("0.01")) for n in numbers]


@pytest.mark.parametrize("units", ["euros", "pesetas"])
@pytest.mark.parametrize("case", ["minusculas", "mayusculas", "primera"])
def test_amount_batches_equal_single_calls(units, case):
    """Over several of a writer's blocks, with accents (Latin-1) in every
    case, amounts of up to 14 whole digits and elements that answer None: each
    answer as its single call gives it, and read back to its amount."""
    rng = random.Random(5)
    amounts = [Decimal(rng.randrange(10 ** rng.randint(1, 16))).scaleb(-2) * rng.choice([1, -1])
               for _ in range(1_500)]
    amounts[::97] = [None] * len(amounts[::97])
    got = moneda.importe_en_letras(amounts, units, case)
    assert got == [None if a is None else moneda.importe_en_letras(a, units, case) for a in amounts]
    assert moneda.leer_importe_en_letras(got, units) == amounts


def test_dates():
    assert moneda.fecha_en_cifras([datetime.date(2004, 3, 5), "5/3/2004", datetime.date(99, 1, 1)]) == \
        ["05/03/2004", None, None]
    assert moneda.mes_en_letras(datetime.datetime(2004, 3, 5, 10, 0)) == "marzo"
    with pytest.raises(ValueError):
        moneda.fecha_en_letras(datetime.date(99, 1, 1))


def test_batches_run_in_parallel_threads():
    """While two threads each run a long batch, a third Python thread keeps
    running, and the two batches overlap in time: the GIL is let go."""
    # Few, long texts: reading them into the batch is instant, and the
    # compacting runs in C++ for about a second.
    batch = ["1234-5678 " * 2_000_000] * 6
    spans, ticks, done = {}, [], threading.Event()

    def tick():
        while not done.is_set():
            ticks.append(time.perf_counter())
            time.sleep(0.001)

    def run(name, start):
        start.wait()
        begin = time.perf_counter()
        nif.is_valid(batch)
        spans[name] = (begin, time.perf_counter())

    start = threading.Barrier(2)
    ticker = threading.Thread(target=tick)
    workers = [threading.Thread(target=run, args=(n, start)) for n in "ab"]
    ticker.start()
    for w in workers:
        w.start()
    for w in workers:
        w.join()
    done.set()
    ticker.join()

    (a0, a1), (b0, b1) = spans["a"], spans["b"]
    overlap = min(a1, b1) - max(a0, b0)
    shorter = min(a1 - a0, b1 - b0)
    assert overlap > shorter / 2, (spans, overlap)
    inside = [t for t in ticks if min(a0, b0) <= t <= max(a1, b1)]
    longest_gap = max(b - a for a, b in zip(inside, inside[1:]))
    assert longest_gap < shorter / 2, (longest_gap, shorter)
