#include "ui/manual_reader.h"

#include "core/numbers.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfLink>
#include <QPdfPageNavigator>
#include <QPdfSearchModel>
#include <QPdfView>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace ui {

namespace {

/// A point of a page, in points from its top left: what the reader keeps in view.
struct Place {
    int page = 0;
    QPointF point;
};

/// Where a manual's reader was left, with its zoom.
struct LeftAt {
    std::optional<Place> place;
    QPdfView::ZoomMode zoomMode = QPdfView::ZoomMode::FitToWidth;
    qreal zoomFactor = 1.0;
};

QHash<QString, LeftAt>& placesLeft() {
    static QHash<QString, LeftAt> places; // for the run: a reader goes with its window
    return places;
}

// The pages' rectangles in the view's scrolled area, as QPdfView lays them out in one column: each
// page at the zoom, centred, with the view's margins around them and its spacing between them. The
// view of Qt 6.4 keeps this layout to itself; the reader needs it to draw the search hits and to keep
// its place. The sizes are rounded as the view rounds them.
QList<QRect> pageGeometries(const QPdfView& view) {
    QList<QRect> pages;
    const QPdfDocument* document = view.document();
    if (!document)
        return pages;
    const qreal resolution = QGuiApplication::primaryScreen()->logicalDotsPerInch() / 72.0;
    const QMargins margins = view.documentMargins();
    const QSize viewport = view.viewport()->size();
    int widest = 0;
    for (int page = 0; page < document->pageCount(); ++page) {
        const QSizeF points = document->pagePointSize(page);
        QSize size = QSizeF(points * resolution).toSize();
        switch (view.zoomMode()) {
        case QPdfView::ZoomMode::Custom:
            size = QSizeF(points * resolution * view.zoomFactor()).toSize();
            break;
        case QPdfView::ZoomMode::FitToWidth:
            if (size.width() > 0)
                size *= qreal(viewport.width() - margins.left() - margins.right()) / qreal(size.width());
            break;
        case QPdfView::ZoomMode::FitInView:
            size = size.scaled(viewport - QSize(margins.left() + margins.right(), view.pageSpacing()),
                               Qt::KeepAspectRatio);
            break;
        }
        widest = std::max(widest, size.width());
        pages.append(QRect(QPoint(), size));
    }
    const int totalWidth = widest + margins.left() + margins.right();
    int top = margins.top();
    for (QRect& page : pages) {
        page.moveTopLeft(QPoint((std::max(totalWidth, viewport.width()) - page.width()) / 2, top));
        top += page.height() + view.pageSpacing();
    }
    return pages;
}

/// Pixels a point of the page takes across and down.
QPointF scaleOf(const QRect& geometry, QSizeF points) {
    return points.isEmpty() ? QPointF(1, 1)
                            : QPointF(geometry.width() / points.width(), geometry.height() / points.height());
}

// The characters' rectangles of a hit joined into one a line: the highlight reads as a marker stroke.
QList<QRectF> linesOf(const QList<QRectF>& characters) {
    QList<QRectF> lines;
    for (const QRectF& c : characters) {
        if (!lines.isEmpty() && c.center().y() >= lines.last().top() &&
            c.center().y() <= lines.last().bottom())
            lines.last() = lines.last().united(c);
        else
            lines.append(c);
    }
    return lines;
}

QString pageNumberText(int page, int pageCount) {
    return QString::fromStdString("Page " + core::text(page + 1) + " of " + core::text(pageCount));
}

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

constexpr qreal kZoomStep = 1.25;
constexpr qreal kLeastZoom = 0.25;
constexpr qreal kMostZoom = 6.0;
constexpr int kSearchPauseMs = 300; // typing pauses this long before the manual is searched

// Hits multiply their colour into the page: the print stays black, the paper takes the colour.
const QColor kHitColour(255, 235, 80);
const QColor kCurrentHitColour(255, 165, 40);
const QColor kCurrentHitFrame(200, 80, 0);

} // namespace

QRectF SearchHit::bounds() const {
    QRectF all;
    for (const QRectF& line : lines)
        all = all.united(line);
    return all;
}

/// The reader's PDF view: it keeps the place the user reads when it is zoomed or resized, and draws
/// the search hits over the pages.
class ManualView : public QPdfView {
  public:
    explicit ManualView(QWidget* parent) : QPdfView(parent) {}

