/*
 * Prints the child lots of one owner that production received in a period. The owner picker keeps
 * the owner's number in ID_Proprietario_do_Lote, and the two date boxes give the period.
 * btnImprimirClick checks these inputs, has Sentenca build the select, and hands it with two
 * heading lines to the report. The dialog closes once the report call has returned, while a
 * refused check leaves it open.
 */
#include "client/production/UfrmPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas.h"

#include "client/production/Producao_Relatorios.h"
#include "client/production/Producao_Sql.h"
#include "client/production/UrptPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TfrmPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas::TfrmPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas"));
    setWindowTitle(QStringLiteral("Materiais de Terceiros - Materiais Produzidos e Geração de Sucata"));
    vx::FormBuilder form(this);
    // The helper builds the owner's box and its search button together and returns both. The
    // members keep them for the click handler and for setting the focus.
    const TCampo_Proprietario_Lote proprietario = Campo_Proprietario_Lote(
        form, QStringLiteral("Proprietário do Lote"), QStringLiteral("edtProprietario_Lote"), QStringLiteral("btnBuscar_Proprietario_Lote"));
    edtProprietario_Lote = proprietario.Nome;
    btnBuscar_Proprietario_Lote = proprietario.Botao;
    vx::onClick(btnBuscar_Proprietario_Lote, [this] { btnBuscar_Proprietario_LoteClick(); });
    auto periodo = form.group(QStringLiteral("gbData_Receb_OP"), QStringLiteral("Data Recebimento da Ordem de Produção")).row();
    edtData_Receb_OP_Inicial = periodo.add(QStringLiteral("edtData_Receb_OP_Inicial"), new vx::DBDateEdit, QStringLiteral("Data Inicial"));
    edtData_Receb_OP_Final = periodo.field(QStringLiteral("até"), QStringLiteral("edtData_Receb_OP_Final"), new vx::DBDateEdit);
    periodo.stretch();
    for (vx::DBDateEdit *data : {edtData_Receb_OP_Inicial, edtData_Receb_OP_Final})
        vx::fixWidthToDigits(data, 12, 16);
    auto botoes = form.row();
    botoes.stretch();
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), [this] { btnImprimirClick(); });
}

void TfrmPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas::btnBuscar_Proprietario_LoteClick()
{
    // The picker gets both the number and the box, so the name shown and the number used in the
    // select belong together. No other code here sets the number.
    Procurar_Proprietario_Lote(this, ID_Proprietario_do_Lote, edtProprietario_Lote);
}

