/*
 * Prints a production order with one block per process: a header, an observation, the destinations
 * of the process and an inspection grid. The constructor builds the whole layout once. The caller
 * then sets the order and process numbers, loads the processes and previews. While the report
 * runs, the first header of a process loads its destinations, fills the labels and picks the grid,
 * and each destination band then fills itself from the current row. Data passes between these
 * steps through the cursors of the member datasets and through labels looked up by name, so the
 * names in the layout and in the filling code must match.
 */
#include "client/production/UrptPR_Ordem_de_Producao.h"

#include "client/production/Producao_Sql.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/Output.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDialog>
#include <QWidget>

using namespace vx::report;

// Menos and Mais are amounts, not limits: one is subtracted from the measure and the other added
// to it. With 2.00, 0.10 and 0.15 the range runs from 1.90 to 2.15. Callers here pass null
// tolerances as zero, which gives the same number on both sides.
QString Faixa_Tolerancia(const QString &Rotulo, const vx::Decimal &Medida, const vx::Decimal &Menos, const vx::Decimal &Mais,
                         const QString &Mascara)
{
    return Rotulo + vx::formatFloat(Mascara, Medida - Menos) + QStringLiteral(" a ") + vx::formatFloat(Mascara, Medida + Mais);
}

// Order 123 and process 1 give "000123 / 01" with the title's separator and "00012301" with an
// empty one, the form used for the barcode. Both texts come from here, so the printed number and
// the bars stay in step.
QString Ordem_Processo_Texto(int Ordem, int Processo, const QString &Separador)
{
    return Preencher_Zeros_Esquerda(QString::number(Ordem), 6) + Separador + Preencher_Zeros_Esquerda(QString::number(Processo), 2);
}

namespace ordem_producao_rpt {

// Three decimals for quantities and weights, and also for the lateral bow and burr values in
// Preencher_Destino. The two-decimal mask below serves dimensions, diameters and tolerance ranges.
const QString kQtde = QStringLiteral("#####0.000");
const QString kMedida = QStringLiteral("#####0.00");
// Right edge of the layout in the units of the item rectangles. Items that reach the margin are
// placed by hand to add up to it, such as the barcode at 125 + 65, so a change here must be
// carried into those rectangles too.
constexpr double kLargura = 190;

// Trimming matters beyond looks: the results are compared with flags such as "N" and "S" and
// tested for emptiness, and padding blanks would defeat both.
QString campo(const vx::ClientDataSet &ds, const char *nome)
{
    return ds.fieldByName(QString::fromLatin1(nome))->asString().trimmed();
}

// Null becomes zero, so callers can subtract, add and compare with zero without a test of their
// own. Where null and a stored zero must print differently, the caller asks nulo() first.
vx::Decimal decimal(const vx::ClientDataSet &ds, const char *nome)
{
    const vx::Field *f = ds.fieldByName(QString::fromLatin1(nome));
    return f->isNull() ? vx::Decimal() : f->asDecimal();
}

bool nulo(const vx::ClientDataSet &ds, const char *nome)
{
    return ds.fieldByName(QString::fromLatin1(nome))->isNull();
}

// A quantity "#####0.000", blank when 0 or less.
QString positivo(const vx::Decimal &valor, const QString &mascara)
{
    return valor > vx::Decimal() ? vx::formatFloat(mascara, valor) : QString();
}

// The texts joined by "; " once any is not null; blank when all are.
QString juntar(const QList<std::pair<bool, QString>> &partes)
{
    bool algum = false;
    QStringList textos;
    for (const auto &[nulo, texto] : partes) {
        algum = algum || !nulo;
        textos << texto.trimmed();
    }
    return algum ? textos.join(QStringLiteral("; ")) : QString();
}

} // namespace ordem_producao_rpt

// The report keeps the addresses of the row sources and its callbacks capture this, so the object
// has to stay where it was built for as long as the report is used. The layout is built here
// before any query has run, and therefore reads no data.
TrptPR_Ordem_de_Producao::TrptPR_Ordem_de_Producao(QWidget *owner)
    : tblContador({QStringLiteral("Numero")}), tblContador2({QStringLiteral("Numero")}), owner_(owner),
      processos_(cdsPR_Processo_OP), destinos_(cdsPR_Processo_Item_Destino)
{
    Montar_Report();
}

// Reads the row the process dataset stands on, so the result follows the report as it advances.
// The parameter has the same name as the helper function, which is why the call is qualified.
QString TrptPR_Ordem_de_Producao::Texto_Processo(const char *campo) const
{
    return ordem_producao_rpt::campo(cdsPR_Processo_OP, campo);
}

QString TrptPR_Ordem_de_Producao::Texto_Destino(const char *campo) const
{
    return ordem_producao_rpt::campo(cdsPR_Processo_Item_Destino, campo);
}

// Has to run before the preview, with both ID members already set, because the report takes its
// main rows from this dataset. The destinations are not loaded here but later, process by process,
// in Preparar_Processo.
void TrptPR_Ordem_de_Producao::Carregar_Processos_OP()
{
    // The order itself is inner joined, while third party, resource, status, lot and location are
    // outer joined, so a process lacking one of them still prints with that text blank. The stock
    // balance is matched on lot, warehouse and third party together. Processes in status 4 are
    // left out, and a null status counts as 0 and stays in. The column aliases are the names the
    // header labels and bound fields read.
    QString sentenca =
        QStringLiteral(
            "Select A.ID_Ordem_Producao, A.ID_Ordem_Producao_Proc, A.ID_Empresa, A.ID_Pedido_Compra, A.Processo_Interno,"
            " A.Qtde_Puxadas_Processo, A.Diametro_Interno_Processo, A.Altura_Processo, A.Observacao_Processo,"
            " A.Data_Previsao_Processo, T.Nome_Fantasia, T.Razao_Social, TP.Descricao_Resumida_Processo,"
            " %1 As Numero_de_Lote_Pai, R.Descricao_Resu_Recurso, S.Descricao_Status_Processo, L.Descricao_Lote,"
            " F.Nome_Fantasia As Fornecedor, A.Qtde_Processo_Prod_Lote_Pai As Soma_Processo, LS.Saldo_Atual_Lote,"
            " LC.Descricao_Localizacao As Localizacao, O.Data_Ordem_Producao, L.Observacao_Lote As Observacao_Lote_Pai"
            "  From PR_Ordem_Producao_Processo A"
            "  Inner Join PR_Ordem_Producao O On O.ID_Ordem_Producao = A.ID_Ordem_Producao"
            "  Left Outer Join PG_Terceiro T On T.ID_Terceiro = A.ID_Terceiro_Processo"
            "  Left Outer Join PR_Tipo_Processo TP On TP.ID_Tipo_Processo = A.ID_Tipo_Processo"
            "  Left Outer Join PR_Recurso R On R.ID_Recurso = A.ID_Recurso"
            "  Left Outer Join PR_Status_Processo S On S.ID_Status_Processo = A.ID_Status_Processo"
            "  Left Outer Join CE_Lote L On L.ID_Empresa = A.ID_Empresa and L.Serie_Lote = A.Serie_Lote_Pai and L.ID_Lote = A.ID_Lote_Pai"
            "  Left Outer Join PG_Terceiro F On F.ID_Terceiro = L.ID_Fornecedor"
            "  Left Outer Join CE_Lote_Saldo LS On LS.ID_Empresa = A.ID_Empresa and LS.Serie_Lote = A.Serie_Lote_Pai"
            " and LS.ID_Lote = A.ID_Lote_Pai and LS.ID_Almoxarifado = A.ID_Almoxarifado_Pai and LS.ID_Terceiro = A.ID_Terceiro_Pai"
            "  Left Outer Join CE_Localizacao LC On LC.ID_Localizacao = LS.ID_Localizacao"
            "  Where A.ID_Empresa = %2    and A.ID_Ordem_Producao = %3    and IsNull(A.ID_Status_Processo, 0) <> 4")
            .arg(Numero_de_Lote_Producao(QStringLiteral("A.Serie_Lote_Pai"), QStringLiteral("A.ID_Lote_Pai")),
                 vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Ordem_Producao));
    // A process number of 0 leaves the filter out and prints the processes of the whole order; a
    // positive one limits the report to that process.
    if (ID_Ordem_Producao_Processo > 0)
        sentenca += QStringLiteral("    and A.ID_Ordem_Producao_Proc = %1").arg(vx::sqlNumber(ID_Ordem_Producao_Processo));
    // Added last because the optional filter above still belongs to the Where clause. The sort
    // also keeps the rows in the order of the report's group key, ID_Ordem_Producao_Proc.
    sentenca += QStringLiteral("  Order By A.ID_Ordem_Producao_Proc");
    // The first load has to name the connection and provider, while a dataset that is already open
    // is given just the new statement. The two other loaders follow the same pattern.
    if (cdsPR_Processo_OP.active())
        Reabrir_Tabela(cdsPR_Processo_OP, sentenca);
    else
        Abrir_Tabela(cdsPR_Processo_OP, QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Producao"), sentenca);
    // Depends on the order and not on the process, so it is looked up once per load and kept for
    // Montar_Cabecalho_Report to print in each block.
    Responsavel_Inclusao_ = QStringLiteral("Resp. Incl.: ") +
                            Select_Generico_Valor_SPR(QStringLiteral("Select E.Descricao_Entidade  From PR_Ordem_Producao O, CA_Entidade E"
                                                                     "  Where O.ID_Ordem_Producao = %1    and E.ID_Entidade = O.ID_Resp_Ordem_Producao")
                                                          .arg(vx::sqlNumber(ID_Ordem_Producao)))
                                .trimmed();
}

