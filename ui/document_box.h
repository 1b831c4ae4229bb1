#pragma once
// A document container of the manual windows. It holds one of the program's two manuals, shows a
// preview of its first page, and opens the whole document for reading over its window when the
// user double-clicks it, or presses Return or Space on it once Tab has brought the focus there. A
// container made with an empty manual name holds nothing: it paints
// nothing and lets every click through to what lies under it.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QPdfDocument;

namespace ui {
class ManualReader;
}

class DocumentBox : public QWidget {
    Q_OBJECT

  public:
    /// manual is "technical", "operational" or "" (an empty container).
    DocumentBox(const QString& manual, QWidget* parent);
    ~DocumentBox() override;

    QString manual() const { return m_manual; }
    /// The manual's document, loaded from the program's resources; nullptr for an empty container.
    QPdfDocument* document() const { return m_document.get(); }
    bool isReaderOpen() const { return !m_reader.isNull(); }

    /// The reader (ui/manual_reader.h) covers the whole client area of the box's window.
    void openReader();
    void closeReader();

  signals:
    void readerOpened();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void loadDocument(const QString& resource);
    QRectF pageRect(const QRectF& area) const;
    const QImage& preview(QSize size);
    void paintCaption(QPainter& painter, const QRectF& area);

    QString m_manual;
    QString m_title;
    // Declared in this order so the document goes before the buffer it reads from.
    QByteArray m_bytes;
    QBuffer m_buffer;
    std::unique_ptr<QPdfDocument> m_document;
    QImage m_preview;
    QPointer<ui::ManualReader> m_reader;
};
