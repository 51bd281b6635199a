import datetime
from decimal import Decimal
from typing import List, Literal, NamedTuple, Optional, Sequence, Union, overload

from moneda import es as es
from moneda import exceptions as exceptions
from moneda import iban as iban

__version__: str

# An amount: exact decimal, whole units, or Spanish text ("1.234,56"); never a float.
Importe = Union[Decimal, int, str]
# A rate in percent: 21, Decimal("5.2"), "5,2".
Tipo = Union[Decimal, int, str]

class Desglose(NamedTuple):
    base: Decimal
    iva: Decimal
    re: Decimal
    irpf: Decimal

class DesgloseDeBase(NamedTuple):
    base: Decimal
    iva: Decimal
    re: Decimal
    irpf: Decimal
    total: Decimal

class DesgloseCuadrado(NamedTuple):
    base: Decimal
    iva: Decimal
    re: Decimal
    irpf: Decimal
    descuadre: Decimal

@overload
def desglose(total: Importe, iva: Tipo = 21, re: Tipo = 0, irpf: Tipo = 0, *, base: bool = False,
             cuadrar: bool = False) -> Union[Desglose, DesgloseDeBase, DesgloseCuadrado]: ...
@overload
def desglose(total: Sequence[object], iva: Tipo = 21, re: Tipo = 0, irpf: Tipo = 0, *,
             base: bool = False, cuadrar: bool = False
             ) -> List[Optional[Union[Desglose, DesgloseDeBase, DesgloseCuadrado]]]: ...

@overload
def texto_a_moneda(texto: str) -> Decimal: ...
@overload
def texto_a_moneda(texto: Sequence[object]) -> List[Optional[Decimal]]: ...

@overload
def moneda_a_texto(importe: Importe) -> str: ...
@overload
def moneda_a_texto(importe: Sequence[object]) -> List[Optional[str]]: ...
@overload
def moneda_a_texto_entero(importe: Importe) -> str: ...
@overload
def moneda_a_texto_entero(importe: Sequence[object]) -> List[Optional[str]]: ...
@overload
def euros_a_pesetas_texto(importe: Importe) -> str: ...
@overload
def euros_a_pesetas_texto(importe: Sequence[object]) -> List[Optional[str]]: ...
@overload
def pesetas_a_euros_texto(importe: Importe) -> str: ...
@overload
def pesetas_a_euros_texto(importe: Sequence[object]) -> List[Optional[str]]: ...

Genero = Literal["masculino", "femenino", "apocopado"]
Caja = Literal["minusculas", "mayusculas", "primera"]
Unidades = Literal["euros", "pesetas"]

@overload
def numero_en_letras(numero: int, genero: Genero = "masculino", caja: Caja = "minusculas", *,
                     legado: bool = False) -> str: ...
@overload
def numero_en_letras(numero: Sequence[object], genero: Genero = "masculino", caja: Caja = "minusculas",
                     *, legado: bool = False) -> List[Optional[str]]: ...
@overload
def importe_en_letras(importe: Importe, unidades: Unidades = "euros", caja: Caja = "minusculas", *,
                      legado: bool = False) -> str: ...
@overload
def importe_en_letras(importe: Sequence[object], unidades: Unidades = "euros",
                      caja: Caja = "minusculas", *, legado: bool = False) -> List[Optional[str]]: ...
@overload
def leer_importe_en_letras(texto: str, unidades: Unidades = "euros") -> Decimal: ...
@overload
def leer_importe_en_letras(texto: Sequence[object], unidades: Unidades = "euros") -> List[Optional[Decimal]]: ...

@overload
def fecha_en_letras(fecha: datetime.date, caja: Caja = "minusculas", *, legado: bool = False) -> str: ...
@overload
def fecha_en_letras(fecha: Sequence[object], caja: Caja = "minusculas", *,
                    legado: bool = False) -> List[Optional[str]]: ...
@overload
def fecha_en_cifras(fecha: datetime.date) -> str: ...
@overload
def fecha_en_cifras(fecha: Sequence[object]) -> List[Optional[str]]: ...
@overload
def mes_en_letras(fecha: datetime.date) -> str: ...
@overload
def mes_en_letras(fecha: Sequence[object]) -> List[Optional[str]]: ...
