/*
 * Lists the lots in stock that belong to a chosen third party and hands the list to a printed
 * report. The functions in Materiais_Terceiros know nothing of the dialog class: they build the
 * fields, open the owner search and confirm the run, and reach the dialog only through callbacks
 * and the Campos they return. The search sets ID_Proprietario_do_Lote, where 0 means that no owner
 * is chosen, and processing refuses to start until it is set. The dialog then builds one select
 * from the owner and the optional filter, passes it to the report and closes.
 */
#include "client/stock/UfrmCE_Inventario_Mat_Terceiros_Detalhado.h"

#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"
#include "client/stock/Inventario_Eletronico.h"
#include "client/stock/UrptCE_Inventario_Mat_Terceiros_Detalhado.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVariant>

namespace Materiais_Terceiros {

// The search window is opened by its registered name and spoken to through Qt properties, so its
// class need not be known here. The first callback sets its starting filters, the second reads the
// choice. The callback escolhido runs only for a nonzero key, so leaving the search without
// choosing keeps the earlier owner.
void Buscar_Proprietario_Lote(QWidget *owner, std::function<void(int, const QString &)> escolhido)
{
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), owner,
        [](QWidget &procura) {
            procura.setProperty("ID_Tipo_Terceiro_Padrao", 2);
            procura.setProperty("Obrigatorio_Filtro_Por_CNPJ", false);
        },
        [escolhido = std::move(escolhido)](QWidget &procura) {
            // A property that was not set reads as an invalid QVariant, whose toInt gives 0, the
            // same as no choice.
            const int terceiro = procura.property("ID_Terceiro_Selecionado").toInt();
            if (terceiro != 0)
                escolhido(terceiro, procura.property("Razao_Social_Terceiro_Selecionado").toString());
        });
}

// The fields appear in the order in which they are created here. A caller that passes filtro as
// false gets no material field and must not use that pointer.
Campos Montar_Campos(QDialog *janela, bool filtro, std::function<void()> buscar, std::function<void()> processar)
{
    Campos campos;
    vx::FormBuilder form(janela);
    auto proprietario = form.row();
    campos.edtProprietario_Lote = proprietario.field(QStringLiteral("Proprietário do Lote"), QStringLiteral("edtProprietario_Lote"), new QLineEdit);
    // The name can come only from the search, which keeps the text shown in step with the key held
    // by the dialog.
    campos.edtProprietario_Lote->setReadOnly(true);
    campos.edtProprietario_Lote->setMinimumWidth(320);
    campos.btnBuscar_Proprietario_Lote =
        proprietario.add<QToolButton>(QStringLiteral("btnBuscar_Proprietario_Lote"), nullptr, QStringLiteral("Buscar o Proprietário do Lote"));
    campos.btnBuscar_Proprietario_Lote->setText(QStringLiteral("..."));
    vx::onClick(campos.btnBuscar_Proprietario_Lote, std::move(buscar));
    if (filtro)
        campos.edtMateria_Prima_Cliente =
            form.field(QStringLiteral("Matéria-Prima Cliente"), QStringLiteral("edtMateria_Prima_Cliente"), new QLineEdit);
    campos.btnProcessar = form.button(QStringLiteral("btnProcessar"), QStringLiteral("&Processar/Imprimir"), std::move(processar));
    return campos;
}

// The question comes first, so a missing owner is reported only after a yes. Either way false
// tells the caller to stop, and the dialog stays open with its fields as they were.
bool Confirmar_Processamento(int ID_Proprietario_do_Lote)
{
    if (!vx::confirm(QStringLiteral("Confirma o processamento?")))
        return false;
    if (ID_Proprietario_do_Lote == 0) {
        vx::information(QStringLiteral("Obrigatório informar o Proprietário do Lote"));
        return false;
    }
    return true;
}

} // namespace Materiais_Terceiros

