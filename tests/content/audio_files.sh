#!/usr/bin/env bash
# Checks the game's sounds in content/Audio: running content/tools/gen_audio.py again writes the
# same files byte for byte (and no other), together they stay within their 3 MB budget, and every
# music loop's last sample leads into its first one with no bigger jump than the music itself
# makes (a jump there is a click each time the loop comes round). Usage: audio_files.sh REPO_DIR
set -euo pipefail
repo=$1
budget=$((3 * 1024 * 1024))
command -v sox >/dev/null || { echo "sox is not installed (scripts/bootstrap.sh installs it)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

/usr/bin/python3 "$repo/content/tools/gen_audio.py" "$work"
diff -r "$repo/content/Audio" "$work" || { echo "content/Audio differs from what gen_audio.py writes"; exit 1; }

size=$(du -sb "$repo/content/Audio" | cut -f1)
echo "content/Audio: $size bytes (budget $budget)"
[ "$size" -le "$budget" ] || { echo "the sounds are over their budget"; exit 1; }

/usr/bin/python3 - "$repo"/content/Audio/bgm_*.ogg <<'PY'
import subprocess, sys
from array import array
bad = 0
for path in sys.argv[1:]:
    decode = ["sox", path, "-t", "raw", "-e", "signed", "-b", "16", "-L", "-c", "1", "-"]
    s = array("h", subprocess.run(decode, capture_output=True, check=True).stdout)
    if sys.byteorder != "little":
        s.byteswap()
    steps = sorted(abs(s[i + 1] - s[i]) for i in range(len(s) - 1))
    usual = steps[len(steps) * 99 // 100]
    seam = abs(s[0] - s[-1])
    print(f"{path}: {len(s)} samples, step at the seam {seam}, 99% of the steps inside at most {usual}")
    bad += seam > usual
sys.exit(1 if bad else 0)
PY