    /// The point that decides the current page: QPdfView takes the page under a line 40 % down.
    QPoint readingPoint() const {
        const QSize size = viewport()->size();
        return QPoint(size.width() / 2, int(size.height() * 0.4));
    }

    /// The place of the page under a point of the viewport (the page below, in a gap).
    Place placeAt(QPoint inViewport) const {
        const QList<QRect> pages = pageGeometries(*this);
        if (pages.isEmpty())
            return {};
        const QPoint at = inViewport + scrolled();
        const auto below =
            std::find_if(pages.begin(), pages.end(), [&](const QRect& p) { return p.bottom() >= at.y(); });
        const int page = below == pages.end() ? int(pages.size()) - 1 : int(below - pages.begin());
        const QRect geometry = pages[page];
        const QPointF scale = scaleOf(geometry, document()->pagePointSize(page));
        return {page,
                QPointF((at.x() - geometry.x()) / scale.x(), std::max(0, at.y() - geometry.y()) / scale.y())};
    }

    std::optional<Place> place() const { return m_place; }

    /// Brings the place under the reading point and keeps it there through zooms and resizes.
    void keep(const std::optional<Place>& place) {
        m_place = place;
        if (!m_place)
            return;
        const QList<QRect> pages = pageGeometries(*this);
        if (m_place->page < 0 || m_place->page >= pages.size())
            return;
        const QRect geometry = pages[m_place->page];
        const QPointF scale = scaleOf(geometry, document()->pagePointSize(m_place->page));
        const QPointF target(geometry.x() + m_place->point.x() * scale.x(),
                             geometry.y() + m_place->point.y() * scale.y());
        const QPoint reading = readingPoint();
        const bool was = std::exchange(m_keeping, true);
        horizontalScrollBar()->setValue(qRound(target.x() - reading.x()));
        verticalScrollBar()->setValue(qRound(target.y() - reading.y()));
        m_keeping = was;
    }

    /// Scrolls the page's top to the view's top, as the view's page navigator does.
    void toPageTop(int page) {
        const QList<QRect> pages = pageGeometries(*this);
        if (page >= 0 && page < pages.size())
            verticalScrollBar()->setValue(pages[page].top());
    }

    /// Changes the zoom around the place under the reading point.
    void zoomTo(ZoomMode mode, qreal factor) {
        const Place kept = m_place.value_or(placeAt(readingPoint()));
        const bool was = std::exchange(m_keeping, true);
        setZoomMode(mode);
        setZoomFactor(factor);
        m_keeping = was;
        keep(kept);
    }

    /// The zoom shown now: the factor, or the one that fits the page to the width.
    qreal shownZoom() const {
        if (zoomMode() == ZoomMode::Custom || !document())
            return zoomFactor();
        const int page = pageNavigator()->currentPage();
        const QList<QRect> pages = pageGeometries(*this);
        const qreal resolution = QGuiApplication::primaryScreen()->logicalDotsPerInch() / 72.0;
        const qreal pointWidth = document()->pagePointSize(page).width();
        return page < pages.size() && pointWidth > 0 ? pages[page].width() / (pointWidth * resolution) : 1.0;
    }

    void setHits(const QList<SearchHit>* hits, int current, bool shown) {
        m_hits = hits;
        m_current = current;
        m_showHits = shown;
        viewport()->update();
    }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        const bool was = std::exchange(m_keeping, true); // the scroll bars clamp while the pages move
        QPdfView::resizeEvent(event);
        m_keeping = was;
        keep(m_place);
    }

    void scrollContentsBy(int dx, int dy) override {
        QPdfView::scrollContentsBy(dx, dy);
        if (!m_keeping)
            m_place = placeAt(readingPoint());
    }

    void paintEvent(QPaintEvent* event) override {
        QPdfView::paintEvent(event);
        if (m_showHits && m_hits && !m_hits->isEmpty())
            paintHits();
    }

  private:
    QPoint scrolled() const { return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()); }

    void paintHits() {
        const QList<QRect> pages = pageGeometries(*this);
        const QRect visible = viewport()->rect().translated(scrolled());
        QPainter painter(viewport());
        painter.translate(-scrolled());
        for (qsizetype i = 0; i < m_hits->size(); ++i) {
            const SearchHit& hit = m_hits->at(i);
            if (hit.page >= pages.size() || !pages[hit.page].intersects(visible))
                continue;
            const QRect geometry = pages[hit.page];
            const QPointF scale = scaleOf(geometry, document()->pagePointSize(hit.page));
            for (const QRectF& line : hit.lines) {
                const QRectF onScreen =
                    QRectF(geometry.x() + line.x() * scale.x(), geometry.y() + line.y() * scale.y(),
                           line.width() * scale.x(), line.height() * scale.y())
                        .adjusted(-1, -1, 1, 1);
                painter.setCompositionMode(QPainter::CompositionMode_Multiply);
                painter.fillRect(onScreen, i == m_current ? kCurrentHitColour : kHitColour);
                if (i == m_current) {
                    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                    painter.setPen(QPen(kCurrentHitFrame, 1.5));
                    painter.drawRect(onScreen.adjusted(-1, -1, 1, 1));
                }
            }
        }
    }

    std::optional<Place> m_place; // none until the user moves: the reader stays at the start
    bool m_keeping = false;
    const QList<SearchHit>* m_hits = nullptr;
    int m_current = -1;
    bool m_showHits = false;
};