TfrmCE_Inventario_Mat_Terceiros_Detalhado::TfrmCE_Inventario_Mat_Terceiros_Detalhado(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCE_Inventario_Mat_Terceiros_Detalhado"));
    setWindowTitle(QStringLiteral("Inventário de Materiais de Terceiros (Detalhado)"));
    // This dialog must ask for the filter field, because Montar_Selecao and btnProcessarClick both
    // read it.
    const Materiais_Terceiros::Campos campos = Materiais_Terceiros::Montar_Campos(
        this, true, [this] { btnBuscar_Proprietario_LoteClick(); }, [this] { btnProcessarClick(); });
    edtProprietario_Lote = campos.edtProprietario_Lote;
    btnBuscar_Proprietario_Lote = campos.btnBuscar_Proprietario_Lote;
    edtMateria_Prima_Cliente = campos.edtMateria_Prima_Cliente;
    btnProcessar = campos.btnProcessar;
}

void TfrmCE_Inventario_Mat_Terceiros_Detalhado::btnBuscar_Proprietario_LoteClick()
{
    Materiais_Terceiros::Buscar_Proprietario_Lote(this, [this](int terceiro, const QString &razao_social) {
        ID_Proprietario_do_Lote = terceiro;
        edtProprietario_Lote->setText(razao_social);
        // The choice is stored first and undone here when it is the current company itself. That
        // leaves the dialog as if nothing had been chosen, an owner picked earlier included, and
        // Confirmar_Processamento then refuses to run.
        if (terceiro == Retornar_Terceiro_Empresa_Atual()) {
            ID_Proprietario_do_Lote = 0;
            edtProprietario_Lote->clear();
            vx::information(QStringLiteral("O Proprietário do Lote selecionado é a Empresa Atual. Favor selecionar um Terceiro!"));
        }
    });
}

