#include "ui/document_box.h"

#include "core/numbers.h"

#include <algorithm>

#include <QEvent>
#include <QFile>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfSelection>
#include <QPdfView>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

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

struct ContentsEntry {
    QString title; // with its number: "2.3 Worked example"
    int page;      // counted from 0
};

// The manuals carry their contents as pages of their own, one line an entry: "2.3 Worked example 8"
// with the page counted from 1. Their PDF has no outline (bookmarks) to read them from.
QList<ContentsEntry> contentsOf(QPdfDocument& document) {
    static const QRegularExpression entry(QStringLiteral("^(\\d+(?:\\.\\d+)*\\s+\\S.*?)\\s+(\\d+)$"));
    QList<ContentsEntry> contents;
    bool inContents = false;
    for (int page = 0; page < document.pageCount(); ++page) {
        const QStringList lines =
            document.getAllText(page).text().split(QRegularExpression(QStringLiteral("[\\r\\n]+")));
        if (!inContents && lines.value(0).trimmed() != QLatin1String("Contents"))
            continue;
        const qsizetype before = contents.size();
        for (const QString& line : lines) {
            const QRegularExpressionMatch m = entry.match(line.trimmed());
            const int target = m.hasMatch() ? m.captured(2).toInt() - 1 : -1;
            if (target >= 0 && target < document.pageCount())
                contents.append({m.captured(1).simplified(), target});
        }
        if (inContents && contents.size() == before)
            break; // the first page after the contents
        inContents = true;
    }
    return contents;
}

QString pageNumberText(int page, int pageCount) {
    return QString::fromStdString("Page " + core::text(page + 1) + " of " + core::text(pageCount));
}

constexpr qreal kZoomStep = 1.25;
constexpr qreal kLeastZoom = 0.25;
constexpr qreal kMostZoom = 6.0;

// The zoom a view shows now: its own factor, or the one that fits the page to its width.
qreal shownZoom(const QPdfView& view) {
    if (view.zoomMode() == QPdfView::ZoomMode::Custom || !view.document())
        return view.zoomFactor();
    const int page = view.pageNavigator()->currentPage();
    const qreal pageWidth = view.document()->pagePointSize(page).width() * view.logicalDpiX() / 72.0;
    const QMargins margins = view.documentMargins();
    return pageWidth > 0 ? (view.viewport()->width() - margins.left() - margins.right()) / pageWidth : 1.0;
}

void zoomBy(QPdfView& view, qreal step) {
    const qreal zoom = std::clamp(shownZoom(view) * step, kLeastZoom, kMostZoom);
    view.setZoomMode(QPdfView::ZoomMode::Custom);
    view.setZoomFactor(zoom);
}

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
    if (!m_reader)
        m_reader = makeReader(host);
    m_reader->setGeometry(host->rect());
    m_reader->show();
    m_reader->raise();
    if (auto* view = m_reader->findChild<QPdfView*>(QStringLiteral("documentReader")))
        view->setFocus();
    host->installEventFilter(this);
    emit readerOpened();
}

QWidget* DocumentBox::makeReader(QWidget* host) {
    auto* panel = new QWidget(host);
    panel->setObjectName(QStringLiteral("documentReaderPanel"));
    panel->setAutoFillBackground(true);
    panel->setAccessibleName(QStringLiteral("%1 reader").arg(m_title));

    auto* title = new QLabel(m_title, panel);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* close = new QPushButton(QStringLiteral("Close document"), panel);
    close->setObjectName(QStringLiteral("closeDocumentButton"));
    close->setToolTip(QStringLiteral("Back to the window (Esc)"));
    connect(close, &QPushButton::clicked, this, &DocumentBox::closeReader);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 4, 8, 4);
    bar->addWidget(title);
    bar->addStretch();
    bar->addWidget(close);

    auto* view = new QPdfView(panel);
    view->setObjectName(QStringLiteral("documentReader"));
    view->setPageMode(QPdfView::PageMode::MultiPage);
    view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    view->setDocument(m_document.get());

    auto* pageNumber = new QLabel(pageNumberText(0, m_document->pageCount()), panel);
    pageNumber->setObjectName(QStringLiteral("documentPageNumber"));
    connect(
        view->pageNavigator(), &QPdfPageNavigator::currentPageChanged, pageNumber,
        [this, pageNumber](int page) { pageNumber->setText(pageNumberText(page, m_document->pageCount())); });
    bar->insertWidget(2, pageNumber);
    bar->insertSpacing(3, 16);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(makeContentsList(view, panel));
    body->addWidget(view, 1);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addLayout(body, 1);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), panel);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &DocumentBox::closeReader);
    addReaderKeys(view, panel);
    return panel;
}

QWidget* DocumentBox::makeContentsList(QPdfView* view, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QStringLiteral("documentContents"));
    list->setAccessibleName(QStringLiteral("Contents"));
    list->setMaximumWidth(260);
    list->setHorizontalScrollBarPolicy(
        Qt::ScrollBarAlwaysOff); // long titles end in "…", whole in the tooltip
    list->setTextElideMode(Qt::ElideRight);
    for (const ContentsEntry& entry : contentsOf(*m_document)) {
        auto* item = new QListWidgetItem(entry.title, list);
        item->setData(Qt::UserRole, entry.page);
        item->setToolTip(entry.title);
    }
    list->setVisible(list->count() > 0);
    const auto jump = [view](QListWidgetItem* item) {
        view->pageNavigator()->jump(item->data(Qt::UserRole).toInt(), QPointF(), view->zoomFactor());
    };
    connect(list, &QListWidget::itemClicked, view, jump);
    connect(list, &QListWidget::itemActivated, view, jump); // Return on an entry
    return list;
}

void DocumentBox::addReaderKeys(QPdfView* view, QWidget* panel) {
    // One shortcut a key: two alike (the platform's zoom key and ours) would block each other.
    auto taken = std::make_shared<QList<QKeySequence>>();
    const auto key = [panel, taken](const QKeySequence& sequence, auto slot) {
        if (taken->contains(sequence))
            return;
        taken->append(sequence);
        auto* shortcut = new QShortcut(sequence, panel);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, panel, slot);
    };
    const auto toStart = [view] {
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
    };
    const auto toEnd = [view] { view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum()); };
    key(QKeySequence(Qt::Key_Home), toStart);
    key(QKeySequence(Qt::CTRL | Qt::Key_Home), toStart);
    key(QKeySequence(Qt::Key_End), toEnd);
    key(QKeySequence(Qt::CTRL | Qt::Key_End), toEnd);
    // Ctrl++ is Ctrl+= on keyboards where + needs Shift.
    for (const QKeySequence& in : {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                   QKeySequence(Qt::CTRL | Qt::Key_Equal)})
        key(in, [view] { zoomBy(*view, kZoomStep); });
    for (const QKeySequence& out :
         {QKeySequence(QKeySequence::ZoomOut), QKeySequence(Qt::CTRL | Qt::Key_Minus)})
        key(out, [view] { zoomBy(*view, 1.0 / kZoomStep); });
    key(QKeySequence(Qt::CTRL | Qt::Key_0), [view] { view->setZoomMode(QPdfView::ZoomMode::FitToWidth); });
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
    emit readerClosed();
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
