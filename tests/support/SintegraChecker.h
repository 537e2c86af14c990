#pragma once
// A Sintegra file checked against the position tables of the Convênio ICMS 57/95 manual (the
// states' validator is a desktop program that does not run here), not against our writer:
// every line 126 characters and CR LF in Windows-1252; the record types in ascending order,
// one 10 and one 11 first, 90 last; each field's positions and numeric fields digits only
// (a CNPJ field may hold the letters of the alphanumeric CNPJ); dates valid, those of 50, 51
// and 70 within record 10's period; record 10's CNPJ check digits; record 90's counts and
// its "99" total; each 54 with its 50 and each product code of a 54 or 74 with a 75 whose
// validity covers its date.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vx::test {

struct SintegraVerificacao {
    QStringList erros; // one text per broken rule, with its line number
    QStringList linhas;

    bool ok() const { return erros.isEmpty(); }
    QString texto() const { return erros.join(QLatin1Char('\n')); }
    int contar(const QString &tipo) const;
};

SintegraVerificacao verificarSintegra(const QByteArray &arquivo);

} // namespace vx::test
