#include "report/TextLinesFile.h"

#include "report/WholeFile.h"

namespace ostrel {

TextLines ReadTextLines(const QString& path) {
    TextLines read;
    const FileBytes file = ReadWholeFile(path, kMostTextLinesFileBytes);
    if (!file.Error.isEmpty()) {
        read.Error = file.Error;
        return read;
    }
    DecodedText text = DecodeText(file.Bytes);
    read.Lines = SplitLines(text.Text);
    read.Encoding = text.Encoding;
    return read;
}

QString WriteTextLines(const QString& path, const QStringList& lines, TextEncoding encoding) {
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return WriteWholeFile(path, EncodeText(text, encoding));
}

QString WriteTextLines(const QString& path, const QStringList& lines) {
    // A file that cannot be read has no bytes here, which is ANSI.
    const TextEncoding encoding =
        DecodeText(ReadWholeFile(path, kMostTextLinesFileBytes).Bytes).Encoding;
    return WriteTextLines(path, lines, encoding);
}

QStringList SplitLines(const QString& text) {
    QStringList lines;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(current);
            current.clear();
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else {
            current.append(c);
        }
    }
    if (!current.isEmpty()) lines.append(current);
    return lines;
}

QString OneLine(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

}  // namespace ostrel
