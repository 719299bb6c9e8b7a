#!/usr/bin/env python3
"""Puts the web page's own words, in every language of po/, into its first
script: python3 pagewords.py PO_DIR TEMPLATE OUTPUT

The page's scripts mark their words with tr('...') or N_('...'); xgettext
takes them into po/plumbix.pot with a reference to the page's files, and the
translators translate them in po/LANG.po beside the game's words. This
writes TEMPLATE to OUTPUT with its line holding "@PAGE_WORDS@" replaced by
the translations of those words (the messages whose references name a file
of src/platform/web/page/), language by language of po/LINGUAS, as one
JavaScript object. A message with no translation is left out: the page
shows the English word. The output is the same for the same input."""
import json
import os
import re
import sys

PAGE_FILES = "src/platform/web/page/"


def unquote(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            n = text[i + 1]
            out.append({"n": "\n", "t": "\t", '"': '"', "\\": "\\"}.get(n, n))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def read_po(path):
    """The messages of a po file: (references, msgid, msgstr), fuzzy,
    plural and context entries left out (the page has no plurals)."""
    entries = []
    refs, flags, field, values = [], "", None, {}

    def finish():
        nonlocal refs, flags, field, values
        # The page's words have no context (the pictures' words have "picture").
        if ("msgid" in values and "msgstr" in values and "fuzzy" not in flags and "msgid_plural" not in values
                and "msgctxt" not in values):
            entries.append((refs, values["msgid"], values["msgstr"]))
        refs, flags, field, values = [], "", None, {}

    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.strip()
            if not line:
                finish()
                continue
            if line.startswith("#:"):
                if "msgid" in values:
                    finish()
                refs += line[2:].split()
            elif line.startswith("#,"):
                flags += line
            elif line.startswith("#"):
                continue
            else:
                m = re.match(r'^(msgid|msgid_plural|msgstr(?:\[\d+\])?|msgctxt)\s+"(.*)"$', line)
                if m:
                    if m.group(1) == "msgid" and "msgid" in values:
                        finish()
                    field = m.group(1)
                    values[field] = unquote(m.group(2))
                elif line.startswith('"') and field:
                    values[field] += unquote(line[1:-1])
    finish()
    return entries


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: pagewords.py PO_DIR TEMPLATE OUTPUT")
    po_dir, template, output = sys.argv[1:]
    with open(os.path.join(po_dir, "LINGUAS"), encoding="utf-8") as f:
        languages = [l.strip() for l in f if l.strip() and not l.startswith("#")]
    words = {}
    for language in languages:
        table = {}
        for refs, english, translated in read_po(os.path.join(po_dir, language + ".po")):
            if english and translated and any(r.startswith(PAGE_FILES) for r in refs):
                table[english] = translated
        words[language] = dict(sorted(table.items()))
    with open(template, encoding="utf-8") as f:
        lines = f.readlines()
    marked = [i for i, l in enumerate(lines) if "@PAGE_WORDS@" in l]
    if len(marked) != 1:
        sys.exit("pagewords: %s must hold one line with @PAGE_WORDS@" % template)
    indent = re.match(r"\s*", lines[marked[0]]).group(0)
    data = json.dumps({"languages": languages, "words": words}, ensure_ascii=False, sort_keys=True)
    lines[marked[0]] = "%svar PAGE_WORDS = %s;\n" % (indent, data)
    with open(output, "w", encoding="utf-8") as f:
        f.writelines(lines)


main()
