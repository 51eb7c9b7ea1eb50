#!/usr/bin/env bash
# The web quiz's benchmark: builds the site and a bare Qt window for the browser (scripts/web-build.sh), then
# measures both pages in headless Chromium (bench/web/page_bench.py): the bytes fetched before the first paint,
# gzip-compressed, the first paint on the loopback and at 10 Mbit/s, and the main thread's time during the pause.
# Usage: scripts/web-bench.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
TAMVESIO_WEB_HELLO=1 bash scripts/web-build.sh
bash scripts/web-root.sh "python3 bench/web/page_bench.py build/web/site build/web/hello-site ${1:-3}"
