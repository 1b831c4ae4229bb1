#include "tools/trench-batch/batch_runner.h"

#include "core/numbers.h"

#include "screens/trenching/record_presses.h"
#include "tools/trench-batch/design_folder.h"
#include "tools/trench-batch/plot_designer.h"

#include <csv.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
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
// that the plots in flight take little memory. On one thread nothing is handed over, and a small
// chunk's rows are still in the processor's cache when they are designed and written.
constexpr std::size_t kPlotsPerChunk = 256;
constexpr std::size_t kPlotsPerChunkOnOneThread = 32;
constexpr std::size_t kChunksInFlightPerThread = 4;

// A separator, a quote or a line break in the cell. One pass over the cell: every cell of every
// plot goes through here, and find_first_of searches the cell once for each of the four.
bool needsQuotes(std::string_view cell, char separator) {
    for (const char c : cell)
        if (c == separator || c == '"' || c == '\r' || c == '\n')
            return true;
    return false;
}

// A cell is quoted only when it must be.
void appendCell(std::string& out, std::string_view cell, char separator) {
    if (!needsQuotes(cell, separator)) {
        out += cell;
        return;
    }
    const std::size_t at = out.size();
    out.resize(at + 2 * cell.size() + 2);
    out.resize(at + csv_write(out.data() + at, 2 * cell.size() + 2, cell.data(), cell.size()));
}

template <class Cells> void appendCsvRow(std::string& out, const Cells& cells, char separator) {
    bool first = true;
    for (const auto& cell : cells) {
        if (!first)
            out += separator;
        appendCell(out, cell, separator);
        first = false;
    }
    out += '\n';
}

// A text as a JSON string; bytes that are not UTF-8 become U+FFFD rather than spoil the line.
void appendJsonString(std::string& out, std::string_view text) {
    out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Whether a figure's text is a number as JSON writes one, so that it can stand in the line as it is:
// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view t) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        return i > from;
    };
    if (i < t.size() && t[i] == '-')
        ++i;
    if (i < t.size() && t[i] == '0')
        ++i;
    else if (!digits())
        return false;
    if (i < t.size() && t[i] == '.' && (++i, !digits()))
        return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (!digits())
            return false;
    }
    return i == t.size();
}

// --- what is wrong with a header, said so that its writer sees how to mend it --------------------------

