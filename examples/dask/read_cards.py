"""Reads many business cards on a Dask cluster with the cardfields module.

    python3 examples/dask/read_cards.py 'cards/*.json' > results.jsonl
    python3 examples/dask/read_cards.py scans/ --input image --scheduler tcp://10.0.0.5:8786

The inputs are files, folders (every file in them) or glob patterns. Each
input gives one JSON record on its own line, in input order: {"file": ...}
followed by the result's members, or {"file": ..., "error": "..."} for an
input that could not be read, so a bad card never costs the others. The kind
of each file comes from --input, or from its name: .hocr/.html are hOCR,
.png/.jpg/.jpeg/.tif/.tiff images, .txt plain text, anything else card JSON.
Without --scheduler it starts a LocalCluster of --workers processes on this
machine; with one it uses that cluster, whose workers need the cardfields
module installed (docs/scaling.md).
"""
import argparse
import glob
import json
import os
import sys

KINDS = {".hocr": "hocr", ".html": "hocr", ".htm": "hocr", ".png": "image",
         ".jpg": "image", ".jpeg": "image", ".tif": "image", ".tiff": "image",
         ".txt": "text"}


def kind_of(path, forced):
    if forced:
        return forced
    return KINDS.get(os.path.splitext(path)[1].lower(), "card")


def expand(inputs):
    """Files in order: a folder's files sorted, a glob's matches sorted."""
    files = []
    for item in inputs:
        if os.path.isdir(item):
            files += sorted(os.path.join(item, f) for f in os.listdir(item)
                            if os.path.isfile(os.path.join(item, f)))
        elif os.path.exists(item):
            files.append(item)
        else:
            matches = sorted(glob.glob(item))
            if not matches:
                raise SystemExit(f"read_cards: {item}: no such file, folder or match")
            files += matches
    return files


def read_chunk(paths, kinds, language):
    """[(read without error, the record as a JSON line)] for a run of files;
    runs on a worker, which reads the files itself, so only names travel."""
    import cardfields  # imported on the worker
    out = []
    for path, kind in zip(paths, kinds):
        record = {"file": path}
        try:
            with open(path, "rb") as f:
                data = f.read()
            record.update(cardfields.read(data, input=kind, language=language))
        except (OSError, ValueError) as e:
            record["error"] = str(e)
        out.append(("error" not in record, json.dumps(record, ensure_ascii=False)))
    return out


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("inputs", nargs="+", help="files, folders or glob patterns")
    parser.add_argument("--input", choices=["card", "hocr", "text", "image"],
                        help="the kind of every input (default: from the file name)")
    parser.add_argument("--language", help="the cards' language (default: each card's own)")
    parser.add_argument("--scheduler", help="address of a running Dask scheduler")
    parser.add_argument("--workers", type=int, default=2,
                        help="processes of the LocalCluster (default 2)")
    parser.add_argument("--threads-per-worker", type=int, default=1)
    parser.add_argument("--chunk", type=int, default=64,
                        help="files a task reads (default 64): a task costs the "
                             "scheduler about as much as reading a few cards")
    args = parser.parse_args(argv)

    from dask.distributed import Client, LocalCluster

    files = expand(args.inputs)
    cluster = None
    if args.scheduler:
        client = Client(args.scheduler)
    else:
        cluster = LocalCluster(n_workers=args.workers,
                               threads_per_worker=args.threads_per_worker,
                               processes=True, dashboard_address=None)
        client = Client(cluster)
    try:
        kinds = [kind_of(f, args.input) for f in files]
        size = max(1, args.chunk)
        starts = range(0, len(files), size)
        futures = client.map(read_chunk, [files[i:i + size] for i in starts],
                             [kinds[i:i + size] for i in starts],
                             [args.language] * len(starts), pure=False)
        # In input order, each chunk's records written as soon as it and
        # those before it are done.
        failed = 0
        for future in futures:
            for ok, line in future.result():
                failed += not ok
                sys.stdout.write(line + "\n")
        sys.stdout.flush()
    finally:
        client.close()
        if cluster is not None:
            cluster.close()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
