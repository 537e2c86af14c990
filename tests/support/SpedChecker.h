#pragma once
// An EFD ICMS/IPI file checked as the tax authority's validator checks its structure, written
// from the published layout (Guia Prático da EFD ICMS/IPI), not from our writer: the file's
// bytes (Windows-1252, no byte-order mark, CR LF), each register's field count and field
// forms, the register order and hierarchy, the block openings' IND_MOV, the closing counts,
// the COD_VER of the period, the documents' participants against 0150, block E's adjustment
// codes and the validator's sums of its balances and payments, block G's assets against 0300,
// its participants against 0150 and its index of eight decimals and, when block 9 is there, its 9900 lines and the file total.
// The validator itself (a desktop Java program) does not run here.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vx::test {

// A written file's bytes; empty when it cannot be read.
QByteArray lerArquivo(const QString &caminho);

struct SpedVerificacao {
    QStringList erros;                // one text per broken rule, with its line number
    QList<QStringList> registros;     // each line's fields, REG first

    bool ok() const { return erros.isEmpty(); }
    QString texto() const { return erros.join(QLatin1Char('\n')); }
    int contar(const QString &reg) const;
    // The fields (REG first) of the n-th line of the register (0-based); empty when none.
    QStringList registro(const QString &reg, int n = 0) const;
};

SpedVerificacao verificarEfdIcmsIpi(const QByteArray &arquivo);

// CNPJ and CPF check digits (a CNPJ's characters count as their code minus 48, so the
// alphanumeric CNPJ is checked by the same rule).
bool cnpjValido(const QString &cnpj);
bool cpfValido(const QString &cpf);

// An EFD Contribuições file (layouts 002 and 003, periods up to 2016) checked as its validator
// checks the structure, written from the published Guia Prático da EFD-Contribuições: the bytes
// and line form, known registers with their field counts, the blocks in the order 0, A, C, D, F,
// M, 1, 9 with each child under its parent, dates DDMMYYYY and amounts with a decimal comma, the
// COD_VER of the period, the X001 indicators against the block's content, each X990, 9900, 9990
// and 9999 against the lines, the CNPJ and CPF check digits (0000, 0140, 0150, C010, D010), each
// COD_PART of blocks C and D with its 0150 and each C110 COD_INF with its 0450; no negative
// item PIS or COFINS (C170, C501, C505) and never more than the document's; A990 and C990
// plainly, 0990, D990, F990, M990 and 1990 in nine digits; one 9900 for each register of the
// layout's list of 94 (9900 of 9900 97, 9990 100).
SpedVerificacao verificarEfdContribuicoes(const QByteArray &arquivo);

// An ECD file (SPED Contábil) checked as its validator checks the structure, written from the
// published layout (Manual de Orientação do Leiaute da ECD): the bytes and line form, known
// registers, the blocks in the order 0, I, J, 9 with their opening first and closing last, and
// the count rules (each x990, each 9900 against the real count of its register, 9990, 9999 and
// the QTD_LIN of the opening and closing terms against the file's lines). For layouts 3.00 and
// 4.00 (periods from 2014) also each register's field count, dates DDMMYYYY and amounts with a
// decimal comma; earlier layouts only the frame and the counts. Every I200's amount must equal
// the sum of its I250 debit lines and that of its credit lines. exigir0000 false skips the rule
// that the file opens with 0000.
SpedVerificacao verificarEcd(const QByteArray &arquivo, bool exigir0000 = true);

// An FCONT file checked as its validator checks the structure, written from the published FCONT
// layout (Manual de Orientação do FCONT), not from our writer: the bytes and line form, each
// register's field count, blocks 0, I, J, M, 9 in order with their opening first and closing
// last, each x990 against its block's lines, the 9900 lines against the real counts, 9990 and
// 9999; dates DDMMYYYY, amounts with a decimal comma, and in each I155 and M025 the final amount
// and side equal to the opening plus or minus the debits and credits by their sides.
SpedVerificacao verificarFcont(const QByteArray &arquivo);

// Block I of a MANAD file with its count lines, checked from the published MANAD layout (Manual
// Normativo de Arquivos Digitais), not from our writer: the bytes (Windows-1252, CR LF), lines
// that begin with the register code, the closing bar on I001 to I250 only, each register's field
// count, I001 first and I990 after the block's last line, I990 against the block's lines (the
// count lines not counted), each 9900 against the real count of its register, dates DDMMYYYY,
// months MMYYYY, amounts with a decimal comma, each I150's final balance against its opening and
// movements, and per entry number the I200 debits equal to the credits.
SpedVerificacao verificarManad(const QByteArray &arquivo);

} // namespace vx::test
