#include "ui/document_box.h"

#include "core/numbers.h"
#include "ui/manual_reader.h"

#include <algorithm>

#include <QEvent>
#include <QFile>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>

namespace {

struct ManualSource {
    const char* name;
    const char* resource;
    const char* title;
};

constexpr ManualSource kManuals[] = {
    {"technical", ":/manuals/technical-manual.pdf", "Technical Manual"},
    {"operational", ":/manuals/operational-manual.pdf", "Operational Manual"},
};

const ManualSource* findManual(const QString& name) {
    for (const ManualSource& source : kManuals)
        if (name == QLatin1String(source.name))
            return &source;
    return nullptr;
}

// Below this height the box is a small icon-like container: the page preview stands at the left
// and the manual's name beside it, so the box still says what it holds.
constexpr int kSmallBoxHeight = 120;
constexpr int kInset = 3;
const QColor kFrameColour(0x6f, 0x6f, 0x6f);

} // namespace

DocumentBox::DocumentBox(const QString& manual, QWidget* parent) : QWidget(parent), m_manual(manual) {
    const ManualSource* source = findManual(manual);
    if (!source) {
        // An empty container: nothing to show and nothing to click.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setAccessibleName(QStringLiteral("Empty document container"));
        return;
    }
    m_title = QString::fromLatin1(source->title);
    setAccessibleName(m_title);
    setToolTip(QStringLiteral("Double-click to read the %1").arg(m_title.toLower()));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    loadDocument(QString::fromLatin1(source->resource));
}

DocumentBox::~DocumentBox() {
    // The reader lives in the window, outside this box, and shows this box's document.
    delete m_reader.data();
    // Closing the document reports a status change, which must not reach a half-destroyed box.
    if (m_document) {
        m_document->disconnect(this);
        m_document.reset();
    }
}

void DocumentBox::loadDocument(const QString& resource) {
    QFile file(resource);
    if (file.open(QIODevice::ReadOnly))
        m_bytes = file.readAll();
    // The document reads from the buffer as long as it lives; no file is written.
    m_buffer.setBuffer(&m_bytes);
    m_buffer.open(QIODevice::ReadOnly);
    m_document = std::make_unique<QPdfDocument>();
    connect(m_document.get(), &QPdfDocument::statusChanged, this, [this] {
        m_preview = {};
        update();
    });
    m_document->load(&m_buffer);
}

void DocumentBox::openReader() {
    if (!m_document || m_document->status() != QPdfDocument::Status::Ready)
        return;
    QWidget* host = window();
    if (!m_reader) {
        m_reader = new ui::ManualReader(*m_document, m_manual, m_title, host);
        connect(m_reader, &ui::ManualReader::closeRequested, this, &DocumentBox::closeReader);
    }
    m_reader->setGeometry(host->rect());
    m_reader->show();
    m_reader->raise();
    m_reader->view()->setFocus();
    host->installEventFilter(this);
    emit readerOpened();
}

