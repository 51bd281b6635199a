"""moneda: Spanish money and identifier routines, from the moneda C++ library.

- Identifiers, shaped like python-stdnum's modules: moneda.es.nif, nie, dni,
  cif, ccc, nss and moneda.iban (is_valid, validate, compact, format).
- Money as decimal.Decimal or Spanish text, never binary floats:
  desglose(), texto_a_moneda(), moneda_a_texto() and the other writers.
- Numbers, amounts and dates in words by today's rules, the library's older
  texts one argument away (legado=True), and the reader of amounts in words.

Every check and writer also takes a sequence (list, tuple, NumPy array,
pandas Series) and answers each element, in order: the loop runs in C++ with
the GIL released, and a bad element answers False or None on its own.
"""

from collections import namedtuple

from moneda import _moneda, exceptions
from moneda._moneda import (
    __version__,
    euros_a_pesetas_texto,
    fecha_en_cifras,
    fecha_en_letras,
    importe_en_letras,
    leer_importe_en_letras,
    mes_en_letras,
    moneda_a_texto,
    moneda_a_texto_entero,
    numero_en_letras,
    pesetas_a_euros_texto,
    texto_a_moneda,
)
from moneda import es, iban  # noqa: E402 - after _moneda, which they use

Desglose = namedtuple("Desglose", "base iva re irpf")
Desglose.__doc__ = "The calculator's breakdown of a total: base and the three amounts."
DesgloseDeBase = namedtuple("DesgloseDeBase", "base iva re irpf total")
DesgloseDeBase.__doc__ = "The amounts of a base, each rounded to the cent, and their total."
DesgloseCuadrado = namedtuple("DesgloseCuadrado", "base iva re irpf descuadre")
DesgloseCuadrado.__doc__ = ("The base in cents whose amounts add up to the total, and by how much "
                            "their sum passes it (0 when it balances).")


def desglose(total, iva=21, re=0, irpf=0, *, base=False, cuadrar=False):
    """The breakdown of an invoice, TOTAL = BASE + IVA + RE - IRPF, as Decimal.

    total is a Decimal, an int or Spanish text ("1.234,56"); the rates are
    percentages as Decimal, int or text ("5,2"). Without options, the
    calculator's figures (each truncated, then rounded to the cent: their
    sum may miss the total by a cent). base=True: total is the base, and the
    amounts are rounded to the cent as an invoice writes them, with the total
    (DesgloseDeBase). cuadrar=True: the base in cents whose amounts add up to
    the total exactly, or the nearest, with the miss (DesgloseCuadrado).
    Raises ValueError when a result is out of range or a rate unreadable,
    TypeError for a binary float. A sequence of totals (the same rates for
    all) gives a list, with None for a total that gives no breakdown.
    """
    partes = _moneda._desglose(total, iva, re, irpf, base, cuadrar)
    forma = DesgloseDeBase if base else DesgloseCuadrado if cuadrar else Desglose
    if isinstance(partes, list):
        return [None if p is None else forma._make(p) for p in partes]
    return forma._make(partes)


__all__ = [
    "Desglose", "DesgloseCuadrado", "DesgloseDeBase", "desglose", "es", "exceptions",
    "euros_a_pesetas_texto", "fecha_en_cifras", "fecha_en_letras", "iban",
    "importe_en_letras", "leer_importe_en_letras", "mes_en_letras", "moneda_a_texto",
    "moneda_a_texto_entero", "numero_en_letras", "pesetas_a_euros_texto", "texto_a_moneda",
]