// Returns the select text without running it. The three subqueries are correlated with the main
// select through its aliases: A is the balance, B its lot and C the first parent lot of B, so
// renaming one there breaks them. Each takes the first row of an ordered set, so a lot with
// several reservations or receipts still gives one line, and the same one each time. Without a
// match the customer material is empty and the symbolic invoice 0, while the receipt item stays
// null. Receipt 1234, item 5 reads 1234/5.
QString TfrmCE_Inventario_Mat_Terceiros_Detalhado::Montar_Selecao() const
{
    // The customer material a balance is reserved for: an open item of an approved order of the
    // owner, whose expedition of the lot is neither cancelled nor on a loading already invoiced.
    const QString material_cliente = QStringLiteral(
        "IsNull((Select Top 1 I.Codigo_Material_no_Cliente"
        "  From VD_Pedido_Item_Entrega_Reserva R, VD_Pedido_Item I, VD_Pedido P, PR_Expedicao X"
        "  Where R.ID_Empresa = A.ID_Empresa and R.Serie_Lote = A.Serie_Lote and R.ID_Lote = A.ID_Lote"
        " and R.ID_Almoxarifado = A.ID_Almoxarifado and R.ID_Terceiro = A.ID_Terceiro"
        " and R.Reserva_Ativa = 'S' and R.Reserva_Confirm = 'S'"
        " and I.ID_Pedido_Venda = R.ID_Pedido_Venda and I.ID_Pedido_Venda_Item = R.ID_Pedido_Venda_Item and I.ID_Status_Pedido_Item = 1"
        " and P.ID_Pedido_Venda = I.ID_Pedido_Venda and P.ID_Status_Pedido_Venda = 9 and P.ID_Terceiro = B.Proprietario_Lote"
        " and X.ID_Pedido_Venda = R.ID_Pedido_Venda and X.ID_Pedido_Venda_Item = R.ID_Pedido_Venda_Item"
        " and X.Data_Entrega_Item_PV = R.Data_Entrega_Item_PV and X.ID_Empresa = R.ID_Empresa"
        " and X.Serie_Lote = R.Serie_Lote and X.ID_Lote = R.ID_Lote and X.ID_Status_Expedicao <> 3"
        " and Not Exists (Select 1 From FA_Carregamento_Item CI, FA_Nota_Fiscal_Item NI, FA_Nota_Fiscal N"
        "   Where CI.ID_Expedicao = X.ID_Expedicao and NI.ID_Carregamento = CI.ID_Carregamento"
        " and NI.ID_Carregamento_Item = CI.ID_Carregamento_Item and N.ID_Serie = NI.ID_Serie"
        " and N.ID_Nota_Fiscal = NI.ID_Nota_Fiscal and N.ID_Status_Faturamento = 3)"
        "  Order by R.ID_Pedido_Venda, R.ID_Pedido_Venda_Item, R.Data_Entrega_Item_PV), '')");
    // The symbolic invoice of the parent lot's receipt item.
    const QString nf_simbolica = QStringLiteral(
        "IsNull((Select Top 1 S.Nota_Fiscal_Numero"
        "  From CO_Recebimento RC, CO_Recebimento_Item RI, CO_Recebimento_Item_NF_Simbolica S"
        "  Where RC.ID_Status_Recebimento = 2 and RC.ID_Terceiro = C.ID_Fornecedor"
        " and RC.Nota_Fiscal_Receb = C.Nota_Fiscal_Recebimento and RC.Data_Emissao_NF_Receb = C.Data_Emissao_NF_Recebimento"
        " and RI.ID_Recebimento = RC.ID_Recebimento and RI.Controle_Lote_Serie_Lote = C.Serie_Lote and RI.Controle_Lote_ID_Lote = C.ID_Lote"
        " and S.ID_Recebimento = RI.ID_Recebimento and S.ID_Recebimento_Item = RI.ID_Recebimento_Item"
        "  Order by S.ID_Recebimento, S.ID_Recebimento_Item, S.Nota_Fiscal_Simbolica_Numero), 0)");
    // The parent lot's first receipt item, by the receipt's arrival date.
    const QString recebimento_item = QStringLiteral(
        "(Select Top 1 Left(Convert(varchar(10), RI.ID_Recebimento) + '/' + Convert(varchar(10), RI.ID_Recebimento_Item), 9)"
        "  From CO_Recebimento_Item RI, CO_Recebimento RC"
        "  Where RI.Controle_Lote_Serie_Lote = C.Serie_Lote and RI.Controle_Lote_ID_Lote = C.ID_Lote"
        " and RC.ID_Recebimento = RI.ID_Recebimento and RC.ID_Status_Recebimento = 2"
        "  Order by RC.Data_Chegada_NF_Receb, RI.ID_Recebimento, RI.ID_Recebimento_Item)");
    // Gives one row per positive balance, so a lot held in two warehouses appears twice. The inner
    // joins drop a balance whose lot has no parent lot on file, or whose warehouse or supplier is
    // missing; the location is a left join, and a missing one shows as empty text. Supplier,
    // receipt invoice and supplier lot number come from the parent lot, the description and the
    // owner from the lot itself. All six pieces go in through a single arg call, which does not
    // scan inserted text for further place markers, and their order must follow the numbering %1
    // to %6.
    QString s = QStringLiteral(
                    "Select A.ID_Empresa, A.Serie_Lote, A.ID_Lote, A.ID_Almoxarifado, A.Saldo_Atual_Lote, B.Descricao_Lote,"
                    " IsNull(E.Descricao_Localizacao, '') as Descricao_Localizacao, D.Nome_Almoxarifado,"
                    " C.Numero_Lote_Fornecedor, C.Nota_Fiscal_Recebimento, C.Data_Emissao_NF_Recebimento, C.Volume_da_Usina_Mat_Terceiros,"
                    " %1 as Numero_Lote, F.Nome_Fantasia as Fornecedor, %2 as Codigo_Material_Cliente,"
                    " %3 as Nota_Fiscal_Simbolica_Numero,"
                    " (Select Min(M.Data_Movto_Lote) From CE_Movimento_Lote M"
                    "   Where M.ID_Empresa = B.ID_Empresa and M.Serie_Lote = B.Serie_Lote and M.ID_Lote = B.ID_Lote) as Data_do_Primeiro_Movto_Lote,"
                    " %4 as Recebimento_Item"
                    "  From CE_Lote_Saldo A"
                    " Inner Join CE_Lote B On B.ID_Empresa = A.ID_Empresa and B.Serie_Lote = A.Serie_Lote and B.ID_Lote = A.ID_Lote"
                    " Inner Join CE_Lote C On C.ID_Empresa = B.ID_Empresa and C.Serie_Lote = B.Primeiro_Lote_Pai_Serie_Lote"
                    " and C.ID_Lote = B.Primeiro_Lote_Pai_ID_Lote"
                    " Inner Join PG_Almoxarifado D On D.ID_Almoxarifado = A.ID_Almoxarifado"
                    " Left Join CE_Localizacao E On E.ID_Localizacao = A.ID_Localizacao"
                    " Inner Join PG_Terceiro F On F.ID_Terceiro = C.ID_Fornecedor"
                    "  Where A.ID_Empresa = %5 and A.Saldo_Atual_Lote > 0 and B.Proprietario_Lote = %6")
                    .arg(Inventario_Eletronico::Numero_de_Lote(QStringLiteral("A.Serie_Lote"), QStringLiteral("A.ID_Lote")),
                         material_cliente, nf_simbolica, recebimento_item, vx::sqlNumber(frmMain->Empresa_Atual),
                         vx::sqlNumber(ID_Proprietario_do_Lote));
    // The typed text only ever enters as a quoted pattern.
    const QString filtro = edtMateria_Prima_Cliente->text().trimmed();
    // Extends the Where clause, so it has to be added before the Order by. The pattern is compared
    // with the supplier lot number of the parent lot, not with the customer material code worked
    // out by the subquery. A field left empty or holding only blanks lists all the lots of the
    // owner.
    if (!filtro.isEmpty())
        s += QStringLiteral(" and C.Numero_Lote_Fornecedor like ") + vx::padraoLike(filtro);
    // The leading blanks keep the keyword apart from the condition before it, with or without the
    // filter. Lots with the same description come in no fixed order.
    s += QStringLiteral("  Order by B.Descricao_Lote");
    return s;
}

