"""NIE (Número de Identidad de Extranjero): X, Y or Z, seven digits, letter.

X, Y and Z count as 0, 1 and 2 in front of the digits for the DNI letter.
Same answers as python-stdnum's stdnum.es.nie.

>>> validate('x-2482300w')
'X2482300W'
>>> calc_check_digit('X2482300')
'W'
"""

from moneda._identificador import exportar
from moneda.exceptions import *  # noqa: F401,F403

exportar("nie", globals())
format = compact  # noqa: F821
