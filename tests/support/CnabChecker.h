#pragma once
// Bank remittance files checked against the published layouts, not against our writer or its
// layout rows: Itaú's CNAB 400 collection remittance (header 0, details 1, message records 2,
// trailer 9; 400 characters, the sequence at 395-400) and FEBRABAN's CNAB 240 payment remittance
// (file header 0, batches of header 1, segments J or O and trailer 5, file trailer 9; 240
// characters). Every line ends in CR LF, in Windows-1252. Checked: lengths, record types and
// their order, sequences, dates, numeric fields, the batch and file trailers' counts and total,
// and each bar code's check digit. Also the slips themselves, as the FEBRABAN layouts build
// them: a bank slip's typeable line from its parts and a utility bill's.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace vx::test {

struct CnabDetalhe {
    QString segmento;       // "1" in a CNAB 400 file; "J" or "O" in a CNAB 240 one
    QString usoDaEmpresa;   // CNAB 400: 38-62; CNAB 240: "seu número"
    QString codigoDeBarras; // CNAB 240
    qint64 valorCentavos = 0;
    QDate vencimento;
};

struct CnabLote {
    QString formaDeLancamento; // 12-13 of the batch header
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

// The 47-digit typeable line of a bank slip: bank, due date, value in cents and the 25 digits
// of the bank's free field, each field with its modulo-10 digit and the bar code's modulo-11.
QString boletoLinhaDigitavel(const QString &banco, const QDate &vencimento, qint64 centavos, const QString &campoLivre);
// The 44-digit bar code of that slip.
QString boletoCodigoDeBarras(const QString &banco, const QDate &vencimento, qint64 centavos, const QString &campoLivre);
// The 48-digit line of a utility bill (segment digit, value kind 6-9, value, the 29 digits of the
// company and its free field): each block of eleven closed by its digit, by modulo 10 for kinds 6
// and 7, by modulo 11 for 8 and 9.
QString arrecadacaoLinhaDigitavel(char segmento, char identificacao, qint64 centavos, const QString &empresaELivre);
QString arrecadacaoCodigoDeBarras(char segmento, char identificacao, qint64 centavos, const QString &empresaELivre);

bool boletoDigitoValido(const QString &codigoDeBarras);
bool arrecadacaoDigitoValido(const QString &codigoDeBarras);

} // namespace vx::test
