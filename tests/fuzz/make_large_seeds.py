#!/usr/bin/env python3
"""Large seeds for the targets whose inputs may be as large as a message body or a recording:
made at fuzz time into the run's work folder (never committed), so that a run starts from one
large valid input as well as the small kept ones.

    make_large_seeds.py NAME OUT_FOLDER

XML bodies: the children of every kept seed, under one root, to about 2 MB; for the nesting
target also a text of about 1 MB for each reading, nested 1,000 levels at a time; for the cost
target a body of 15 MiB and texts of 16 MiB at the parse-cost bound (an element of as many
attributes, 1,000 levels with as many elements at the bottom, as the bound lets through) and of
tiny elements (the dearest reading per byte). Transport streams:
the independent test writer's recording with a 2.5 MB frame, with the target's own prefix.
Decoder: the frames of its kept seeds, repeated to about 4 MB."""

import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SIZE = 4 * 1024 * 1024 - 4096   # inside the targets' -max_len of 4 MiB
# A body reads, maps, writes and prints every element at about 1.6 s a MB under the fuzz lane's
# sanitizers: 2 MB keeps the seed well below the 10 s slow-unit mark on a loaded machine.
XML_SIZE = 2 * 1024 * 1024


def corpus(folder, name):
    path = os.path.join(HERE, folder, name + "Fuzz.corpus")
    return [open(os.path.join(path, f), "rb").read() for f in sorted(os.listdir(path))]


def xml_body(folder, name, limit=XML_SIZE):
    children = []
    for seed in corpus(folder, name):
        m = re.search(rb"<Parameters[^>]*>\n(.*)</Parameters>", seed, re.S)
        if m:
            children.append(m.group(1))
    head = b'<?xml version="1.0" encoding="UTF-8"?>\r\n<Parameters Version="1">\n'
    body, i = [head], 0
    size = len(head)
    while children and size < limit - 64 - max(len(c) for c in children):
        body.append(children[i % len(children)])
        size += len(children[i % len(children)])
        i += 1
    body.append(b"</Parameters>\n")
    return b"".join(body)


def nesting_texts():
    """A text of about 256 KB for each reading a text can ask for (a UTF-8 declaration, a zero
    entity as its encoding, GB2312, a byte order mark, no declaration): 1,000 levels at a time of
    the pieces that hide end tags from one reader or the other (a UTF-8 lead byte before an end
    tag, entities, quotes, comments and CDATA over end tags). TinyXML's parse costs its depth for
    every element (each looks for its document through all its parents): at 1,000 levels a
    quarter of a megabyte takes about 3 s under the fuzz lane's sanitizers, twice that is a
    slow unit (the parse-cost bound refuses these; the nesting target still compares them with
    TinyXML); the 2 MB body is the large one, shallow."""
    heads = [b'<?xml version="1.0" encoding="UTF-8"?>', b'<?xml encoding="&#0;"?>', b'<?xml encoding="GB2312"?>',
             b'\xef\xbb\xbf', b'']
    pieces = [b"<a>\xf0</a>", b"<a>&#x</a>x;", b"<a b='</a>'>", b"<a><!-- </a> -->", b"<a><![CDATA[</a>]]>"]
    texts = []
    for head in heads:
        body, size, i = [head, b"<r>"], 0, 0
        while size < XML_SIZE // 8:
            part = b"<s>" + pieces[i % len(pieces)] * 1000 + b"</a>" * 1000 + b"</s>"
            body.append(part)
            size += len(part)
            i += 1
        texts.append(b"".join(body) + b"</r>")
    return texts


def parse_work_limit(length):
    """The parse-cost bound of sdk/domain/XmlNesting.h for a text of `length` bytes."""
    header = open(os.path.join(ROOT, "sdk/domain/XmlNesting.h")).read()
    base = re.search(r"kXmlParseWorkBase = 1LL << (\d+);", header).group(1)
    per_byte = re.search(r"kXmlParseWorkPerByte = (\d+);", header).group(1)
    return (1 << int(base)) + int(per_byte) * length


def at_cost_bound(size):
    """An element of as many attributes, and 1,000 levels with as many elements at the bottom, as
    the bound lets through in a text of about `size` bytes (a long text fills it up)."""
    # An attribute costs the attributes before it; 1,000 levels cost each element at the bottom
    # 1,001 steps.
    budget = parse_work_limit(size)
    attributes = int((2 * budget) ** 0.5 * 0.98)
    head = b"<r><e" + b"".join(b" a%d=\"\"" % i for i in range(attributes)) + b"/><t>"
    wide = head + b"x" * max(0, size - len(head) - 9) + b"</t></r>"
    elements = int(budget * 0.98) // 1001 - 1000
    head = b"<a>" * 1000 + b"<b/>" * elements + b"<t>"
    tail = b"</t>" + b"</a>" * 1000
    deep = head + b"x" * max(0, size - len(head) - len(tail)) + tail
    return [wide, deep]


def cost_texts():
    # Tiny elements are the dearest bytes to read (about 400 ms a MiB under the sanitizers): 8 MiB
    # of them keeps the seed well below the 10 s slow-unit mark on a loaded machine.
    tiny = b"<r>" + b"<a/>" * (8 * 1024 * 1024 // 4) + b"</r>"
    return ([xml_body("sdk/protocol", "XmlCommandBody", 15 * 1024 * 1024), tiny] + at_cost_bound(16 * 1024 * 1024)
            + at_cost_bound(0))


def recording():
    with tempfile.TemporaryDirectory() as tmp:
        ts, js = os.path.join(tmp, "s.ts"), os.path.join(tmp, "s.json")
        subprocess.run([sys.executable, os.path.join(ROOT, "tests/sdk/media/ts_writer.py"), "big-frame", ts, js],
                       check=True)
        data = open(ts, "rb").read()
    return data[:SIZE - SIZE % 188]


def decoder_frames():
    out = []
    for seed in corpus("sdk/media", "Decoder"):
        frames, at = seed[1:], 0
        body = b""
        while at + 3 <= len(frames):
            n = (frames[at] << 8) | frames[at + 1]
            body += frames[at:at + 3 + n]
            at += 3 + n
        if body:
            copies = max(1, (SIZE // 2) // len(body))
            out.append((seed[:1] + body * copies)[:SIZE])
    return out


def main():
    name, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    seeds = []
    if name == "XmlCommandBody":
        seeds = [xml_body("sdk/protocol", name)]
    elif name == "MessageBody":
        seeds = [xml_body("sdk/xml", name)]
    elif name == "XmlNesting":
        seeds = [xml_body("sdk/protocol", "XmlCommandBody")] + nesting_texts()
    elif name == "XmlCost":
        seeds = cost_texts()
    elif name == "TSReader":
        seeds = [b"\xff\xff" + recording()[:SIZE - 2]]          # 65,536-byte blocks
    elif name == "TSStream":
        seeds = [b"\0\0\0\0" + recording()[:SIZE - 4]]          # no seek
    elif name == "TSUnit":
        seeds = [recording()]
    elif name == "Decoder":
        seeds = decoder_frames()[:2]
    for k, seed in enumerate(seeds):
        with open(os.path.join(out, "large-%s-%d" % (name, k)), "wb") as f:
            f.write(seed)


if __name__ == "__main__":
    main()
