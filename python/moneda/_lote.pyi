# Shared annotations of the identifier modules' stubs.
from typing import Any, Sequence, Union

import numpy
import numpy.typing

from moneda.exceptions import Resultados

# A batch: a list, a tuple, a NumPy array or a pandas Series of texts.
Lote = Union[Sequence[Any], "numpy.typing.NDArray[Any]", Any]
