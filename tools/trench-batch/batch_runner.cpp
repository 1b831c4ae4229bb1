#include "tools/trench-batch/batch_runner.h"

#include "tools/trench-batch/plot_designer.h"

#include <csv.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace tools::batch {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Plots travel in chunks: large enough that handing them between threads costs little, small enough
// that the plots in flight take little memory.
constexpr std::size_t kPlotsPerChunk = 256;
constexpr std::size_t kChunksInFlightPerThread = 4;

// A cell is quoted only when it must be: a comma, a quote or a line break in it.
void appendCell(std::string& out, std::string_view cell) {
    if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += cell;
        return;
    }
    const std::size_t at = out.size();
    out.resize(at + 2 * cell.size() + 2);
    out.resize(at + csv_write(out.data() + at, 2 * cell.size() + 2, cell.data(), cell.size()));
}

template <class Cells> void appendCsvRow(std::string& out, const Cells& cells) {
    bool first = true;
    for (const auto& cell : cells) {
        if (!first)
            out += ',';
        appendCell(out, cell);
        first = false;
    }
    out += '\n';
}

// --- what is wrong with a header, said so that its writer sees how to mend it --------------------------

std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> previous(b.size() + 1), current(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j)
            current[j] =
                std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] != b[j - 1])});
        std::swap(previous, current);
    }
    return previous[b.size()];
}

std::string lowered(std::string_view s) {
    std::string low(s);
    std::transform(low.begin(), low.end(), low.begin(), [](unsigned char c) { return std::tolower(c); });
    return low;
}

/// The column a misspelt name most likely meant: the same name in other letter case, or one a slip
/// or two of a key away (one on a short name, so that a number of a headerless file is not taken
/// for a misspelt "cn2").
std::optional<std::string_view> likelyMeant(std::string_view name) {
    if (std::none_of(name.begin(), name.end(), [](unsigned char c) { return std::isalpha(c); }))
        return std::nullopt;
    const std::string low = lowered(name);
    for (std::string_view column : kInputColumnNames) {
        const std::size_t slips = column.size() < 6 ? 1 : 2;
        if (low == column || editDistance(low, column) <= slips)
            return column;
    }
    return std::nullopt;
}

bool namesAColumn(std::string_view cell) {
    const std::string name = trimmed(cell);
    return inputColumnNamed(name) || likelyMeant(name);
}

std::string unknownColumn(const std::string& name) {
    std::string reason = "unknown column name \"" + name + "\"";
    if (const auto meant = likelyMeant(name))
        return reason + " (did you mean \"" + std::string(*meant) + "\"?)";
    reason += "; the columns are";
    for (std::string_view column : kInputColumnNames)
        reason += (column == kInputColumnNames.front() ? " " : ", ") + std::string(column);
    return reason;
}

std::string shortened(std::string_view text) {
    constexpr std::size_t kShown = 32;
    if (text.size() <= kShown)
        return std::string(text);
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut; // not inside a character of several bytes
    return std::string(text.substr(0, cut)) + "…";
}

// A header read as one cell that names columns when split at a semicolon or a tab: a spreadsheet
// saved the file with another separator, as one set to a decimal comma does.
std::optional<std::string> otherSeparator(const std::vector<std::string>& names) {
    if (names.size() != 1)
        return std::nullopt;
    constexpr std::pair<char, std::string_view> kSeparators[] = {{';', "semicolons"}, {'\t', "tabs"}};
    for (const auto& [separator, called] : kSeparators) {
        std::string_view rest = names.front();
        if (rest.find(separator) == std::string_view::npos)
            continue;
        while (!rest.empty()) {
            const std::string_view piece = rest.substr(0, rest.find(separator));
            if (namesAColumn(piece))
                return "the columns are separated by " + std::string(called) + " (\"" +
                       shortened(names.front()) +
                       "\"); they must be separated by commas, with a point before the decimals";
            rest.remove_prefix(std::min(rest.size(), piece.size() + 1));
        }
    }
    return std::nullopt;
}