void TfrmCE_Inventario_Mat_Terceiros_Detalhado::btnProcessarClick()
{
    if (!Materiais_Terceiros::Confirmar_Processamento(ID_Proprietario_do_Lote))
        return;
    // Built only after the confirmation, which guarantees a nonzero owner for the Where clause.
    sSQL = Montar_Selecao();
    {
        // The report is a child of this dialog but lives on the stack, so the block destroys it
        // before close() is reached. It must therefore be finished when Visualizar returns.
        TrptCE_Inventario_Mat_Terceiros_Detalhado relatorio(this);
        relatorio.sSQL = sSQL;
        // The name is looked up again from the key instead of being taken from the field on
        // screen.
        relatorio.Proprietario_Lote = Retornar_Razao_Social_Terceiro(ID_Proprietario_do_Lote).trimmed();
        // The report gets the filter as typed, while the select uses it trimmed.
        relatorio.Materia_Prima_Cliente = edtMateria_Prima_Cliente->text();
        relatorio.Visualizar();
    }
    // Reached only after the report; a refused confirmation returns earlier and leaves the dialog
    // open for another try.
    close();
}

// Makes the dialog available by name, in the same way as Buscar_Proprietario_Lote opens the search
// window.
void registerWindows_UfrmCE_Inventario_Mat_Terceiros_Detalhado()
{
    vx::registerWindow<TfrmCE_Inventario_Mat_Terceiros_Detalhado>(QStringLiteral("TfrmCE_Inventario_Mat_Terceiros_Detalhado"));
}
