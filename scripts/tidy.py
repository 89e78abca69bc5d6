"""Runs clang-tidy over our sources, in batches that share the parse of the Qt and standard headers.

clang-tidy spends most of a file's time matching in the headers it includes, whatever it reports, so a batch of
sources of one target, included into one file, costs little more than one of them alone. Sources that define the
same name of their own go to different batches.
"""

import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / 'build' / 'release'
OUT = BUILD / 'tidy'
FOLDERS = ('src', 'tests', 'tools')
BATCH = 24
# All cores, unless TIDY_JOBS says otherwise (a shared machine).
JOBS = int(os.environ.get('TIDY_JOBS', os.cpu_count() or 1))
TIDY = 'clang-tidy-19'
# Names that a source declares at the top of its namespaces, where our sources do not indent.
OWN_NAME = re.compile(r'^(?:(?:struct|class|enum(?: class)?|union|namespace|#define) (\w+)|using (\w+) ='
                      r'|(?!return )[\w:][\w:<>,*&\[\] ]*?[\s*&](\w+)(?:\[\w*\])*\s*(?:\(|=|\{|;))', re.M)
IMPORTED_NAME = re.compile(r'^using [\w:]+::(\w+);', re.M)
# An unscoped enumeration's values.
ENUMERATORS = re.compile(r'^enum (?!class)[^{;]*\{([^}]*)\}', re.M)


def own_sources(database):
    for entry in database:
        path = Path(entry['file'])
        if path.suffix == '.cpp' and path.is_relative_to(ROOT) and path.relative_to(ROOT).parts[0] in FOLDERS:
            yield entry, path


def batch_command(entry):
    """The entry's compile command without its input and output, with its precompiled header as a plain header."""
    words = shlex.split(entry['command'])
    kept = []
    skip = False
    for i, word in enumerate(words):
        if skip:
            skip = False
        elif word in ('-o', '-c'):
            skip = True
        elif word == '-Winvalid-pch':
            pass
        elif i > 0 and words[i - 1] == '-include' and word.endswith('cmake_pch.hxx'):
            # gcc's compiled header lies beside it, and clang refuses that.
            copy = OUT / f'pch-{hashlib.sha1(word.encode()).hexdigest()[:8]}.hxx'
            shutil.copyfile(word, copy)
            kept.append(str(copy))
        else:
            kept.append(word)
    return kept


def names(path):
    """The names that the source defines, and those that it imports, which clash only with a definition."""
    text = path.read_text()
    defined = {name for match in OWN_NAME.finditer(text) for name in match.groups() if name} - {'halcyon', 'enum'}
    defined |= {value.split('=')[0].strip() for values in ENUMERATORS.findall(text) for value in values.split(',')} - {''}
    return defined, set(IMPORTED_NAME.findall(text))


def groups(files):
    """Our sources, by the compile command they share, packed so that no two of a batch declare the same name."""
    database = json.loads((BUILD / 'compile_commands.json').read_text())
    found = {}
    for entry, path in own_sources(database):
        if not files or path in files:
            found.setdefault((entry['directory'], tuple(batch_command(entry))), []).append(path)
    for (directory, command), paths in sorted(found.items()):
        packed = []
        for path in sorted(paths):
            defined, imported = names(path)
            batch = next((b for b in packed if len(b[0]) < BATCH and b[1].isdisjoint(defined | imported)
                          and b[2].isdisjoint(defined)), None)
            if batch is None:
                batch = ([], set(), set())
                packed.append(batch)
            batch[0].append(path)
            batch[1].update(defined)
            batch[2].update(imported)
        for batch_paths, _, _ in packed:
            yield directory, command, batch_paths


class Batch:
    count = 0

    def __init__(self, directory, command, paths):
        self.directory = directory
        self.command = command
        self.paths = paths
        self.file = OUT / f'batch-{Batch.count:03}.cpp'
        Batch.count += 1
        self.file.write_text(''.join(f'#include "{path}"\n' for path in paths))
        self.database = OUT / self.file.stem
        self.database.mkdir()
        entry = {'directory': directory, 'file': str(self.file), 'command': shlex.join([*command, '-c', str(self.file)])}
        (self.database / 'compile_commands.json').write_text(json.dumps([entry]))

    def Halves(self):
        middle = len(self.paths) // 2
        return [Batch(self.directory, self.command, self.paths[:middle]),
                Batch(self.directory, self.command, self.paths[middle:])]


def tidy(batch):
    """The findings of a batch; where its sources still clash, those of its halves."""
    run = subprocess.run([TIDY, '--quiet', f'-p={batch.database}', str(batch.file)], capture_output=True, text=True,
                         cwd=ROOT)
    output = run.stdout
    if len(batch.paths) > 1 and re.search(r': error: .*\[clang-diagnostic-error\]', output):
        return ''.join(tidy(half) for half in batch.Halves())
    # A run that crashed, or stopped before it said anything, has checked nothing and must not pass. Errors in the
    # system's headers, such as its deprecations under the warnings-as-errors of CI, leave the batch checked.
    if run.returncode < 0 or (run.returncode != 0 and ': error: ' not in output):
        reason = run.stderr.strip().splitlines()[-1:] or [f'exit status {run.returncode}']
        output += f'\n{batch.paths[0]}:1:1: error: clang-tidy failed on this batch: {reason[0]}\n'
    return output


def main():
    files = {Path(name).resolve() for name in sys.argv[1:]}
    if OUT.exists():
        shutil.rmtree(OUT)
    OUT.mkdir(parents=True)
    batches = [Batch(*group) for group in groups(files)]
    with concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
        outputs = list(pool.map(tidy, batches))
    findings = {}
    for output in outputs:
        # A header seen by several batches reports the same finding in each.
        for block in re.split(r'\n(?=\S+:\d+:\d+: (?:warning|error):)', output.strip()):
            # Only our own lines count: a system header is not ours to rename after the calls that we replace.
            if block.startswith(f'{ROOT}/'):
                findings.setdefault(block.split('\n', 1)[0], block)
    for block in findings.values():
        print(block.replace(f'{ROOT}/', ''))
    if findings:
        print(f'clang-tidy: {len(findings)} findings in {Batch.count} batches')
        sys.exit(1)
    print(f'clang-tidy: clean in {Batch.count} batches')


if __name__ == '__main__':
    main()
