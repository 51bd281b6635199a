from moneda.es import ccc as ccc, cif as cif, dni as dni, nie as nie, nif as nif, nss as nss
