"""A batch routine over a partitioned table of a million rows on a local
cluster of two worker processes gives the serial answers, row for row."""

import numpy
import pandas
import pytest

from moneda.es import nif

dd = pytest.importorskip("dask.dataframe")
distributed = pytest.importorskip("distributed")

ROWS = 1_000_000
LETTERS = "TRWAGMYFPDXBNJZSQVHLCKE"


@pytest.fixture(scope="module")
def client():
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  dashboard_address=None) as cluster, \
            distributed.Client(cluster) as client:
        yield client


def test_million_rows_on_two_workers(client):
    from moneda.dask import apply

    # Every row different, about one in seven valid, some with separators.
    codes = [f"{i:08d}-{LETTERS[(i * 7) % 23]}" if i % 3 else f" {i:08d}{LETTERS[i % 23]} "
             for i in range(ROWS)]
    table = dd.from_pandas(pandas.DataFrame({"nif": codes}), npartitions=16)
    assert len(client.scheduler_info()["workers"]) == 2

    checked = apply(table["nif"], nif.is_valid).compute()
    compacted = apply(table["nif"], nif.compact).compute()

    assert checked.dtype == bool
    assert checked.index.equals(pandas.RangeIndex(ROWS))
    assert compacted.index.equals(pandas.RangeIndex(ROWS))
    numpy.testing.assert_array_equal(checked.to_numpy(), nif.is_valid(codes))
    assert compacted.tolist() == nif.compact(codes)
    assert 0 < checked.sum() < ROWS