ManualReader::ManualReader(QPdfDocument& document, const QString& manual, const QString& title, QWidget* host)
    : QWidget(host), m_document(&document), m_manual(manual), m_search(new QPdfSearchModel(this)),
      m_searchDelay(new QTimer(this)) {
    setObjectName(QStringLiteral("documentReaderPanel"));
    setAutoFillBackground(true);
    setAccessibleName(QStringLiteral("%1 reader").arg(title));

    m_view = new ManualView(this);
    m_view->setObjectName(QStringLiteral("documentReader"));
    m_view->setAccessibleName(title);
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    m_view->setDocument(m_document);
    m_search->setDocument(m_document);
    m_searchDelay->setSingleShot(true);
    m_searchDelay->setInterval(kSearchPauseMs);
    connect(m_searchDelay, &QTimer::timeout, this, &ManualReader::findNext);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(makeContentsList());
    body->addWidget(m_view, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(makeTitleBar(title));
    layout->addWidget(makeSearchBar());
    layout->addLayout(body, 1);
    addKeys();
    restorePlace();
}

ManualReader::~ManualReader() {
    if (isVisible()) // its window goes with the reader open; a closed reader remembered when it hid
        rememberPlace();
}

QPdfView* ManualReader::view() const {
    return m_view;
}

QLayout* ManualReader::makeTitleBar(const QString& title) {
    auto* name = new QLabel(title, this);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);

    auto* pageNumber = new QLabel(pageNumberText(0, m_document->pageCount()), this);
    pageNumber->setObjectName(QStringLiteral("documentPageNumber"));
    connect(m_view->pageNavigator(), &QPdfPageNavigator::currentPageChanged, pageNumber,
            [this, pageNumber](int page) {
                if (m_document) // a closed reader may outlive its document for a moment
                    pageNumber->setText(pageNumberText(page, m_document->pageCount()));
            });

    m_findButton = new QPushButton(QStringLiteral("Find"), this);
    m_findButton->setObjectName(QStringLiteral("documentFindButton"));
    m_findButton->setToolTip(QStringLiteral("Find a word in the manual (Ctrl+F)"));
    m_findButton->setCheckable(true);
    connect(m_findButton, &QPushButton::clicked, this,
            [this](bool open) { open ? openSearch() : closeSearch(); });

    auto* close = new QPushButton(QStringLiteral("Close document"), this);
    close->setObjectName(QStringLiteral("closeDocumentButton"));
    close->setToolTip(QStringLiteral("Back to the window (Esc)"));
    connect(close, &QPushButton::clicked, this, &ManualReader::closeRequested);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 4, 8, 4);
    bar->addWidget(name);
    bar->addStretch();
    bar->addWidget(pageNumber);
    bar->addSpacing(16);
    bar->addWidget(m_findButton);
    bar->addWidget(close);
    return bar;
}

