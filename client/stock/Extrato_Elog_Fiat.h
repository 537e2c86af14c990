#pragma once
// The extract file of the material a customer owns and the company billed back to it, for the
// customer's logistics operator (E-Log Fiat): fixed-width lines with no separators, Windows-1252,
// each ended by CR LF — one header ("TOP"), one detail line per billed row, one trailer ("FOO").
//
//   TExtrato_Elog_Fiat extrato;
//   extrato.Numero_de_Registros_Extrato = linhas.size() + 2;
//   extrato.Gravar_Cabecalho_Extrato(pasta);        // names, replaces and creates the file
//   for (const auto &linha : linhas) extrato.Gravar_Detalhe_Extrato(linha);
//   extrato.Gravar_Rodape_Extrato();
//
// A file that cannot be created or written throws std::runtime_error naming it.

#include "platform/format/Decimal.h"

#include <QDateTime>
#include <QString>

namespace Extrato_Elog_Fiat {

// The customer whose material it is: the first 8 digits of its CNPJ.
inline const QString kRaiz_CNPJ_Cliente = QStringLiteral("16701716");
// The company's supplier code at the customer.
constexpr int kCodigo_Fornecedor = 29159;

// One billed row of the selection.
struct Registro {
    QString Componente;
    QString Numero_de_Referencia;
    vx::Decimal Largura;
    QString Descricao;
    QString Danfe_Remessa;
    QString Faturado_por_Peca; // "S" or "N"
    vx::Decimal Qtde_Saida;
    QDateTime Data_da_NF_de_Venda;
    qint64 NF_Materia_Prima = 0;
    QString Conjunto;
    vx::Decimal Quantidade_Conjunto;
};

// A number field: the value rounded half up to a whole number, in its general text, left-padded
// with "0" to the width (a text that already fills it is written unchanged).
QString Formatar_Numero_Extrato(int Tamanho, const vx::Decimal &Valor);

// The lines, without their CR LF.
QString Linha_Cabecalho(const QDateTime &Momento, int Numero_de_Registros);
QString Linha_Detalhe(const Registro &Linha);
QString Linha_Rodape(int Numero_de_Registros);

} // namespace Extrato_Elog_Fiat

class TExtrato_Elog_Fiat {
public:
    QString Nome_Arquivo;            // full path of the file being written
    int Numero_de_Registros_Extrato = 0; // lines of the file: detail lines + 2

    // Takes the current moment (vx::now()) for the name and the header, deletes an older file
    // of that name in Pasta, creates the file and writes the header.
    void Gravar_Cabecalho_Extrato(const QString &Pasta);
    void Gravar_Detalhe_Extrato(const Extrato_Elog_Fiat::Registro &Linha);
    void Gravar_Rodape_Extrato();

private:
    void Gravar(const QString &Linha, bool Novo);
};
