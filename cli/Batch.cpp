#include "Batch.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "LineReader.h"
#include "Output.h"
#include "SystemErrors.h"
#include <moneda/Codepage1252.h>
#include <moneda/moneda.h>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The verdicts of a check, with the end of the line that a verdict alone
// makes, padded to be written as one block.
constexpr char kVerdicts[2][16] = {"inválido\n", "válido\n"};
constexpr std::size_t kVerdictSizes[2] = {std::string_view(kVerdicts[0]).size(),
                                          std::string_view(kVerdicts[1]).size()};

// An answer has no blanks at its edges: the library's words begin with one
// that its own callers rely on, and at the edge of a field it would only get
// in the way of a script.
std::string_view WithoutEdgeBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

class Answerer {
public:
    Answerer(const Subcommand& subcommand, const BatchOptions& options, Output& out,
             const char* unit)
        : m_subcommand(subcommand),
          m_json(options.json),
          m_out(out),
          m_unit(unit),
          m_names(subcommand.ResultNames()),
          m_valueCount(std::min<std::size_t>(m_names.size(), Answer::kMaxValues)),
          m_utf8(subcommand.AnswersInUtf8()),
          m_maxFields(std::min(static_cast<std::size_t>(subcommand.MaxFields()), kFieldsHeld)) {
        // Room for the words to be written in place; each line empties the
        // values and keeps it.
        for (std::string& value : m_answer.values) value.reserve(kHolguraEnLetras);
    }

    // `bytes` tells what the line's bytes are (ScanLine). Written into the
    // loop that reads the lines; what few lines need is kept apart.
    [[gnu::always_inline]] void Line(std::size_t number, std::string_view utf8, LineBytes bytes) {
        m_number = number;
        std::size_t count = 1;
        if (bytes.ascii && !bytes.tab) {  // the usual line: one field, as it is
            m_fields[0] = utf8;
        } else if ((count = SplitFields(utf8, bytes)) == 0) {
            return;
        }

        m_answer.error.clear();
        for (std::size_t i = 0; i < m_valueCount; ++i) m_answer.values[i].clear();
        m_answer.valid = -1;
        m_answer.verdictOnly = false;
        m_subcommand.Respond({{m_fields.data(), count}, utf8}, m_answer);
        if (!m_answer.error.empty()) return Bad(m_answer.error);
        if (m_answer.valid == 0) m_anyInvalid = true;
        m_json ? WriteJson(utf8) : WritePlain();
    }

    // A line that got no answer, with the reason.
    [[gnu::noinline]] void Bad(const std::string& message) {
        std::fprintf(stderr, "moneda: %s %zu: %s\n", m_unit, m_number, message.c_str());
        m_anyBad = true;
        m_out.EndLine();
    }
    void SetNumber(std::size_t number) { m_number = number; }

    int Status() const { return m_anyBad || m_anyInvalid ? kExitSomeBadOrInvalid : kExitAllGood; }

private:
    // The fields of any other line, in code page 1252; 0 for a bad line,
    // reported.
    [[gnu::noinline]] std::size_t SplitFields(std::string_view utf8, LineBytes bytes) {
        std::string_view text = utf8;
        if (!bytes.ascii) {
            LecturaUtf8 read = Utf8ATexto(utf8);
            if (!read) {
                Bad(EncodingMessage(read));
                return 0;
            }
            m_converted = std::move(read.texto);
            text = m_converted.View();  // a tab is the same byte in both
        }
        std::size_t count = 0, from = 0;
        for (;;) {
            const std::size_t tab = text.find('\t', from);
            if (count == m_maxFields) {
                Bad("demasiados campos separados por tabuladores (como mucho " +
                    std::to_string(m_maxFields) + ")");
                return 0;
            }
            m_fields[count++] = text.substr(from, tab - from);
            if (tab == std::string_view::npos) return count;
            from = tab + 1;
        }
    }

    static std::string EncodingMessage(const LecturaUtf8& read) {
        char where[160];
        if (read.estado == LecturaUtf8::sinLugar) {
            std::snprintf(where, sizeof where,
                          "el carácter U+%04X (byte %zu) no cabe en la página de códigos 1252",
                          static_cast<unsigned>(read.caracter), read.posicion + 1);
        } else {
            std::snprintf(where, sizeof where, "bytes que no son UTF-8 (byte %zu)",
                          read.posicion + 1);
        }
        return where;
    }

