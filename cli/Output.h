// Standard output in blocks: answers collect in a buffer written out when it
// passes 64 KiB, at the end, or after every line when a person is at the
// terminal. A failed write (a full disk, a closed pipe) is remembered and
// ends the writing; the caller reports it once.
#pragma once

#include <string>
#include <string_view>

#include <moneda/CString.h>

class Output {
public:
    explicit Output(int fd, bool flushEachLine);
    ~Output();

    void Append(std::string_view bytes) { m_buffer.append(bytes); }
    void Append(char c) { m_buffer.push_back(c); }
    // The code page 1252 text in UTF-8.
    void AppendText(const CString& text);
    // A JSON string: quoted, with '"', '\\' and the control characters escaped.
    void AppendJsonString(std::string_view utf8);
    void AppendJsonText(const CString& text);

    // Ends the answer line.
    void EndLine();
    bool Flush();
    bool Failed() const { return m_failed; }

private:
    int m_fd;
    bool m_flushEachLine;
    bool m_failed = false;
    std::string m_buffer;
    std::string m_scratch;
};
