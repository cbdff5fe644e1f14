#!/usr/bin/env bash
# A print server of the tests' own: cupsd with its own configuration, spool and logs in FOLDER,
# listening on 127.0.0.1:PORT only, with three queues that need no hardware (the null device,
# every job's document kept in FOLDER/spool):
#   Kordelan-Letter  default paper Letter (the server's default queue)
#   Kordelan-A4      default paper A4
#   Kordelan-Odmowa  refuses jobs, with a reason
# Clients reach it with CUPS_SERVER=127.0.0.1:PORT.
#   scripts/cups.sh start FOLDER PORT   starts it and waits until it answers (exit 2: cannot start;
#                                       exit 3: another server holds PORT, try another)
#   scripts/cups.sh stop FOLDER         stops it (also a stopped one)
set -euo pipefail
cmd=${1:?start|stop} dir=${2:?folder}

if [ "$cmd" = stop ]; then
    if [ -f "$dir/cupsd.pid" ]; then
        pid=$(cat "$dir/cupsd.pid")
        # Nothing of a test server's state is kept: it is killed outright, stopped or not.
        kill -KILL "$pid" 2>/dev/null || true
        rm -f "$dir/cupsd.pid"
    fi
    exit 0
fi

port=${3:?port}
cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
[ -x "$cupsd" ] || { echo "cupsd is not installed" >&2; exit 2; }
mkdir -p "$dir"/{etc/ppd,spool/tmp,cache,state,log}
chmod 755 "$dir"
# cupsd refuses to run its helpers as root: as root it takes Debian's lp account (its default).
users=""
[ "$(id -u)" -ne 0 ] && users="User $(id -u)
Group $(id -g)"

cat >"$dir/etc/cupsd.conf" <<CONF
Listen 127.0.0.1:$port
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
PreserveJobFiles Yes
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow 127.0.0.1
</Location>
# Anyone on this machine may run the queues (the tests refuse jobs on one), also as a user who is
# not root.
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ServerBin /usr/lib/cups
DataDir /usr/share/cups
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
FileDevice Yes
$users
CONF

# A PostScript printer description whose only filter passes PDF through; the spool keeps the
# job's PDF as it was sent (PreserveJobFiles).
ppd() {
    cat <<PPD
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "KORDTEST.PPD"
*Manufacturer: "Kordelan"
*Product: "(Kordelan test printer)"
*ModelName: "Kordelan test printer"
*ShortNickName: "Kordelan test printer"
*NickName: "Kordelan test printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 -"
*DefaultResolution: 600dpi
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: $1
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: $1
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: $1
*ImageableArea Letter/US Letter: "18 36 594 756"
*ImageableArea A4/A4: "18 36 577 806"
*DefaultPaperDimension: $1
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
PPD
}
queue() {  # name, paper, accepting, reason
    ppd "$2" >"$dir/etc/ppd/$1.ppd"
    cat <<Q
<$( [ "$1" = Kordelan-Letter ] && echo DefaultPrinter || echo Printer ) $1>
Info $1
DeviceURI file:///dev/null
State Idle
StateMessage $4
Accepting $3
Shared No
</$( [ "$1" = Kordelan-Letter ] && echo DefaultPrinter || echo Printer )>
Q
}
{
    queue Kordelan-Letter Letter Yes ""
    queue Kordelan-A4 A4 Yes ""
    queue Kordelan-Odmowa A4 No "Przegląd techniczny do poniedziałku"
} >"$dir/etc/printers.conf"

# The sockets listening on the port. A port chosen free may be taken by another test's server
# before this one binds it; the server that answers is then that one, so this one counts as
# started only while it holds the port's one listening socket.
listeners() {
    awk -v p="$(printf ':%04X' "$port")" \
        '$4 == "0A" && substr($2, length($2) - 4) == p { print $10 }' /proc/net/tcp
}

rm -f "$dir/cupsd.pid"
"$cupsd" -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" >"$dir/log/stderr" 2>&1 &
pid=$!
echo $pid >"$dir/cupsd.pid"
for _ in $(seq 100); do
    if CUPS_SERVER=127.0.0.1:$port lpstat -r 2>/dev/null | grep -q "is running"; then
        socket=$(listeners)
        if [ "$(printf '%s\n' "$socket" | wc -l)" -eq 1 ] &&
            [ -n "$(find "/proc/$pid/fd" -lname "socket:\[$socket\]" 2>/dev/null)" ]; then
            exit 0
        fi
        echo "another server holds port $port" >&2
        "$0" stop "$dir"
        exit 3
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
echo "cupsd did not start:" >&2
cat "$dir/log/stderr" "$dir/log/error_log" >&2 2>/dev/null || true
"$0" stop "$dir"
exit 2