bool namesAColumn(std::string_view cell) {
    return inputColumnNamed(cell) || likelyMeant(trimmed(cell));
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

// How --separator is given the character.
std::string separatorOption(char separator) {
    if (separator == '\t')
        return "--separator tab";
    return "--separator '" + std::string(1, separator) + "'";
}

// A header read as one cell that names columns when split at another separator: a spreadsheet saved
// the file with semicolons, as one set to a decimal comma does, or with tabs; or the file has commas
// and another separator was given.
std::optional<std::string> otherSeparator(const std::vector<std::string>& names, char separator) {
    if (names.size() != 1)
        return std::nullopt;
    constexpr std::pair<char, std::string_view> kSeparators[] = {
        {',', "commas"}, {';', "semicolons"}, {'\t', "tabs"}};
    for (const auto& [other, called] : kSeparators) {
        std::string_view rest = names.front();
        if (other == separator || rest.find(other) == std::string_view::npos)
            continue;
        while (!rest.empty()) {
            const std::string_view piece = rest.substr(0, rest.find(other));
            if (namesAColumn(piece))
                return "the columns are separated by " + std::string(called) + " (\"" +
                       shortened(names.front()) + "\"); give " + separatorOption(other) + " to read them" +
                       (other == ';' ? " (the decimals still take a point: 12.5)" : "");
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

/// Where a cell of the output comes from: a column of the table, or a column of the input carried
/// through as it is.
struct OutputCell {
    const Column* column = nullptr; // null: carried
    std::size_t carried = 0;        // the carried cell's place among a row's carried cells
};

/// The output's columns, set by the input's header: the plot, the columns carried through in the
/// order of the input, then the results.
struct OutputLayout {
    std::vector<std::string> names;
    std::vector<std::string> jsonKeys; // each name as a JSON string with its colon
    std::vector<OutputCell> cells;
    std::vector<std::size_t> carriedFrom; // the places in the input row of the carried cells

    void add(std::string name, OutputCell cell) {
        jsonKeys.emplace_back();
        appendJsonString(jsonKeys.back(), name);
        jsonKeys.back() += ':';
        names.push_back(std::move(name));
        cells.push_back(cell);
    }
};

/// One plot read from the file, waiting to be designed.
struct PlotRow {
    std::string plot;
    PlotInputs inputs;
    std::vector<std::string> carried; // the cells carried through, as the layout lists them
    std::string shortRow;             // the row's own error when it has fewer cells than the header
    std::string designName;           // its design file's name, with --designs
};

/// What the designers, on whatever thread, know of a run that has failed: once it is halted no plot
/// is designed, once its design files are stopped none is written. A failure is told by the run
/// after the work it stopped, never followed by more.
struct RunStop {
    std::atomic<bool> designing{true};
    std::atomic<bool> designFiles{true};

    void halt() {
        designFiles = false;
        designing = false;
    }
};

/// Plots read in order, designed together, written out together.
struct Chunk {
    std::vector<PlotRow> rows;
    std::size_t used = 0;
    std::size_t done = 0; // designed and written into the output; fewer than `used` once halted
    const OutputLayout* layout = nullptr;
    std::string output;
    std::int64_t failed = 0;
    bool designed = false;
    std::exception_ptr fault;
    std::size_t capacity = kPlotsPerChunk;
    std::string designError; // the first design file that could not be written, and why

    PlotRow& nextRow() {
        if (used == rows.size())
            rows.emplace_back();
        return rows[used++];
    }
    bool full() const { return used == capacity; }
};

// Writes the rows of designed plots into a chunk's output, in the chosen format.
class RowWriter {
  public:
    RowWriter(OutputFormat format, char separator) : format_(format), separator_(separator) {}

    void write(const OutputLayout& layout, const PlotRow& row, const PlotResult& r, std::string& out) {
        warnings_.clear();
        for (const auto& w : r.warnings)
            screens::record::appendJoined(warnings_, w);
        if (format_ == OutputFormat::Csv) {
            cells_.clear();
            for (const OutputCell& cell : layout.cells)
                cells_.push_back(textOf(cell, row, r));
            return appendCsvRow(out, cells_, separator_);
        }
        out += '{';
        for (std::size_t i = 0; i < layout.cells.size(); ++i) {
            if (i > 0)
                out += ',';
            out += layout.jsonKeys[i];
            appendJsonValue(out, layout.cells[i], textOf(layout.cells[i], row, r));
        }
        out += "}\n";
    }

  private:
    std::string_view textOf(const OutputCell& cell, const PlotRow& row, const PlotResult& r) const {
        if (!cell.column)
            return row.carried[cell.carried];
        switch (cell.column->role) {
        case Role::Name: return row.plot;
        case Role::Shown: return r[*cell.column->figure];
        case Role::Advice: return r.advice;
        case Role::Status: return r.status;
        case Role::Warnings: return warnings_;
        case Role::Error: return r.error;
        case Role::Typed:
        case Role::Chosen:
        case Role::Reported: break;
        }
        return {}; // an input column is carried, never written from the result; a reported one is no column
    }

    // A figure that is a number is a JSON number, with the very digits the window shows; any other
    // text is a string, and an empty cell null.
    static void appendJsonValue(std::string& out, const OutputCell& cell, std::string_view text) {
        const bool name = cell.column && cell.column->role == Role::Name;
        if (text.empty() && !name)
            out += "null";
        else if (cell.column && isFigure(*cell.column) && isJsonNumber(text))
            out += text;
        else
            appendJsonString(out, text);
    }

    OutputFormat format_;
    char separator_;
    std::vector<std::string_view> cells_;
    std::string warnings_;
};

// Designs a chunk's plots on one thread's designer and writes their rows.
class ChunkDesigner {
  public:
    ChunkDesigner(OutputFormat format, char separator, const DesignFolder* designs, RunStop& stop)
        : writer_(format, separator), designs_(designs), stop_(stop) {}

    void design(Chunk& chunk) {
        chunk.output.clear();
        chunk.failed = 0;
        chunk.done = 0;
        try {
            for (; chunk.done < chunk.used && stop_.designing; ++chunk.done)
                designRow(chunk.rows[chunk.done], chunk);
        } catch (...) {
            chunk.fault = std::current_exception();
            stop_.halt();
        }
    }

  private:
    void designRow(const PlotRow& row, Chunk& chunk) {
        if (designs_) {
            designToFile(row, chunk);
        } else if (row.shortRow.empty()) {
            designer_.design(row.inputs, result_);
        } else {
            result_ = PlotResult{};
            result_.error = row.shortRow;
        }
        chunk.failed += result_.failed();
        writer_.write(*chunk.layout, row, result_, chunk.output);
    }

    // With --designs each plot is designed in a session of its own, whose window its file keeps.
    void designToFile(const PlotRow& row, Chunk& chunk) {
        const screens::DesignFileHeader header{
            .program = designs_->program(), .savedAt = designs_->savedAt(), .plotName = row.plot};
        result_ = designPlotToFile(row.inputs, header, file_, row.shortRow);
        if (!stop_.designFiles || file_.empty())
            return;
        if (const auto failed = designs_->write(row.designName, file_)) {
            chunk.designError = row.designName + ": " + *failed;
            stop_.halt();
        }
    }

    PlotDesigner designer_;
    PlotResult result_;
    RowWriter writer_;
    const DesignFolder* designs_;
    RunStop& stop_;
    std::string file_;
};

// Chunks designed by a pool of threads and handed back in the order they were given.
class DesignPool {
  public:
    DesignPool(int threads, OutputFormat format, char separator, const DesignFolder* designs, RunStop& stop)
        : limit_(kChunksInFlightPerThread * threads) {
        for (int i = 0; i < threads; ++i)
            workers_.emplace_back(
                [this, format, separator, designs, &stop] { work(format, separator, designs, stop); });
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
    void work(OutputFormat format, char separator, const DesignFolder* designs, RunStop& stop) {
        ChunkDesigner designer(format, separator, designs, stop);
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

// What a fault of the program said.
std::string describe(const std::exception_ptr& fault) {
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "a fault that says nothing";
    }
}

// Receives libcsv's records: the first is the header, each one after it a plot. Plots are gathered
// into chunks, designed (here, or by the pool), and their rows written out in order. The run stops at
// the first fault of the file, of the output or of the program; the records after it are not read.
class Batch {
  public:
    Batch(std::ostream& out, const BatchOptions& options) : out_(out), options_(options) {
        const int threads = threadsFor(options.threads);
        if (threads > 1)
            pool_.emplace(threads, options.format, options.separator, options.designs, stop_);
        else
            designer_.emplace(options.format, options.separator, options.designs, stop_);
    }

    void field(std::string_view text) {
        if (stopped())
            return;
        if (fields_ == record_.size())
            record_.emplace_back();
        record_[fields_++].assign(text);
    }

    void endOfRecord() {
        const std::size_t cells = fields_;
        fields_ = 0;
        if (stopped())
            return;
        if (!layout_)
            return readHeader(cells);
        readPlot(cells);
    }

    // The rows read before a fault of the file are still designed for the output, but the run has
    // failed: no design file is written after it.
    void fail(int line, std::string_view reason) {
        if (!stopped())
            outcome_.fileError = "line " + std::to_string(line) + ": " + std::string(reason);
        stop_.designFiles = false;
    }
    /// A fault of the program met while reading: the run stops, the fault is told by the outcome.
    void fault(std::exception_ptr e) {
        if (!fault_)
            fault_ = std::move(e);
        stop_.halt();
    }
    bool failed() const { return !outcome_.fileError.empty(); }
    bool stopped() const {
        return failed() || outcome_.outputFailed || fault_ || !outcome_.designsError.empty() ||
               !stop_.designing;
    }
    void setLine(int line, std::uint64_t bytesRead) {
        line_ = line;
        progress_.bytesRead = bytesRead;
    }

    BatchOutcome finish() {
        try {
            // The rows before a fault of the file are written; after a fault of the output or the
            // program, nothing more is.
            if (!outcome_.outputFailed && !fault_)
                flush();
            if (!stopped() && !layout_)
                fail(1, progress_.bytesRead == 0 ? "no header: the file is empty"
                                                 : "no header: the file holds only blank lines");
            progress_.finished = true;
            if (!fault_)
                report();
        } catch (...) {
            fault(std::current_exception());
        }
        if (!out_.flush())
            outcome_.outputFailed = true;
        if (fault_)
            outcome_.fault = describe(fault_);
        if (stopped())
            outcome_.status = kUnreadableFile;
        else if (outcome_.failedPlots > 0)
            outcome_.status = kSomePlotFailed;
        return outcome_;
    }

  private:
    void readHeader(std::size_t cells) {
        const std::vector<std::string> names(record_.begin(),
                                             record_.begin() + static_cast<std::ptrdiff_t>(cells));
        if (const auto separator = otherSeparator(names, options_.separator))
            return fail(line_, *separator);
        if (std::none_of(names.begin(), names.end(), namesAColumn))
            return fail(line_, "no header: the first line names no known column");
        std::vector<std::optional<InputColumn>> columns;
        std::vector<std::string> seen; // the names so far, in lower case
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string name = trimmed(names[i]);
            if (name.empty())
                return fail(line_, "column " + std::to_string(i + 1) +
                                       " has no name; name it, or delete the column if it holds nothing");
            const std::string low = core::lowerAscii(name);
            if (std::find(seen.begin(), seen.end(), low) != seen.end())
                return fail(line_, "repeated column name \"" + name + "\"");
            seen.push_back(low);
            const auto column = inputColumnNamed(name);
            if (!column) {
                if (const auto meant = likelyMeant(name))
                    return fail(line_, "unknown column name \"" + name + "\" (did you mean \"" +
                                           std::string(*meant) + "\"?)");
                if (std::find(kOutputColumnNames.begin(), kOutputColumnNames.end(), low) !=
                    kOutputColumnNames.end())
                    return fail(line_, "the column \"" + name +
                                           "\" has the name of a result column; rename it in the file");
            }
            columns.push_back(column);
        }
        columns_ = std::move(columns);
        layout_ = layoutFor(names);
        if (options_.format == OutputFormat::Csv) {
            std::string header;
            appendCsvRow(header, layout_->names, options_.separator);
            write(header);
        }
    }

    // The plot; the columns carried through (those the batch does not know, or every one with
    // --with-inputs), named as the input names them, a known one by its own name; the results.
    std::unique_ptr<OutputLayout> layoutFor(const std::vector<std::string>& names) const {
        auto layout = std::make_unique<OutputLayout>();
        const Column& plot = columnOf(InputColumn::Plot);
        layout->add(std::string(plot.name), {.column = &plot});
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            const auto& column = columns_[i];
            if (column == InputColumn::Plot || (column && !options_.withInputs))
                continue;
            layout->add(column ? std::string(columnOf(*column).name) : names[i],
                        {.carried = layout->carriedFrom.size()});
            layout->carriedFrom.push_back(i);
        }
        for (const Column* c : kOutputColumns)
            if (c->role != Role::Name)
                layout->add(std::string(c->name), {.column = c});
        return layout;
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
            if (columns_[i] && !record_[i].empty())
                row.inputs[*columns_[i]] = record_[i];
        row.carried.resize(layout_->carriedFrom.size());
        for (std::size_t k = 0; k < row.carried.size(); ++k) {
            const std::size_t from = layout_->carriedFrom[k];
            row.carried[k].assign(from < cells ? std::string_view(record_[from]) : std::string_view());
        }
        if (const auto& plot = row.inputs[InputColumn::Plot])
            row.plot = *plot;
        else
            row.plot = std::to_string(outcome_.plots);
        if (options_.designs)
            row.designName = options_.designs->nameFor(row.plot);
        row.shortRow.clear();
        if (cells < columns_.size())
            row.shortRow = cellCountMismatch(cells, columns_.size());
        if (chunk_->full())
            dispatch();
    }

    std::unique_ptr<Chunk> freshChunk() {
        std::unique_ptr<Chunk> chunk;
        if (spare_.empty()) {
            chunk = std::make_unique<Chunk>();
        } else {
            chunk = std::move(spare_.back());
            spare_.pop_back();
            chunk->used = 0;
            chunk->designed = false;
            chunk->fault = nullptr;
            chunk->designError.clear();
        }
        chunk->layout = layout_.get();
        chunk->capacity = designer_ ? kPlotsPerChunkOnOneThread : kPlotsPerChunk;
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
        write(chunk->output);
        if (!chunk->designError.empty() && outcome_.designsError.empty())
            outcome_.designsError = std::move(chunk->designError);
        if (!outcome_.outputFailed) {
            outcome_.failedPlots += chunk->failed;
            progress_.plotsWritten += static_cast<std::int64_t>(chunk->done);
        }
        spare_.push_back(std::move(chunk));
    }

    // Once the output refuses a write, the run stops: the rest could not be written either.
    void write(const std::string& text) {
        if (outcome_.outputFailed)
            return;
        if (!out_.write(text.data(), static_cast<std::streamsize>(text.size()))) {
            outcome_.outputFailed = true;
            stop_.halt();
        }
    }

    void report() {
        if (options_.progress)
            options_.progress(progress_);
    }

    std::ostream& out_;
    const BatchOptions& options_;
    std::vector<std::optional<InputColumn>> columns_; // each input column's; nothing: carried through
    std::unique_ptr<OutputLayout> layout_;            // set by the header
    std::vector<std::string> record_;                 // the cells of the record being read, reused
    std::size_t fields_ = 0;
    int line_ = 0;
    BatchOutcome outcome_;
    std::exception_ptr fault_;
    BatchProgress progress_;
    std::unique_ptr<Chunk> chunk_; // being filled
    std::vector<std::unique_ptr<Chunk>> spare_;
    RunStop stop_;                          // read by the designers: outlives them
    std::optional<ChunkDesigner> designer_; // one thread: designed here
    std::optional<DesignPool> pool_;        // more threads
};

// libcsv is C: nothing may be thrown through it. A fault inside a callback is kept by the batch, which
// then takes no more records, and is told after the parse.
void onField(void* text, std::size_t length, void* data) {
    auto* batch = static_cast<Batch*>(data);
    try {
        batch->field({static_cast<const char*>(text), length});
    } catch (...) {
        batch->fault(std::current_exception());
    }
}

void onRecordEnd(int, void* data) {
    auto* batch = static_cast<Batch*>(data);
    try {
        batch->endOfRecord();
    } catch (...) {
        batch->fault(std::current_exception());
    }
}

class Parser {
  public:
    explicit Parser(char separator) {
        csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL);
        csv_set_delim(&parser_, separator);
    }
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
    Parser parser(options.separator);
    // Fed a physical line at a time, so that a record and a fault are known by their line.
    std::string line;
    int number = 0;
    std::uint64_t bytesRead = 0;
    while (!batch.stopped() && std::getline(in, line)) {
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
    if (in.bad())
        batch.fail(number + 1, "the file could not be read on from here");
    if (!batch.stopped() && !parser.finish(batch))
        batch.fail(number, parser.error() + ": a quoted cell is never closed");
    return batch.finish();
}

void writeTemplate(std::ostream& out, char separator) {
    const PlotInputs example = examplePlot();
    std::vector<std::string> row;
    for (const auto& cell : example.cells)
        row.push_back(cell.value_or(""));
    std::string text;
    appendCsvRow(text, kInputColumnNames, separator);
    appendCsvRow(text, row, separator);
    out << text;
}

} // namespace tools::batch
