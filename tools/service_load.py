#!/usr/bin/python3
"""A bounded load test of `cardfields serve` on the loopback: CLIENTS
threads, each on its own kept-alive connection, send the example cards
(card JSON) and then the example images to POST /v1/read, and every answer
is checked against the example's golden (the whole result JSON for a
card; the golden text table's name, company and e-mail addresses for an
image). Prints the throughput and the latency percentiles of each kind as
a Markdown table; exits non-zero when any answer was wrong.

  service_load.py --program build/bin/cardfields --requests 10000 --clients 32
                  [--image-requests N] [--workers W] [--examples DIR]
"""

import argparse
import glob
import http.client
import json
import os
import sys
import threading
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from serve_process import Served, card_language, golden_fields  # noqa: E402


def card_cases(examples):
    cases = []
    for card in sorted(glob.glob(os.path.join(examples, "cards", "*.json"))):
        if card.endswith(".expected.json"):
            continue
        with open(card, "rb") as f:
            body = f.read()
        with open(card[:-len(".json")] + ".expected.json", encoding="utf-8") as f:
            expected = json.load(f)
        cases.append(("/v1/read", "application/json", body,
                      lambda answer, e=expected: answer == e))
    return cases


def image_cases(examples):
    cases = []
    for image in sorted(glob.glob(os.path.join(examples, "images", "*.png")) +
                        glob.glob(os.path.join(examples, "images", "*.jpg")) +
                        glob.glob(os.path.join(examples, "images", "*.tif"))):
        with open(image, "rb") as f:
            body = f.read()
        golden = golden_fields(os.path.splitext(image)[0] + ".expected.txt")
        query = {"input": "image"}
        if card_language(image):
            query["language"] = card_language(image)

        def check(answer, g=golden):
            s = answer.get("summary", {})
            return (s.get("name") == g["Name"][0] and s.get("company") == g["Company"][0]
                    and s.get("emails") == g.get("E-mail", []))
        cases.append(("/v1/read?" + urllib.parse.urlencode(query), "application/octet-stream",
                      body, check))
    return cases


def run(url, cases, requests, clients):
    """Sends `requests` requests, the cases in turn, from `clients` threads.
    Returns (seconds, latencies in seconds, list of failures)."""
    host = urllib.parse.urlsplit(url)
    next_index = [0]
    lock = threading.Lock()
    latencies, failures = [], []

    def client():
        connection = http.client.HTTPConnection(host.hostname, host.port, timeout=300)
        mine = []
        while True:
            with lock:
                i = next_index[0]
                next_index[0] += 1
            if i >= requests:
                break
            target, content_type, body, check = cases[i % len(cases)]
            start = time.perf_counter()
            try:
                connection.request("POST", target, body, {"Content-Type": content_type})
                response = connection.getresponse()
                data = response.read()
                elapsed = time.perf_counter() - start
                ok = response.status == 200 and check(json.loads(data))
                why = "" if ok else "status %d: %s" % (response.status, data[:200])
            except (OSError, http.client.HTTPException, ValueError) as e:
                elapsed, ok, why = time.perf_counter() - start, False, repr(e)
                connection.close()
                connection = http.client.HTTPConnection(host.hostname, host.port, timeout=300)
            mine.append(elapsed)
            if not ok:
                with lock:
                    failures.append("request %d (%s): %s" % (i, target, why))
        connection.close()
        with lock:
            latencies.extend(mine)

    threads = [threading.Thread(target=client) for _ in range(clients)]
    start = time.perf_counter()
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    return time.perf_counter() - start, sorted(latencies), failures


def percentile(sorted_values, p):
    if not sorted_values:
        return 0.0
    k = min(len(sorted_values) - 1, max(0, int(round(p / 100.0 * len(sorted_values))) - 1))
    return sorted_values[k]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--examples", default="examples")
    parser.add_argument("--requests", type=int, default=10000, help="card JSON requests")
    parser.add_argument("--image-requests", type=int, default=None,
                        help="image requests (default: a tenth of --requests)")
    parser.add_argument("--clients", type=int, default=32)
    parser.add_argument("--workers", type=int, default=os.cpu_count() or 1)
    args = parser.parse_args()
    images = args.image_requests if args.image_requests is not None else args.requests // 10
    # Every client's request finds a place: the queue holds them all.
    options = ["--workers", str(args.workers), "--queue", str(args.clients),
               "--connections", str(args.clients + 8)]
    rows, failed = [], []
    with Served(args.program, options) as url:
        for kind, cases, count in (("card JSON", card_cases(args.examples), args.requests),
                                   ("image", image_cases(args.examples), images)):
            if count == 0:
                continue
            seconds, latencies, failures = run(url, cases, count, args.clients)
            failed += failures
            rows.append("| %s | %d | %d | %.1f | %.0f | %.1f | %.1f | %.1f | %.1f |" % (
                kind, count, len(failures), seconds, count / seconds,
                *(1000 * percentile(latencies, p) for p in (50, 90, 99, 100))))
    print("%d clients, %d workers, %d cores\n" % (args.clients, args.workers,
                                                   os.cpu_count() or 1))
    print("| body | requests | wrong | seconds | requests/s | p50 ms | p90 ms | p99 ms | max ms |")
    print("|---|---:|---:|---:|---:|---:|---:|---:|---:|")
    print("\n".join(rows))
    for f in failed[:20]:
        print("wrong answer: " + f, file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
