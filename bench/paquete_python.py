#!/usr/bin/env python3
"""The Python package's benchmark: moneda against python-stdnum and
num2words, and against its own C++ routine, in one process, on the same
inputs, the measurements interleaved within each round.

  - single call: nif.is_valid(text) in a Python loop, per element, against
    the C++ check it wraps (compact form and rule) timed inside the
    extension; goal: at most 1.5 x the C++ routine + 150 ns;
  - batch: es.nif, es.cif and iban is_valid on a list of 10^6 texts, per
    element, against python-stdnum's is_valid per element (on the first
    2 x 10^4); goal: at least 100 x;
  - words: numero_en_letras on a list of 10^6 numbers, and on the same
    numbers in lists of 10^4, against num2words (lang "es") per number (on
    the first 2 x 10^3); goal: at least 100 x;
  - amounts in words: importe_en_letras on 10^6 Decimal amounts with cents,
    their units of 1 to 12 digits in turn, single calls (on the first 10^5),
    one list of 10^6 and lists of 10^4, against num2words (to "currency",
    EUR) per amount on the first 2 x 10^3; goal: at least 100 x;
  - memory: nif.is_valid fed 10^3 to 10^7 texts in chunks of 10^4; the
    growth of the resident set over the run; goal: flat.

Ratios are taken within one round; the table gives the median over the
rounds with the minimum and maximum. Run with the Python that has the
package installed:  python bench/paquete_python.py [--rounds 5]
"""
import argparse
import decimal
import gc
import random
import statistics
import string
import time

import num2words
from stdnum import iban as std_iban
from stdnum.es import cif as std_cif
from stdnum.es import nif as std_nif

import moneda
from moneda import iban
from moneda.es import cif, nif

BATCH = 1_000_000
THEIRS = 20_000
LETTERS = "TRWAGMYFPDXBNJZSQVHLCKE"


