// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QDialogButtonBox;
class QProcess;
class QPushButton;
class QRadioButton;
class QSpinBox;

// What the print dialog hands back. An empty printer means a PDF file in the documents folder.
struct PrintChoice {
    QString printer;
    int copies = 1;
    int firstPage = 0; // 1-based; 0 for every page
    int lastPage = 0;
};

namespace DocumentPrint {
// fileName in folder, or "B (2).pdf", "B (3).pdf" ... for the first name not yet taken.
QString freeName(const QString &folder, const QString &fileName);
// The user's documents folder. With HOME unset (a session started without one) the home folder
// is the one the password database gives, never the root of the file system; empty where the
// user has no home folder at all.
QString documentsFolder();
// The documents folder inside home, as the user's own folder settings name it; empty for no home.
QString documentsFolderIn(const QString &home);
// Writes a copy of source into the user's documents folder under fileName, never over a file
// that is there. Returns the path written, or an empty string with why set to the system's
// reason and tried to the file it tried.
QString copyToDocuments(const QString &source, const QString &fileName, QString *why = nullptr, QString *tried = nullptr);
// The arguments for lp: never through a shell, the file last after "--".
QStringList lpArguments(const PrintChoice &choice, const QString &title, const QString &file);
// Starts lp on the file, as a child of parent that tells by its end how the printing went (its
// output merged into one channel); nullptr when there is no lp to hand it to.
QProcess *sendToPrinter(const PrintChoice &choice, const QString &title, const QString &file, QObject *parent);
}

// The print dialog of the document pane: a printer (or a PDF file in the documents folder),
// copies and pages. It has no file chooser and no path to type: nothing in it leads into the
// file system. The printers are asked of the print system after the dialog is up.
class PrintDialog : public QDialog {
    Q_OBJECT
public:
    // toFile offers a PDF file in the documents folder, where the user has one.
    PrintDialog(QWidget *parent, int pageCount, bool toFile = !DocumentPrint::documentsFolder().isEmpty());
    ~PrintDialog() override;
    PrintChoice choice() const;
    // Adds printers as the print system names them; the default one is chosen.
    void setPrinters(const QStringList &printers, const QString &defaultPrinter);

private:
    void askForPrinters();
    void targetChanged();

    QComboBox *m_target = nullptr;
    QPushButton *m_ok = nullptr;
    QSpinBox *m_copies = nullptr;
    QRadioButton *m_allPages = nullptr;
    QRadioButton *m_somePages = nullptr;
    QSpinBox *m_from = nullptr;
    QSpinBox *m_to = nullptr;
    QProcess *m_lpstat = nullptr;
    int m_pages = 1;
};
