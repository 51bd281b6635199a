"""NIF (Número de Identificación Fiscal): a DNI, a K/L/M number, a NIE or a CIF.

"ES" in front (a VAT number) is dropped. Same answers as python-stdnum's
stdnum.es.nif.

>>> compact('ES B-58378431')
'B58378431'
>>> is_valid('X-5253868-R')
True
"""

from moneda._identificador import exportar
from moneda.exceptions import *  # noqa: F401,F403

exportar("nif", globals())
format = compact  # noqa: F821
