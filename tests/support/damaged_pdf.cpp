// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/damaged_pdf.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QList>
#include <QPainter>
#include <QPdfWriter>
#include <QtEndian>

#include <utility>

namespace DamagedPdf {
namespace {

// Numbered objects 1..n, then the cross-reference table and the trailer with /Root 1 0 R.
class Writer {
public:
    Writer() { m_out = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n"; }
    void object(int number, const QByteArray &body)
    {
        if (m_offsets.size() < number)
            m_offsets.resize(number);
        m_offsets[number - 1] = m_out.size();
        m_out += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
    }
    // extra: more trailer entries, as "/Encrypt 5 0 R /ID [...]".
    QByteArray finish(const QByteArray &extra = QByteArray())
    {
        const qsizetype xref = m_out.size();
        m_out += "xref\n0 " + QByteArray::number(m_offsets.size() + 1) + "\n0000000000 65535 f \n";
        for (qsizetype at : m_offsets)
            m_out += QByteArray::number(at).rightJustified(10, '0') + " 00000 n \n";
        m_out += "trailer\n<< /Size " + QByteArray::number(m_offsets.size() + 1) + " /Root 1 0 R " + extra + " >>\nstartxref\n"
            + QByteArray::number(xref) + "\n%%EOF\n";
        return m_out;
    }

private:
    QByteArray m_out;
    QList<qsizetype> m_offsets;
};

QByteArray ref(int number) { return QByteArray::number(number) + " 0 R"; }

constexpr const char *kPage = "/Type /Page /MediaBox [0 0 595 842]";

QByteArray selfListingTree()
{
    Writer w;
    w.object(1, "<< /Type /Catalog /Pages 2 0 R >>");
    w.object(2, "<< /Type /Pages /Kids [2 0 R 3 0 R] /Count 2 >>");
    w.object(3, QByteArray("<< ") + kPage + " /Parent 2 0 R >>");
    return w.finish();
}

QByteArray deepTree()
{
    constexpr int kDepth = 20000;
    Writer w;
    w.object(1, "<< /Type /Catalog /Pages 2 0 R >>");
    // Node n holds node n + 1; the last node holds the one page.
    const int page = 2 + kDepth;
    for (int n = 2; n < page; ++n)
        w.object(n, "<< /Type /Pages /Kids [" + ref(n + 1) + "] /Count 1" + (n > 2 ? " /Parent " + ref(n - 1) : QByteArray())
                        + " >>");
    w.object(page, QByteArray("<< ") + kPage + " /Parent " + ref(page - 1) + " >>");
    return w.finish();
}

QByteArray manyPages()
{
    constexpr int kPages = 200000;
    Writer w;
    w.object(1, "<< /Type /Catalog /Pages 2 0 R >>");
    QByteArray kids;
    kids.reserve(kPages * 10);
    for (int k = 0; k < kPages; ++k)
        kids += ref(3 + k) + ' ';
    w.object(2, "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(kPages) + " >>");
    for (int k = 0; k < kPages; ++k)
        w.object(3 + k, QByteArray("<< ") + kPage + " /Parent 2 0 R >>");
    return w.finish();
}

QByteArray linesPage(int lines, const QByteArray &colour)
{
    QByteArray ops;
    ops.reserve(lines * 22);
    ops += "0.3 w " + colour + "\n";
    for (int k = 0; k < lines; ++k) {
        // Corner to corner across the whole page, each a stroke of its own.
        const int x = k % 595;
        ops += QByteArray::number(x) + " 0 m " + QByteArray::number(595 - x) + " 842 l S\n";
    }
    // qCompress puts a 4-byte length before the zlib stream that FlateDecode wants.
    const QByteArray packed = qCompress(ops, 9).mid(4);
    Writer w;
    w.object(1, "<< /Type /Catalog /Pages 2 0 R >>");
    w.object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    w.object(3, QByteArray("<< ") + kPage + " /Parent 2 0 R /Contents 4 0 R >>");
    w.object(4, "<< /Length " + QByteArray::number(packed.size()) + " /Filter /FlateDecode >>\nstream\n" + packed
                    + "\nendstream");
    return w.finish();
}

// RC4, as the standard security handler of PDF encrypts with it.
QByteArray rc4(const QByteArray &key, const QByteArray &data)
{
    unsigned char box[256];
    for (int k = 0; k < 256; ++k)
        box[k] = static_cast<unsigned char>(k);
    for (int k = 0, j = 0; k < 256; ++k) {
        j = (j + box[k] + static_cast<unsigned char>(key[k % key.size()])) & 255;
        std::swap(box[k], box[j]);
    }
    QByteArray out(data.size(), Qt::Uninitialized);
    for (qsizetype n = 0, i = 0, j = 0; n < data.size(); ++n) {
        i = (i + 1) & 255;
        j = (j + box[i]) & 255;
        std::swap(box[i], box[j]);
        out[n] = char(data[n] ^ char(box[(box[i] + box[j]) & 255]));
    }
    return out;
}

QByteArray md5(const QByteArray &data) { return QCryptographicHash::hash(data, QCryptographicHash::Md5); }

// A password, padded or cut to 32 bytes with the handler's own padding.
QByteArray padded(const QByteArray &password)
{
    static const unsigned char pad[32] = {0x28, 0xBF, 0x4E, 0x5E, 0x4E, 0x75, 0x8A, 0x41, 0x64, 0x00, 0x4E,
                                          0x56, 0xFF, 0xFA, 0x01, 0x08, 0x2E, 0x2E, 0x00, 0xB6, 0xD0, 0x68,
                                          0x3E, 0x80, 0x2F, 0x0C, 0xA9, 0xFE, 0x64, 0x53, 0x69, 0x7A};
    return (password.left(32) + QByteArray(reinterpret_cast<const char *>(pad), 32)).left(32);
}

} // namespace

QByteArray lockedSheet(const QByteArray &userPassword)
{
    // Revision 2 of the standard security handler: a 40-bit key from the user's password.
    const QByteArray owner = userPassword + "-owner";
    const QByteArray id = md5("qarvel locked sheet");
    const QByteArray o = rc4(md5(padded(owner)).left(5), padded(userPassword));
    const qint32 permissions = -4; // everything allowed, once opened
    QByteArray p(4, Qt::Uninitialized);
    qToLittleEndian<qint32>(permissions, p.data());
    const QByteArray key = md5(padded(userPassword) + o + p + id).left(5);
    const QByteArray u = rc4(key, padded(QByteArray()));
    auto objectKey = [&key](int number) {
        QByteArray salt(5, 0);
        salt[0] = char(number & 255);
        salt[1] = char((number >> 8) & 255);
        salt[2] = char((number >> 16) & 255);
        return md5(key + salt).left(10);
    };
    const QByteArray text = rc4(objectKey(4), "BT /F1 48 Tf 120 600 Td (Kilid) Tj ET");
    Writer w;
    w.object(1, "<< /Type /Catalog /Pages 2 0 R >>");
    w.object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    w.object(3, QByteArray("<< ") + kPage + " /Parent 2 0 R /Contents 4 0 R /Resources << /Font << /F1 6 0 R >> >> >>");
    w.object(4, "<< /Length " + QByteArray::number(text.size()) + " >>\nstream\n" + text + "\nendstream");
    w.object(5, "<< /Filter /Standard /V 1 /R 2 /O <" + o.toHex() + "> /U <" + u.toHex() + "> /P "
                    + QByteArray::number(permissions) + " >>");
    w.object(6, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    return w.finish("/Encrypt 5 0 R /ID [<" + id.toHex() + "> <" + id.toHex() + ">]");
}

QByteArray make(Kind kind)
{
    switch (kind) {
    case Kind::SelfListingTree: return selfListingTree();
    case Kind::DeepTree: return deepTree();
    case Kind::ManyPages: return manyPages();
    case Kind::HeavyPage: return linesPage(1000000, "0 G"); // a move and a line each: two million path operations
    }
    return {};
}

QString name(Kind kind)
{
    switch (kind) {
    case Kind::SelfListingTree: return QStringLiteral("self-listing page tree");
    case Kind::DeepTree: return QStringLiteral("page tree 20000 deep");
    case Kind::ManyPages: return QStringLiteral("200000 pages");
    case Kind::HeavyPage: return QStringLiteral("two million path operations");
    }
    return {};
}

QByteArray busySheet(int lines) { return linesPage(lines, "0 0 0.8 RG"); }

QByteArray goodSheet(const QString &text)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter p(&writer);
        QFont f = p.font();
        f.setPointSize(40);
        p.setFont(f);
        p.drawText(QPointF(400, 1200), text);
    }
    return bytes;
}

} // namespace DamagedPdf
