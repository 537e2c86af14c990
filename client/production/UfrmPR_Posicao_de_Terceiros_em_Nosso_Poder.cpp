/*
 * Lists other parties' materials that the company holds and still has to give back. The window
 * itself adds no behaviour: a constant descriptor hands the base class the titles, the columns,
 * the function that builds the SQL and the one that prints. The SQL has a half for goods kept as
 * lots, measured by lot balance, and an optional half for goods received without a lot, measured
 * by quantity received less quantity returned. Both halves yield the same columns, which are the
 * ones declared in kCampos.
 */
#include "client/production/UfrmPR_Posicao_de_Terceiros_em_Nosso_Poder.h"

#include "client/production/Producao_Relatorios.h"
#include "client/production/Producao_Sql.h"
#include "client/production/UrptPR_Posicao_de_Terceiros.h"
#include "client/shell/Consultas.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/WindowRegistry.h"

namespace Posicao_Terceiros_em_Nosso_Poder {

using FT = vx::FieldType;

// The balance is an exact decimal, as every quantity of lots is.
constexpr vx::FieldRow kCampos[] = {
    {"Nome_Fantasia", "Beneficiador", FT::String},
    {"ID_Terceiro", "Terceiro", FT::Integer, 0, 0, vx::Hidden},
    {"NF_Entrada", "NF Entrada", FT::Integer},
    {"Data_Emissao", "Dt. Emissão NF", FT::DateTime},
    {"Lote_Pai", "Lote Pai", FT::String, 8},
    {"Descricao_Lote", "Descrição", FT::String},
    {"Descricao_Entrada_Saida", "Descrição CFOP", FT::String, 50},
    {"Saldo_Total", "Saldo à Devolver", FT::BCD, 18, 3},
};

// The entries are matched by position, so their order is fixed by TPosicao_de_Terceiros.
// Saldo_Total is named here, in kCampos and as an alias in both halves of the statement; a rename
// has to reach all of them.
const TPosicao_de_Terceiros kEm_Nosso_Poder{
    "TfrmPR_Posicao_de_Terceiros_em_Nosso_Poder",
    "Posição de Terceiros (Materiais  de Terceiros em Nosso Poder)",
    kCampos,
    "Saldo_Total",
    "Total_a_Devolver",
    "Qtde. Total à Devolver: ",
    &TfrmPR_Posicao_de_Terceiros_em_Nosso_Poder::Sentenca_Materiais_de_Terceiros_em_Nosso_Poder,
    &Imprimir_Posicao_de_Terceiros<TrptPR_Posicao_de_Terceiros_em_Nosso_Poder>,
};

} // namespace Posicao_Terceiros_em_Nosso_Poder

// The descriptor sits at namespace scope and lasts for the whole run, so it outlives each window
// built on it.
TfrmPR_Posicao_de_Terceiros_em_Nosso_Poder::TfrmPR_Posicao_de_Terceiros_em_Nosso_Poder(QWidget *owner)
    : TfrmPR_Posicao_de_Terceiros(owner, Posicao_Terceiros_em_Nosso_Poder::kEm_Nosso_Poder)
{
}

