"""IBAN (ISO 13616): country, two check digits, the country's account number.

Checked: the registry's length for the country, ISO 7064 mod 97-10, and for
"ES" that the account is a valid CCC. Not checked: the layout of a foreign
account number, which python-stdnum also checks (so a foreign code it
refuses for its layout alone may pass here).

>>> validate('GR16 0110 1050 0000 1054 7023 795')
'GR1601101050000010547023795'
>>> format('ES9121000418450200051332')
'ES91 2100 0418 4502 0005 1332'
"""

from moneda._identificador import exportar
from moneda.exceptions import *  # noqa: F401,F403

exportar("iban", globals())


def format(number, separator=" "):
    """The IBAN in groups of four: 'ES91 2100 0418 4502 0005 1332'."""
    if not isinstance(number, str):
        return [None if n is None else format(n, separator) for n in compact(number)]  # noqa: F821
    number = compact(number)  # noqa: F821
    return separator.join(number[i:i + 4] for i in range(0, len(number), 4))