QWidget* ManualReader::makeSearchBar() {
    m_searchBar = new QWidget(this);
    m_searchBar->setObjectName(QStringLiteral("documentSearchBar"));
    m_searchField = new QLineEdit(m_searchBar);
    m_searchField->setObjectName(QStringLiteral("documentSearchField"));
    m_searchField->setAccessibleName(QStringLiteral("Find in the manual"));
    m_searchField->setPlaceholderText(QStringLiteral("Find in the manual"));
    m_searchField->setClearButtonEnabled(true);
    m_searchField->installEventFilter(this);
    connect(m_searchField, &QLineEdit::textChanged, m_searchDelay, qOverload<>(&QTimer::start));

    auto* previous = new QPushButton(QStringLiteral("Previous"), m_searchBar);
    previous->setObjectName(QStringLiteral("documentSearchPrevious"));
    previous->setToolTip(QStringLiteral("The previous match (Shift+F3, Shift+Return)"));
    connect(previous, &QPushButton::clicked, this, &ManualReader::findPrevious);
    auto* next = new QPushButton(QStringLiteral("Next"), m_searchBar);
    next->setObjectName(QStringLiteral("documentSearchNext"));
    next->setToolTip(QStringLiteral("The next match (F3, Return)"));
    connect(next, &QPushButton::clicked, this, &ManualReader::findNext);
    // The buttons leave the keyboard in the field, so Return goes on from where they went.
    previous->setFocusPolicy(Qt::NoFocus);
    next->setFocusPolicy(Qt::NoFocus);

    m_hitCount = new QLabel(m_searchBar);
    m_hitCount->setObjectName(QStringLiteral("documentSearchCount"));

    auto* bar = new QHBoxLayout(m_searchBar);
    bar->setContentsMargins(8, 0, 8, 4);
    bar->addWidget(m_searchField, 1);
    bar->addWidget(previous);
    bar->addWidget(next);
    bar->addSpacing(8);
    bar->addWidget(m_hitCount, 1);
    m_searchBar->hide();
    return m_searchBar;
}

QWidget* ManualReader::makeContentsList() {
    auto* list = new QListWidget(this);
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
    // A section opens at its page's top, also when that page is the current one.
    const auto jump = [this](QListWidgetItem* item) { m_view->toPageTop(item->data(Qt::UserRole).toInt()); };
    connect(list, &QListWidget::itemClicked, m_view, jump);
    connect(list, &QListWidget::itemActivated, m_view, jump); // Return on an entry
    return list;
}

void ManualReader::addKeys() {
    // One shortcut a key: two alike (the platform's zoom key and ours) would block each other.
    auto taken = std::make_shared<QList<QKeySequence>>();
    const auto key = [this, taken](const QKeySequence& sequence, auto slot) {
        if (sequence.isEmpty() || taken->contains(sequence))
            return;
        taken->append(sequence);
        auto* shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, this, slot);
    };
    key(QKeySequence(Qt::Key_Escape), [this] { emit closeRequested(); });
    QScrollBar* bar = m_view->verticalScrollBar();
    const auto toStart = [bar] { bar->setValue(bar->minimum()); };
    const auto toEnd = [bar] { bar->setValue(bar->maximum()); };
    key(QKeySequence(Qt::Key_Home), toStart);
    key(QKeySequence(Qt::CTRL | Qt::Key_Home), toStart);
    key(QKeySequence(Qt::Key_End), toEnd);
    key(QKeySequence(Qt::CTRL | Qt::Key_End), toEnd);
    const auto zoomBy = [this](qreal step) {
        m_view->zoomTo(QPdfView::ZoomMode::Custom,
                       std::clamp(m_view->shownZoom() * step, kLeastZoom, kMostZoom));
    };
    // Ctrl++ is Ctrl+= on keyboards where + needs Shift.
    for (const QKeySequence& in : {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                   QKeySequence(Qt::CTRL | Qt::Key_Equal)})
        key(in, [zoomBy] { zoomBy(kZoomStep); });
    for (const QKeySequence& out :
         {QKeySequence(QKeySequence::ZoomOut), QKeySequence(Qt::CTRL | Qt::Key_Minus)})
        key(out, [zoomBy] { zoomBy(1.0 / kZoomStep); });
    key(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { m_view->zoomTo(QPdfView::ZoomMode::FitToWidth, 1.0); });

    key(QKeySequence(QKeySequence::Find), [this] { openSearch(); });
    for (const QKeySequence& next : {QKeySequence(Qt::Key_F3), QKeySequence(QKeySequence::FindNext)})
        key(next, [this] { findNext(); });
    for (const QKeySequence& previous :
         {QKeySequence(Qt::SHIFT | Qt::Key_F3), QKeySequence(QKeySequence::FindPrevious)})
        key(previous, [this] { findPrevious(); });
}

