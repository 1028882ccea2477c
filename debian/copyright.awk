# Writes debian/copyright from the template debian/copyright.in and LICENSE, the one home of the
# licence: LICENSE's "Copyright (c)" line gives the holder, and the paragraphs after it become
# the indented licence text, with "." for each blank line, that the machine-readable format asks.
#   awk -f debian/copyright.awk LICENSE debian/copyright.in > debian/copyright
FNR == NR {
    if (holder == "" && sub(/^Copyright \(c\) /, "")) {
        holder = $0
        next
    }
    if (holder == "")
        next
    if ($0 ~ /^[ \t]*$/) {
        if (text != "")
            blank = 1
        next
    }
    text = text (text == "" ? "" : "\n") (blank ? " .\n" : "") " " $0
    blank = 0
    next
}
{
    if (holder == "" || text == "") {
        print "LICENSE has no \"Copyright (c)\" line followed by the licence" > "/dev/stderr"
        exit 1
    }
    gsub(/@COPYRIGHT@/, holder)
    if ($0 == "@LICENSE@")
        $0 = text
    print
}