// Needs the process dataset to stand on the process being printed, since its number goes into the
// filter. Loading replaces the rows of the previous process, so this must not run again while the
// destinations of the current process are being printed.
void TrptPR_Ordem_de_Producao::Carregar_Destinos_Processo()
{
    // V is the sales order item of the destination itself and N the item of the next process; the
    // Prox_ aliases carry N's values, and Preencher_Destino falls back on them. The next resource
    // comes from a process whose parent lot is this child lot, and Max reduces several such
    // processes to one text so that the destination does not turn into several rows. Destinations
    // with a cancelling user are dropped. The tolerances come from the destination row, not from
    // the sales item.
    const QString sentenca =
        QStringLiteral(
            "Select A.ID_OP_Proc_Item_Destino, A.ID_Ordem_Producao_Proc_Item, A.ID_Tipo_Destino, B.Descricao_Tipo_Destino,"
            " A.Descricao_Destino, TP.Descricao_Resumida_Processo As Proximo_Tipo_Processo,"
            " (Select Max(R.Descricao_Resu_Recurso) From PR_Ordem_Producao_Processo P, PR_Recurso R"
            " Where P.ID_Empresa = A.ID_Empresa and P.Serie_Lote_Pai = A.Serie_Lote_Filho and P.ID_Lote_Pai = A.ID_Lote_Filho"
            " and IsNull(P.ID_Status_Processo, 0) <> 4 and R.ID_Recurso = P.ID_Recurso) As Proximo_Recurso,"
            " %1 As Lote_Filho, A.Espessura_Lote_Filho, A.Largura_Lote_Filho, A.Compr_Lote_Filho, L.Descricao_Lote, L.ID_Produto,"
            " A.Qtde_OP_Proc_Item_Destino, A.Qtde_Pecas_OP_ProcItem_Destino, A.Peso_Max_OP_Proc_Item_Destino,"
            " A.Qtde_Estrados_Necessarios, EM.Descricao_Embalagem, PI.Descricao_Plano_Corte, PI.Observacao_Proc_Item,"
            " TPR.ID_SubGrupo_Produto,"
            " V.Empeno_Lateral_PV, V.Rebarba_PV, V.Superficie_Item_PV, V.Diametro_Interno_Min_PV, V.Diametro_Interno_Max_PV,"
            " V.Diametro_Externo_Min_PV, V.Diametro_Externo_Max_PV, V.Peso_Maximo_Rolo_PV, V.Peso_Maximo_Palete_PV, V.Observacao_PV,"
            " V.Aplicacao_Final_PV, V.Descricao_Material_PV, V.Codigo_Material_no_Cliente,"
            " N.Descricao_Material_PV As Prox_Descricao_Material_PV, N.Peso_Maximo_Rolo_PV As Prox_Peso_Maximo_Rolo_PV,"
            " N.Empeno_Lateral_PV As Prox_Empeno_Lateral_PV, N.Rebarba_PV As Prox_Rebarba_PV,"
            " N.Codigo_Material_no_Cliente As Prox_Codigo_Material_no_Cliente, N.Observacao_PV As Prox_Observacao_PV,"
            " RP.Nome_Razao_Representante, A.Tolerancia_para_Produto_Final, A.Tolerancia_Espessura_Min, A.Tolerancia_Espessura_Max,"
            " A.Tolerancia_Largura_Min, A.Tolerancia_Largura_Max, A.Tolerancia_Comprimento_Min, A.Tolerancia_Comprimento_Max,"
            " A.Tolerancia_Aplainamento As Ondulacao_PV"
            "  From PR_Ordem_Producao_Proc_Item_Destino A"
            "  Left Outer Join PR_Tipo_Destino B On B.ID_Tipo_Destino = A.ID_Tipo_Destino"
            "  Left Outer Join PR_Tipo_Processo TP On TP.ID_Tipo_Processo = A.ID_Tipo_Processo"
            "  Left Outer Join CE_Lote L On L.ID_Empresa = A.ID_Empresa and L.Serie_Lote = A.Serie_Lote_Filho and L.ID_Lote = A.ID_Lote_Filho"
            "  Left Outer Join PG_Embalagem EM On EM.ID_Embalagem = A.ID_Embalagem"
            "  Left Outer Join PR_Ordem_Producao_Proc_Item PI On PI.ID_Ordem_Producao = A.ID_Ordem_Producao"
            " and PI.ID_Ordem_Producao_Proc = A.ID_Ordem_Producao_Processo and PI.ID_Ordem_Producao_Proc_Item = A.ID_Ordem_Producao_Proc_Item"
            "  Left Outer Join CE_Produto PR On PR.ID_Produto = PI.ID_Produto_Filho"
            "  Left Outer Join CE_Tipo_Produto TPR On TPR.ID_Tipo_Produto = PR.ID_Tipo_Produto"
            "  Left Outer Join VD_Pedido_Item V On V.ID_Pedido_Venda = A.ID_Pedido_Venda and V.ID_Pedido_Venda_Item = A.ID_Pedido_Venda_Item"
            "  Left Outer Join VD_Pedido_Item N On N.ID_Pedido_Venda = A.Proximo_Processo_ID_PV"
            " and N.ID_Pedido_Venda_Item = A.Proximo_Processo_ID_PV_Item"
            "  Left Outer Join VD_Pedido D On D.ID_Pedido_Venda = A.ID_Pedido_Venda"
            "  Left Outer Join PG_Representante RP On RP.ID_Representante = D.ID_Representante"
            "  Where A.ID_Empresa = %2    and A.ID_Ordem_Producao = %3    and A.ID_Ordem_Producao_Processo = %4"
            "    and A.ID_Resp_Cancelamento Is Null"
            "  Order By A.ID_Ordem_Producao_Processo, A.ID_Ordem_Producao_Proc_Item, A.ID_OP_Proc_Item_Destino")
            .arg(Numero_de_Lote_Producao(QStringLiteral("A.Serie_Lote_Filho"), QStringLiteral("A.ID_Lote_Filho")),
                 vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Ordem_Producao),
                 vx::sqlNumber(cdsPR_Processo_OP.fieldByName(QStringLiteral("ID_Ordem_Producao_Proc"))->asInteger()));
    if (cdsPR_Processo_Item_Destino.active())
        Reabrir_Tabela(cdsPR_Processo_Item_Destino, sentenca);
    else
        Abrir_Tabela(cdsPR_Processo_Item_Destino, QStringLiteral("SPR"), QStringLiteral("dspPR_Tipo_Destino"), sentenca);
}