void ManualReader::openSearch() {
    m_searchBar->show();
    m_findButton->setChecked(true);
    m_searchField->setFocus(Qt::ShortcutFocusReason);
    m_searchField->selectAll();
    m_view->setHits(&m_hits, m_current, true);
}

void ManualReader::closeSearch() {
    m_searchDelay->stop();
    m_searchBar->hide();
    m_findButton->setChecked(false);
    m_view->setHits(&m_hits, m_current, false);
    m_view->setFocus(Qt::OtherFocusReason);
}

// Searches the whole manual for the field's text unless that search was the last one. The model
// searches a page at a time; all of them are asked for at once, so the count is whole from the start.
bool ManualReader::searchAgain() {
    const QString text = m_searchField->text();
    m_searchDelay->stop();
    if (text == m_searched)
        return false;
    m_searched = text;
    m_hits.clear();
    m_current = -1;
    m_search->setSearchString(text.trimmed().isEmpty() ? QString() : text);
    if (!m_search->searchString().isEmpty())
        for (int page = 0; page < m_document->pageCount(); ++page)
            for (const QPdfLink& link : m_search->resultsOnPage(page))
                m_hits.append({page, linesOf(link.rectangles())});
    return true;
}

// The first hit from the top of the view on (or the last one above it): a search starts where
// the user reads.
int ManualReader::firstHitFromView(int direction) const {
    const Place top = m_view->placeAt(QPoint(m_view->viewport()->width() / 2, 0));
    const auto atOrAfter = [&](const SearchHit& hit) {
        return hit.page > top.page || (hit.page == top.page && hit.bounds().top() >= top.point.y());
    };
    const auto first = std::find_if(m_hits.begin(), m_hits.end(), atOrAfter);
    const int index = int(first - m_hits.begin());
    if (direction > 0)
        return first == m_hits.end() ? 0 : index;
    return index == 0 ? int(m_hits.size()) - 1 : index - 1;
}

void ManualReader::step(int direction) {
    if (!m_searchBar->isVisible()) {
        openSearch();
        if (m_searchField->text().isEmpty())
            return;
    }
    const bool fresh = searchAgain();
    if (m_hits.isEmpty())
        m_current = -1;
    else if (fresh || m_current < 0)
        m_current = firstHitFromView(direction);
    else
        m_current = int((m_current + direction + m_hits.size()) % m_hits.size());
    showCurrentHit();
    showHitCount();
}

void ManualReader::showCurrentHit() {
    m_view->setHits(&m_hits, m_current, m_searchBar->isVisible());
    if (m_current >= 0) {
        const SearchHit& hit = m_hits[m_current];
        m_view->keep(Place{hit.page, hit.bounds().center()});
    }
}

void ManualReader::showHitCount() {
    if (m_searched.trimmed().isEmpty())
        m_hitCount->clear();
    else if (m_hits.isEmpty())
        m_hitCount->setText(QStringLiteral("No match"));
    else
        m_hitCount->setText(
            QString::fromStdString(core::text(m_current + 1) + " of " + core::text(int(m_hits.size()))));
}

bool ManualReader::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_searchField &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool escape = key->key() == Qt::Key_Escape;
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (event->type() == QEvent::ShortcutOverride) {
            // Esc in the field closes the search, not the reader.
            if (escape)
                event->accept();
            return false;
        }
        if (escape) {
            closeSearch();
            return true;
        }
        if (enter) {
            (key->modifiers() & Qt::ShiftModifier) ? findPrevious() : findNext();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ManualReader::hideEvent(QHideEvent* event) {
    rememberPlace(); // closed, or its window closing: the next reader opens here
    QWidget::hideEvent(event);
}

void ManualReader::rememberPlace() const {
    placesLeft()[m_manual] = {m_view->place(), m_view->zoomMode(), m_view->zoomFactor()};
}

void ManualReader::restorePlace() {
    const auto left = placesLeft().constFind(m_manual);
    if (left == placesLeft().cend())
        return;
    m_view->setZoomMode(left->zoomMode);
    m_view->setZoomFactor(left->zoomFactor);
    m_view->keep(left->place); // shown once the view has its size
}

void ManualReader::forgetPlaces() {
    placesLeft().clear();
}

} // namespace ui