def make_inputs(seed):
    rng = random.Random(seed)
    nifs, cifs, ibans = [], [], []
    for i in range(BATCH):
        n = rng.randrange(10**8)
        letter = LETTERS[n % 23] if i % 2 else rng.choice(LETTERS)
        nifs.append(f"{n:08d}{letter}")
        body = rng.choice("ABCDEFGHJNPQRSUVW") + f"{rng.randrange(10**7):07d}"
        cifs.append(body + (std_cif.calc_check_digits(body)[i % 2] if i % 3 else rng.choice(string.digits)))
    for i in range(BATCH // 10):
        ccc = f"{rng.randrange(10**8):08d}00{rng.randrange(10**10):010d}"
        from stdnum.es import ccc as std_ccc
        ccc = ccc[:8] + std_ccc.calc_check_digits(ccc) + ccc[10:]
        ibans.append(std_ccc.to_iban(ccc) if i % 2 else "ES00" + ccc)
    ibans = ibans * 10
    return {"nif": nifs, "cif": cifs, "iban": ibans}


def make_amounts(seed):
    """Amounts with cents, their whole units of 1 to 12 digits in turn."""
    rng = random.Random(seed)
    amounts = []
    for i in range(BATCH):
        digits = 1 + i % 12
        units = rng.randrange(10 ** (digits - 1) if digits > 1 else 0, 10 ** digits)
        amounts.append(decimal.Decimal(f"{units}.{rng.randrange(100):02d}"))
    return amounts


def num2words_amount(amount):
    return num2words.num2words(amount, lang="es", to="currency", currency="EUR")


def per_element(f, items):
    start = time.perf_counter()
    f(items)
    return (time.perf_counter() - start) / len(items) * 1e9


def loop(check):
    def run(items):
        for item in items:
            check(item)
    return run


def in_blocks(write):
    """`write` over a list in blocks of 10^4, each block's answers let go."""
    def run(items):
        for i in range(0, len(items), 10_000):
            write(items[i:i + 10_000])
    return run


def fresh_str(write, items):
    """The floor of a batch's answers: Python alone making as many new str
    of the same lengths as `write` answers `items` with, none of them let go
    before the end; per element."""
    texts = write(items)
    return per_element(lambda ws: [w[1:] for w in ws], texts)


def rss_kib():
    with open("/proc/self/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def memory_growth(total, chunk=10_000):
    """KiB the resident set grows, at most, while `total` texts go through in chunks."""
    gc.collect()
    base = peak = rss_kib()
    done = 0
    while done < total:
        n = min(chunk, total - done)
        nif.is_valid([f"{done + i:08d}{LETTERS[(done + i) % 23]}" for i in range(n)])
        done += n
        peak = max(peak, rss_kib())
    return peak - base


def dask_costs(rounds):
    """Seconds for 10^6 rows of nif.is_valid: one batch on one core, the
    same through dask on one core (synchronous scheduler, 16 partitions),
    and on a distributed.LocalCluster of two worker processes."""
    import dask.dataframe as dd
    import distributed
    import pandas

    from moneda.dask import apply

    codes = [f"{i:08d}{LETTERS[(i * 7) % 23]}" for i in range(BATCH)]
    table = dd.from_pandas(pandas.DataFrame({"nif": codes}), npartitions=16)
    costs = {}

    def timed(name, f):
        start = time.perf_counter()
        f()
        costs.setdefault(name, []).append(time.perf_counter() - start)

    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  dashboard_address=None) as cluster, distributed.Client(cluster):
        for _ in range(rounds):
            timed("10^6 rows, one batch on one core, s", lambda: nif.is_valid(codes))
            timed("10^6 rows, dask on one core, s",
                  lambda: apply(table["nif"], nif.is_valid).compute(scheduler="synchronous"))
            timed("10^6 rows, LocalCluster of 2 worker processes, s",
                  lambda: apply(table["nif"], nif.is_valid).compute())
    return costs


def summary(values):
    return statistics.median(values), min(values), max(values)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--dask", action="store_true", help="only the cost of 10^6 rows on Dask")
    args = parser.parse_args()
    if args.dask:
        for name, values in dask_costs(args.rounds).items():
            med, lo, hi = summary(values)
            print(f"| {name} | {med:,.2f} | {lo:,.2f} | {hi:,.2f} |")
        return
    inputs = make_inputs(22)
    numbers = list(range(0, BATCH * 997, 997))
    amounts = make_amounts(23)
    # Both sides answer every amount timed with a text (not the same text:
    # num2words writes "veintiun euros", "un millón euros").
    ours_texts = moneda.importe_en_letras(amounts)
    assert all(isinstance(t, str) and t for t in ours_texts)
    assert all(isinstance(num2words_amount(a), str) and num2words_amount(a)
               for a in amounts[:THEIRS // 10])
    del ours_texts
    for example in (decimal.Decimal("21.01"), decimal.Decimal("1000000.99")):
        print(f"{example}: moneda {moneda.importe_en_letras(example)!r}, "
              f"num2words {num2words_amount(example)!r}")
    rows = {}

    def add(name, value):
        rows.setdefault(name, []).append(value)

    scalar_inputs = inputs["nif"][:100_000]
    # NumPy is imported by the first batch; that is no cost per element.
    nif.is_valid(scalar_inputs[:10])
    for round_ in range(args.rounds):
        # Single calls against the C++ routine they wrap.
        cpp = moneda._moneda.nif._ns_por_elemento(scalar_inputs, 3)
        py = per_element(loop(nif.is_valid), scalar_inputs)
        add("nif.is_valid single call, ns", py)
        add("C++ check it wraps, ns", cpp)
        add("single / (1.5 x C++ + 150 ns)", py / (1.5 * cpp + 150))
        # Batches against python-stdnum, element for element.
        for name, ours, theirs in (("es.nif", nif, std_nif), ("es.cif", cif, std_cif),
                                   ("iban", iban, std_iban)):
            items = inputs[name.split(".")[-1]]
            batch = per_element(ours.is_valid, items)
            single = per_element(loop(theirs.is_valid), items[:THEIRS])
            add(f"{name} batch of 10^6, ns/element", batch)
            add(f"{name} python-stdnum, ns/element", single)
            add(f"{name} speed-up over python-stdnum", single / batch)
        # Words against num2words.
        ours = per_element(lambda xs: moneda.numero_en_letras(xs), numbers)
        theirs = per_element(loop(lambda n: num2words.num2words(n, lang="es")), numbers[:THEIRS // 10])
        blocks = per_element(in_blocks(moneda.numero_en_letras), numbers)
        fresh = fresh_str(moneda.numero_en_letras, numbers)
        add("numero_en_letras batch of 10^6, ns/number", ours)
        add("Python alone making 10^6 such str, ns/number", fresh)
        add("numero_en_letras in batches of 10^4, ns/number", blocks)
        add("num2words, ns/number", theirs)
        add("words speed-up over num2words, batch of 10^6", theirs / ours)
        add("words speed-up over num2words, batches of 10^4", theirs / blocks)
        # Amounts in words against num2words's currency.
        amounts_single = per_element(loop(moneda.importe_en_letras), amounts[:BATCH // 10])
        amounts_batch = per_element(lambda xs: moneda.importe_en_letras(xs), amounts)
        amounts_theirs = per_element(loop(num2words_amount), amounts[:THEIRS // 10])
        amounts_blocks = per_element(in_blocks(moneda.importe_en_letras), amounts)
        amounts_fresh = fresh_str(moneda.importe_en_letras, amounts)
        add("importe_en_letras single call, ns/amount", amounts_single)
        add("importe_en_letras batch of 10^6, ns/amount", amounts_batch)
        add("Python alone making 10^6 such str, ns/amount", amounts_fresh)
        add("importe_en_letras in batches of 10^4, ns/amount", amounts_blocks)
        add("num2words currency EUR, ns/amount", amounts_theirs)
        add("amounts speed-up over num2words, single calls", amounts_theirs / amounts_single)
        add("amounts speed-up over num2words, batch of 10^6", amounts_theirs / amounts_batch)
        add("amounts speed-up over num2words, batches of 10^4", amounts_theirs / amounts_blocks)
        print(f"round {round_ + 1} of {args.rounds} done", flush=True)

    # Memory, once: the resident set is no noisy measure.
    for total in (10**3, 10**5, 10**7):
        rows[f"resident set growth, 10^{len(str(total)) - 1} texts in chunks, KiB"] = [memory_growth(total)]

    print()
    print("| measure | median | min | max |")
    print("|---|---:|---:|---:|")
    for name, values in rows.items():
        med, lo, hi = summary(values)
        met = ""
        if "speed-up" in name:
            met = f" {sum(v >= 100 for v in values)} of {len(values)} rounds at least 100x |"
        print(f"| {name} | {med:,.1f} | {lo:,.1f} | {hi:,.1f} |{met}")


if __name__ == "__main__":
    main()
