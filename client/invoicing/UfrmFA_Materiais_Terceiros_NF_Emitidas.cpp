/*
 * Asks for the owner of third-party lots and an issue period, builds one select from them and
 * hands it to the report window. The search window fills ID_Proprietario_do_Lote, and
 * btnImprimirClick has the criteria confirmed before Sentenca_Relatorio passes them, with the
 * current company, to the static Sentenca_Materiais. That select joins two parts, lots invoiced
 * directly and scrap movements, built from shared column texts so that their columns keep the same
 * order. The select printed stays in sSQL, and the dialog closes once the report has been shown.
 */
#include "client/invoicing/UfrmFA_Materiais_Terceiros_NF_Emitidas.h"

#include "client/invoicing/UrptFA_Materiais_Terceiros_NF_Emitidas.h"
#include "client/shell/Consultas.h"
#include "client/shell/Materiais_Terceiros.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The columns both parts give: the invoice F with its item I, the invoiced lot L, its first
// parent lot P (its supplier's numbers and receipt), the company E, the customer T and the
// sales-order item V.
const QString kMateriais_Terceiros_Colunas = QStringLiteral(
    "Select L.Serie_Lote + Right('000000' + Cast(L.ID_Lote as varchar(6)), 6) as Numero_Lote, I.Serie_Lote_Item_Fat, I.ID_Lote_Item_Fat, "
    "E.Nome_Fantasia_Empresa, T.Nome_Fantasia, F.ID_Nota_Fiscal, F.Data_Emissao_NF_Fat, I.Descricao_Item_Fat, ");
// Follows the quantity column, the one expression in which the two parts differ. A column added
// here or in kMateriais_Terceiros_Colunas therefore reaches both sides of the union at the same
// position, which a union needs.
const QString kMateriais_Terceiros_Pai = QStringLiteral(
    "I.Preco_Unitario_Item_Fat, V.Codigo_Material_no_Cliente, P.Numero_Lote_Fornecedor, "
    "P.Serie_Lote + Right('000000' + Cast(P.ID_Lote as varchar(6)), 6) as Numero_Lote_Pai, P.Volume_da_Usina_Mat_Terceiros, "
    "P.Nota_Fiscal_Recebimento, P.Data_Emissao_NF_Recebimento, I.Qtde_Pecas_Item_Fat ");
const QString kMateriais_Terceiros_Notas = QStringLiteral(
    "Inner Join FA_Nota_Fiscal F On F.ID_Serie = I.ID_Serie and F.ID_Nota_Fiscal = I.ID_Nota_Fiscal "
    "Inner Join PG_Empresa E On E.ID_Empresa = F.ID_Empresa Inner Join PG_Terceiro T On T.ID_Terceiro = F.ID_Terceiro "
    "Inner Join VD_Pedido_Item V On V.ID_Pedido_Venda = I.ID_Pedido_Venda and V.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item ");

} // namespace

TfrmFA_Materiais_Terceiros_NF_Emitidas::TfrmFA_Materiais_Terceiros_NF_Emitidas(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFA_Materiais_Terceiros_NF_Emitidas"));
    setWindowTitle(QStringLiteral("Materiais de Terceiros - Notas Fiscais Emitidas (Materiais Detalhados)"));
    vx::FormBuilder form(this);
    auto dono = form.row();
    edtProprietario_Lote = dono.field<QLineEdit>(QStringLiteral("Cliente - Proprietário do Lote"), QStringLiteral("edtProprietario_Lote"));
    edtProprietario_Lote->setReadOnly(true);
    vx::fixWidthToDigits(edtProprietario_Lote, 40);
    dono.button(QStringLiteral("btnProprietario_Lote"), QStringLiteral("..."), [this] { btnProprietario_LoteClick(); })->setFixedWidth(32);
    dono.stretch();
    auto periodo = form.row();
    edtData_Inicial = periodo.field(QStringLiteral("Emissão das Notas Fiscais"), QStringLiteral("edtData_Inicial"), new vx::DBDateEdit);
    edtData_Final = periodo.field(QStringLiteral("até"), QStringLiteral("edtData_Final"), new vx::DBDateEdit);
    for (vx::DBDateEdit *data : {edtData_Inicial, edtData_Final})
        data->setMaximumWidth(140);
    periodo.stretch();
    auto botoes = form.row();
    botoes.stretch();
    // As the default button it also answers Enter, so the period can be typed and printed from the
    // keyboard.
    botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), [this] { btnImprimirClick(); })->setDefault(true);
}