// A file that is no CSV text at all: a spreadsheet's own format, or text in UTF-16.
std::optional<std::string> notCsvText(std::string_view line, bool first) {
    constexpr std::string_view kSaveAsCsv = "; save it from the spreadsheet as CSV (comma separated, UTF-8)";
    if (first && line.starts_with("PK\x03\x04"))
        return "this is a zip archive, such as a spreadsheet saved as .xlsx or .ods, not a CSV file" +
               std::string(kSaveAsCsv);
    if (first && line.starts_with("\xD0\xCF\x11\xE0"))
        return "this is an Excel .xls file, not a CSV file" + std::string(kSaveAsCsv);
    if (first && (line.starts_with("\xFF\xFE") || line.starts_with("\xFE\xFF")))
        return "this text is in UTF-16; save it as CSV in UTF-8";
    if (line.find('\0') != std::string_view::npos)
        return "a zero byte: this is not a text file" + std::string(kSaveAsCsv);
    return std::nullopt;
}

std::string cellCountMismatch(std::size_t cells, std::size_t columns) {
    return "the row has " + std::to_string(cells) + " cells but the header has " + std::to_string(columns);
}

/// One plot read from the file, waiting to be designed.
struct PlotRow {
    std::string plot;
    PlotInputs inputs;
    std::string shortRow; // the row's own error when it has fewer cells than the header
};

/// Plots read in order, designed together, written out together.
struct Chunk {
    std::vector<PlotRow> rows;
    std::size_t used = 0;
    std::string output;
    std::int64_t failed = 0;
    bool designed = false;
    std::exception_ptr fault;

    PlotRow& nextRow() {
        if (used == rows.size())
            rows.emplace_back();
        return rows[used++];
    }
    bool full() const { return used == kPlotsPerChunk; }
};

// Writes the rows of designed plots into a chunk's output, in the chosen format.
class RowWriter {
  public:
    explicit RowWriter(OutputFormat format)
        : format_(format), names_(kOutputColumnNames.begin(), kOutputColumnNames.end()) {
        for (const auto& name : names_)
            jsonRow_[name] = "";
    }

    void write(const std::string& plot, const PlotResult& r, std::string& out) {
        warnings_.clear();
        for (const auto& w : r.warnings) {
            if (!warnings_.empty())
                warnings_ += kMessageSeparator;
            warnings_ += w;
        }
        cells_.clear();
        for (const Column* c : kOutputColumns)
            cells_.push_back(cellOf(*c, plot, r));
        if (format_ == OutputFormat::Csv)
            return appendCsvRow(out, cells_);
        for (std::size_t i = 0; i < names_.size(); ++i)
            jsonRow_[names_[i]] = cells_[i];
        out += jsonRow_.dump(-1, ' ', false, Json::error_handler_t::replace);
        out += '\n';
    }

  private:
    std::string_view cellOf(const Column& c, const std::string& plot, const PlotResult& r) const {
        switch (c.role) {
        case Role::Name: return plot;
        case Role::Shown: return r[*c.figure];
        case Role::Advice: return r.advice;
        case Role::Warnings: return warnings_;
        case Role::Error: return r.error;
        case Role::Typed:
        case Role::Chosen: break;
        }
        return {}; // an input column is never written
    }

    OutputFormat format_;
    std::vector<std::string> names_; // the output columns' names, as the JSON keys
    std::vector<std::string_view> cells_;
    std::string warnings_;
    Json jsonRow_ = Json::object();
};

// Designs a chunk's plots on one thread's designer and writes their rows.
class ChunkDesigner {
  public:
    explicit ChunkDesigner(OutputFormat format) : writer_(format) {}

    void design(Chunk& chunk) {
        chunk.output.clear();
        chunk.failed = 0;
        try {
            for (std::size_t i = 0; i < chunk.used; ++i)
                designRow(chunk.rows[i], chunk);
        } catch (...) {
            chunk.fault = std::current_exception();
        }
    }

  private:
    void designRow(const PlotRow& row, Chunk& chunk) {
        if (row.shortRow.empty()) {
            designer_.design(row.inputs, result_);
        } else {
            result_ = PlotResult{};
            result_.error = row.shortRow;
        }
        chunk.failed += result_.failed();
        writer_.write(row.plot, result_, chunk.output);
    }

    PlotDesigner designer_;
    PlotResult result_;
    RowWriter writer_;
};

