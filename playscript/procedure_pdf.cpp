/*
 * Lays the HTML out as a text document, prints it through a PDF writer, and then reopens the file
 * to decide the result.
 */
#include "playscript/procedure_pdf.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace playscript {

bool WriteProcedurePdf(const std::string& html, const std::string& path) {
  const QString file = QString::fromStdString(path);
  {
    // The enclosing block destroys the writer, so it is done with the file before the check below
    // reads it.
    QPdfWriter writer(file);
    if (!writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                          QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter))) {
      return false;
    }
    writer.setTitle(QStringLiteral("Playscript"));
    QTextDocument document;
    document.setHtml(QString::fromStdString(html));
    document.print(&writer);
  }
  // QPdfWriter says nothing when its file cannot be made; what is on disk tells.
  QFile written(file);
  // A missing, empty or shorter than four-byte file gives false.
  return written.open(QIODevice::ReadOnly) && written.read(4) == "%PDF";
}

}  // namespace playscript
