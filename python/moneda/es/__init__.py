"""Spanish identifiers, one module each, shaped like python-stdnum's."""

from moneda.es import ccc, cif, dni, nie, nif, nss

__all__ = ["ccc", "cif", "dni", "nie", "nif", "nss"]