// Chunks designed by a pool of threads and handed back in the order they were given.
class DesignPool {
  public:
    DesignPool(int threads, OutputFormat format) : limit_(kChunksInFlightPerThread * threads) {
        for (int i = 0; i < threads; ++i)
            workers_.emplace_back([this, format] { work(format); });
    }
    ~DesignPool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& w : workers_)
            w.join();
    }
    DesignPool(const DesignPool&) = delete;
    DesignPool& operator=(const DesignPool&) = delete;

    bool full() {
        std::lock_guard lock(mutex_);
        return inFlight_.size() >= limit_;
    }

    void submit(std::unique_ptr<Chunk> chunk) {
        {
            std::lock_guard lock(mutex_);
            todo_.push_back(chunk.get());
            inFlight_.push_back(std::move(chunk));
        }
        wake_.notify_one();
    }

    /// The oldest chunk once it is designed; nothing when none is in flight. Waits when `wait`.
    std::unique_ptr<Chunk> takeDesigned(bool wait) {
        std::unique_lock lock(mutex_);
        if (wait)
            done_.wait(lock, [this] { return inFlight_.empty() || inFlight_.front()->designed; });
        if (inFlight_.empty() || !inFlight_.front()->designed)
            return nullptr;
        auto chunk = std::move(inFlight_.front());
        inFlight_.pop_front();
        return chunk;
    }

  private:
    void work(OutputFormat format) {
        ChunkDesigner designer(format);
        for (;;) {
            Chunk* chunk = nullptr;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !todo_.empty(); });
                if (todo_.empty())
                    return;
                chunk = todo_.front();
                todo_.pop_front();
            }
            designer.design(*chunk);
            {
                std::lock_guard lock(mutex_);
                chunk->designed = true;
            }
            done_.notify_all();
        }
    }

    std::size_t limit_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<std::unique_ptr<Chunk>> inFlight_; // in input order
    std::deque<Chunk*> todo_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

