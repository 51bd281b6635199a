"""CIF (Código de Identificación Fiscal): entity letter, seven digits, control.

The control is a digit or its letter ("JABCDEFGHI"), either one taken after
any of the letters ABCDEFGHJNPQRSUVW, as python-stdnum takes them. Not
checked: that the company exists. Same answers as python-stdnum's
stdnum.es.cif; `tipo_entidad` is the library's name of the entity kind.

>>> validate('J99216582')
'J99216582'
>>> calc_check_digits('J9921658')
'2B'
"""

from moneda._identificador import exportar
from moneda.exceptions import *  # noqa: F401,F403

exportar("cif", globals())
format = compact  # noqa: F821


def split(number):
    """Entity letter, province, sequence number and control: ('A', '13', '58562', '5')."""
    number = compact(number)  # noqa: F821
    return number[0], number[1:3], number[3:8], number[8:]
