#pragma once
// Tests of raw printer-port output read the stream the way the printer does.

#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>
#include <map>

namespace vx::test {

// What the printer makes of a stream: each character lands at the line (line feeds counted)
// and column (carriage return to 0, each character or blank one on, backspace one back) of
// the head; a blank moves without printing, so an overstrike keeps both marks in the cell.
// Escape sequences print nothing: ESC "!" n and ESC "C" n take one byte, PCL's ESC "(" …
// ends at its capital letter. The form's line 0 is the line of the set-up sequence.
struct Papel_Impressora {
    std::map<int, std::map<int, QString>> celulas; // printer line -> column -> marks
    std::map<int, QList<QByteArray>> controles;     // printer line -> escape sequences
    // Each text as sent after a carriage return, by where its first mark lands (overstruck
    // marks left out): texts that overlap in the grid stay apart here.
    std::map<int, std::map<int, QString>> textos;
    int linhaFormFeed = -1;

    explicit Papel_Impressora(const QByteArray &fluxo)
    {
        int linha = 0, coluna = 0;
        QString *texto = nullptr;
        for (qsizetype i = 0; i < fluxo.size(); ++i) {
            const char c = fluxo.at(i);
            if (c == '\r' || c == '\n')
                texto = nullptr;
            if (c == '\r') {
                coluna = 0;
            } else if (c == '\n') {
                ++linha;
            } else if (c == '\b') {
                coluna = std::max(0, coluna - 1);
            } else if (c == '\f') {
                linhaFormFeed = linha;
            } else if (c == '\x1b') {
                qsizetype fim = i + 1;
                if (fim < fluxo.size() && (fluxo.at(fim) == '!' || fluxo.at(fim) == 'C'))
                    fim += 1;
                else if (fim < fluxo.size() && fluxo.at(fim) == '(')
                    while (fim + 1 < fluxo.size() && !(fluxo.at(fim) >= 'A' && fluxo.at(fim) <= 'Z'))
                        ++fim;
                controles[linha].push_back(fluxo.mid(i, fim - i + 1));
                i = fim;
            } else if (c == ' ') {
                if (texto)
                    *texto += QLatin1Char(' ');
                ++coluna;
            } else {
                const bool sobreposta = i > 0 && fluxo.at(i - 1) == '\b';
                if (!texto)
                    texto = &textos[linha][coluna];
                if (!sobreposta)
                    *texto += QChar::fromLatin1(c);
                celulas[linha][coluna] += QChar::fromLatin1(c);
                ++coluna;
            }
        }
    }

    // The first marks of `largura` cells from a form line and column, blanks where empty.
    QString em(int linhaForm, int coluna, int largura) const
    {
        QString s;
        const auto l = celulas.find(linhaForm + 1);
        for (int k = 0; k < largura; ++k) {
            if (l == celulas.end() || !l->second.count(coluna + k))
                s += QLatin1Char(' ');
            else
                s += l->second.at(coluna + k).at(0);
        }
        return s;
    }
    QString celula(int linhaForm, int coluna) const
    {
        const auto l = celulas.find(linhaForm + 1);
        return l == celulas.end() || !l->second.count(coluna) ? QString() : l->second.at(coluna);
    }
    QString texto(int linhaForm, int coluna) const
    {
        const auto l = textos.find(linhaForm + 1);
        return l == textos.end() || !l->second.count(coluna) ? QString() : l->second.at(coluna).trimmed();
    }
    bool linhaVazia(int linhaForm) const { return !celulas.count(linhaForm + 1); }
};

} // namespace vx::test
