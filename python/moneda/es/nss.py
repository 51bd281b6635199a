"""Social Security affiliation number: PP NNNNNNNN CC.

Province, number, and two control digits: the body modulo 97. Eleven or
twelve digits; the separators "-/_,. " are ignored. Not checked: that the
province or the affiliate exists. (python-stdnum has no such module.)

>>> validate('28 1234567 42')
'28123456742'
>>> calc_check_digits('281234567')
'42'
"""

from moneda._identificador import exportar
from moneda.exceptions import *  # noqa: F401,F403

exportar("nss", globals())


def format(number):
    """The number as printed: '28 1234567 42'."""
    if not isinstance(number, str):
        return [None if n is None else format(n) for n in compact(number)]  # noqa: F821
    number = compact(number)  # noqa: F821
    return " ".join((number[:2], number[2:-2], number[-2:]))
