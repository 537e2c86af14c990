/*
 * Dates typed in a small dialog become one SQL select, which is handed to a print preview. The
 * print handler chooses a single date condition, has periodo write it, and passes it with the
 * current company to Sentenca. Sentenca reads nothing from the dialog: it sets that condition
 * among fixed ones and uses sucata for both the row test and the by-product sum, so the two agree
 * on what scrap is. The pieces are plain text that must fit together, so the aliases and the
 * leading " and " are part of the agreement between them.
 */
#include "client/production/UfrmPR_Cortes_sem_Destino.h"

#include "client/production/UrptPR_Cortes_sem_Destino.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QPushButton>

namespace Cortes_sem_Destino {

// Scrap of the process: a lot whose product is of group 6 and neither subgroup 14 nor 10.
QString sucata(const QString &tipo)
{
    // Each %1 takes the same alias, so sucata("H2") gives "H2.ID_Grupo_Produto = 6 and
    // H2.ID_SubGrupo_Produto Not In (14, 10)". The alias has to be the one the query gives
    // CE_Tipo_Produto. A null subgroup does not count as scrap, because Not In is not true for
    // null.
    return QStringLiteral("%1.ID_Grupo_Produto = 6 and %1.ID_SubGrupo_Produto Not In (14, 10)").arg(tipo);
}

// Writes a condition with both ends included. The column goes into the SQL as it stands, so it
// must carry an alias of the main select, such as B or I. The leading " and " lets Sentenca append
// the text straight after another condition.
QString periodo(const QString &coluna, const QDate &inicio, const QDate &fim)
{
    // Only the upper end goes through sqlPeriodEnd. The single-day filter relies on this, since it
    // passes the same date as start and end.
    return QStringLiteral(" and %1 >= %2 and %1 <= %3").arg(coluna, vx::sqlDate(inicio), vx::sqlPeriodEnd(fim));
}

} // namespace Cortes_sem_Destino

// Lays out the three date groups in the order in which btnImprimirClick gives them precedence,
// with the print button below. No field is filled here, so printing at once without typing a date
// is refused.
TfrmPR_Cortes_sem_Destino::TfrmPR_Cortes_sem_Destino(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPR_Cortes_sem_Destino"));
    setWindowTitle(QStringLiteral("Cortes sem Destino"));
    vx::FormBuilder form(this);
    auto base = form.group(QStringLiteral("gbData_Base"), QStringLiteral("Data Base")).row();
    edtData_Base = base.field(QStringLiteral("Data"), QStringLiteral("edtData_Base"), new vx::DBDateEdit);
    auto producao = form.group(QStringLiteral("gbData_Producao"), QStringLiteral("Data Produção")).row();
    edtRecebimento_OP_Inicial = producao.field(QStringLiteral("Inicial"), QStringLiteral("edtRecebimento_OP_Inicial"), new vx::DBDateEdit);
    edtRecebimento_OP_Final = producao.field(QStringLiteral("Final"), QStringLiteral("edtRecebimento_OP_Final"), new vx::DBDateEdit);
    auto finalizacao = form.group(QStringLiteral("gbFinalizacao_Processo"), QStringLiteral("Finalização Processo")).row();
    edtFinalizacao_Processo_Inicial =
        finalizacao.field(QStringLiteral("Inicial"), QStringLiteral("edtFinalizacao_Processo_Inicial"), new vx::DBDateEdit);
    edtFinalizacao_Processo_Final =
        finalizacao.field(QStringLiteral("Final"), QStringLiteral("edtFinalizacao_Processo_Final"), new vx::DBDateEdit);
    auto botoes = form.row();
    botoes.stretch();
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), [this] { btnImprimirClick(); });
}