// Runs once per printed destination and takes its keys from the current rows of both the process
// and the destination datasets. Moving either cursor before the call would fetch the lengths of
// another row. The sort puts the longest first, and Preencher_Destino keeps that order in its
// lines.
void TrptPR_Ordem_de_Producao::Procurar_Comprimentos_Item()
{
    const QString sentenca =
        QStringLiteral("Select Ordem_Prod_Proc_Item_Compr, Qtde_Proc_Item_Compr, Codigo_Unidade, Codigo_Material_Cliente"
                       "  From PR_Ordem_Producao_Proc_Item_Destino_Compr"
                       "  Where ID_Empresa = %1    and ID_Ordem_Producao = %2    and ID_Ordem_Producao_Processo = %3"
                       "    and ID_Ordem_Producao_Proc_Item = %4    and ID_OP_Proc_Item_Destino = %5"
                       "  Order By Ordem_Prod_Proc_Item_Compr Desc")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Ordem_Producao),
                 vx::sqlNumber(cdsPR_Processo_OP.fieldByName(QStringLiteral("ID_Ordem_Producao_Proc"))->asInteger()),
                 vx::sqlNumber(cdsPR_Processo_Item_Destino.fieldByName(QStringLiteral("ID_Ordem_Producao_Proc_Item"))->asInteger()),
                 vx::sqlNumber(cdsPR_Processo_Item_Destino.fieldByName(QStringLiteral("ID_OP_Proc_Item_Destino"))->asInteger()));
    if (cdsOP_Proc_Item_Destino_Compr.active())
        Reabrir_Tabela(cdsOP_Proc_Item_Destino_Compr, sentenca);
    else
        Abrir_Tabela(cdsOP_Proc_Item_Destino_Compr, QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Producao_Proc_Item"), sentenca);
}

// Fills the group header from the current process row. It also sets Processo_Interno, which
// Preparar_Processo reads afterwards to decide on the inspection grid, so this call has to come
// before that decision.
void TrptPR_Ordem_de_Producao::Montar_Cabecalho_Report()
{
    using namespace ordem_producao_rpt;
    Band &topo = rptOrdem_Producao.group(QStringLiteral("grpProcesso")).header();
    const vx::ClientDataSet &p = cdsPR_Processo_OP;
    const int ordem = int(p.fieldByName(QStringLiteral("ID_Ordem_Producao"))->asInteger());
    const int processo = int(p.fieldByName(QStringLiteral("ID_Ordem_Producao_Proc"))->asInteger());
    // Only an exact "N" makes the process external. An empty flag or another value counts as
    // internal and gets the production title and the start and end boxes.
    Processo_Interno = Texto_Processo("Processo_Interno") != QLatin1String("N");
    topo.text(QStringLiteral("lbTitulo"))
        .setText(frmMain->Nome_Empresa_Atual + QLatin1Char('\n') +
                 (Processo_Interno ? QStringLiteral("Ordem de Produção: ") : QStringLiteral("Ordem de Beneficiamento: ")) +
                 Ordem_Processo_Texto(ordem, processo, QStringLiteral(" / ")));
    topo.barcode(QStringLiteral("Codigo_de_Barras")).setText(Ordem_Processo_Texto(ordem, processo, QString()));

    // Both labels belong to external processes. Their text is emptied as well as hidden for
    // internal ones, because the same items serve each process in turn and would otherwise keep
    // the previous order number and date.
    TextItem &pedido = topo.text(QStringLiteral("lbPC_Gerado"));
    TextItem &previsao = topo.text(QStringLiteral("lbPrevisao"));
    pedido.setVisible(!Processo_Interno);
    previsao.setVisible(!Processo_Interno);
    pedido.setText(Processo_Interno || nulo(p, "ID_Pedido_Compra")
                       ? QString()
                       : QStringLiteral("P.C.Gerado: ") + Preencher_Zeros_Esquerda(Texto_Processo("ID_Pedido_Compra"), 6));
    previsao.setText(Processo_Interno ? QString()
                                      : QStringLiteral("Previsão: ") + (nulo(p, "Data_Previsao_Processo")
                                                                             ? QString()
                                                                             : vx::formatDateTime(QStringLiteral("dd/mm/yyyy"),
                                                                                                  p.fieldByName(QStringLiteral("Data_Previsao_Processo"))->asDateTime())));
    // The boxes of the kind of process: invoice data for the processor, start and end for the shop.
    for (const char *externo : {"boxNota_Fiscal_Saida", "lbNota_Fiscal_Saida", "boxData_Emissao", "lbData_Emissao", "boxQtde_Faturada",
                                "lbQtde_Faturada", "lbTerceiro"})
        topo.item(QString::fromLatin1(externo)).setVisible(!Processo_Interno);
    // These two boxes lie on the same strip of the header as the three invoice boxes, at height
    // 14, so the two sets must have opposite visibility or they would print over each other.
    for (const char *interno : {"boxInicio", "lbInicio", "boxFinalizacao", "lbFinalizacao"})
        topo.item(QString::fromLatin1(interno)).setVisible(Processo_Interno);
    topo.text(QStringLiteral("lbTerceiro")).setText(QStringLiteral("Terceiro: ") + Texto_Processo("Razao_Social"));

    const QString lote = Texto_Processo("Numero_de_Lote_Pai");
    // The supplier lot is looked up only when the parent lot differs from that of the process
    // before, so consecutive processes cutting the same lot share one lookup. The compared value
    // is emptied at the start of a run together with the cached text, which means a first process
    // with an empty lot text makes no lookup and prints a blank.
    if (lote != Lote_Pai_Anterior) {
        Volume_Corrida_ = Retornar_Lote_Fornecedor_do_Lote_Pai(frmMain->Empresa_Atual, lote);
        Lote_Pai_Anterior = lote;
    }
    // Separates null from zero: a null measure leaves just the caption, while a stored 0 prints as
    // 0.00.
    const auto medida = [&](const char *nome) { return nulo(p, nome) ? QString() : vx::formatFloat(kMedida, decimal(p, nome)); };
    topo.text(QStringLiteral("lbLote")).setText(QStringLiteral("Lote: ") + lote);
    topo.text(QStringLiteral("lbFornecedor")).setText(QStringLiteral("Fornecedor: ") + Texto_Processo("Fornecedor"));
    topo.text(QStringLiteral("lbVolume_Corrida")).setText(QStringLiteral("Volume/Corrida: ") + Volume_Corrida_);
    topo.text(QStringLiteral("lbTipo_Processo")).setText(QStringLiteral("Processo: ") + Texto_Processo("Descricao_Resumida_Processo"));
    topo.text(QStringLiteral("lbRecurso")).setText(QStringLiteral("Recurso: ") + Texto_Processo("Descricao_Resu_Recurso"));
    topo.text(QStringLiteral("lbStatus")).setText(QStringLiteral("Status: ") + Texto_Processo("Descricao_Status_Processo"));
    topo.text(QStringLiteral("lbPuxadas"))
        .setText(QStringLiteral("Puxadas: ") + (nulo(p, "Qtde_Puxadas_Processo") ? QString() : Texto_Processo("Qtde_Puxadas_Processo")));
    topo.text(QStringLiteral("lbDiametro_Interno_Processo")).setText(QStringLiteral("Diâm. Interno: ") + medida("Diametro_Interno_Processo"));
    topo.text(QStringLiteral("lbAltura")).setText(QStringLiteral("Altura: ") + medida("Altura_Processo"));
    topo.text(QStringLiteral("lbDescricao_Material")).setText(QStringLiteral("Material: ") + Texto_Processo("Descricao_Lote"));
    topo.text(QStringLiteral("lbLocalizacao")).setText(QStringLiteral("Localização: ") + Texto_Processo("Localizacao"));
    topo.text(QStringLiteral("lbData_OP"))
        .setText(QStringLiteral("Data OP: ") + (nulo(p, "Data_Ordem_Producao")
                                                     ? QString()
                                                     : vx::formatDateTime(QStringLiteral("dd/mm/yyyy"),
                                                                          p.fieldByName(QStringLiteral("Data_Ordem_Producao"))->asDateTime())));
    topo.text(QStringLiteral("lbResponsavel_Inclusao")).setText(Responsavel_Inclusao_);
}

