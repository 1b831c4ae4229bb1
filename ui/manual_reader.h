#pragma once
// The reader of a manual: the whole document over its window's client area, the manual's contents
// beside it, the page number, a search bar, and keys to move, zoom and find. Zooming and resizing
// keep the place the user reads. Each manual's reader opens, for the rest of the run, where the
// last one was left, at the zoom it was left with: the reader goes when its window closes.

#include <QList>
#include <QPdfDocument>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPdfSearchModel;
class QPdfView;
class QPushButton;
class QTimer;

namespace ui {

class ManualView;

/// One place where the search string stands, in page points from the page's top left.
struct SearchHit {
    int page = 0;
    QList<QRectF> lines; // one rectangle for each line the hit runs over
    QRectF bounds() const;
};

class ManualReader : public QWidget {
    Q_OBJECT

  public:
    /// Named "documentReaderPanel"; the QPdfView inside is "documentReader", the page number
    /// "documentPageNumber", the contents list "documentContents" (entries jump to their sections),
    /// the "Close document" button "closeDocumentButton". Home and End (also with Ctrl) go to the
    /// start and the end; Ctrl++, Ctrl+- and Ctrl+0 zoom in, out and back to the page width.
    /// Ctrl+F (or the "Find" button "documentFindButton") opens the search bar
    /// "documentSearchBar": the field "documentSearchField", "documentSearchPrevious",
    /// "documentSearchNext" and the count "documentSearchCount". Return and F3 go to the next hit,
    /// Shift with either to the previous one; Esc in the field closes the bar, Esc elsewhere closes
    /// the reader.
    ManualReader(QPdfDocument& document, const QString& manual, const QString& title, QWidget* host);
    ~ManualReader() override;

    QPdfView* view() const;
    void openSearch();
    void closeSearch();
    void findNext() { step(+1); }
    void findPrevious() { step(-1); }
    /// The hits of the last search, in reading order, and the one shown (-1 when none is).
    const QList<SearchHit>& hits() const { return m_hits; }
    int currentHit() const { return m_current; }

    /// Forgets where every manual's reader was left: the next one opens at the first page.
    static void forgetPlaces();

  signals:
    void closeRequested();

  protected:
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLayout* makeTitleBar(const QString& title);
    QWidget* makeSearchBar();
    QWidget* makeContentsList();
    void addKeys();
    void rememberPlace() const;
    void restorePlace();
    bool searchAgain();
    void step(int direction);
    int firstHitFromView(int direction) const;
    void showCurrentHit();
    void showHitCount();

    QPointer<QPdfDocument> m_document;
    QString m_manual;
    ManualView* m_view = nullptr;
    QPdfSearchModel* m_search = nullptr;
    QWidget* m_searchBar = nullptr;
    QLineEdit* m_searchField = nullptr;
    QLabel* m_hitCount = nullptr;
    QPushButton* m_findButton = nullptr;
    QTimer* m_searchDelay = nullptr;
    QString m_searched;
    QList<SearchHit> m_hits;
    int m_current = -1;
};

} // namespace ui
