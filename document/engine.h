// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "document/protocol.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <memory>

class QPdfDocument;

// What the document process does with one document at a time: open it, tell its page sizes,
// draw a page. It runs in a process of its own, so a document that never finishes cannot hold
// the window; the pane ends the process instead.
class DocumentEngine {
public:
    // More pages than a sheet or a rhyme could have: such a file is treated as damaged.
    static constexpr int kMaxPages = DocumentWire::kMaxPages;

    DocumentEngine();
    ~DocumentEngine();

    // False for anything that is not a readable PDF with 1..kMaxPages pages, with why telling
    // what is wrong. The document open already is kept when path names it.
    bool load(const QString &path, DocumentWire::Reason *why = nullptr);
    void close();
    int pageCount() const;
    QList<QSizeF> pageSizes() const; // in points
    // A white page drawn at size pixels; null for a page that is not there or a size past the caps.
    QImage render(int page, QSize size) const;

private:
    std::unique_ptr<QPdfDocument> m_document;
    int m_pages = 0;
    QString m_path;
};

// The process's whole life: answers the requests read from in on out, the pictures of pages
// going into the page buffer behind pages (page_buffer.h), until in closes. Returns the exit code.
int runDocumentProcess(int in, int out, int pages);
