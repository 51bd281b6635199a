"""DNI (Documento Nacional de Identidad): eight digits and a control letter.

The letter is "TRWAGMYFPDXBNJZSQVHLCKE"[number mod 23]. Not checked: that the
person exists. Same answers as python-stdnum's stdnum.es.dni.

>>> validate('54362315-K')
'54362315K'
>>> calc_check_digit('54362315')
'K'
"""

from moneda._identificador import exportar
from moneda.exceptions import *  # noqa: F401,F403

exportar("dni", globals())
format = compact  # noqa: F821 - a DNI is written in its compact form
