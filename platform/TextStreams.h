#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <memory>

namespace tvx {

// Lines of a text file already read whole. A line ends at CR LF, LF or a lone CR;
// the last line needs no line end.
class TextReader {
public:
    TextReader(QString fileName, QString text);

    QString Readline();
    void Skipline();
    bool AtEndOfStream() const { return position_ >= text_.size(); }
    void Close() {}

    const QString& fileName() const { return fileName_; }

private:
    QStringView NextLine();

    QString fileName_;
    QString text_;
    qsizetype position_ = 0;
};

// A text file written in the game's code page with CR LF after every line. The
// target is replaced only by Close(): a writer dropped before that, or one whose
// writing failed, leaves an existing file exactly as it was.
class TextWriter {
public:
    TextWriter(QString fileName, const QString& hostPath);
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;
    ~TextWriter();

    void Writeline(QStringView line);
    void Close();

private:
    void Flush();
    [[noreturn]] void Fail();

    QString fileName_;
    std::unique_ptr<QSaveFile> file_;
    QString pending_;
};

}  // namespace tvx
