#pragma once
// Bank remittance files checked against layouts that did not come from our writer: each line is
// parsed with the record layout of its bank and record type that the npm package
// @banco-br/cnab_yaml 2.1.0 ships (cnab400/<bank>/remessa/*.yml, cnab240/<bank>/..., the
// generic FEBRABAN form where the bank has none): every field's positions, its picture (digits
// in a 9 field, a valid date where a date format is given) and the fixed values of record types,
// segments, literals and fillers. What a layout cannot say is checked here: lengths and CR LF
// (Windows-1252), the record order, sequence numbers, batch numbers, the trailers' counts and
// totals. Bank slips and utility bills are judged by @brazilian-utils/brazilian-utils
// (isValidBoleto, getBoletoInfo), run by Node.js.
//
// Where the package is wrong or silent, CnabChecker.cpp says so field by field: fields whose
// positions and picture disagree in length are not checked, Itaú's CNAB 400 message record and
// the payment segment O have no layout there.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vx::test {

// Why the bank-file checkers cannot run (a package not fetched, Node.js missing), or an empty
// text; for VX_CHECKER_OR_SKIP.
QString cnabCheckersAusentes();

struct CnabDetalhe {
    QString segmento;       // "1" in a CNAB 400 file; "J" or "O" in a CNAB 240 one
    QString usoDaEmpresa;   // CNAB 400 uso_empresa; CNAB 240 seu_numero
    QString codigoDeBarras; // CNAB 240
    qint64 valorCentavos = 0;
    QDate vencimento;
};

struct CnabLote {
    QString formaDeLancamento; // forma_pagamento of the batch header
    std::vector<CnabDetalhe> detalhes;
    qint64 totalCentavos = 0;
};

struct CnabVerificacao {
    QStringList erros; // one text per broken rule, with its line number
    QStringList linhas;
    std::vector<CnabDetalhe> detalhes; // CNAB 400
    int mensagens = 0;                 // CNAB 400 message records
    std::vector<CnabLote> lotes;       // CNAB 240

    bool ok() const { return erros.isEmpty(); }
    QString texto() const { return erros.join(QLatin1Char('\n')); }
};

CnabVerificacao verificarCnab400Itau(const QByteArray &arquivo);
CnabVerificacao verificarCnab240Pagamentos(const QByteArray &arquivo);

// What @brazilian-utils/brazilian-utils reads out of a slip's typeable line or bar code.
struct BoletoLido {
    bool valido = false; // isValidBoleto
    qint64 centavos = 0;
    QDate vencimento; // none on a utility bill
    QString banco;    // empty on a utility bill
};
// Each value judged by the package in one run of Node.js; nothing when it cannot run.
std::optional<std::vector<BoletoLido>> lerBoletos(const QStringList &valores);

// The 44-digit bar code a typeable line stands for (a bank slip's 47 digits or a utility bill's
// 48): its digits moved back into place, the fields' own check digits left out.
QString codigoDeBarrasDaLinha(const QString &linhaDigitavel);

} // namespace vx::test
