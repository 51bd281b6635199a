"""Any batch routine of moneda over a dask.dataframe column, partition by partition.

    import dask.dataframe as dd
    from moneda.es import nif
    from moneda.dask import apply

    tabla = dd.read_csv("clientes-*.csv")
    tabla["nif_valido"] = apply(tabla["nif"], nif.is_valid)
    tabla["nif"] = apply(tabla["nif"], nif.compact)

Each partition goes to the routine as one batch (its loop runs in C++ without
the GIL), and the answers come back as a pandas Series with the partition's
own index, so rows keep their place and none is lost. The same code runs on a
thread pool, on a distributed.LocalCluster or on a cluster of machines: the
scheduler in use decides, not this module. Needs dask[dataframe] and pandas.
"""

import importlib

import pandas

# Where the routines live: a compiled routine cannot be pickled, so a worker
# is sent its module and name and looks it up itself.
_MODULES = ["moneda", "moneda.iban", "moneda.es.ccc", "moneda.es.cif", "moneda.es.dni",
            "moneda.es.nie", "moneda.es.nif", "moneda.es.nss"]


class _Routine:
    """A moneda routine by module and name; pickles as those two texts."""

    def __init__(self, module, name):
        self.module, self.name = module, name

    def __call__(self, batch):
        return getattr(importlib.import_module(self.module), self.name)(batch)


def _by_name(routine):
    for module in _MODULES:
        for name, value in vars(importlib.import_module(module)).items():
            if value is routine and not name.startswith("_"):
                return _Routine(module, name)
    return routine  # a function of the caller's own, which pickles as any other


def _answers(partition, routine, dtype):
    return pandas.Series(list(routine(partition)) if dtype == object else routine(partition),
                         index=partition.index, name=partition.name, dtype=dtype)


def apply(column, routine, dtype=None):
    """The routine's answers for every row of a dask Series, in the same rows.

    routine is any moneda routine that takes a batch (is_valid, validate,
    compact, format, the writers...). dtype is the answers' pandas dtype:
    bool for the checks, object (texts, Decimal, None) for the rest; left
    out, it is found by running the routine on a two-row sample.
    """
    routine = _by_name(routine)
    if dtype is None:
        sample = column._meta_nonempty
        answered = routine(sample)
        dtype = bool if getattr(answered, "dtype", None) == bool else object
    return column.map_partitions(_answers, routine, dtype,
                                 meta=pandas.Series([], name=column.name, dtype=dtype))
