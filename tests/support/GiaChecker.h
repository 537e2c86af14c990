#pragma once
// A GIA-SP pre-formatted file (".PRF", layout 0210 of the São Paulo electronic declaration)
// checked against the published record table, not against our writer (the Nova GIA program
// that validates it is a Windows program that does not run here): CR LF lines in Windows-1252,
// each record type at its length with its fields at their positions (numeric fields digits
// only, dates yyyymmdd, months 01-12); one 01 then one 05, the CFOP records (10, each with its
// 14s and each 14 with its 18s) before the occurrences (20, each with its 25s, 26s and 27s);
// every count of a record against the records that follow it; and the program's own checks of
// the CNPJ check digits and of the São Paulo state registrations' two check digits.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vx::test {

struct GiaVerificacao {
    QStringList erros; // one text per broken rule, with its line number
    QStringList linhas;

    bool ok() const { return erros.isEmpty(); }
    QString texto() const { return erros.join(QLatin1Char('\n')); }
    int contar(const QString &tipo) const;
    // The field of a line at its published position (1-based) and length.
    static QString campo(const QString &linha, int posicao, int tamanho) { return linha.mid(posicao - 1, tamanho); }
};

GiaVerificacao verificarGia(const QByteArray &arquivo);

// The check digits of a São Paulo state registration of industry or trade (12 digits).
bool inscricaoSPValida(const QString &inscricao);

} // namespace vx::test
