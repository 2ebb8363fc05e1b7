#include "tools/jpeg_metadata.h"

#include <algorithm>
#include <stdexcept>

namespace korvanta::tools {

namespace {

constexpr unsigned tiffShort = 3;
constexpr unsigned tiffAscii = 2;
constexpr unsigned tiffUndefined = 7;

struct IfdEntry {
    unsigned tag;
    unsigned type;
    Bytes value; // little-endian value bytes
    std::uint32_t count;
};

// A little-endian TIFF structure with one IFD; values longer than 4 bytes follow the IFD.
Bytes tiffWithOneIfd(std::vector<IfdEntry> entries) {
    std::sort(entries.begin(), entries.end(),
              [](const IfdEntry& a, const IfdEntry& b) { return a.tag < b.tag; });
    Bytes tiff{'I', 'I', 42, 0};
    appendLittleEndian32(tiff, 8);
    const std::uint32_t ifdSize = 2 + 12 * std::uint32_t(entries.size()) + 4;
    std::uint32_t nextValueOffset = 8 + ifdSize;
    Bytes values;
    appendLittleEndian16(tiff, unsigned(entries.size()));
    for (const IfdEntry& entry : entries) {
        appendLittleEndian16(tiff, entry.tag);
        appendLittleEndian16(tiff, entry.type);
        appendLittleEndian32(tiff, entry.count);
        if (entry.value.size() <= 4) {
            Bytes inlineValue = entry.value;
            inlineValue.resize(4, 0);
            tiff.insert(tiff.end(), inlineValue.begin(), inlineValue.end());
        } else {
            appendLittleEndian32(tiff, nextValueOffset);
            values.insert(values.end(), entry.value.begin(), entry.value.end());
            nextValueOffset += std::uint32_t(entry.value.size());
        }
    }
    appendLittleEndian32(tiff, 0);
    tiff.insert(tiff.end(), values.begin(), values.end());
    return tiff;
}

void appendS15Fixed16(Bytes& out, double value) {
    appendBigEndian32(out, std::uint32_t(std::int32_t(value * 65536.0 + (value < 0 ? -0.5 : 0.5))));
}

Bytes xyzTag(double x, double y, double z) {
    Bytes tag = bytesOfText("XYZ ");
    appendBigEndian32(tag, 0);
    appendS15Fixed16(tag, x);
    appendS15Fixed16(tag, y);
    appendS15Fixed16(tag, z);
    return tag;
}

Bytes gammaCurveTag(double gamma) {
    Bytes tag = bytesOfText("curv");
    appendBigEndian32(tag, 0);
    appendBigEndian32(tag, 1);
    appendBigEndian16(tag, unsigned(gamma * 256.0 + 0.5));
    tag.resize(tag.size() + 2, 0);
    return tag;
}

Bytes textDescriptionTag(std::string_view text) {
    Bytes tag = bytesOfText("desc");
    appendBigEndian32(tag, 0);
    appendBigEndian32(tag, std::uint32_t(text.size() + 1));
    appendText(tag, text);
    tag.push_back(0);
    appendBigEndian32(tag, 0); // Unicode language code
    appendBigEndian32(tag, 0); // Unicode count
    appendBigEndian16(tag, 0); // ScriptCode code
    tag.push_back(0);          // ScriptCode count
    tag.resize(tag.size() + 67, 0);
    return tag;
}

Bytes copyrightTag(std::string_view text) {
    Bytes tag = bytesOfText("text");
    appendBigEndian32(tag, 0);
    appendText(tag, text);
    tag.push_back(0);
    return tag;
}

} // namespace

Bytes exifPayload(const ExifFields& fields) {
    std::vector<IfdEntry> entries;
    if (fields.orientation) {
        Bytes value;
        appendLittleEndian16(value, *fields.orientation);
        entries.push_back({0x0112, tiffShort, value, 1});
    }
    if (!fields.software.empty()) {
        Bytes value(fields.software.begin(), fields.software.end());
        value.push_back(0);
        entries.push_back({0x0131, tiffAscii, value, std::uint32_t(value.size())});
    }
    if (fields.paddingBytes != 0) {
        constexpr std::size_t entrySize = 12;
        if (fields.paddingBytes != entrySize && fields.paddingBytes < entrySize + 5) {
            throw std::invalid_argument("Exif padding of this size cannot be expressed");
        }
        const std::size_t valueSize =
            fields.paddingBytes == entrySize ? 0 : fields.paddingBytes - entrySize;
        entries.push_back({0xEA1C, tiffUndefined, Bytes(valueSize, 0), std::uint32_t(valueSize)});
    }
    Bytes payload{'E', 'x', 'i', 'f', 0, 0};
    const Bytes tiff = tiffWithOneIfd(std::move(entries));
    payload.insert(payload.end(), tiff.begin(), tiff.end());
    return payload;
}

Bytes photoshopPayload(int dotsPerInch) {
    Bytes payload = bytesOfText("Photoshop 3.0");
    payload.push_back(0);
    appendText(payload, "8BIM");
    appendBigEndian16(payload, 0x03ED); // resolution information
    appendBigEndian16(payload, 0);      // empty name, padded to even length
    appendBigEndian32(payload, 16);
    for (int axis = 0; axis < 2; ++axis) {
        appendBigEndian32(payload, std::uint32_t(dotsPerInch) << 16);
        appendBigEndian16(payload, 1); // pixels per inch
        appendBigEndian16(payload, 1); // sizes shown in inches
    }
    return payload;
}

Bytes xmpPayload() {
    Bytes payload = bytesOfText("http://ns.adobe.com/xap/1.0/");
    payload.push_back(0);
    appendText(payload, "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
                        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                        " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                        "  <rdf:Description rdf:about=\"\"\n"
                        "    xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
                        "    xmp:CreatorTool=\"Korvanta asset generator\"/>\n"
                        " </rdf:RDF>\n"
                        "</x:xmpmeta>\n"
                        "<?xpacket end=\"w\"?>");
    return payload;
}

Bytes iccProfilePayload() {
    struct Tag {
        const char* signature;
        Bytes data;
    };
    const std::vector<Tag> tags = {
        {"desc", textDescriptionTag("Korvanta RGB")},
        {"cprt", copyrightTag("No copyright, use freely")},
        {"wtpt", xyzTag(0.9642, 1.0, 0.8249)},
        {"rXYZ", xyzTag(0.4361, 0.2225, 0.0139)},
        {"gXYZ", xyzTag(0.3851, 0.7169, 0.0971)},
        {"bXYZ", xyzTag(0.1431, 0.0606, 0.7141)},
        {"rTRC", gammaCurveTag(2.2)},
        {"gTRC", gammaCurveTag(2.2)},
        {"bTRC", gammaCurveTag(2.2)},
    };

    Bytes profile(128, 0);
    appendBigEndian32(profile, std::uint32_t(tags.size()));
    std::uint32_t offset = 128 + 4 + 12 * std::uint32_t(tags.size());
    Bytes tagData;
    for (const Tag& tag : tags) {
        appendText(profile, tag.signature);
        appendBigEndian32(profile, offset);
        appendBigEndian32(profile, std::uint32_t(tag.data.size()));
        tagData.insert(tagData.end(), tag.data.begin(), tag.data.end());
        while (tagData.size() % 4 != 0) {
            tagData.push_back(0);
        }
        offset = 128 + 4 + 12 * std::uint32_t(tags.size()) + std::uint32_t(tagData.size());
    }
    profile.insert(profile.end(), tagData.begin(), tagData.end());

    Bytes header;
    appendBigEndian32(header, std::uint32_t(profile.size()));
    appendBigEndian32(header, 0);          // preferred CMM
    appendBigEndian32(header, 0x02100000); // version 2.1
    appendText(header, "mntrRGB XYZ ");
    const unsigned dateTime[6] = {2024, 1, 1, 0, 0, 0};
    for (unsigned field : dateTime) {
        appendBigEndian16(header, field);
    }
    appendText(header, "acsp");
    header.resize(68, 0); // no platform, flags, maker, model or attributes; perceptual intent
    appendS15Fixed16(header, 0.9642);
    appendS15Fixed16(header, 1.0);
    appendS15Fixed16(header, 0.8249);
    std::copy(header.begin(), header.end(), profile.begin());

    Bytes payload = bytesOfText("ICC_PROFILE");
    payload.push_back(0);
    payload.push_back(1); // this chunk
    payload.push_back(1); // of one
    payload.insert(payload.end(), profile.begin(), profile.end());
    return payload;
}

} // namespace korvanta::tools