int threadsFor(int asked) {
    if (asked > 0)
        return asked;
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// Receives libcsv's records: the first is the header, each one after it a plot. Plots are gathered
// into chunks, designed (here, or by the pool), and their rows written out in order.
class Batch {
  public:
    Batch(std::ostream& out, const BatchOptions& options) : out_(out), options_(options) {
        const int threads = threadsFor(options.threads);
        if (threads > 1)
            pool_.emplace(threads, options.format);
        else
            designer_.emplace(options.format);
    }

    void field(std::string_view text) {
        if (fields_ == record_.size())
            record_.emplace_back();
        record_[fields_++].assign(text);
    }

    void endOfRecord() {
        const std::size_t cells = fields_;
        fields_ = 0;
        if (failed())
            return;
        if (columns_.empty())
            return readHeader(cells);
        readPlot(cells);
    }

    void fail(int line, std::string_view reason) {
        if (!failed())
            outcome_.fileError = "line " + std::to_string(line) + ": " + std::string(reason);
    }
    bool failed() const { return !outcome_.fileError.empty(); }
    void setLine(int line, std::uint64_t bytesRead) {
        line_ = line;
        progress_.bytesRead = bytesRead;
    }

    BatchOutcome finish() {
        flush();
        if (!failed() && columns_.empty())
            fail(1, progress_.bytesRead == 0 ? "no header: the file is empty"
                                             : "no header: the file holds only blank lines");
        if (failed())
            outcome_.status = kUnreadableFile;
        else if (outcome_.failedPlots > 0)
            outcome_.status = kSomePlotFailed;
        progress_.finished = true;
        report();
        return outcome_;
    }

  private:
    void readHeader(std::size_t cells) {
        std::vector<std::string> names(record_.begin(), record_.begin() + static_cast<std::ptrdiff_t>(cells));
        std::vector<InputColumn> columns;
        if (const auto separator = otherSeparator(names))
            return fail(line_, *separator);
        if (std::none_of(names.begin(), names.end(), namesAColumn))
            return fail(line_, "no header: the first line names no known column");
        for (const auto& spelled : names) {
            const std::string name = trimmed(spelled);
            const auto column = inputColumnNamed(name);
            if (!column)
                return fail(line_, unknownColumn(name));
            if (std::find(columns.begin(), columns.end(), *column) != columns.end())
                return fail(line_, "repeated column name \"" + name + "\"");
            columns.push_back(*column);
        }
        columns_ = std::move(columns);
        if (options_.format == OutputFormat::Csv) {
            std::string header;
            appendCsvRow(header, kOutputColumnNames);
            out_ << header;
        }
    }

    void readPlot(std::size_t cells) {
        if (cells > columns_.size())
            return fail(line_, cellCountMismatch(cells, columns_.size()));
        ++outcome_.plots;
        if (!chunk_)
            chunk_ = freshChunk();
        PlotRow& row = chunk_->nextRow();
        for (auto& cell : row.inputs.cells)
            cell.reset();
        for (std::size_t i = 0; i < cells; ++i)
            if (!record_[i].empty())
                row.inputs[columns_[i]] = record_[i];
        if (const auto& plot = row.inputs[InputColumn::Plot])
            row.plot = *plot;
        else
            row.plot = std::to_string(outcome_.plots);
        row.shortRow.clear();
        if (cells < columns_.size())
            row.shortRow = cellCountMismatch(cells, columns_.size());
        if (chunk_->full())
            dispatch();
    }

    std::unique_ptr<Chunk> freshChunk() {
        if (spare_.empty())
            return std::make_unique<Chunk>();
        auto chunk = std::move(spare_.back());
        spare_.pop_back();
        chunk->used = 0;
        chunk->designed = false;
        chunk->fault = nullptr;
        return chunk;
    }

    void dispatch() {
        if (!chunk_)
            return;
        if (designer_) {
            designer_->design(*chunk_);
            write(std::move(chunk_));
        } else {
            while (pool_->full())
                write(pool_->takeDesigned(true));
            pool_->submit(std::move(chunk_));
            while (auto designed = pool_->takeDesigned(false))
                write(std::move(designed));
        }
        report();
    }

    void flush() {
        dispatch();
        if (pool_)
            while (auto designed = pool_->takeDesigned(true))
                write(std::move(designed));
    }

    void write(std::unique_ptr<Chunk> chunk) {
        if (chunk->fault)
            std::rethrow_exception(chunk->fault);
        out_ << chunk->output;
        outcome_.failedPlots += chunk->failed;
        progress_.plotsWritten += static_cast<std::int64_t>(chunk->used);
        spare_.push_back(std::move(chunk));
    }

    void report() {
        if (options_.progress)
            options_.progress(progress_);
    }

    std::ostream& out_;
    const BatchOptions& options_;
    std::vector<InputColumn> columns_;
    std::vector<std::string> record_; // the cells of the record being read, reused
    std::size_t fields_ = 0;
    int line_ = 0;
    BatchOutcome outcome_;
    BatchProgress progress_;
    std::unique_ptr<Chunk> chunk_; // being filled
    std::vector<std::unique_ptr<Chunk>> spare_;
    std::optional<ChunkDesigner> designer_; // one thread: designed here
    std::optional<DesignPool> pool_;        // more threads
};

void onField(void* text, std::size_t length, void* batch) {
    static_cast<Batch*>(batch)->field({static_cast<const char*>(text), length});
}

void onRecordEnd(int, void* batch) {
    static_cast<Batch*>(batch)->endOfRecord();
}

class Parser {
  public:
    Parser() { csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL); }
    ~Parser() { csv_free(&parser_); }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    bool parse(std::string_view bytes, Batch& batch) {
        return csv_parse(&parser_, bytes.data(), bytes.size(), onField, onRecordEnd, &batch) == bytes.size();
    }
    bool finish(Batch& batch) { return csv_fini(&parser_, onField, onRecordEnd, &batch) == 0; }
    std::string error() {
        return csv_error(&parser_) == CSV_EPARSE ? "a broken quote" : csv_strerror(csv_error(&parser_));
    }

  private:
    csv_parser parser_{};
};

} // namespace

BatchOutcome runBatch(std::istream& in, std::ostream& out, const BatchOptions& options) {
    Batch batch(out, options);
    Parser parser;
    // Fed a physical line at a time, so that a record and a fault are known by their line.
    std::string line;
    int number = 0;
    std::uint64_t bytesRead = 0;
    while (!batch.failed() && std::getline(in, line)) {
        ++number;
        bytesRead += line.size() + (in.eof() ? 0 : 1);
        if (number == 1 && line.starts_with(kByteOrderMark))
            line.erase(0, kByteOrderMark.size());
        if (const auto reason = notCsvText(line, number == 1)) {
            batch.fail(number, *reason);
            break;
        }
        if (!in.eof())
            line += '\n';
        batch.setLine(number, bytesRead);
        if (!parser.parse(line, batch))
            batch.fail(number, parser.error());
    }
    if (!batch.failed() && !parser.finish(batch))
        batch.fail(number, parser.error() + ": a quoted cell is never closed");
    return batch.finish();
}

void writeTemplate(std::ostream& out) {
    const PlotInputs example = examplePlot();
    std::vector<std::string> row;
    for (const auto& cell : example.cells)
        row.push_back(cell.value_or(""));
    std::string text;
    appendCsvRow(text, kInputColumnNames);
    appendCsvRow(text, row);
    out << text;
}

} // namespace tools::batch
