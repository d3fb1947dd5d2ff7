"""Reads the macro project of a workbook with olefile and a decompressor written here from the
format's description, apart from the C++ builder it checks."""

import io
import struct
import zipfile

import olefile


def decompress(container):
    if not container or container[0] != 1:
        raise ValueError("not a compressed container")
    out = bytearray()
    at = 1
    while at < len(container):
        header = struct.unpack_from("<H", container, at)[0]
        if (header >> 12) & 7 != 3:
            raise ValueError("bad chunk signature")
        end = at + (header & 0x0FFF) + 3
        at += 2
        chunk_start = len(out)
        if not header & 0x8000:
            out += container[at:end]
            at = end
            continue
        while at < end:
            flags = container[at]
            at += 1
            for bit in range(8):
                if at >= end:
                    break
                if not flags & (1 << bit):
                    out.append(container[at])
                    at += 1
                    continue
                token = struct.unpack_from("<H", container, at)[0]
                at += 2
                difference = len(out) - chunk_start
                bit_count = max((difference - 1).bit_length(), 4)
                length = (token & (0xFFFF >> bit_count)) + 3
                offset = (token >> (16 - bit_count)) + 1
                if offset > difference:
                    raise ValueError("copy token reaches before its chunk")
                for _ in range(length):
                    out.append(out[-offset])
    return bytes(out)


def dir_modules(dir_stream):
    """The modules named in the decompressed dir stream: (stream name, text offset, kind id)."""
    modules = []
    at = 0
    current = {}
    while at + 6 <= len(dir_stream):
        record_id, size = struct.unpack_from("<HI", dir_stream, at)
        if record_id == 0x0009:  # its size says 4, yet 6 bytes follow
            size = 6
        data = dir_stream[at + 6:at + 6 + size]
        at += 6 + size
        if record_id == 0x001A:
            current["stream"] = data.decode("cp1252")
        elif record_id == 0x0031:
            current["offset"] = struct.unpack("<I", data)[0]
        elif record_id in (0x0021, 0x0022):
            current["kind"] = record_id
        elif record_id == 0x002B:
            modules.append(current)
            current = {}
        elif record_id == 0x0003:
            code_page = struct.unpack("<H", data)[0]
            if code_page != 1252:
                raise ValueError("code page %d" % code_page)
    return modules


def module_sources(vba_project):
    """Every module's source text by module stream name."""
    ole = olefile.OleFileIO(io.BytesIO(vba_project))
    modules = dir_modules(decompress(ole.openstream("VBA/dir").read()))
    sources = {}
    for module in modules:
        stream = ole.openstream("VBA/" + module["stream"]).read()
        sources[module["stream"]] = decompress(stream[module["offset"]:]).decode("cp1252")
    return sources


def vba_project_of(package_path):
    with zipfile.ZipFile(package_path) as package:
        return package.read("xl/vbaProject.bin")