void DocumentBox::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (m_document && plain && !event->isAutoRepeat() &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        openReader();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DocumentBox::closeReader() {
    if (!m_reader)
        return;
    window()->removeEventFilter(this);
    // Called from the reader's own button: hide it now, delete it once the click has ended.
    m_reader->hide();
    m_reader->deleteLater();
    m_reader = nullptr;
}

bool DocumentBox::eventFilter(QObject* watched, QEvent* event) {
    if (m_reader && watched == window()) {
        if (event->type() == QEvent::Resize)
            m_reader->setGeometry(window()->rect());
        else if (event->type() == QEvent::ChildAdded)
            // A control added to the window later must not cover the open document.
            QMetaObject::invokeMethod(m_reader.data(), &QWidget::raise, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void DocumentBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        openReader();
        event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

/// The first page scaled to fit the area, keeping its proportions, centred in a large box and
/// left-aligned in a small one.
QRectF DocumentBox::pageRect(const QRectF& area) const {
    QSizeF page = m_document->pagePointSize(0);
    if (page.isEmpty())
        page = QSizeF(595, 842); // A4
    const QSizeF fitted = page.scaled(area.size(), Qt::KeepAspectRatio);
    const qreal left = height() < kSmallBoxHeight ? area.left() : area.center().x() - fitted.width() / 2;
    return QRectF(QPointF(left, area.center().y() - fitted.height() / 2), fitted);
}

const QImage& DocumentBox::preview(QSize size) {
    const QSize pixels = size * devicePixelRatioF();
    if (m_preview.size() != pixels) {
        // The renderer leaves the page transparent: lay it on white paper.
        const QImage page = m_document->render(0, pixels);
        m_preview = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_preview.fill(Qt::white);
        QPainter painter(&m_preview);
        painter.drawImage(0, 0, page);
        m_preview.setDevicePixelRatio(devicePixelRatioF());
    }
    return m_preview;
}

/// The manual's name, and its number of pages under it when there is room, beside the preview of a
/// small box.
void DocumentBox::paintCaption(QPainter& painter, const QRectF& area) {
    if (area.width() < 40)
        return;
    QFont bold = painter.font();
    bold.setBold(true);
    // A small box takes a smaller font rather than cutting a word of the title.
    const auto widestWord = [&](const QFont& f) {
        qreal widest = 0;
        for (const QString& word : m_title.split(QLatin1Char(' ')))
            widest = std::max(widest, QFontMetricsF(f).horizontalAdvance(word));
        return widest;
    };
    while (widestWord(bold) > area.width()) {
        if (bold.pixelSize() > 7)
            bold.setPixelSize(bold.pixelSize() - 1);
        else if (bold.pointSizeF() > 5)
            bold.setPointSizeF(bold.pointSizeF() - 0.5);
        else
            break;
    }
    const QFontMetricsF metrics(bold);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const qreal titleHeight =
        metrics.boundingRect(QRectF(0, 0, area.width(), area.height()), flags, m_title).height();
    const bool roomForPages = titleHeight + metrics.lineSpacing() <= area.height();
    const qreal blockHeight = roomForPages ? titleHeight + metrics.lineSpacing() : titleHeight;
    const QRectF title(area.left(), area.center().y() - blockHeight / 2, area.width(), titleHeight);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(bold);
    painter.drawText(title, flags, m_title);
    if (roomForPages) {
        QFont plain = bold;
        plain.setBold(false);
        painter.setFont(plain);
        painter.drawText(QRectF(title.left(), title.bottom(), area.width(), metrics.lineSpacing()), flags,
                         QString::fromStdString(core::text(m_document->pageCount()) + " pages"));
    }
}

void DocumentBox::paintEvent(QPaintEvent*) {
    if (!m_document)
        return;
    QPainter painter(this);
    const QRectF area = QRectF(rect()).adjusted(kInset, kInset, -kInset, -kInset);
    if (m_document->status() != QPdfDocument::Status::Ready || m_document->pageCount() < 1) {
        painter.setPen(kFrameColour);
        painter.drawRect(area);
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Document not available"));
        return;
    }
    const QRectF page = pageRect(area);
    const QRect pagePixels = page.toAlignedRect();
    if (height() >= kSmallBoxHeight)
        painter.fillRect(pagePixels.translated(3, 3), QColor(0, 0, 0, 45)); // a soft shadow
    painter.drawImage(pagePixels.topLeft(), preview(pagePixels.size()));
    painter.setPen(kFrameColour);
    painter.drawRect(QRectF(pagePixels).adjusted(0.5, 0.5, -0.5, -0.5));
    if (height() < kSmallBoxHeight)
        paintCaption(painter,
                     QRectF(page.right() + 8, area.top(), area.right() - page.right() - 8, area.height()));
    if (hasFocus()) { // the box Return or Space would open
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}