void TfrmFA_Materiais_Terceiros_NF_Emitidas::btnProprietario_LoteClick()
{
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [](QWidget &j) {
            j.setProperty("ID_Tipo_Terceiro_Padrao", 2);
            j.setProperty("Obrigatorio_Filtro_Por_CNPJ", false);
        },
        [this](QWidget &j) {
            // A search window closed without a choice gives 0 here, and the owner chosen before
            // then stays, both in the field and in the edit.
            const int escolhido = j.property("ID_Terceiro_Selecionado").toInt();
            if (escolhido <= 0)
                return;
            ID_Proprietario_do_Lote = escolhido;
            edtProprietario_Lote->setText(j.property("Razao_Social_Terceiro_Selecionado").toString());
        });
}

QString TfrmFA_Materiais_Terceiros_NF_Emitidas::Sentenca_Relatorio() const
{
    return Sentenca_Materiais(frmMain->Empresa_Atual, ID_Proprietario_do_Lote, edtData_Inicial->date(), edtData_Final->date());
}

QString TfrmFA_Materiais_Terceiros_NF_Emitidas::Sentenca_Materiais(int ID_Empresa, int ID_Proprietario, const QDate &Inicio, const QDate &Fim)
{
    // The first part reads the owner from the invoiced lot and left joins the parent, so a lot
    // without a parent still prints with empty parent columns. The second part reads the owner
    // from the parent, so there the parent must exist.
    const QString empresa = vx::sqlNumber(ID_Empresa), dono = vx::sqlNumber(ID_Proprietario);
    // Issued invoices with a payment condition, within the period.
    QString notas;
    // The upper limit is the last second of the final day. With a period of 1 to 31 March an
    // invoice issued on the 31st at 18:30 is included, while a limit at midnight of the 31st would
    // leave it out.
    notas = QStringLiteral(" and F.ID_Status_Faturamento = 3 and F.ID_Condicao_Pagamento Is Not Null and F.Data_Emissao_NF_Fat >= ")
            + vx::sqlDate(Inicio) + QStringLiteral(" and F.Data_Emissao_NF_Fat <= ")
            + vx::sqlDateTime(QDateTime(Fim, QTime(23, 59, 59)));
    // The owner's lots invoiced directly.
    const QString faturados = kMateriais_Terceiros_Colunas + QStringLiteral("I.Quantidade_Item_Fat, ") + kMateriais_Terceiros_Pai
                              + QStringLiteral("From FA_Nota_Fiscal_Item I ") + kMateriais_Terceiros_Notas
                              + QStringLiteral("Inner Join CE_Lote L On L.ID_Empresa = F.ID_Empresa and L.Serie_Lote = I.Serie_Lote_Item_Fat "
                                               "and L.ID_Lote = I.ID_Lote_Item_Fat "
                                               "Left Join CE_Lote P On P.ID_Empresa = L.ID_Empresa and P.Serie_Lote = L.Primeiro_Lote_Pai_Serie_Lote "
                                               "and P.ID_Lote = L.Primeiro_Lote_Pai_ID_Lote Where F.ID_Empresa = ")
                              + empresa + QStringLiteral(" and L.Proprietario_Lote = ") + dono + notas;
    // Movements of subgroup-9 lots (scrap, billed by weight: the item may name no lot) whose first
    // parent is the owner's, documented by an item of the moved lot's product on an invoice to the
    // owner; the document series is compared as text, so a series that is not a number cannot stop
    // the report.
    const QString movimentos = kMateriais_Terceiros_Colunas + QStringLiteral("M.Qtde_Movto_Lote as Quantidade_Item_Fat, ") + kMateriais_Terceiros_Pai
                               + QStringLiteral("From CE_Movimento_Lote M "
                                                "Inner Join CE_Lote L On L.ID_Empresa = M.ID_Empresa and L.Serie_Lote = M.Serie_Lote and L.ID_Lote = M.ID_Lote "
                                                "Inner Join CE_Lote P On P.ID_Empresa = L.ID_Empresa and P.Serie_Lote = L.Primeiro_Lote_Pai_Serie_Lote "
                                                "and P.ID_Lote = L.Primeiro_Lote_Pai_ID_Lote "
                                                "Inner Join CE_Produto D On D.ID_Produto = L.ID_Produto "
                                                "Inner Join CE_Tipo_Produto TP On TP.ID_Tipo_Produto = D.ID_Tipo_Produto "
                                                "Inner Join FA_Nota_Fiscal_Item I On Cast(I.ID_Serie as varchar(5)) = M.Serie_Doc_Movto_Lote "
                                                "and I.ID_Nota_Fiscal = M.Num_Doc_Movto_Lote and I.ID_Produto_Item_Fat = L.ID_Produto ")
                               + kMateriais_Terceiros_Notas + QStringLiteral("Where M.ID_Empresa = ") + empresa
                               + QStringLiteral(" and F.ID_Empresa = M.ID_Empresa and M.ID_Tipo_Documento = 1 and TP.ID_SubGrupo_Produto = 9 "
                                                "and P.Proprietario_Lote = ")
                               + dono + QStringLiteral(" and F.ID_Terceiro = ") + dono + notas;
    // Union without All drops rows that are equal in all columns, so a line that both parts find
    // alike prints once. The order must name columns of the result, since the table aliases are
    // not visible after a union.
    return faturados + QStringLiteral(" Union ") + movimentos + QStringLiteral(" Order By Data_Emissao_NF_Fat, Serie_Lote_Item_Fat, ID_Lote_Item_Fat");
}