// Once per process row: its destinations, the header, the observation and the counter rows of
// the inspection grid its first destination calls for.
void TrptPR_Ordem_de_Producao::Preparar_Processo()
{
    using namespace ordem_producao_rpt;
    // The order of these steps counts. The destinations must be loaded for the new process before
    // the grid choice below reads the first of them, and Item restarts at 1 so that each block
    // numbers its own destinations.
    Carregar_Destinos_Processo();
    Item = 1;
    Montar_Cabecalho_Report();

    const vx::ClientDataSet &p = cdsPR_Processo_OP;
    // The text goes into the detail band, which prints after the group header that triggers this
    // method. Left empty, it makes that band drop itself.
    rptOrdem_Producao.detail().text(QStringLiteral("lbObservacao"))
        .setText(nulo(p, "Observacao_Processo") && nulo(p, "Observacao_Lote_Pai")
                     ? QString()
                     : QStringLiteral("OBS.: ") + Texto_Processo("Observacao_Processo") + QStringLiteral("; ") +
                           Texto_Processo("Observacao_Lote_Pai"));

    // Assigning fresh tables removes the counter rows of the previous process while the members
    // keep the addresses the two sub-details were given. Both are emptied because consecutive
    // processes may need different grids.
    tblContador = TableRows({QStringLiteral("Numero")});
    tblContador2 = TableRows({QStringLiteral("Numero")});
    vx::ClientDataSet &d = cdsPR_Processo_Item_Destino;
    // Without a destination there is no product to choose a grid by, and external processes get
    // none, so both tables stay without rows.
    if (d.isEmpty() || !Processo_Interno)
        return;
    // The first destination decides for the whole process: product subgroup 5 takes the profile
    // grid, and other subgroups take the cutting grid. The cursor is put on the first row
    // explicitly before it is read.
    d.first();
    const bool perfil = d.fieldByName(QStringLiteral("ID_SubGrupo_Produto"))->asInteger() == 5;
    TableRows &contador = perfil ? tblContador2 : tblContador;
    // Ten numbered lines for the inspector. The number is the only value in a row; the other cells
    // are empty boxes.
    for (int i = 1; i <= 10; ++i)
        contador.addRow(QVariantList{i});
    if (perfil)
        return;
    // Flat cut with a length, or rotary shear (coil) without: the length column goes and the
    // square/bow columns read the coil diameters.
    const bool comprimento = decimal(d, "Compr_Lote_Filho") > vx::Decimal();
    // These items are shared by the processes of the report and keep their last state, so each
    // setting is written for both cases. If a coil process hid the length column and the next one
    // did not show it again, a flat cut would print without it. The profile case can return
    // earlier because it adds no rows to this grid.
    Band &grade = *inspecaoCabecalho_;
    grade.text(QStringLiteral("lbTitulo_Inspecao"))
        .setText(comprimento ? QStringLiteral("Registro de Inspeção - Corte Reto e Trapézio")
                             : QStringLiteral("Registro de Inspeção - (Tesoura Rotativa)"));
    grade.text(QStringLiteral("lbCol_Comprimento")).setVisible(comprimento);
    grade.text(QStringLiteral("lbCol_Esquadro")).setText(comprimento ? QStringLiteral("Esquadro") : QStringLiteral("Interno"));
    grade.text(QStringLiteral("lbCol_Empeno")).setText(comprimento ? QStringLiteral("Empeno") : QStringLiteral("Externo"));
    grade.text(QStringLiteral("lbCol_Ondulacao")).setText(comprimento ? QStringLiteral("Ondulação") : QString());
    grade.text(QStringLiteral("lbGrupo_Diametros")).setVisible(!comprimento);
    inspecaoLinha_->item(QStringLiteral("boxCel_Comprimento")).setVisible(comprimento);
}