// A row needs a received receipt (status 2), a product outside subgroup 14 and a lot owned by the
// company's own third party, found by matching the trimmed CNPJ of PG_Empresa and PG_Terceiro. X
// is a left join, so an item without a destination row has a null ID_Tipo_Destino and passes only
// through the Is Null branch. E adds no column, but as an inner join it drops lots that have no
// balance row in the expected place.
QString TfrmPR_Cortes_sem_Destino::Sentenca(int ID_Empresa, const QString &Filtro_Data)
{
    using namespace Cortes_sem_Destino;
    // The item's company is its receipt's; its balance row is where the receipt put it: the
    // destination's warehouse and third party, or, without a destination, the by-products'
    // warehouse 3 and the parent lot's owner.
    const QString processo = QStringLiteral("B%1.ID_Ordem_Producao = B.ID_Ordem_Producao and B%1.ID_Ordem_Producao_Proc = "
                                            "B.ID_Ordem_Producao_Proc and B%1.ID_Status_OP_Receb = 2");
    // Percentual_Subproduto is worked out on scrap rows only, others get 0: scrap received in the
    // process, times 100, over the parent quantity produced, so 50 of 1000 gives 5. NullIf turns a
    // zero total into null and the outer IsNull makes that 0, avoiding a division by zero. The
    // sums ignore Filtro_Data and cover the whole process, whatever the period listed. %2 stands
    // right after the 14, so a filter without its leading space would run into that number. The
    // six texts go in with one arg call, which does not search inserted text for markers again.
    return QStringLiteral(
               "Select RTrim(A.Serie_Lote_Filho) + Right('000000' + Cast(A.ID_Lote_Filho as varchar(10)), 6) as Lote_Filho,"
               " D.Descricao_Lote, IsNull(D.Observacao_Lote, '') as Observacao_Lote,"
               " IsNull(A.Qtde_Receb_OP_RecItem, 0) as Qtde_Receb_OP_RecItem, B.ID_Ordem_Producao, B.Data_Producao_Receb,"
               " F.Descricao_Entidade, J.Descricao_Resu_Recurso,"
               " Right('000000' + Cast(B.ID_Ordem_Producao as varchar(10)), 6) + '/'"
               " + Right('00' + Cast(B.ID_Ordem_Producao_Proc as varchar(10)), 2) as Ordem_Producao_Processo,"
               " IsNull(I.Qtde_Processo_Prod_Lote_Pai, 0) as Qtde_Proc,"
               " Case When A.Aguardar_Inspecao_Fornecedor = 'S' Then 'Sim' Else 'Não' End as Aguardar_Inspecao_Fornecedor,"
               " Case When %3 Then IsNull(100.0 * IsNull((Select Sum(A2.Qtde_Receb_OP_RecItem) From PR_Ordem_Producao_Receb_Item A2"
               " Inner Join PR_Ordem_Producao_Receb B2 On B2.ID_Ordem_Producao_Receb = A2.ID_Ordem_Producao_Receb"
               " Inner Join CE_Lote D2 On D2.ID_Empresa = B2.ID_Empresa and D2.Serie_Lote = A2.Serie_Lote_Filho and D2.ID_Lote = A2.ID_Lote_Filho"
               " Inner Join CE_Produto G2 On G2.ID_Produto = D2.ID_Produto Inner Join CE_Tipo_Produto H2 On H2.ID_Tipo_Produto = G2.ID_Tipo_Produto"
               " Where %4 and %5), 0)"
               " / NullIf((Select Sum(B3.Qtde_Real_Prod_Lote_Pai) From PR_Ordem_Producao_Receb B3 Where %6), 0), 0) Else 0 End"
               " as Percentual_Subproduto"
               " From PR_Ordem_Producao_Receb_Item A"
               " Inner Join PR_Ordem_Producao_Receb B On B.ID_Ordem_Producao_Receb = A.ID_Ordem_Producao_Receb"
               " Inner Join CE_Lote D On D.ID_Empresa = B.ID_Empresa and D.Serie_Lote = A.Serie_Lote_Filho and D.ID_Lote = A.ID_Lote_Filho"
               " Left Join PR_Ordem_Producao_Proc_Item_Destino X On X.ID_OP_Proc_Item_Destino = A.ID_OP_Proc_Item_Destino"
               " Left Join CE_Lote P On P.ID_Empresa = B.ID_Empresa and P.Serie_Lote = B.Serie_Lote_Pai and P.ID_Lote = B.ID_Lote_Pai"
               " Inner Join CE_Lote_Saldo E On E.ID_Empresa = B.ID_Empresa and E.Serie_Lote = A.Serie_Lote_Filho"
               " and E.ID_Lote = A.ID_Lote_Filho and E.ID_Almoxarifado = IsNull(X.ID_Almoxarifado_Filho, 3)"
               " and E.ID_Terceiro = IsNull(X.ID_Terceiro_Filho, P.Proprietario_Lote)"
               " Left Join CA_Entidade F On F.ID_Entidade = B.ID_Resp_Producao_Receb"
               " Inner Join CE_Produto G On G.ID_Produto = D.ID_Produto"
               " Inner Join CE_Tipo_Produto H On H.ID_Tipo_Produto = G.ID_Tipo_Produto"
               " Inner Join PR_Ordem_Producao_Processo I On I.ID_Ordem_Producao = B.ID_Ordem_Producao"
               " and I.ID_Ordem_Producao_Proc = B.ID_Ordem_Producao_Proc"
               " Left Join PR_Recurso J On J.ID_Recurso = I.ID_Recurso"
               " Inner Join PG_Empresa K On K.ID_Empresa = B.ID_Empresa"
               " Inner Join PG_Terceiro L On L.ID_Empresa = K.ID_Empresa and LTrim(RTrim(L.CNPJ_CPF)) = LTrim(RTrim(K.CNPJ_Empresa))"
               " Where B.ID_Status_OP_Receb = 2 and H.ID_SubGrupo_Produto <> 14%2 and B.ID_Empresa = %1"
               " and (A.ID_Ordem_Producao_Proc_Item Is Null or (X.ID_Pedido_Venda Is Null and X.ID_Tipo_Destino = 3))"
               " and D.Proprietario_Lote = L.ID_Terceiro"
               " Order By D.Descricao_Lote, B.Data_Producao_Receb")
        .arg(vx::sqlNumber(ID_Empresa), Filtro_Data, sucata(QStringLiteral("H")), processo.arg(QStringLiteral("2")),
             sucata(QStringLiteral("H2")), processo.arg(QStringLiteral("3")));
}

