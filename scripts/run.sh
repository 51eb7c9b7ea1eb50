#!/usr/bin/env bash
# Builds Tamvesio and starts it on the shipped question set (dist/question).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/release --parallel
# The program looks for its "question" folder in the working directory.
cd dist
exec ../build/release/app/tamvesio
