"""Why a code is not valid, in python-stdnum's names, and the answer of a batch.

Every exception is a ValueError, so `except ValueError` catches them all.
"""


class ValidationError(ValueError):
    """The number is not valid."""

    message = "número no válido"

    def __init__(self, *args):
        super().__init__(*(args or (self.message,)))


class InvalidFormat(ValidationError):
    """A character where the layout has no room for it."""

    message = "formato no válido"


class InvalidChecksum(ValidationError):
    """The control digits or letter do not match the rest."""

    message = "dígito o letra de control no válido"


class InvalidLength(ValidationError):
    """Too many or too few characters."""

    message = "longitud no válida"


class InvalidComponent(ValidationError):
    """A part of the number is not a known one."""

    message = "una de las partes no es válida"


class Resultados(list):
    """What `validate` gives for a batch: the compact form of each element,
    None for a bad one, and in `errors` the exception class saying why (None
    for a good one), in the same order."""

    def __init__(self, values, errors):
        super().__init__(values)
        self.errors = errors
