#include "tools/trench-batch/batch_runner.h"

#include "tools/trench-batch/plot_designer.h"

#include <csv.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace tools::batch {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A cell is quoted only when it must be: a comma, a quote or a line break in it.
void writeCell(std::ostream& out, std::string_view cell) {
    if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
        out << cell;
        return;
    }
    std::string quoted(2 * cell.size() + 2, '\0');
    quoted.resize(csv_write(quoted.data(), quoted.size(), cell.data(), cell.size()));
    out << quoted;
}

void writeCsvRow(std::ostream& out, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out << ',';
        writeCell(out, cells[i]);
    }
    out << '\n';
}

std::vector<std::string> outputHeader() {
    std::vector<std::string> names{"plot"};
    names.insert(names.end(), kFigureNames.begin(), kFigureNames.end());
    names.insert(names.end(), {"advice", "warnings", "error"});
    return names;
}

std::vector<std::string> outputCells(const std::string& plot, const PlotResult& r) {
    std::vector<std::string> cells{plot};
    cells.insert(cells.end(), r.figures.begin(), r.figures.end());
    std::string warnings;
    for (const auto& w : r.warnings)
        warnings += (warnings.empty() ? "" : std::string(kMessageSeparator)) + w;
    cells.insert(cells.end(), {r.advice, warnings, r.error});
    return cells;
}

void writeJsonRow(std::ostream& out, const std::vector<std::string>& names,
                  const std::vector<std::string>& cells) {
    Json row = Json::object();
    for (std::size_t i = 0; i < names.size(); ++i)
        row[names[i]] = cells[i];
    out << row.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

bool namesAnyColumn(const std::vector<std::string>& names) {
    for (const auto& name : names)
        if (inputColumnNamed(trimmed(name)))
            return true;
    return false;
}

// Receives libcsv's records: the first is the header, each one after it a plot.
class Batch {
  public:
    Batch(std::ostream& out, OutputFormat format) : out_(out), format_(format) {}

    void field(std::string_view text) { record_.emplace_back(text); }

    void endOfRecord() {
        std::vector<std::string> record = std::move(record_);
        record_.clear();
        if (!outcome_.fileError.empty())
            return;
        if (columns_.empty())
            return readHeader(record);
        designRecord(record);
    }

    void fail(int line, std::string_view reason) {
        if (outcome_.fileError.empty())
            outcome_.fileError = "line " + std::to_string(line) + ": " + std::string(reason);
    }
    bool failed() const { return !outcome_.fileError.empty(); }
    void setLine(int line) { line_ = line; }

    BatchOutcome finish() {
        if (!failed() && columns_.empty())
            fail(1, "no header: the file is empty");
        if (failed())
            outcome_.status = kUnreadableFile;
        else if (outcome_.failedPlots > 0)
            outcome_.status = kSomePlotFailed;
        return outcome_;
    }

  private:
    void readHeader(const std::vector<std::string>& names) {
        std::vector<InputColumn> columns;
        if (!namesAnyColumn(names))
            return fail(line_, "no header: the first line names no known column");
        for (const auto& spelled : names) {
            const std::string name = trimmed(spelled);
            const auto column = inputColumnNamed(name);
            if (!column)
                return fail(line_, "unknown column name \"" + name + "\"");
            for (InputColumn seen : columns)
                if (seen == *column)
                    return fail(line_, "repeated column name \"" + name + "\"");
            columns.push_back(*column);
        }
        columns_ = std::move(columns);
        if (format_ == OutputFormat::Csv)
            writeCsvRow(out_, outputHeader());
    }

    void designRecord(const std::vector<std::string>& cells) {
        if (cells.size() > columns_.size())
            return fail(line_, "the row has " + std::to_string(cells.size()) + " cells but the header has " +
                                   std::to_string(columns_.size()));
        ++outcome_.plots;
        PlotInputs inputs;
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (!cells[i].empty())
                inputs[columns_[i]] = cells[i];
        const std::string plot = inputs[InputColumn::Plot].value_or(std::to_string(outcome_.plots));
        PlotResult result;
        if (cells.size() < columns_.size())
            result.error = "the row has " + std::to_string(cells.size()) + " cells but the header has " +
                           std::to_string(columns_.size());
        else
            result = designPlot(inputs);
        if (result.failed())
            ++outcome_.failedPlots;
        if (format_ == OutputFormat::Csv)
            writeCsvRow(out_, outputCells(plot, result));
        else
            writeJsonRow(out_, outputHeader(), outputCells(plot, result));
    }

    std::ostream& out_;
    OutputFormat format_;
    std::vector<InputColumn> columns_;
    std::vector<std::string> record_;
    int line_ = 0;
    BatchOutcome outcome_;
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

BatchOutcome runBatch(std::istream& in, std::ostream& out, OutputFormat format) {
    Batch batch(out, format);
    Parser parser;
    // Fed a physical line at a time, so that a record and a fault are known by their line.
    std::string line;
    int number = 0;
    while (!batch.failed() && std::getline(in, line)) {
        ++number;
        if (number == 1 && line.starts_with(kByteOrderMark))
            line.erase(0, kByteOrderMark.size());
        if (!in.eof())
            line += '\n';
        batch.setLine(number);
        if (!parser.parse(line, batch))
            batch.fail(number, parser.error());
    }
    if (!batch.failed() && !parser.finish(batch))
        batch.fail(number, parser.error() + ": a quoted cell is never closed");
    return batch.finish();
}

void writeTemplate(std::ostream& out) {
    const PlotInputs example = examplePlot();
    std::vector<std::string> header(kInputColumnNames.begin(), kInputColumnNames.end());
    std::vector<std::string> row;
    for (const auto& cell : example.cells)
        row.push_back(cell.value_or(""));
    writeCsvRow(out, header);
    writeCsvRow(out, row);
}

} // namespace tools::batch
