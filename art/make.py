#!/usr/bin/python3
"""Makes the game's pictures and sounds, and again only those whose sources changed."""

import argparse
import hashlib
import importlib
import json
import multiprocessing
import os
import sys
from concurrent.futures import ProcessPoolExecutor, as_completed
from pathlib import Path

import icons

ART = Path(__file__).resolve().parent
LEDGER = '.art.json'

# Forked workers inherit this list, so jobs may hold closures, which cannot be sent to another process.
_queue = []


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('out', type=Path, help="the game's read-only folder")
    parser.add_argument('--icons', type=Path, default=icons.package, help="the icon package's JSON file")
    parser.add_argument('--only', default='', metavar='PREFIX', help='only such names: banners/, city/athens, Music')
    parser.add_argument('--jobs', type=int, default=os.cpu_count(), metavar='N', help='how many to make at once')
    return parser.parse_args()


def fingerprint(family, borrowed=()):
    """Changes with any file of the family or of the families it borrows from, any shared module, or the icons."""
    own = (path for folder in (family, *(ART / name for name in borrowed)) for path in folder.rglob('*')
           if path.is_file() and '__pycache__' not in path.parts)
    digest = hashlib.sha256()
    for path in [icons.package, *sorted(ART.glob('*.py')), *sorted(own)]:
        digest.update(path.read_bytes())
    return digest.hexdigest()[:16]


def all_jobs():
    """Every family's jobs, each with the fingerprint of its sources."""
    for family in sorted(path.parent for path in ART.glob('*/__init__.py')):
        module = importlib.import_module(family.name)
        stamp = fingerprint(family, getattr(module, 'BORROWS', ()))
        yield from ((job, stamp) for job in module.jobs())


def is_selected(job, prefix):
    return any(output.startswith((prefix, 'Pictures/' + prefix)) for output in job.outputs)


def run_queued(index, out):
    job = _queue[index]
    paths = [out / output for output in job.outputs]
    for path in paths:
        path.parent.mkdir(parents=True, exist_ok=True)
    job.make(*paths)


def run(stale, out, workers, ledger):
    """Makes the stale jobs and enters each in the ledger as it ends. Returns whether all succeeded."""
    _queue[:] = [job for job, _ in stale]
    succeeded = True
    with ProcessPoolExecutor(workers, multiprocessing.get_context('fork')) as pool:
        running = {pool.submit(run_queued, index, out): entry for index, entry in enumerate(stale)}
        for future in as_completed(running):
            job, stamp = running[future]
            if error := future.exception():
                print(f'Could not make {job.outputs[0]}: {error.__cause__ or error}', file=sys.stderr)
                succeeded = False
            else:
                ledger.update(dict.fromkeys(job.outputs, stamp))
    return succeeded


def read_ledger(out):
    """What earlier runs made, with the fingerprint it was made from."""
    try:
        return json.loads((out / LEDGER).read_text())
    except (FileNotFoundError, json.JSONDecodeError):
        return {}


def write_ledger(out, ledger):
    out.mkdir(parents=True, exist_ok=True)
    (out / LEDGER).write_text(json.dumps(ledger, indent=0, sort_keys=True))


def main():
    arguments = parse_arguments()
    out, icons.package = arguments.out, arguments.icons
    if not icons.package.is_file():
        sys.exit(f'{icons.package} is missing: run scripts/setup.')

    jobs, ledger = list(all_jobs()), read_ledger(out)
    for orphan in ledger.keys() - {output for job, _ in jobs for output in job.outputs}:
        (out / orphan).unlink(missing_ok=True)
        del ledger[orphan]
    stale = [(job, stamp) for job, stamp in jobs if is_selected(job, arguments.only)
             and not all(ledger.get(output) == stamp and (out / output).exists() for output in job.outputs)]

    # Struck out first, so that a file left half written is never taken for a finished one.
    ledger.update((output, None) for job, _ in stale for output in job.outputs)
    write_ledger(out, ledger)
    succeeded = run(stale, out, arguments.jobs, ledger)
    write_ledger(out, ledger)
    return 0 if succeeded else 1


if __name__ == '__main__':
    sys.exit(main())