    // The number of values the line is answered with.
    std::size_t ValueCount() const { return m_answer.verdictOnly ? 0 : m_valueCount; }

    // The answer line, its end included.
    [[gnu::always_inline]] void WritePlain() {
        bool first = true;
        const std::size_t count = ValueCount();
        if (m_answer.valid >= 0) {
            const int valid = m_answer.valid > 0 ? 1 : 0;
            if (count == 0) {
                m_out.AppendBlock(kVerdicts[valid], kVerdictSizes[valid]);
                return m_out.LineEnded();
            }
            m_out.AppendBlock(kVerdicts[valid], kVerdictSizes[valid] - 1);
            first = false;
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (!first) m_out.Append('\t');
            const std::string_view value = WithoutEdgeBlanks(m_answer.values[i]);
            m_utf8 ? m_out.Append(value) : m_out.AppendText(value);
            first = false;
        }
        m_out.EndLine();
    }

    [[gnu::noinline]] void WriteJson(std::string_view utf8) {
        m_out.Append("{\"entrada\":");
        m_out.AppendJsonString(utf8);
        for (std::size_t i = 0; i < ValueCount(); ++i) {
            m_out.Append(",\"");
            m_out.Append(m_names[i]);
            m_out.Append("\":");
            const std::string_view value = WithoutEdgeBlanks(m_answer.values[i]);
            m_utf8 ? m_out.AppendJsonString(value) : m_out.AppendJsonText(value);
        }
        if (m_answer.valid >= 0)
            m_out.Append(m_answer.valid ? ",\"valido\":true" : ",\"valido\":false");
        m_out.Append('}');
        m_out.EndLine();
    }

    const Subcommand& m_subcommand;
    bool m_json;
    Output& m_out;
    const char* m_unit;  // "línea" or "argumento", for the messages
    std::vector<const char*> m_names;
    std::size_t m_valueCount;  // of m_names
    bool m_utf8;
    static constexpr std::size_t kFieldsHeld = 4;
    std::array<std::string_view, kFieldsHeld> m_fields;
    std::size_t m_maxFields;
    CString m_converted;  // the line in code page 1252, when it is not ASCII
    Answer m_answer;
    std::size_t m_number = 0;
    bool m_anyBad = false, m_anyInvalid = false;
};

int Finish(const Answerer& answerer, Output& out) {
    if (!out.Flush()) {
        std::fprintf(stderr, "moneda: no se pudo escribir la salida: %s\n",
                     SystemErrorText(out.Errno()));
        return kExitSomeBadOrInvalid;
    }
    return answerer.Status();
}

}  // namespace

int AnswerValues(const Subcommand& subcommand, const std::vector<std::string>& values,
                 const BatchOptions& options) {
    Output out(STDOUT_FILENO, false);
    Answerer answerer(subcommand, options, out, "argumento");
    for (std::size_t i = 0; i < values.size() && !out.Failed(); ++i)
        answerer.Line(i + 1, values[i], ScanLine(values[i]));
    return Finish(answerer, out);
}

int AnswerStream(const Subcommand& subcommand, int fd, const BatchOptions& options) {
    Output out(STDOUT_FILENO, isatty(fd) || isatty(STDOUT_FILENO));
    Answerer answerer(subcommand, options, out, "línea");
    LineReader reader(fd);
    std::string_view line;
    LineBytes bytes{};
    for (std::size_t number = 1; !out.Failed(); ++number) {
        const LineReader::Result result = reader.Next(line, bytes);
        if (result == LineReader::Result::end) break;
        if (result == LineReader::Result::error) {
            std::fprintf(stderr, "moneda: error al leer la entrada: %s\n",
                         SystemErrorText(reader.Errno()));
            out.Flush();
            return kExitSomeBadOrInvalid;
        }
        if (result == LineReader::Result::tooLong) {
            answerer.SetNumber(number);
            answerer.Bad("línea de más de " + std::to_string(LineReader::kMaxLine) + " bytes");
            continue;
        }
        if (number == 1 && line.starts_with(kByteOrderMark)) {
            line.remove_prefix(kByteOrderMark.size());
            bytes = ScanLine(line);
        }
        answerer.Line(number, line, bytes);
    }
    return Finish(answerer, out);
}
