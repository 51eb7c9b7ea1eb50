#!/usr/bin/env bash
# Makes the README's pictures of the three windows: builds the program, works it under Xvfb through the
# title, a quiz of one question and the results (the same run the system check makes), and keeps the three
# window pictures in docs/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh test
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/release --parallel "$(nproc)"

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
bash tests/system/program_under_xvfb.sh "$PWD/build/release/app/tamvesio" "$PWD/dist/question" "$shots"
mkdir -p docs/screenshots
cp "$shots/1-title.png" docs/screenshots/title.png
cp "$shots/2-quiz.png" docs/screenshots/quiz.png
cp "$shots/4-results.png" docs/screenshots/results.png
echo "docs/screenshots/: title.png, quiz.png, results.png"