void TfrmPR_Cortes_sem_Destino::btnImprimirClick()
{
    using namespace Cortes_sem_Destino;
    // A period counts only with both ends filled. With just one end it is treated as absent, and
    // printing goes on if another date or period is complete.
    const bool producao = !edtRecebimento_OP_Inicial->isEmpty() && !edtRecebimento_OP_Final->isEmpty();
    const bool finalizacao = !edtFinalizacao_Processo_Inicial->isEmpty() && !edtFinalizacao_Processo_Final->isEmpty();
    if (edtData_Base->isEmpty() && !producao && !finalizacao) {
        vx::information(QStringLiteral("Obrigatório informar uma data ou período válidos"));
        edtData_Base->setFocus();
        return;
    }
    // Answering no closes the dialog as rejected, whereas the missing date above leaves it open
    // for correction.
    if (!vx::confirm(QStringLiteral("Confirma a Impressão da Listagem?"))) {
        reject();
        return;
    }
    // Exactly one branch fills the filter, since the check above guarantees that one of the three
    // applies. The first two test the receipt's production date (B), the last the process's
    // finalisation date (I), so the same dates can list different lots.
    QString filtro;
    if (!edtData_Base->isEmpty())
        filtro = periodo(QStringLiteral("B.Data_Producao_Receb"), edtData_Base->date(), edtData_Base->date());
    else if (producao)
        filtro = periodo(QStringLiteral("B.Data_Producao_Receb"), edtRecebimento_OP_Inicial->date(), edtRecebimento_OP_Final->date());
    else
        filtro = periodo(QStringLiteral("I.Data_Finalizacao_Processo"), edtFinalizacao_Processo_Inicial->date(),
                         edtFinalizacao_Processo_Final->date());
    // Kept in the member as well as given to the report, so the select can still be read after the
    // dialog closes, as long as the object lives.
    sSQL = Sentenca(frmMain->Empresa_Atual, filtro);
    {
        // The report takes its select before Visualizar is called. The inner block destroys it
        // before accept() closes the dialog that was passed to it as owner.
        TrptPR_Cortes_sem_Destino relatorio(this);
        relatorio.sSQL = sSQL;
        relatorio.Visualizar();
    }
    accept();
}

void registerWindows_UfrmPR_Cortes_sem_Destino()
{
    // The compiler does not tie this string to the type, so renaming the class leaves the
    // registered name unchanged.
    vx::registerWindow<TfrmPR_Cortes_sem_Destino>(QStringLiteral("TfrmPR_Cortes_sem_Destino"));
}