// The texts of the current destination.
void TrptPR_Ordem_de_Producao::Preencher_Destino()
{
    using namespace ordem_producao_rpt;
    // The band was kept by Montar_Report. Its items are reused for one destination after another,
    // so a label that is not written below would still show the previous row's text.
    Band &linha = *destinoLinha_;
    const vx::ClientDataSet &d = cdsPR_Processo_Item_Destino;
    const auto texto = [&](const char *nome) { return Texto_Destino(nome); };

    // The tolerance block below writes either the cut labels or the final-product labels, or
    // neither, so both sets are emptied first. Otherwise a destination with cut tolerances
    // following one with final tolerances would show both ranges, the second belonging to another
    // lot.
    for (const char *tolerancia : {"lbEspessura_Corte", "lbLargura_Corte", "lbComprimento_Corte", "lbEspessura_Final", "lbLargura_Final",
                                   "lbComprimento_Final", "lbMaterial_Vendido"})
        linha.text(QString::fromLatin1(tolerancia)).setText(QString());

    // Type 1 prints the destination's own description, type 2 the next process and its resource
    // joined by a hyphen, and type 3 a fixed text for stock. Another type, or none, leaves the
    // column blank.
    const int tipo = int(d.fieldByName(QStringLiteral("ID_Tipo_Destino"))->asInteger());
    QString destino;
    if (tipo == 1)
        destino = texto("Descricao_Destino");
    else if (tipo == 2)
        destino = texto("Proximo_Tipo_Processo") + QLatin1Char('-') + texto("Proximo_Recurso");
    else if (tipo == 3)
        destino = QStringLiteral("Produção para Estoque");
    linha.text(QStringLiteral("lbDescricao_Destino")).setText(destino);
    linha.text(QStringLiteral("lbQuantidade")).setText(positivo(decimal(d, "Qtde_OP_Proc_Item_Destino"), kQtde));
    linha.text(QStringLiteral("lbPeso_Maximo")).setText(positivo(decimal(d, "Peso_Max_OP_Proc_Item_Destino"), kQtde));
    linha.text(QStringLiteral("lbPecas")).setText(positivo(decimal(d, "Qtde_Pecas_OP_ProcItem_Destino"), QStringLiteral("0")));
    linha.text(QStringLiteral("lbSuperficie")).setText(QStringLiteral("Superfície: ") + texto("Superficie_Item_PV"));
    // Values below 1 are not printed: 0.5 leaves the label blank, while 1 prints with two
    // decimals. Null reads as zero and so is blank too.
    linha.text(QStringLiteral("lbOndulacao"))
        .setText(decimal(d, "Ondulacao_PV") >= vx::Decimal::fromString(u"1") ? QStringLiteral("Ondulação: ") + vx::formatFloat(kMedida, decimal(d, "Ondulacao_PV"))
                                                                              : QString());
    // The order item's value, else the next process's item's; blank when both are null.
    const auto doPedido = [&](const char *rotulo, const char *doItem, const char *doProximo) {
        // The test is for null and not for zero, so a 0 entered on the order item prints as 0.000
        // and does not give way to the next process's value.
        if (!nulo(d, doItem))
            return QString::fromUtf8(rotulo) + vx::formatFloat(kQtde, decimal(d, doItem));
        if (!nulo(d, doProximo))
            return QString::fromUtf8(rotulo) + vx::formatFloat(kQtde, decimal(d, doProximo));
        return QString();
    };
    linha.text(QStringLiteral("lbEmpeno_Lateral")).setText(doPedido("Empeno Lateral: ", "Empeno_Lateral_PV", "Prox_Empeno_Lateral_PV"));
    linha.text(QStringLiteral("lbRebarba")).setText(doPedido("Rebarba: ", "Rebarba_PV", "Prox_Rebarba_PV"));
    const auto diametro = [&](const char *rotulo, const char *minimo, const char *maximo) {
        // The label disappears only when both limits are null. With just one of them, the missing
        // side prints as zero: a minimum of 5 and a null maximum give "- 5.00 + 0.00" after the
        // caption.
        if (nulo(d, minimo) && nulo(d, maximo))
            return QString();
        return QString::fromUtf8(rotulo) + vx::formatFloat(kMedida, decimal(d, minimo)) + QStringLiteral(" + ") +
               vx::formatFloat(kMedida, decimal(d, maximo));
    };
    linha.text(QStringLiteral("lbDiametro_Interno")).setText(diametro("Diâm. Inter.: - ", "Diametro_Interno_Min_PV", "Diametro_Interno_Max_PV"));
    linha.text(QStringLiteral("lbDiametro_Externo")).setText(diametro("Diâm. Exter.: - ", "Diametro_Externo_Min_PV", "Diametro_Externo_Max_PV"));
    linha.text(QStringLiteral("lbEmbalagem"))
        .setText(nulo(d, "Descricao_Embalagem") ? QString() : QStringLiteral("Embal.: ") + texto("Descricao_Embalagem"));
    linha.text(QStringLiteral("lbFardos"))
        .setText(nulo(d, "Qtde_Estrados_Necessarios") ? QString()
                                                      : QStringLiteral("Fardos/Estrados: ") + texto("Qtde_Estrados_Necessarios"));
    const QString observacoes = juntar({{nulo(d, "Observacao_PV"), texto("Observacao_PV")},
                                        {nulo(d, "Prox_Observacao_PV"), texto("Prox_Observacao_PV")},
                                        {nulo(d, "Aplicacao_Final_PV"), texto("Aplicacao_Final_PV")},
                                        {nulo(d, "Observacao_Proc_Item"), texto("Observacao_Proc_Item")}});
    linha.text(QStringLiteral("lbObservacoes")).setText(observacoes.isEmpty() ? QString() : QStringLiteral("Observações: ") + observacoes);

    // Here zero does count as missing, unlike the bow and burr above: an order item weight of 0 or
    // null falls back to the next process's item, and the label stays blank when that is not
    // positive either.
    const vx::Decimal rolo = decimal(d, "Peso_Maximo_Rolo_PV") > vx::Decimal() ? decimal(d, "Peso_Maximo_Rolo_PV")
                                                                                 : decimal(d, "Prox_Peso_Maximo_Rolo_PV");
    linha.text(QStringLiteral("lbPeso_Max_Rolo"))
        .setText(rolo > vx::Decimal() ? QStringLiteral("Peso Máx Rolo: ") + vx::formatFloat(kQtde, rolo) : QString());

    // Tolerance ranges: to the final-product labels for a sales item's tolerances, else to the
    // cut labels; none for profiles and scrap going to an order or to stock.
    const int subgrupo = int(d.fieldByName(QStringLiteral("ID_SubGrupo_Produto"))->asInteger());
    // The exclusion needs both conditions. Subgroup 5 going to type 1 gets no range, but the same
    // product going on to another process, type 2, does, as does a type 1 destination of a
    // subgroup other than 5 and 6.
    if (!((tipo == 1 || tipo == 3) && (subgrupo == 5 || subgrupo == 6))) {
        // The suffix completes the label names, so one set of statements serves both rows. Only
        // "S" selects the final-product row; an empty flag goes to the cut row.
        const bool final = texto("Tolerancia_para_Produto_Final") == QLatin1String("S");
        const QString sufixo = final ? QStringLiteral("_Final") : QStringLiteral("_Corte");
        linha.text(QStringLiteral("lbEspessura") + sufixo)
            .setText(Faixa_Tolerancia(QStringLiteral("Espes.: "), decimal(d, "Espessura_Lote_Filho"), decimal(d, "Tolerancia_Espessura_Min"),
                                      decimal(d, "Tolerancia_Espessura_Max"), kMedida));
        linha.text(QStringLiteral("lbLargura") + sufixo)
            .setText(Faixa_Tolerancia(QStringLiteral("Larg.: "), decimal(d, "Largura_Lote_Filho"), decimal(d, "Tolerancia_Largura_Min"),
                                      decimal(d, "Tolerancia_Largura_Max"), kMedida));
        // Coils have no length, and a range around zero would mean nothing, so the label stays as
        // emptied above.
        if (decimal(d, "Compr_Lote_Filho") > vx::Decimal())
            linha.text(QStringLiteral("lbComprimento") + sufixo)
                .setText(Faixa_Tolerancia(QStringLiteral("Compr.: "), decimal(d, "Compr_Lote_Filho"),
                                          decimal(d, "Tolerancia_Comprimento_Min"), decimal(d, "Tolerancia_Comprimento_Max"), kMedida));
    }
    // The fallback depends on the text being empty, so an order item with a blank description also
    // takes the next process's one. The customer code further down falls back only when the field
    // is null.
    const QString vendido = texto("Descricao_Material_PV").isEmpty() ? texto("Prox_Descricao_Material_PV") : texto("Descricao_Material_PV");
    linha.text(QStringLiteral("lbMaterial_Vendido")).setText(vendido.isEmpty() ? QString() : QStringLiteral("Mat. Vendido: ") + vendido);

    // Prints the number and then advances it, so this method has to run exactly once per
    // destination; a second call for the same row would skip a number.
    linha.text(QStringLiteral("lbItem")).setText(QString::number(Item++));
    Procurar_Comprimentos_Item();
    QStringList comprimentos;
    const vx::ClientDataSet &c = cdsOP_Proc_Item_Destino_Compr;
    // One line per length, joined by line breaks into a single label that stretches with the
    // number of lines. A destination without lengths gives an empty text.
    for (cdsOP_Proc_Item_Destino_Compr.first(); !cdsOP_Proc_Item_Destino_Compr.eof(); cdsOP_Proc_Item_Destino_Compr.next())
        comprimentos << QStringLiteral("Compr.: ") + vx::formatFloat(QStringLiteral("0.##"), decimal(c, "Ordem_Prod_Proc_Item_Compr")) + QStringLiteral("   Qtde.: ") +
                            vx::formatFloat(kQtde, decimal(c, "Qtde_Proc_Item_Compr")) + QLatin1Char(' ') + campo(c, "Codigo_Unidade") +
                            QStringLiteral("   Cód. Material Cliente: ") + campo(c, "Codigo_Material_Cliente");
    linha.text(QStringLiteral("lbComprimentos")).setText(comprimentos.join(QLatin1Char('\n')));
    const QString codigo = nulo(d, "Codigo_Material_no_Cliente") ? texto("Prox_Codigo_Material_no_Cliente") : texto("Codigo_Material_no_Cliente");
    linha.text(QStringLiteral("lbCodigo_Material_Cliente")).setText(codigo.isEmpty() ? QString() : QStringLiteral("Cód. Material Cliente: ") + codigo);
}

