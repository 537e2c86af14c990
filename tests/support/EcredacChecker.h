#pragma once
// A simplified e-CredAc file of São Paulo (layout LASIMCA) checked against the published record
// layout, not against our writer (the state's validation program does not run here): CR LF
// lines in Windows-1252, each record its code first and its fields after "|", the closed
// records ending with one more "|" and the open ones not; each record's field count and forms
// (amounts with a comma and two decimals, rates with four, dates ddmmyyyy, counts as digits);
// the order 0000, 0001, 0150, 0300, 0990, 5001, the item groups (5315, an optional 5320, then
// 5325 and 5330 or 5350), 5990, 9001, 9900, 9990, 9999; the block counts and each 9900 against
// the records read (one 9900 for each code of the layout but 5990, a count of 0 too); each 5315 participant with its 0150 and each 5325 legal code with its 0300;
// the CNPJ and CPF check digits.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vx::test {

struct EcredacVerificacao {
    QStringList erros;            // one text per broken rule, with its line number
    QStringList linhas;           // the file's lines as read
    QList<QStringList> registros; // each line's fields, its code first

    bool ok() const { return erros.isEmpty(); }
    QString texto() const { return erros.join(QLatin1Char('\n')); }
    int contar(const QString &codigo) const;
    // The fields (code first) of the n-th record of the code (0-based); empty when none.
    QStringList registro(const QString &codigo, int n = 0) const;
    // The codes of the records in file order.
    QStringList codigos() const;
};

EcredacVerificacao verificarEcredac(const QByteArray &arquivo);

} // namespace vx::test
