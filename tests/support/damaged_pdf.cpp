// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/damaged_pdf.h"

#include <QBuffer>
#include <QList>
#include <QPainter>
#include <QPdfWriter>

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
    QByteArray finish()
    {
        const qsizetype xref = m_out.size();
        m_out += "xref\n0 " + QByteArray::number(m_offsets.size() + 1) + "\n0000000000 65535 f \n";
        for (qsizetype at : m_offsets)
            m_out += QByteArray::number(at).rightJustified(10, '0') + " 00000 n \n";
        m_out += "trailer\n<< /Size " + QByteArray::number(m_offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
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

QByteArray heavyPage()
{
    constexpr int kLines = 1000000; // a move and a line each: two million path operations
    QByteArray ops;
    ops.reserve(kLines * 22);
    ops += "0.3 w\n";
    for (int k = 0; k < kLines; ++k) {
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

} // namespace

QByteArray make(Kind kind)
{
    switch (kind) {
    case Kind::SelfListingTree: return selfListingTree();
    case Kind::DeepTree: return deepTree();
    case Kind::ManyPages: return manyPages();
    case Kind::HeavyPage: return heavyPage();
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
