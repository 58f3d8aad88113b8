#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the project names its licence in its first lines, so that a file copied
# out of the tree still says under which terms it may be used.
set -euo pipefail
root=${1:?usage: check_licence_headers.sh SOURCE_DIR}
cd "$root"
tag='SPDX-License-Identifier: GPL-3.0-or-later'

missing=()
checked=0
while IFS= read -r -d '' file; do
    checked=$((checked + 1))
    grep -qF "$tag" <<<"$(head -n 3 "$file")" || missing+=("${file#./}")
done < <(find . \( -path ./.git -o -path './build*' \) -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.sh' -o -name '*.py' -o -name '*.cmake' \
       -o -name '*.rc' -o -name '*.rc.in' -o -name '*.nsi' -o -name CMakeLists.txt -o -path ./.ci/run -o -name .clang-format \) \
    -print0)

if [ "$checked" -eq 0 ]; then
    echo "no source files found under $root" >&2
    exit 1
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "files without '$tag' in their first three lines:" >&2
    printf '  %s\n' "${missing[@]}" >&2
    exit 1
fi
echo "$checked source files carry the licence line"
