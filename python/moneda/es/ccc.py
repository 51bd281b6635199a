"""CCC (Código Cuenta Cliente): EEEE OOOO DD NNNNNNNNNN, twenty digits.

Entity, office, two control digits, account. Not checked: that the bank or
the account exists. Same answers as python-stdnum's stdnum.es.ccc.

>>> validate('2100-0418-45 0200051332')
'21000418450200051332'
>>> format('21000418450200051332')
'2100 0418 45 02000 51332'
"""

from moneda import _moneda
from moneda._identificador import exportar
from moneda.exceptions import *  # noqa: F401,F403

exportar("ccc", globals())


def format(number):
    """The CCC as printed: '1234 1234 16 12345 67890'."""
    if not isinstance(number, str):
        return [None if n is None else format(n) for n in compact(number)]  # noqa: F821
    number = compact(number)  # noqa: F821
    return " ".join((number[0:4], number[4:8], number[8:10], number[10:15], number[15:20]))


def to_iban(number):
    """The Spanish IBAN of a valid CCC: 'ES9121000418450200051332'."""
    iban = _moneda._iban_desde_ccc(number)
    if not iban:
        validate(number)  # noqa: F821 - raises the reason
    return iban