void TfrmFA_Materiais_Terceiros_NF_Emitidas::btnImprimirClick()
{
    // Nothing is built or printed until the owner and both dates are confirmed, because
    // Sentenca_Materiais puts them into the select without checking them again.
    if (!Confirmar_Materiais_Terceiros(ID_Proprietario_do_Lote, edtData_Inicial, edtData_Final))
        return;
    vx::information(QStringLiteral("Este relatório somente lista os Materiais de Terceiros devolvidos ao mesmo devidamente beneficiados. "
                                   "Para listar Retornos Sem Condições de Beneficiamento deve ser utilizado o Relatório de Emissão de "
                                   "Notas Fiscais!!!"));
    sSQL = Sentenca_Relatorio();
    // The report receives its select and both heading lines through fields, so they must be set
    // before Visualizar.
    TrptFA_Materiais_Terceiros_NF_Emitidas relatorio(this);
    relatorio.sSQL = sSQL;
    relatorio.Proprietario_Lote = QStringLiteral("Cliente - Proprietário do Lote: ") + Retornar_Nome_Fantasia_Terceiro(ID_Proprietario_do_Lote);
    relatorio.Periodo_Emissao = Periodo_Materiais_Terceiros(edtData_Inicial, edtData_Final);
    relatorio.Visualizar();
    // Comes after Visualizar, as the report is a child of this dialog and lives on this method's
    // stack.
    accept();
}

void registerWindows_UfrmFA_Materiais_Terceiros_NF_Emitidas()
{
    // The text is the key under which other windows ask the registry for this dialog, so it must
    // change together with its callers.
    vx::registerWindow<TfrmFA_Materiais_Terceiros_NF_Emitidas>(QStringLiteral("TfrmFA_Materiais_Terceiros_NF_Emitidas"));
}