// An ID_Terceiro of 0 selects all third parties, since each half tests "0 = 0 or ..."; another
// value keeps that one alone. Somente_com_Lote drops the half without lots.
QString TfrmPR_Posicao_de_Terceiros_em_Nosso_Poder::Sentenca_Materiais_de_Terceiros_em_Nosso_Poder(int ID_Empresa, int ID_Terceiro,
                                                                                                 bool Somente_com_Lote)
{
    // The markers are filled by one arg call, so inserted text is not searched again for markers.
    // Lots owned by the company's own third-party record are left out, as are those with no
    // balance: children holding 1200.000, 800.500 and 0 give one row of 2000.500. Grouping by the
    // parent's series and number keeps two parents apart even when invoice and description agree.
    // The inner join on the parent drops a lot whose first parent is not found, while the left
    // join keeps one without an entry operation.
    const QString empresa = vx::sqlNumber(ID_Empresa);
    // Third parties' lots here, summed per received lot (the first parent of each child lot):
    // a customer's coil cut into child lots is one row of what remains of it.
    QString sql = QStringLiteral(
        "Select T.Nome_Fantasia, L.Proprietario_Lote as ID_Terceiro, P.Nota_Fiscal_Recebimento as NF_Entrada,"
        " P.Data_Emissao_NF_Recebimento as Data_Emissao, %1 as Lote_Pai, P.Descricao_Lote, ES.Descricao_Entrada_Saida,"
        " Cast(Sum(S.Saldo_Atual_Lote) as decimal(18,3)) as Saldo_Total"
        " From CE_Lote_Saldo S"
        " Inner Join CE_Lote L On L.ID_Empresa = S.ID_Empresa and L.Serie_Lote = S.Serie_Lote and L.ID_Lote = S.ID_Lote"
        " Inner Join PG_Terceiro T On T.ID_Terceiro = L.Proprietario_Lote"
        " Inner Join CE_Lote P On P.ID_Empresa = L.ID_Empresa and P.Serie_Lote = L.Primeiro_Lote_Pai_Serie_Lote"
        " and P.ID_Lote = L.Primeiro_Lote_Pai_ID_Lote"
        " Left Join PG_Entrada_Saida ES On ES.ID_Empresa = P.ID_Empresa and ES.ID_Entrada_Saida = P.ID_Operacao_Entrada"
        " Where S.ID_Empresa = %2 and S.Saldo_Atual_Lote > 0 and L.Proprietario_Lote <> %3"
        " and (%4 = 0 or L.Proprietario_Lote = %4)"
        " Group By T.Nome_Fantasia, L.Proprietario_Lote, P.Nota_Fiscal_Recebimento, P.Data_Emissao_NF_Recebimento,"
        " P.Serie_Lote, P.ID_Lote, P.Descricao_Lote, ES.Descricao_Entrada_Saida")
                      .arg(Numero_de_Lote_Producao(QStringLiteral("P.Serie_Lote"), QStringLiteral("P.ID_Lote")), empresa,
                           vx::sqlNumber(Retornar_Terceiro_Empresa_Atual()), vx::sqlNumber(ID_Terceiro));
    if (Somente_com_Lote)
        return sql;

    // Goods without lot received under a return-expected operation, not on an invoice the
    // company issued itself, while the invoices made from return requests naming the receipt
    // item do not add up to what came in.
    const QString devolvido = QStringLiteral(
        "IsNull((Select Sum(FI.Quantidade_Item_Fat) From FA_Nota_Fiscal_Item FI"
        " Inner Join FA_Nota_Fiscal FN On FN.ID_Serie = FI.ID_Serie and FN.ID_Nota_Fiscal = FI.ID_Nota_Fiscal"
        " Inner Join FA_Solicitacao_NF_Item SI On SI.ID_Solicitacao_NF = FI.ID_Solicitacao_NF"
        " and SI.ID_Solicitacao_NF_Item = FI.ID_Solicitacao_NF_Item"
        " Where FN.ID_Status_Faturamento In (2, 3) and SI.ID_Recebimento = RI.ID_Recebimento"
        " and SI.ID_Recebimento_Item = RI.ID_Recebimento_Item), 0)");
    // A Union needs the same columns in the same order as the first half, hence the empty
    // Lote_Pai. The returned sum is used twice, for the balance and for the filter, so the two
    // cannot drift apart: 100 received and 40 returned shows 60, and 100 returned fails "100 <
    // 100" and drops the item. Its IsNull matters: without it, an item with no return would
    // compare with null and vanish. Items that carry a lot series are excluded, because their
    // balance belongs to the first half. The operations' text lands inside In ( ), so it must be
    // valid there.
    sql += QStringLiteral(
               " Union"
               " Select T.Nome_Fantasia, R.ID_Terceiro, R.Nota_Fiscal_Receb as NF_Entrada, R.Data_Emissao_NF_Receb as Data_Emissao,"
               " '' as Lote_Pai, D.Descricao_Produto as Descricao_Lote, ES.Descricao_Entrada_Saida,"
               " Cast(RI.Quantidade_Recebida - %1 as decimal(18,3)) as Saldo_Total"
               " From CO_Recebimento_Item RI"
               " Inner Join CO_Recebimento R On R.ID_Recebimento = RI.ID_Recebimento"
               " Inner Join PG_Terceiro T On T.ID_Terceiro = R.ID_Terceiro"
               " Left Join CE_Produto D On D.ID_Produto = RI.ID_Produto"
               " Left Join PG_Entrada_Saida ES On ES.ID_Empresa = R.ID_Empresa and ES.ID_Entrada_Saida = RI.ID_Entrada_Saida"
               " Where R.ID_Empresa = %2 and RI.Controle_Lote_Serie_Lote Is Null"
               " and IsNull(RI.Ignorar_Pendencia_Ret_Mercadoria, 'N') <> 'S' and RI.ID_Entrada_Saida In (%3)"
               " and R.ID_Status_Recebimento = 2 and R.ID_Especie = 55 and R.Data_Emissao_NF_Receb >= %4"
               " and Not Exists (Select 1 From FA_Nota_Fiscal F Where F.ID_Empresa = R.ID_Empresa"
               " and F.ID_Nota_Fiscal = R.Nota_Fiscal_Receb and F.ID_Terceiro = R.ID_Terceiro"
               " and F.Data_Emissao_NF_Fat = R.Data_Emissao_NF_Receb and F.Nota_Fiscal_de_Entrada = 'S')"
               " and %1 < RI.Quantidade_Recebida and (%5 = 0 or R.ID_Terceiro = %5)")
               .arg(devolvido, empresa, Operacoes_dos_CFOP({"555", "901", "924", "908", "912", "915", "920"}, QStringLiteral("E"), ID_Empresa),
                    QString::fromLatin1(kInicio_Pendencias_sem_Lote), vx::sqlNumber(ID_Terceiro));
    // No order is set in either half. An Order By added here would have to follow the last Select
    // and use the output column names, as a Union takes only one.
    return sql;
}

void registerWindows_UfrmPR_Posicao_de_Terceiros_em_Nosso_Poder()
{
    // The same name opens the descriptor kEm_Nosso_Poder; keep the two equal.
    vx::registerWindow<TfrmPR_Posicao_de_Terceiros_em_Nosso_Poder>(QStringLiteral("TfrmPR_Posicao_de_Terceiros_em_Nosso_Poder"));
}