// Describes the layout and hooks up the callbacks; no field is read until the report runs. Items
// made with addField take their value from the named dataset column, while those made with addText
// without a text are filled by name in Montar_Cabecalho_Report, Preparar_Processo and
// Preencher_Destino. A renamed item or query alias has to be changed on both sides.
void TrptPR_Ordem_de_Producao::Montar_Report()
{
    using namespace ordem_producao_rpt;
    Report &r = rptOrdem_Producao;
    r.setTitle(QStringLiteral("Ordem de Produção"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait));
    r.setDefaultFont(QFont(QStringLiteral("Arial"), 7));
    r.setSource(&processos_);
    // Lets the same object run the report again. If the last run ended on the process the next one
    // starts with, as with a single-process report, the header would take it as already prepared;
    // with three destinations printed before, Item would then go on at 4 instead of 1. The value
    // -1 stands for no process prepared yet.
    r.beforePrint = [this](Report &, bool) {
        processoPreparado_ = -1;
        Lote_Pai_Anterior.clear();
        Volume_Corrida_.clear();
    };

    // The process block's head, on each page of the block.
    Group &grupo = r.addGroup(QStringLiteral("grpProcesso"));
    // A change of process number starts a new block on a new page. This relies on the rows coming
    // sorted by that number, as Carregar_Processos_OP asks for.
    grupo.setKeyField(QStringLiteral("ID_Ordem_Producao_Proc"));
    grupo.setNewPage(true);
    grupo.setRepeatHeader(true);
    Band &topo = grupo.header();
    topo.setHeight(58);
    topo.addText(QStringLiteral("lbTitulo"), {0, 0, 122, 12}).setFontSize(10).setBold(true);
    topo.addBarcode(QStringLiteral("Codigo_de_Barras"), {125, 0, 65, 12}, Symbology::Code128).setModuleWidth(0.4);
    // Draws a frame with its bold caption set 1 unit in from the left and half a unit down,
    // leaving the rest of the frame empty. Box and caption are separate items, so hiding a frame
    // means hiding both, as Montar_Cabecalho_Report does.
    const auto caixa = [&](const char *caixaNome, const char *rotuloNome, const QString &rotulo, const QRectF &area) {
        topo.addBox(QString::fromLatin1(caixaNome), area);
        topo.addText(QString::fromLatin1(rotuloNome), {area.left() + 1, area.top() + 0.5, area.width() - 2, 4}, rotulo).setBold(true);
    };
    caixa("boxNota_Fiscal_Saida", "lbNota_Fiscal_Saida", QStringLiteral("Nota Fiscal Saída"), {0, 14, 40, 12});
    caixa("boxData_Emissao", "lbData_Emissao", QStringLiteral("Data de Emissão"), {42, 14, 40, 12});
    caixa("boxQtde_Faturada", "lbQtde_Faturada", QStringLiteral("Qtde.Faturada"), {84, 14, 40, 12});
    caixa("boxInicio", "lbInicio", QStringLiteral("Início"), {0, 14, 61, 12});
    caixa("boxFinalizacao", "lbFinalizacao", QStringLiteral("Finalização"), {63, 14, 61, 12});
    topo.addText(QStringLiteral("lbRotulo_Qtde_Processo"), {128, 15, 30, 5}, QStringLiteral("Qtde.Processo..:")).setBold(true);
    topo.addField(QStringLiteral("lbQtde_Processo"), {158, 15, 32, 5}, QStringLiteral("Soma_Processo"))
        .setDisplayFormat(kQtde)
        .setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    topo.addText(QStringLiteral("lbRotulo_Qtde_Atual"), {128, 21, 30, 5}, QStringLiteral("Qtde. Atual....:")).setBold(true);
    topo.addField(QStringLiteral("lbQtde_Atual"), {158, 21, 32, 5}, QStringLiteral("Saldo_Atual_Lote"))
        .setDisplayFormat(kQtde)
        .setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    topo.addText(QStringLiteral("lbTerceiro"), {0, 27, 190, 5});
    // Positions only. Neighbours on a line leave a gap of 1 between them, for example 0 + 45 and
    // then 46, and the last one ends at 190.
    const std::vector<std::pair<const char *, QRectF>> linhas = {
        {"lbLote", {0, 33, 45, 5}},          {"lbFornecedor", {46, 33, 70, 5}},      {"lbVolume_Corrida", {117, 33, 73, 5}},
        {"lbTipo_Processo", {0, 38, 45, 5}}, {"lbRecurso", {46, 38, 50, 5}},         {"lbStatus", {97, 38, 50, 5}},
        {"lbData_OP", {148, 38, 42, 5}},     {"lbPuxadas", {0, 43, 30, 5}},          {"lbDiametro_Interno_Processo", {31, 43, 45, 5}},
        {"lbAltura", {77, 43, 35, 5}},       {"lbPC_Gerado", {113, 43, 40, 5}},      {"lbPrevisao", {154, 43, 36, 5}},
        {"lbDescricao_Material", {0, 48, 100, 5}}, {"lbLocalizacao", {101, 48, 89, 5}}, {"lbResponsavel_Inclusao", {0, 53, 100, 4}},
    };
    for (const auto &[nome, area] : linhas)
        topo.addText(QString::fromLatin1(nome), area);
    topo.addHorizontalLine(QStringLiteral("linCabecalho"), 0, 57.5, kLargura);
    // The header is printed again on each further page of a block, so the process number is
    // remembered and the preparation runs just for the first one. Repeating it on a later page
    // would reload the destinations while they are being printed and restart their numbering at 1.
    topo.beforePrint = [this](BandEvent &) {
        const int processo = int(cdsPR_Processo_OP.fieldByName(QStringLiteral("ID_Ordem_Producao_Proc"))->asInteger());
        if (processo != processoPreparado_) {
            processoPreparado_ = processo;
            Preparar_Processo();
        }
    };

    Band &obs = r.detail();
    obs.setHeight(6);
    obs.addText(QStringLiteral("lbObservacao"), {0, 0.5, kLargura, 5}).setWordWrap(true).setAutoStretch(true);
    // An empty observation suppresses the band, so the destinations move up instead of leaving a
    // blank strip.
    obs.beforePrint = [](BandEvent &e) { e.print = !e.band.text(QStringLiteral("lbObservacao")).fixedText().isEmpty(); };

    // The destinations of the process.
    SubDetail &destinos = r.addSubDetail(QStringLiteral("sdDestinos"), &destinos_);
    Band &titulos = destinos.header();
    titulos.setHeight(6);
    const std::vector<std::pair<QString, QRectF>> colunas = {
        {QStringLiteral("Item"), {0, 1, 8, 4.5}},        {QStringLiteral("Lote"), {9, 1, 18, 4.5}},
        {QStringLiteral("Tipo"), {28, 1, 28, 4.5}},      {QStringLiteral("Destino"), {57, 1, 63, 4.5}},
        {QStringLiteral("Qtde."), {121, 1, 20, 4.5}},    {QStringLiteral("Peças"), {142, 1, 12, 4.5}},
        {QStringLiteral("Peso Máx."), {155, 1, 20, 4.5}},
    };
    // Counts from 1 and serves both as the suffix of the item name and to pick the alignment:
    // headings 5 to 7, quantity, pieces and maximum weight, go to the right. A column inserted
    // before them shifts this limit.
    int n = 0;
    for (const auto &[titulo, area] : colunas) {
        ++n;
        // The quantities' headings stand right, over their numbers.
        titulos.addText(QStringLiteral("lbTitulo_Destino_%1").arg(n), area, titulo)
            .setBold(true)
            .setAlignment(n > 4 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    titulos.addHorizontalLine(QStringLiteral("linTitulo_Destinos"), 0, 5.8, kLargura);

    Band &linha = destinos.band();
    // The report owns the band; the member is just a shortcut for Preencher_Destino, valid as long
    // as the layout is not rebuilt.
    destinoLinha_ = &linha;
    linha.setHeight(46);
    linha.addText(QStringLiteral("lbItem"), {0, 0, 8, 4.5}).setBold(true);
    linha.addField(QStringLiteral("qrdbLote_Filho"), {9, 0, 18, 4.5}, QStringLiteral("Lote_Filho"));
    linha.addField(QStringLiteral("qrdbDescricao_Tipo_Destino"), {28, 0, 28, 4.5}, QStringLiteral("Descricao_Tipo_Destino"));
    linha.addText(QStringLiteral("lbDescricao_Destino"), {57, 0, 63, 4.5});
    linha.addText(QStringLiteral("lbQuantidade"), {121, 0, 20, 4.5}).setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    linha.addText(QStringLiteral("lbPecas"), {142, 0, 12, 4.5}).setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    linha.addText(QStringLiteral("lbPeso_Maximo"), {155, 0, 20, 4.5}).setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    linha.addField(QStringLiteral("qrdbDescricao_Plano_Corte"), {9, 4.5, 70, 4.5}, QStringLiteral("Descricao_Plano_Corte"));
    linha.addField(QStringLiteral("qrdbDescricao_Lote"), {80, 4.5, 110, 4.5}, QStringLiteral("Descricao_Lote"));
    // These two captions are fixed and stay on the band even when the ranges beside them are
    // empty, which is the case for at least one of the two rows in each destination.
    linha.addText(QStringLiteral("lbTitulo_Tol_Corte"), {9, 18, 22, 4.5}, QStringLiteral("Tol. Corte:")).setBold(true);
    linha.addText(QStringLiteral("lbTitulo_Tol_Final"), {9, 22.5, 22, 4.5}, QStringLiteral("Tol. Prod. Final:")).setBold(true);
    const std::vector<std::pair<const char *, QRectF>> textos = {
        {"lbSuperficie", {9, 9, 40, 4.5}},          {"lbOndulacao", {50, 9, 30, 4.5}},
        {"lbEmpeno_Lateral", {81, 9, 50, 4.5}},     {"lbRebarba", {132, 9, 58, 4.5}},
        {"lbDiametro_Interno", {9, 13.5, 55, 4.5}}, {"lbDiametro_Externo", {65, 13.5, 55, 4.5}},
        {"lbPeso_Max_Rolo", {121, 13.5, 69, 4.5}},  {"lbEspessura_Corte", {32, 18, 45, 4.5}},
        {"lbLargura_Corte", {78, 18, 50, 4.5}},     {"lbComprimento_Corte", {129, 18, 61, 4.5}},
        {"lbEspessura_Final", {32, 22.5, 45, 4.5}}, {"lbLargura_Final", {78, 22.5, 50, 4.5}},
        {"lbComprimento_Final", {129, 22.5, 61, 4.5}}, {"lbMaterial_Vendido", {9, 27, 95, 4.5}},
        {"lbCodigo_Material_Cliente", {105, 27, 85, 4.5}}, {"lbEmbalagem", {9, 31.5, 95, 4.5}},
        {"lbFardos", {105, 31.5, 85, 4.5}},
    };
    for (const auto &[nome, area] : textos)
        linha.addText(QString::fromLatin1(nome), area);
    linha.addText(QStringLiteral("lbObservacoes"), {9, 36, 181, 4.5}).setWordWrap(true).setAutoStretch(true);
    linha.addText(QStringLiteral("lbComprimentos"), {9, 40.5, 181, 4.5}).setAutoStretch(true);
    linha.addHorizontalLine(QStringLiteral("linDestino"), 0, 45.5, kLargura).setPenStyle(Qt::DotLine);
    // Runs before each destination is printed, with the dataset on its row. Besides filling the
    // labels it advances Item and queries the lengths.
    linha.beforePrint = [this](BandEvent &) { Preencher_Destino(); };

    // The flat-cut inspection grid (or the rotary shear's, without the length column).
    SubDetail &plano = r.addSubDetail(QStringLiteral("sdInspecao"), &tblContador);
    Band &cabecalho = plano.header();
    inspecaoCabecalho_ = &cabecalho;
    cabecalho.setHeight(17);
    cabecalho.addText(QStringLiteral("lbTitulo_Inspecao"), {0, 1, kLargura, 5}).setFontSize(9).setBold(true).setAlignment(Qt::AlignCenter);
    // Group captions stand over two columns each: this one covers Maior and Menor, from 30 to 70,
    // and the diameters one covers Esquadro and Empeno, from 92 to 132. The latter shows only when
    // those two columns are retitled Interno and Externo.
    cabecalho.addText(QStringLiteral("lbGrupo_Largura"), {30, 7, 40, 4.5}, QStringLiteral("Largura")).setBold(true).setAlignment(Qt::AlignCenter);
    cabecalho.addText(QStringLiteral("lbGrupo_Diametros"), {92, 7, 40, 4.5}, QStringLiteral("Diâmetros")).setBold(true).setAlignment(Qt::AlignCenter);
    struct Coluna {
        const char *nome;
        const char *titulo;
        double esquerda, largura;
    };
    // Each column starts where the one before ends, and the last closes at 170 + 20 = 190, so the
    // frames join without gaps. A changed width means moving the columns to its right and the
    // group captions above.
    const std::vector<Coluna> grade = {
        {"Numero", "Nº", 0, 8},           {"Espessura", "Espessura", 8, 22}, {"Maior", "Maior", 30, 20},
        {"Menor", "Menor", 50, 20},       {"Comprimento", "Comprimento", 70, 22}, {"Esquadro", "Esquadro", 92, 20},
        {"Empeno", "Empeno", 112, 20},    {"Ondulacao", "Ondulação", 132, 20}, {"Forma", "Forma", 152, 18},
        {"Laudo", "Laudo", 170, 20},
    };
    Band &celulas = plano.band();
    inspecaoLinha_ = &celulas;
    celulas.setHeight(6);
    for (const Coluna &c : grade) {
        const QString nome = QString::fromLatin1(c.nome);
        // The first member of the entry becomes part of both item names. Preparar_Processo looks
        // up lbCol_Comprimento, boxCel_Comprimento and others by these names, so they are keys and
        // not display text; the titles are decoded as UTF-8 for their accents.
        cabecalho.addText(QStringLiteral("lbCol_") + nome, {c.esquerda, 12, c.largura, 5}, QString::fromUtf8(c.titulo))
            .setBold(true)
            .setAlignment(Qt::AlignCenter)
            .setFrame(FrameAll);
        celulas.addBox(QStringLiteral("boxCel_") + nome, {c.esquerda, 0, c.largura, 6});
    }
    celulas.addField(QStringLiteral("lbNumero"), {0, 0.5, 8, 5}, QStringLiteral("Numero")).setAlignment(Qt::AlignCenter);
    Band &laudo = plano.footer();
    laudo.setHeight(7);
    laudo.addText(QStringLiteral("lbLaudo"), {0, 1.5, kLargura, 5},
                  QStringLiteral("Laudo:   A - Aprovado     R - Reprovado     A/C - Aceite Condicional"));

    // The profile inspection grid.
    SubDetail &perfil = r.addSubDetail(QStringLiteral("sdInspecao_Perfil"), &tblContador2);
    Band &cabPerfil = perfil.header();
    cabPerfil.setHeight(12);
    cabPerfil.addText(QStringLiteral("lbTitulo_Inspecao_Perfil"), {0, 1, kLargura, 5}, QStringLiteral("Registro de Inspeção - Perfil"))
        .setFontSize(9)
        .setBold(true)
        .setAlignment(Qt::AlignCenter);
    // Follows the same rule as the cutting grid: the columns touch and end at 190. The names get a
    // different prefix below, so they do not collide with the cutting grid's items.
    const std::vector<Coluna> gradePerfil = {
        {"Numero", "Nº", 0, 8},      {"Espessura", "Espessura", 8, 22}, {"Base", "Base", 30, 20},
        {"Aba", "Aba", 50, 20},      {"Abinha", "Abinha", 70, 20},      {"Comprimento", "Comprimento", 90, 22},
        {"Esquadro", "Esquadro", 112, 20}, {"Empeno", "Empeno", 132, 20}, {"Forma", "Forma", 152, 18},
        {"Laudo", "Laudo", 170, 20},
    };
    Band &celPerfil = perfil.band();
    celPerfil.setHeight(6);
    for (const Coluna &c : gradePerfil) {
        const QString nome = QString::fromLatin1(c.nome);
        cabPerfil.addText(QStringLiteral("lbCol_Perfil_") + nome, {c.esquerda, 7, c.largura, 5}, QString::fromUtf8(c.titulo))
            .setBold(true)
            .setAlignment(Qt::AlignCenter)
            .setFrame(FrameAll);
        celPerfil.addBox(QStringLiteral("boxCel_Perfil_") + nome, {c.esquerda, 0, c.largura, 6});
    }
    celPerfil.addField(QStringLiteral("lbNumero_Perfil"), {0, 0.5, 8, 5}, QStringLiteral("Numero")).setAlignment(Qt::AlignCenter);
    Band &rodPerfil = perfil.footer();
    // Tall enough for the logbook box, which starts at 12 and ends at 27.
    rodPerfil.setHeight(28);
    rodPerfil.addText(QStringLiteral("lbLaudo_Perfil"), {0, 1.5, kLargura, 5},
                      QStringLiteral("Laudo:   A - Aprovado     R - Reprovado     A/C - Aceite Condicional"));
    rodPerfil.addText(QStringLiteral("lbDiario_de_Bordo"), {0, 7, kLargura, 5}, QStringLiteral("Diário de Bordo")).setBold(true);
    rodPerfil.addBox(QStringLiteral("boxDiario_de_Bordo"), {0, 12, kLargura, 15});
}

void TrptPR_Ordem_de_Producao::Visualizar()
{
    // The preview stands on the left of the or so that it opens even when the flag is already set.
    // Once true, the flag stays true, and a later preview closed without printing does not clear
    // it.
    Relatorio_OP_Impresso = preview(rptOrdem_Producao, owner_) || Relatorio_OP_Impresso;
}

// Lets the report be started by name, with a loader widget carrying the arguments and the result
// as dynamic properties.
void registerWindows_UrptPR_Ordem_de_Producao()
{
    vx::WindowRegistry::instance().addRunner(QStringLiteral("TrptPR_Ordem_de_Producao"), [](QWidget &carregador) {
        // The report lives just for this call and is given the loader's parent as owner of the
        // preview. The numbers must be set before the load, and the load must come before the
        // preview.
        TrptPR_Ordem_de_Producao relatorio(carregador.parentWidget());
        relatorio.ID_Ordem_Producao = vx::takeProperty(&carregador, "ID_Ordem_Producao").toInt();
        // A value that does not convert to a number gives 0, which Carregar_Processos_OP takes as
        // the whole order.
        relatorio.ID_Ordem_Producao_Processo = vx::takeProperty(&carregador, "ID_Ordem_Producao_Processo").toInt();
        relatorio.Carregar_Processos_OP();
        relatorio.Visualizar();
        // This is how the caller learns whether the order was printed; the return value is
        // Accepted in either case and says nothing about it.
        carregador.setProperty("Relatorio_OP_Impresso", relatorio.Relatorio_OP_Impresso);
        return int(QDialog::Accepted);
    });
}
