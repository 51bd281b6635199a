"""Builds a python-stdnum-shaped module's namespace from the extension's."""

from moneda import _moneda


def exportar(nombre, destino):
    """Copies the routines of _moneda.<nombre> into the module dict `destino`."""
    fuente = getattr(_moneda, nombre)
    for atributo in dir(fuente):
        if not atributo.startswith("_"):
            destino[atributo] = getattr(fuente, atributo)