// Builds the select text from its arguments alone and touches no widget. The left joins to
// destination, sales order and customer keep scrap in the result, and IsNull then shows the lot's
// own description instead of the customer's material. The inner join to CE_Lote H is needed
// because the owner filter sits on the child lot. Order 1234 with process 5 reads 1234/05. The six
// values go into one arg call, so a percent sign inside an inserted value is not taken for a
// placeholder. The two period limits are formatted by different functions and must not be swapped.
QString TfrmPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas::Sentenca(int ID_Empresa, int ID_Proprietario, const QDate &Inicial,
                                                                      const QDate &Final)
{
    // Every received child lot of the owner: produced for a destination (with the sales-order
    // item it serves, if any) or scrap received without one. The first parent lot is the
    // material as it came in.
    return QStringLiteral(
               "Select B.Data_Producao_Receb, B.ID_Ordem_Producao, B.ID_Ordem_Producao_Proc as ID_Ordem_Producao_Processo,"
               " B.Serie_Lote_Pai, B.ID_Lote_Pai, A.Serie_Lote_Filho, A.ID_Lote_Filho,"
               " Cast(B.ID_Ordem_Producao as varchar(10)) + '/' + Right('0' + Cast(B.ID_Ordem_Producao_Proc as varchar(10)), 2)"
               " as Ordem_Producao_Processo,"
               " %1 as Numero_Lote_Pai, %2 as Numero_Lote_Filho, A.Qtde_Receb_OP_RecItem,"
               " IsNull(D.Codigo_Material_no_Cliente, H.Descricao_Lote) as Codigo_Material_no_Cliente,"
               " IsNull(D.Descricao_Material_PV, H.Descricao_Lote) as Descricao_Material_PV,"
               " I.Numero_Lote_Fornecedor, I.Nota_Fiscal_Recebimento, E.Nome_Fantasia_Empresa, G.Nome_Fantasia"
               " From PR_Ordem_Producao_Receb_Item A"
               " Inner Join PR_Ordem_Producao_Receb B On B.ID_Ordem_Producao_Receb = A.ID_Ordem_Producao_Receb"
               " Left Join PR_Ordem_Producao_Proc_Item_Destino C On C.ID_Ordem_Producao = B.ID_Ordem_Producao"
               " and C.ID_Ordem_Producao_Processo = B.ID_Ordem_Producao_Proc and C.ID_Ordem_Producao_Proc_Item = A.ID_Ordem_Producao_Proc_Item"
               " and C.ID_OP_Proc_Item_Destino = A.ID_OP_Proc_Item_Destino"
               " Left Join VD_Pedido_Item D On D.ID_Pedido_Venda = C.ID_Pedido_Venda and D.ID_Pedido_Venda_Item = C.ID_Pedido_Venda_Item"
               " Left Join VD_Pedido F On F.ID_Pedido_Venda = D.ID_Pedido_Venda"
               " Left Join PG_Terceiro G On G.ID_Terceiro = F.ID_Terceiro"
               " Inner Join PG_Empresa E On E.ID_Empresa = B.ID_Empresa"
               " Inner Join CE_Lote H On H.ID_Empresa = B.ID_Empresa and H.Serie_Lote = A.Serie_Lote_Filho and H.ID_Lote = A.ID_Lote_Filho"
               " Left Join CE_Lote I On I.ID_Empresa = H.ID_Empresa and I.Serie_Lote = H.Primeiro_Lote_Pai_Serie_Lote"
               " and I.ID_Lote = H.Primeiro_Lote_Pai_ID_Lote"
               " Where B.ID_Empresa = %3 and B.ID_Status_OP_Receb = 2 and H.Proprietario_Lote = %4"
               " and B.Data_Producao_Receb >= %5 and B.Data_Producao_Receb <= %6"
               " Order By B.Data_Producao_Receb, B.ID_Ordem_Producao, B.ID_Ordem_Producao_Proc, A.ID_Ordem_Producao_Receb,"
               " A.ID_Ordem_Producao_Receb_Item")
        .arg(Numero_de_Lote_Producao(QStringLiteral("B.Serie_Lote_Pai"), QStringLiteral("B.ID_Lote_Pai")),
             Numero_de_Lote_Producao(QStringLiteral("A.Serie_Lote_Filho"), QStringLiteral("A.ID_Lote_Filho")), vx::sqlNumber(ID_Empresa),
             vx::sqlNumber(ID_Proprietario), vx::sqlDate(Inicial), vx::sqlPeriodEnd(Final));
}

void TfrmPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas::btnImprimirClick()
{
    // The number is tested, not the text in the box, because the select filters by the number.
    if (ID_Proprietario_do_Lote <= 0) {
        vx::information(QStringLiteral("Obrigatório selecionar o Proprietário dos Lotes!!!"));
        btnBuscar_Proprietario_Lote->setFocus();
        return;
    }
    // Both limits are required. The focus goes to the first empty one, so with both empty it lands
    // on the initial date.
    if (edtData_Receb_OP_Inicial->isEmpty() || edtData_Receb_OP_Final->isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar a Data Inicial e Data Final"));
        (edtData_Receb_OP_Inicial->isEmpty() ? edtData_Receb_OP_Inicial : edtData_Receb_OP_Final)->setFocus();
        return;
    }
    if (!vx::confirm(QStringLiteral("Confirma o processamento?")))
        return;
    const QDate inicial = edtData_Receb_OP_Inicial->date(), final_ = edtData_Receb_OP_Final->date();
    sSQL = Sentenca(frmMain->Empresa_Atual, ID_Proprietario_do_Lote, inicial, final_);
    {
        // The inner block destroys the report before accept() closes the dialog that is its owner.
        TrptPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas relatorio(this);
        relatorio.Proprietario_Lote = QStringLiteral("Proprietário dos Lotes: ") + Retornar_Razao_Social_Terceiro(ID_Proprietario_do_Lote).trimmed();
        relatorio.Periodo_Emissao = QStringLiteral("Data Recebimento da OP: ") + inicial.toString(QStringLiteral("dd/MM/yyyy"))
                                    + QStringLiteral(" até ") + final_.toString(QStringLiteral("dd/MM/yyyy"));
        // The headings and the select must be in place before Visualizar, which works from them.
        relatorio.sSQL = sSQL;
        relatorio.Visualizar();
    }
    accept();
}

void registerWindows_UfrmPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas()
{
    // The text is the key under which the registry knows this window, so renaming it means
    // changing whoever opens it by that name.
    vx::registerWindow<TfrmPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas>(
        QStringLiteral("TfrmPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas"));
}
