#!/usr/bin/env bash
# Makes the Debian package from the built tree's install rules, unpacks it into a scratch folder
# and checks it as a user's machine would meet it: the control fields, the desktop entry, the
# AppStream metadata, the file types and icons, and the programs run from the unpacked tree with
# no environment variable of their own: the command line without Qt, its report, the desktop.
#   test_package.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build_dir=$1
source_dir=$2
version=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; exit 1; }
debs=("$scratch"/out/ravelo_"$version"_*.deb)
[ -f "${debs[0]}" ] || { fail "no ravelo_${version}_*.deb in $(ls "$scratch/out")"; exit 1; }
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = ravelo ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the build's version is $version"
[ "$(field Section)" = science ] || fail "Section is '$(field Section)'"
[[ "$(field Maintainer)" == *"<"*"@"*">" ]] || fail "Maintainer '$(field Maintainer)' has no address"
# dpkg-shlibdeps ran: the libraries the binaries link, plus the platform plugins it cannot see.
for dependency in libc6 libqt6widgets6 libqt6svg6 libcurl4 libzip4 qt6-qpa-plugins; do
  [[ ", $(field Depends)," == *", $dependency"[\ ,]* ]] || fail "Depends lacks $dependency: $(field Depends)"
done

root=$scratch/root
dpkg-deb -x "$deb" "$root"
share=$root/usr/share
for file in usr/bin/ravelo usr/bin/ravelo-desktop usr/libexec/ravelo/ravelo-report usr/share/ravelo/kosten.csv usr/share/doc/ravelo/copyright \
  usr/share/applications/nl.plix.ravelo.desktop usr/share/metainfo/nl.plix.ravelo.metainfo.xml \
  usr/share/mime/packages/ravelo.xml usr/share/icons/hicolor/scalable/apps/ravelo.svg; do
  [ -f "$root/$file" ] || fail "the package lacks /$file"
done
cmp -s "$share/ravelo/kosten.csv" "$source_dir/data/kosten.csv" || fail "the packaged cost table is not data/kosten.csv"
# Each PNG size of the icon is as large as its folder says (the width and height of the PNG header).
for size in 16 24 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/ravelo.png
  if [ ! -f "$png" ]; then fail "no ${size}x${size} icon"; continue; fi
  read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$png")
  [ "$width $height" = "$size $size" ] || fail "the ${size}x${size} icon is ${width}x${height}"
done

desktop=$share/applications/nl.plix.ravelo.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
grep -qx 'Exec=ravelo-desktop %f' "$desktop" || fail "the desktop entry does not start ravelo-desktop with the file"
grep -qx 'Icon=ravelo' "$desktop" || fail "the desktop entry's icon is not ravelo"
# A project file shows the program's icon: the MIME type names an icon that the package installs.
grep -q '<icon name="application-x-ravelo-project"/>' "$share/mime/packages/ravelo.xml" ||
  fail "the project file type names no icon"
for icon in scalable/mimetypes/application-x-ravelo-project.svg 48x48/mimetypes/application-x-ravelo-project.png; do
  [ -f "$share/icons/hicolor/$icon" ] || fail "no project file icon $icon"
done
# The package says what it is in English and in Dutch.
description=$(dpkg-deb -f "$deb" Description)
[[ "$description" == *"compares the reference package"* && "$description" == *"Ravelo vergelijkt het referentiepakket"* ]] ||
  fail "the package description is not in English and Dutch: $description"

metainfo=$share/metainfo/nl.plix.ravelo.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metadata"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the newest release of the metadata is '$newest', the package's version $version"
# The screenshots are this tree's pictures under docs/, published at the program's web address.
screenshots=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's#<image>.*/docs/\(.*\)</image>#\1#')
[ -n "$screenshots" ] || fail "the metadata has no screenshots"
for picture in $screenshots; do
  [ -f "$source_dir/docs/$picture" ] || fail "the screenshot docs/$picture does not exist"
done

# The file types as the desktop's MIME database sees them once the package is installed.
update-mime-database "$share/mime" 2>/dev/null
for pair in "application/x-ravelo-project:*.qvl" "application/x-korva-project:*.epg"; do
  grep -qxF "50:$pair" "$share/mime/globs2" || fail "the MIME database does not map ${pair#*:} to ${pair%%:*}"
  grep -q "MimeType=.*${pair%%:*};" "$desktop" || fail "the desktop entry does not open ${pair%%:*}"
done

# Both programs from the unpacked tree, with an environment of nothing but a home and a path.
home=$scratch/home
mkdir -p "$home"
run() { env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 "$@"; }
if run "$root/usr/bin/ravelo" compare --json >"$scratch/compare.json" 2>"$scratch/compare.err"; then
  net=$(grep -o '"Kosten netto, incl. subsidie en BTW": [0-9.]*' "$scratch/compare.json" | head -n 2 | awk '{print $NF}' | tr '\n' ' ')
  [ "$(echo "$net" | awk '{print ($1 > 0 && $2 > 0) ? "priced" : "not priced"}')" = priced ] ||
    fail "net costs of the two packages are '$net': the shipped cost table was not read"
else
  fail "the unpacked ravelo compare failed: $(cat "$scratch/compare.err")"
fi
# Which table it read (a build tree's program also knows the source tree's): a broken one in
# ../share/ravelo is the one it complains about.
if [ -f "$share/ravelo/kosten.csv" ]; then
  echo "geen;prijzen" >"$share/ravelo/kosten.csv"
  run "$root/usr/bin/ravelo" compare >/dev/null 2>"$scratch/broken.err" || true
  grep -qF "$share/ravelo/kosten.csv" "$scratch/broken.err" ||
    fail "the unpacked ravelo does not read ../share/ravelo/kosten.csv: '$(cat "$scratch/broken.err")'"
  cp "$source_dir/data/kosten.csv" "$share/ravelo/kosten.csv"
fi
# The command line loads no Qt library (its report is a program of its own)...
qt=$(ldd "$root/usr/bin/ravelo" | grep -i qt || true)
[ -z "$qt" ] || fail "the installed ravelo links Qt: $qt"
[ -x "$root/usr/libexec/ravelo/ravelo-report" ] || fail "the report program is not executable"
# ... and its report, run from the unpacked tree without a display, is a PDF of the comparison.
if run "$root/usr/bin/ravelo" report --type 1 --set 1:Opwekking=1 --pdf "$scratch/rapport.pdf" \
  >"$scratch/report.out" 2>"$scratch/report.err"; then
  pages=$(pdfinfo "$scratch/rapport.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
  [ "${pages:-0}" -gt 0 ] || fail "ravelo report wrote no readable PDF"
  [[ "$(pdftotext "$scratch/rapport.pdf" - 2>/dev/null)" == *"Woningtype: Hoekwoning"* ]] ||
    fail "the report does not show the dwelling type"
else
  fail "the unpacked ravelo report failed: $(cat "$scratch/report.err")"
fi
[[ "$(run "$root/usr/bin/ravelo" report --help)" == "Gebruik: ravelo report "* ]] || fail "ravelo report --help shows no usage"

# The desktop program starts, calculates and shows its window (a missing table would hold it in
# a dialog until the timeout).
started=$(run QT_QPA_PLATFORM=offscreen timeout 60 "$root/usr/bin/ravelo-desktop" --startup-time 2>"$scratch/desktop.err") ||
  fail "the unpacked ravelo-desktop did not start: $(cat "$scratch/desktop.err")"
[[ "$started" == "Start-up to a shown, calculated main window"* ]] || fail "ravelo-desktop printed '$started'"

[ "$failures" -eq 0 ] || exit 1
echo "$(basename "$deb"): $(du -k "$deb" | cut -f1) KiB, all checks passed"
